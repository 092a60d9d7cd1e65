#!/bin/sh
# Idle cost of the game at the hub against the floor of an empty window that presents every
# frame, both under a fresh Xvfb: the share of a core each takes over the same seconds, and
# their ratio. Run by hand from the repository: bench/idle_cpu.sh [build folder] [seconds]
set -eu
build=${1:-build}
seconds=${2:-10}
title=7   # seconds until the title page's start button shows
settle=7  # the fade to the hub, its load and its entrance tweens
game=$build/quillmere
floor=$build/bench/empty_window_floor
for program in "$game" "$floor"; do
    [ -x "$program" ] || { echo "missing $program (build it first)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

ticks=$(getconf CLK_TCK)
# CPU ticks (user + system) a process has used so far.
used() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Share of a core, in percent, that process $1 takes over $seconds seconds.
measure() {
    before=$(used "$1")
    sleep "$seconds"
    after=$(used "$1")
    echo $(( (after - before) * 100 / (ticks * seconds) ))
}

"$floor" $((seconds + 4)) &
floor_pid=$!
sleep 2
floor_cpu=$(measure $floor_pid)
wait $floor_pid

# Clicks the screen point through the XTest extension, as a learner's click on the start button.
click() {
    python3 - "$1" "$2" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
xtest.XTestFakeMotionEvent(display, -1, int(sys.argv[1]), int(sys.argv[2]), 0)
xtest.XTestFakeButtonEvent(display, 1, 1, 0)
xtest.XTestFakeButtonEvent(display, 1, 0, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

"$game" --data-dir "$work/data" >/dev/null 2>&1 &
game_pid=$!
sleep $title
# The 540 x 1170 window is centred on the 1280 x 1400 screen; the button is 795 px down it.
click 640 910
sleep $settle
game_cpu=$(measure $game_pid)
kill $game_pid
wait $game_pid 2>/dev/null || true

echo "empty window: ${floor_cpu} % of a core"
echo "idle at the hub: ${game_cpu} % of a core"
awk -v g="$game_cpu" -v f="$floor_cpu" 'BEGIN { printf "ratio: %.2f\n", (f > 0 ? g / f : 0) }'
