#!/usr/bin/env bash
# Sets up, builds, and runs the main job: the altimeter plug-in loaded by the
# host core headless, swept through altitudes and pressure settings, printing
# what every element shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build/bin/panelhost sweep build/gauges/TALMIR-ZUNDA-Altimeter-2k2-v1s.gau
