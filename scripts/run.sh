#!/usr/bin/env bash
# Sets up, builds, and runs the main job: the airliner panel (panels/airliner.cfg)
# rendered headless through the default scenario (scenarios/default.scn), a
# short flight. The pictures go to build/render/: one per snapshot of the
# scenario and the last frame as build/render/airliner.png, and the flight
# with its sound as the video build/render/airliner.mp4.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
build/bin/panelhost render panels/airliner.cfg --scenario scenarios/default.scn --out build/render \
  --video build/render/airliner.mp4
