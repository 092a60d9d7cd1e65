#!/bin/sh
# Launch cost of the game against the floor of any launch: `quillmere --help`, which only loads
# the program's shared libraries. The game runs headless for the 70 frames that bench_startup
# counts from the start to the hub, once on a kept data folder (a later launch) and once on a
# fresh one (a first launch); each median is printed with its multiple of the floor's median.
# Uses hyperfine when installed, else a loop timed with date. Run by hand from the repository:
# bench/launch_ratio.sh [build folder] [runs]
set -eu
build=${1:-build}
runs=${2:-40}
frames=70
game=$build/quillmere
[ -x "$game" ] || { echo "missing $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
later="$game --headless --frames $frames --data-dir $work/later"
first="$game --headless --frames $frames --data-dir $work/first"
# The later launches find what a whole first one left.
$later >/dev/null 2>&1

# Median wall time in milliseconds of $runs runs of the command $2, each after the command $1.
median_ms() {
    prepare=$1
    shift
    i=0
    while [ $i -lt "$runs" ]; do
        $prepare
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(( (end - start) / 1000 ))
        i=$((i + 1))
    done | sort -n | awk '{ t[NR] = $1 } END { m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2; printf "%.1f\n", m / 1000 }'
}

if command -v hyperfine >/dev/null; then
    # One preparation for each command, in their order: only the first launch needs one.
    hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/times.json" \
        --prepare true --prepare true --prepare "rm -rf $work/first" \
        "$game --help" "$later" "$first" >/dev/null 2>&1
    python3 - "$work/times.json" >"$work/medians" <<'PY'
import json, sys
for result in json.load(open(sys.argv[1]))["results"]:
    print("%.1f" % (result["median"] * 1000))
PY
    { read -r floor_ms; read -r later_ms; read -r first_ms; } <"$work/medians"
    how="hyperfine"
else
    floor_ms=$(median_ms true "$game" --help)
    later_ms=$(median_ms true $later)
    first_ms=$(median_ms "rm -rf $work/first" $first)
    how="date loop"
fi

echo "medians of $runs runs ($how)"
echo "--help: $floor_ms ms"
awk -v t="$later_ms" -v f="$floor_ms" 'BEGIN { printf "later launch: %s ms, ratio %.2f\n", t, t / f }'
awk -v t="$first_ms" -v f="$floor_ms" 'BEGIN { printf "first launch: %s ms, ratio %.2f\n", t, t / f }'
