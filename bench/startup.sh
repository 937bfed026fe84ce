#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a bare Qt Widgets
# program with one window, both offscreen: each is timed from process start
# to the end of its first window's first paint, then quits. The two programs
# alternate over several runs; prints the start-up rows of the benchmark table.
#   bash bench/startup.sh [runs]        (bench/run.sh builds the programs)
# Times are each program's fastest run: a shared machine only ever adds to a
# start-up, and here it does so in spells of seconds that can catch one
# program and spare the other, which medians would count. Peak memory is the
# median. Wall time is what the user waits; the processor time is compared as
# well, as it holds no time spent waiting for a processor.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
build=${NINQ_BENCH_BUILD:-build/bench}
for p in minimal_window startup_probe; do
    if [[ ! -x $build/bench/$p ]]; then echo "$build/bench/$p is missing: run bash bench/run.sh" >&2; exit 1; fi
done

export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: wall time and processor time in ms from the process's start to
# its first paint (the program stamps that moment itself, see
# quit_when_shown.h), and its peak resident set in kB, from the kernel's
# accounting of the child.
measure() {
    python3 -c '
import os, sys, time
read, write = os.pipe()
start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
pid = os.posix_spawn(sys.argv[1], [sys.argv[1]], os.environ,
                     file_actions=[(os.POSIX_SPAWN_DUP2, write, 1), (os.POSIX_SPAWN_CLOSE, read),
                                   (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)])
os.close(write)
with os.fdopen(read) as output:
    stamps = [line.split() for line in output if line.startswith("painted ")]
_, status, usage = os.wait4(pid, 0)
if status != 0 or len(stamps) != 1: sys.exit("%s failed" % sys.argv[1])
painted, processor = float(stamps[0][1]), float(stamps[0][2])
print("%.2f %.2f %d" % (painted - start, processor, usage.ru_maxrss))
' "$1"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

fastest() {
    sort -n | head -1
}

programs=(minimal_window startup_probe)
for p in "${programs[@]}"; do measure "$build/bench/$p" >/dev/null; done  # warm the caches
for ((i = 0; i < runs; i++)); do
    # Alternating, so both meet the machine's quiet moments.
    for p in "${programs[@]}"; do measure "$build/bench/$p" >>"$scratch/$p"; done
done

declare -A result
for p in "${programs[@]}"; do
    for column in 1 2; do result[$p,$column]=$(cut -d' ' -f$column "$scratch/$p" | fastest); done
    result[$p,3]=$(cut -d' ' -f3 "$scratch/$p" | median)
done

awk -v runs="$runs" \
    -v t0="${result[minimal_window,1]}" -v c0="${result[minimal_window,2]}" -v m0="${result[minimal_window,3]}" \
    -v t1="${result[startup_probe,1]}" -v c1="${result[startup_probe,2]}" -v m1="${result[startup_probe,3]}" '
function row(what, ours, base, unit, goal) {
    printf "%-46s %10.1f %-2s %10.1f %-2s %7.2fx   <= %.2fx  %s\n", what, ours, unit, base, unit, ours / base, goal,
           ours / base <= goal ? "pass" : "FAIL"
}
BEGIN {
    printf "start-up to the first paint of the start window, against a bare Qt window (%d runs)\n", runs
    row("  wall time", t1, t0, "ms", 1.2)
    row("  processor time", c1, c0, "ms", 1.2)
    extra = (m1 - m0) / 1024
    printf "%-46s %10.1f MB %10.1f MB %+7.1fMB  <= +10MB  %s\n", "  peak memory", m1 / 1024, m0 / 1024, extra,
           extra <= 10 ? "pass" : "FAIL"
}'
