#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds what ships with
# clang, its warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
stage_started=$SECONDS
stage() {
  echo "   ($((SECONDS - stage_started)) s)"
  stage_started=$SECONDS
  echo "== $1"
}

stage "build and test"
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j "$jobs" -LE flightgear

stage "the panel as the cockpit of FlightGear, started headless"
# FlightGear is installed for this stage alone (it is large); the test fails
# rather than skips here if it is still missing.
scripts/setup.sh --flightgear
# A second try where the first fails: FlightGear is a large outside program
# whose start and frames a loaded machine can stall; a fault of ours fails both.
PANEL_REQUIRE_FLIGHTGEAR=1 ctest --test-dir build --output-on-failure -L flightgear --repeat until-pass:2

stage "the installed kit: the example gauge built against it, checked and rendered"
# A copy of the example outside the tree, so nothing but the installed kit
# can serve its build.
kit=$(mktemp -d)
trap 'rm -rf "$kit"' EXIT
cmake --install build --prefix "$kit/prefix" >/dev/null
cp -r examples/trainer_airspeed "$kit/source"
cmake -S "$kit/source" -B "$kit/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$kit/prefix" >/dev/null
cmake --build "$kit/build"
if grep -q "$PWD/" "$kit/build/build.ninja"; then
  echo "the example's build refers to the source tree $PWD" >&2
  exit 1
fi
"$kit/prefix/bin/panelhost" check "$kit/build/gauges/trainer_airspeed.gauge"
"$kit/prefix/bin/panelhost" render "$kit/source/trainer.cfg" --scenario "$kit/source/takeoff.scn" \
  --gauges "$kit/build/gauges" --out "$kit/render"
# The installed host finds its own plug-ins.
"$kit/prefix/bin/panelhost" render "$kit/prefix/share/panelhost/panels/airliner.cfg" --frames 1 --out "$kit/render"
# The installed kit refuses a plug-in whose Linkage is not exported.
cp -r examples/trainer_airspeed "$kit/unexported"
sed -i '/framework\/plugin_exports.h/d' "$kit/unexported/trainer_airspeed.cpp"
cmake -S "$kit/unexported" -B "$kit/unexported/build" -G Ninja -DCMAKE_PREFIX_PATH="$kit/prefix" >/dev/null
if cmake --build "$kit/unexported/build" >"$kit/unexported.log" 2>&1 ||
   ! grep -q "trainer_airspeed.cpp: Linkage is not exported; define it" "$kit/unexported.log"; then
  cat "$kit/unexported.log" >&2
  echo "the installed kit built a plug-in whose Linkage is not exported, or did not say so" >&2
  exit 1
fi

stage "build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= -DCMAKE_C_FLAGS_DEBUG= -DPANEL_SANITIZE=ON -DPANEL_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE flightgear

stage "build with clang"
# clang's warnings, as errors, on everything that ships: the host, the kit
# and every gauge, built unoptimised to keep the build short.
# The tests are built and run above, by gcc and under the sanitizers.
CC=clang CXX=clang++ scripts/build.sh build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
  -DCMAKE_C_FLAGS_DEBUG= -DPANEL_BENCHMARKS=OFF -DPANEL_TESTS=OFF -DPANEL_WERROR=ON -DPANEL_FUZZERS=OFF
stage "done"
