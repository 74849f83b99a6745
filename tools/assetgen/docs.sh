#!/usr/bin/env bash
# Remakes the pictures of the docs from the generated pack: screenshots of the game taken with
# the headless harness (docs/title.png and docs/fryer.png at half size), the contact sheet
# docs/art.png and docs/screens.png, every screen of the game from the scenario that checks
# them for blank areas. Usage: tools/assetgen/docs.sh [BUILD_DIR] (default build/default).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
cmake --build "$build" --target fryer assetgen fryer_assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$build/tools/fryer/fryer" --headless --script "$root/tools/assetgen/docs.scn")
(cd "$work" && "$build/tools/fryer/fryer" --headless --script "$root/tests/scenarios/screens_painted.scn")
generator="$build/tools/assetgen/assetgen"
for screen in title fryer; do
  "$generator" --half "$work/$screen.png" --to "$root/docs/$screen.png"
done
font=$(sed -n 's/^FRYER_JAPANESE_FONT:FILEPATH=//p' "$build/CMakeCache.txt")
shots=$(printf "$work/%s.png," title fryer item collection minigame)
"$generator" --font "$font" --sheet "$root/docs/art.png" --screens "${shots%,}"
every=$(printf "%s," "$work"/screens/*.png)
"$generator" --font "$font" --screens-sheet "$root/docs/screens.png" --screens "${every%,}"
echo "docs/title.png, docs/fryer.png, docs/art.png and docs/screens.png remade"
