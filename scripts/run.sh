#!/usr/bin/env bash
# Sets up, builds, and runs the main job: the airliner panel (panels/airliner.cfg)
# rendered headless through the default scenario (scenarios/default.scn), a
# short flight, and then through the circuit (scenarios/circuit.scn), a
# take-off, circuit and landing at Oakland flown by the flight model. The
# pictures go to build/render/: one per snapshot of the default scenario and
# the last frame as build/render/airliner.png, the default flight with its
# sound as the video build/render/airliner.mp4, and the circuit's snapshots
# in build/render/circuit/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
build/bin/panelhost render panels/airliner.cfg --scenario scenarios/default.scn --out build/render \
  --video build/render/airliner.mp4
build/bin/panelhost render panels/airliner.cfg --scenario scenarios/circuit.scn --out build/render/circuit
