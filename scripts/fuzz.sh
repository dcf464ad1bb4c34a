#!/usr/bin/env bash
# Fuzzes every libFuzzer target of tests/fuzz for MINUTES minutes, as many at
# once as the machine has cores, then prints for each its executions, the
# coverage it reached and the crashes it found. Inputs that add coverage stay
# in build/tests/fuzz/NAME.corpus/, where the next run and the fuzz tests of
# ctest start from them (nothing is written into the tree: a seed worth
# keeping is added by hand, as text under tests/fuzz/corpus/NAME/ or drawn by
# tests/fuzz/make_seeds.py); crashes are left in build/tests/fuzz/NAME-crash-*.
#
#   scripts/fuzz.sh 10
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:?usage: scripts/fuzz.sh MINUTES}
[[ $minutes =~ ^[0-9]+$ && $minutes -gt 0 ]] || { echo "MINUTES is a whole number above 0" >&2; exit 2; }

scripts/setup.sh
[[ -f build/CMakeCache.txt ]] || scripts/build.sh build -DCMAKE_BUILD_TYPE=Release
targets=()
for source in tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build --target "${targets[@]}"

out=build/tests/fuzz
run_one() {
  local target=$1 name=${1%_fuzz}
  mkdir -p "$out/$name.corpus"
  rm -f "$out/$name-crash-"*
  "build/bin/$target" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$out/$name-crash-" "$out/$name.corpus" "$out/$name.seeds" \
    >"$out/$name.log" 2>&1 || true
}
export -f run_one
export minutes out
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one {}'

printf '%-14s %14s %10s %8s\n' target executions coverage crashes
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  log=$out/$name.log
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  crashes=$(find "$out" -maxdepth 1 -name "$name-crash-*" | wc -l)
  printf '%-14s %14s %10s %8s\n' "$name" "${runs:-?}" "${cov:-?}" "$crashes"
done
