#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a bare Qt Widgets
# program with one window, both offscreen: each runs from process start until
# its first window has been shown and painted, then quits. Medians of several
# runs, alternating the two programs; prints two rows of the benchmark table.
#   bash bench/startup.sh [runs]        (bench/run.sh builds the programs)
# Wall time is what the user waits; on a busy machine it also holds time
# spent waiting for a processor, so the processor time is compared as well.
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

# One run: wall time in ms, processor time (user + system) in ms, peak
# resident set in kB, from the kernel's accounting of the child (to the
# microsecond, where /usr/bin/time rounds processor time to 10 ms).
measure() {
    python3 -c '
import os, sys, time
start = time.perf_counter()
pid = os.posix_spawn(sys.argv[1], [sys.argv[1]], os.environ,
                     file_actions=[(os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0),
                                   (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)])
_, status, usage = os.wait4(pid, 0)
wall = time.perf_counter() - start
if status != 0: sys.exit("%s failed" % sys.argv[1])
print("%.2f %.2f %d" % (wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss))
' "$1"
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

programs=(minimal_window startup_probe)
for p in "${programs[@]}"; do measure "$build/bench/$p" >/dev/null; done  # warm the caches
for ((i = 0; i < runs; i++)); do
    # Alternating, a busy moment of the machine weighs on both alike.
    for p in "${programs[@]}"; do measure "$build/bench/$p" >>"$scratch/$p"; done
done

declare -A result
for p in "${programs[@]}"; do
    for column in 1 2 3; do result[$p,$column]=$(cut -d' ' -f$column "$scratch/$p" | median); done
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
