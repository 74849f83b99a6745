#!/usr/bin/env bash
# The frame tour (tests/scenarios/frame_tour.scn: every screen and panel from a first start with
# cold caches) at 60 frames a second of real time, headless and in a window under Xvfb with SDL's
# software renderer. Prints, for the whole tour and for each screen, the frames, p50, p95, p99,
# the worst frame and the frames over 16.7 and 33 ms, then the slowest frames with their parts;
# keeps each run's JSON in OUT (default build/default/frame_tour). Targets: worst <= 33 ms,
# p99 <= 16.7 ms over the whole tour. Xvfb runs on a display of its own choosing and is stopped
# by its process id at the end. WINDOW=0 skips the window run.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
fryer=${FRYER:-$root/build/default/tools/fryer/fryer}
out=${OUT:-$root/build/default/frame_tour}
tour=$root/tests/scenarios/frame_tour.scn
[ -x "$fryer" ] || { echo "no program at $fryer: build it first (tools/run.sh)"; exit 2; }
command -v jq >/dev/null || { echo "jq is missing: tools/deps.sh installs it"; exit 2; }
mkdir -p "$out"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

xvfb_pid=""
scratch=$(mktemp -d)
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

report() {
  jq -r '
    def row($name): [$name, .frames, .p50_ms, .p95_ms, .p99_ms, .worst_ms, .over_16_7_ms, .over_33_ms]
      | map(tostring) | join("\t");
    (["screen", "frames", "p50 ms", "p95 ms", "p99 ms", "worst ms", ">16.7", ">33"] | join("\t")),
    row("(whole tour)"),
    (.screens | to_entries[] | . as $e | $e.value | row($e.key))
  ' "$1" | column -t -s $'\t'
  echo "slowest frames: number, screen, ms (input, update, draw, present, finish)"
  jq -r '.slowest[] | "  \(.frame) \(.screen) \(.ms) (\(.input_ms), \(.update_ms), \(.draw_ms), \(.present_ms), \(.finish_ms))"' "$1"
}

run_tour() {
  local name=$1
  shift
  "$@" --script "$tour" --frame-stats "$out/$name.json" >"$scratch/$name.log" 2>&1 ||
    { echo "the $name tour failed:"; tail -5 "$scratch/$name.log"; exit 1; }
  echo "== $name ($(date -u +%H:%M), load $(cut -d' ' -f1 /proc/loadavg))"
  report "$out/$name.json"
  echo
}

run_tour headless "$fryer" --headless

[ "${WINDOW:-1}" = 0 ] && exit 0
command -v Xvfb >/dev/null || { echo "Xvfb is missing: tools/deps.sh installs it"; exit 2; }
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start: $(cat "$scratch/xvfb.log")"; exit 2; }
DISPLAY=":$(cat "$scratch/display")" SDL_RENDER_DRIVER=software run_tour window "$fryer" --window
