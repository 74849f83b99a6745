#!/usr/bin/env bash
# Builds the game and runs it in a window. Without a display, takes a short headless tour of
# the game instead (tests/scenarios/first_look.scn) and says where its screenshots are.
# Arguments go to the program. "--web" builds the browser page instead and serves it on
# loopback with the maker's server (PORT: its port).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
tools/deps.sh
if [ "${1:-}" = "--web" ]; then
  exec tools/web/serve.sh
fi
cmake --preset default
# Only the program: a test or benchmark that does not build must not keep the window shut.
cmake --build --preset default --target fryer -j "$(nproc)"
fryer="$root/build/default/tools/fryer/fryer"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$fryer" "$@"
fi

echo "No display: taking a short tour of the game without a window instead."
out="$root/build/default/first_look"
mkdir -p "$out"
cd "$out"
"$fryer" --headless --script "$root/tests/scenarios/first_look.scn"
echo "Screenshots of the title screen and of the fryer:"
echo "  $out/first_look_title.png"
echo "  $out/first_look_fryer.png"
