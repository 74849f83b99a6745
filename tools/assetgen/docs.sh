#!/usr/bin/env bash
# Remakes the pictures of the docs from the generated pack: screenshots of the game taken with
# the headless harness (docs/title.png and docs/fryer.png at half size) and the contact sheet
# docs/art.png. Usage: tools/assetgen/docs.sh [BUILD_DIR] (default build/default).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
cmake --build "$build" --target fryer assetgen fryer_assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$build/tools/fryer/fryer" --headless --script "$root/tools/assetgen/docs.scn")
generator="$build/tools/assetgen/assetgen"
for screen in title fryer; do
  "$generator" --half "$work/$screen.png" --to "$root/docs/$screen.png"
done
font=$(sed -n 's/^FRYER_JAPANESE_FONT:FILEPATH=//p' "$build/CMakeCache.txt")
shots=$(printf "$work/%s.png," title fryer item collection minigame)
"$generator" --font "$font" --sheet "$root/docs/art.png" --screens "${shots%,}"
echo "docs/title.png, docs/fryer.png and docs/art.png remade"
