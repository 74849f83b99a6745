#!/usr/bin/env bash
# Checks the house rules that need no build (the game's folders against game/LAYERS, every C++
# file formatted, the draw table as its generator writes it), builds both presets and runs every
# test in each, builds the fuzz targets with clang's libFuzzer and runs each for a few seconds,
# then the browser page and its tests in Chromium, then one repetition of every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/check_layers.py
jobs=$(nproc)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
if ! python3 tools/gen_draw_tables.py | diff -u game/rules/draw_tables.inc -; then
  echo "game/rules/draw_tables.inc is not what tools/gen_draw_tables.py writes" >&2
  exit 1
fi
for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
JOBS=$jobs tools/web/test.sh
for b in build/default/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_repetitions=1 --benchmark_min_time=0.01
done
# The page's frames beside the reference page's at one density, a second a screen: that the
# measurement runs (about 20 s), not its figures.
DENSITIES=3 FRAME_SECONDS=1 node bench/web/frame_stats.mjs build/web/frame_stats.json
echo "all tests passed"
