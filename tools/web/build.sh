#!/usr/bin/env bash
# Builds the game's browser page: the native asset build first (the page packs its pictures and
# sounds) with the maker's server that serves it, then the wasm libraries (built once, then
# reused from the cache), then the web preset. Prints the site folder to serve on its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=${JOBS:-$(nproc)}
cmake --preset default >/dev/null
cmake --build --preset default --target fryer_assets fryer-server -j "$jobs" >&2
FRYER_WEB_LIBS=$(tools/web/build_libs.sh | tail -n 1)
export FRYER_WEB_LIBS NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" >&2
echo "$(pwd)/build/web/site"
