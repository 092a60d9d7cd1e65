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
# round, which a load that comes and goes moves less. The same follows for the CPU time (user and
# system), which waiting for a busy core does not add to, and for both the ratio of the fastest
# runs, which the machine's other work disturbed least. Run by hand from the repository:
# bench/launch_ratio.sh [build folder] [rounds]
set -eu
build=${1:-build}
rounds=${2:-60}
game=$build/quillmere
[ -x "$game" ] || { echo "missing $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$game" "$work" "$rounds" <<'PY'
import os, shutil, statistics, subprocess, sys, time

game, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
# Far more frames than the way to the hub takes: a run that never gets there fails.
launch = [game, "--headless", "--to-hub", "--frames", "6000", "--data-dir"]
commands = {
    "--help": [game, "--help"],
    "later launch": launch + [work + "/later"],
    "first launch": launch + [work + "/first"],
}

def timed(command):
    """Wall and CPU (user and system) milliseconds of one run of the command."""
    started = time.monotonic_ns()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.monotonic_ns() - started) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("%s failed (exit status %d)" % (" ".join(command), status))
    return elapsed, (usage.ru_utime + usage.ru_stime) * 1000

# The later launches find what a whole first one left; one round to warm the caches.
for command in commands.values():
    timed(command)
times = {name: [] for name in commands}
for _ in range(rounds):
    for name, command in commands.items():
        if name == "first launch":
            shutil.rmtree(work + "/first", ignore_errors=True)
        times[name].append(timed(command))

def spread(values, unit=""):
    q1, median, q3 = statistics.quantiles(values, n=4)
    return "%.2f%s (%.2f to %.2f)" % (median, unit, q1, q3)

print("%d rounds, the commands in turn: median (first to third quartile)" % rounds)
for which, label in ((0, "wall"), (1, "CPU")):
    print("%s time:" % label)
    for name, samples in times.items():
        line = "  %s: %s" % (name, spread([s[which] for s in samples], " ms"))
        if name != "--help":
            ratios = [t[which] / f[which] for t, f in zip(samples, times["--help"])]
            line += ", ratio " + spread(ratios)
            # The fastest runs are the ones the other work on the machine disturbed least.
            best = min(s[which] for s in samples) / min(f[which] for f in times["--help"])
            line += ", fastest over fastest %.2f" % best
        print(line)
PY
