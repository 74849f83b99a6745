#!/usr/bin/env bash
# Measures the desktop runtime's figures with the built program (tools/run.sh builds it):
#   - start to first drawn frame without a window: from starting a scenario that launches and
#     paints one frame to the scene dump it writes next (and the whole run, quit included);
#   - start to first drawn frame in a window under Xvfb: from starting the program to its log
#     line "first frame shown" (both the time seen from outside and the program's own count
#     from its main function);
#   - resident memory of the window after one minute of the title screen (/proc VmRSS).
# Prints the median of RUNS starts (default 9). Xvfb runs on a display of its own choosing and
# is stopped by its process id at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
fryer=${FRYER:-$root/build/default/tools/fryer/fryer}
runs=${RUNS:-9}
[ -x "$fryer" ] || { echo "no program at $fryer: build it first (tools/run.sh)"; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: tools/deps.sh installs it"; exit 2; }

scratch=$(mktemp -d)
xvfb_pid=""
window_pid=""
cleanup() {
  [ -n "$window_pid" ] && kill "$window_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
now_us() { echo "${EPOCHREALTIME/./}"; }

# --- Without a window. ------------------------------------------------------------------------
# The scene dump is written right after the first painted frame: its time stamp ends the start.
printf 'launch\nframes 1\ndump scene %s\nquit\n' "$scratch/first_frame.json" >"$scratch/first_frame.scn"
for _ in $(seq "$runs"); do
  rm -f "$scratch/first_frame.json"
  start=$(now_us)
  "$fryer" --headless --script "$scratch/first_frame.scn" >/dev/null
  ended=$(now_us)
  dumped=$(stat -c %.6Y "$scratch/first_frame.json")
  echo "$(((${dumped/./} - start) / 1000)) $(((ended - start) / 1000))"
done >"$scratch/headless_starts"
first=$(cut -d' ' -f1 "$scratch/headless_starts" | median)
whole=$(cut -d' ' -f2 "$scratch/headless_starts" | median)
echo "headless: start to first painted frame: $first ms; the whole run with the quit: $whole ms" \
  "(median of $runs)"

# --- A display, and a player who has accepted the terms. --------------------------------------
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start: $(cat "$scratch/xvfb.log")"; exit 2; }
export DISPLAY=":$(cat "$scratch/display")"
cat >"$scratch/returning_player.scn" <<'EOF'
launch
wait 4
expect scene AgreeScene
tap agree_button
expect scene ConfigScene
tap config_yes
expect scene TitleScene
quit
EOF
"$fryer" --headless --script "$scratch/returning_player.scn" --data "$scratch/player" >/dev/null

# --- In the window. ---------------------------------------------------------------------------
for _ in $(seq "$runs"); do
  start=$(now_us)
  while IFS= read -r line; do
    if [[ $line == *"first frame shown "* ]]; then
      inside=${line##*shown }
      echo "$((($(now_us) - start) / 1000)) ${inside%% *}"
    fi
  done < <("$fryer" --data "$scratch/player" --quit-after-frames 1 2>&1)
done >"$scratch/window_starts"
outside=$(cut -d' ' -f1 "$scratch/window_starts" | median)
inside=$(cut -d' ' -f2 "$scratch/window_starts" | median)
echo "window: start to first frame shown: $outside ms from outside, $inside ms from main" \
  "(median of $runs)"

"$fryer" --data "$scratch/player" --quit-after-frames 7200 >"$scratch/window.log" 2>&1 &
window_pid=$!
# The splash and the connection check take the first three seconds.
sleep 63
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$window_pid/status")
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$window_pid/status")
kill "$window_pid"
wait "$window_pid" || true
window_pid=""
echo "window: resident memory after one minute of the title screen: $((rss / 1024)) MB" \
  "(peak $((peak / 1024)) MB)"
