#!/bin/sh
# Launch cost of the game against the floor of any launch: `quillmere --help`, which only loads
# the program's shared libraries. A launch is the whole process of `quillmere --headless --to-hub`:
# from its start, through the title page and a tap on the start button as soon as the title takes
# it, until the hub page has started. Timed on a kept data folder (a later launch) and on a fresh
# one (a first launch).
#
# The machine may be busy with other work, so the three commands take turns, round after round.
# Each prints its median wall time with the spread of its middle half (first to third quartile),
# and each launch its ratio: the median over the rounds of its time over the floor's in the same
# round, which a load that comes and goes moves less. Run by hand from the repository:
# bench/launch_ratio.sh [build folder] [rounds]
set -eu
build=${1:-build}
rounds=${2:-60}
game=$build/quillmere
[ -x "$game" ] || { echo "missing $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$game" "$work" "$rounds" <<'PY'
import shutil, statistics, subprocess, sys, time

game, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
# Far more frames than the way to the hub takes: a run that never gets there fails.
launch = [game, "--headless", "--to-hub", "--frames", "6000", "--data-dir"]
commands = {
    "--help": [game, "--help"],
    "later launch": launch + [work + "/later"],
    "first launch": launch + [work + "/first"],
}

def timed(command):
    started = time.monotonic_ns()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = (time.monotonic_ns() - started) / 1e6
    if done.returncode != 0:
        sys.exit("%s failed (exit code %d)" % (" ".join(command), done.returncode))
    return elapsed

# The later launches find what a whole first one left; one round to warm the caches.
for command in commands.values():
    timed(command)
times = {name: [] for name in commands}
for _ in range(rounds):
    for name, command in commands.items():
        if name == "first launch":
            shutil.rmtree(work + "/first", ignore_errors=True)
        times[name].append(timed(command))

print("%d rounds, the commands in turn: median (first to third quartile)" % rounds)
for name, samples in times.items():
    q1, median, q3 = statistics.quantiles(samples, n=4)
    line = "%s: %.1f ms (%.1f to %.1f)" % (name, median, q1, q3)
    if name != "--help":
        ratios = [t / floor for t, floor in zip(samples, times["--help"])]
        r1, ratio, r3 = statistics.quantiles(ratios, n=4)
        line += ", ratio %.2f (%.2f to %.2f)" % (ratio, r1, r3)
    print(line)
PY
