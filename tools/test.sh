#!/usr/bin/env bash
# Checks the game's folders against game/LAYERS, builds both presets and runs every test in
# each, then the browser page and its tests in Chromium, then one repetition of every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/check_layers.py
jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
JOBS=$jobs tools/web/test.sh
for b in build/default/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_repetitions=1 --benchmark_min_time=0.01
done
echo "all tests passed"
