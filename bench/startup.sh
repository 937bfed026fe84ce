#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a bare Qt Widgets
# program with one window, both offscreen: each is timed from process start
# to the end of its first window's first paint (the program stamps that
# moment itself, see quit_when_shown.h), then quits. The two programs take
# strict turns, and each pair is one run of each, one right after the other;
# prints the start-up rows of the benchmark table.
#   bash bench/startup.sh [pairs]       (bench/run.sh builds the programs)
# A row shows each program's median and the median of the pairs' ratios: a
# busy spell of the machine weighs on both runs of a pair alike, and no one
# run decides. No program starts right after itself: here such a start was
# 6-12% slower than one after the other program, so the pairs whose first
# run follows itself (as when the first of a pair changes from pair to pair)
# gave ratios near 1.45 and the others near 0.9, and their median fell
# anywhere between. Wall time is what the user waits; the processor time is
# compared as well, as it holds no time spent waiting for a processor. Peak
# memory is the kernel's account of each run, its row the medians'
# difference.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-61}
build=${NINQ_BENCH_BUILD:-build/bench}
for p in minimal_window startup_probe; do
    if [[ ! -x $build/bench/$p ]]; then echo "$build/bench/$p is missing: run bash bench/run.sh" >&2; exit 1; fi
done

QT_QPA_PLATFORM=offscreen python3 - "$pairs" "$build/bench/startup_probe" "$build/bench/minimal_window" <<'EOF'
import os, statistics, sys, time

pairs, ours, base = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def run(program):
    """Wall and processor time in ms to the first paint, peak resident set in kB."""
    read, write = os.pipe()
    start = time.clock_gettime(time.CLOCK_MONOTONIC) * 1000
    pid = os.posix_spawn(program, [program], os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, write, 1), (os.POSIX_SPAWN_CLOSE, read),
                                       (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)])
    os.close(write)
    with os.fdopen(read) as output:
        stamps = [line.split() for line in output if line.startswith("painted ")]
    _, status, usage = os.wait4(pid, 0)
    if status != 0 or len(stamps) != 1:
        sys.exit("%s failed" % program)
    return float(stamps[0][1]) - start, float(stamps[0][2]), usage.ru_maxrss

run(ours), run(base)  # warms the caches
runs = {ours: [], base: []}
for i in range(pairs):
    for program in (ours, base):
        runs[program].append(run(program))

def row(what, column, goal):
    o = [r[column] for r in runs[ours]]
    b = [r[column] for r in runs[base]]
    ratio = statistics.median(x / y for x, y in zip(o, b))
    print("%-46s %10.1f ms %10.1f ms %7.2fx   <= %.2fx  %s" % (what, statistics.median(o), statistics.median(b), ratio,
                                                              goal, "pass" if ratio <= goal else "FAIL"))

print("start-up to the first paint of the start window, against a bare Qt window (%d pairs)" % pairs)
row("  wall time", 0, 1.2)
row("  processor time", 1, 1.2)
o, b = (statistics.median(r[2] for r in runs[p]) / 1024 for p in (ours, base))
print("%-46s %10.1f MB %10.1f MB %+7.1fMB  <= +10MB  %s" % ("  peak memory", o, b, o - b, "pass" if o - b <= 10 else "FAIL"))
EOF
