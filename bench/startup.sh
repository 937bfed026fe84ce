#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a minimal Qt Widgets
# program, both offscreen: each runs from process start until its first
# window has been shown and painted, then quits. Prints the medians of
# several runs, alternating the two programs.
#   bash bench/startup.sh [runs]
# Wall time is what the user waits; on a busy machine it also holds the time
# spent waiting for a processor, so the processor time is shown beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
build=build/bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNINQ_BUILD_TESTS=OFF >/dev/null
if ! log=$(cmake --build "$build" --target startup_probe minimal_window 2>&1); then
    echo "$log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: wall time in ms, processor time (user + system) in ms, peak
# resident set in kB.
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S %M' -o "$scratch/time" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    awk -v wall=$(( (end - start) / 1000 )) '{ printf "%.1f %.0f %d\n", wall / 1000, ($1 + $2) * 1000, $3 }' "$scratch/time"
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
    -v t1="${result[startup_probe,1]}" -v c1="${result[startup_probe,2]}" -v m1="${result[startup_probe,3]}" 'BEGIN {
    printf "medians of %d runs, offscreen, from process start to the first window shown\n", runs
    printf "  %-16s %10s %12s %10s\n", "", "wall", "processor", "peak RSS"
    printf "  %-16s %7.1f ms %9.0f ms %7.1f MB\n", "minimal window", t0, c0, m0 / 1024
    printf "  %-16s %7.1f ms %9.0f ms %7.1f MB\n", "Ninq Jyx", t1, c1, m1 / 1024
    ratio = t1 / t0; extra = (m1 - m0) / 1024
    printf "  time   %.2fx the minimal window (target <= 1.20x): %s\n", ratio, ratio <= 1.2 ? "met" : "missed"
    printf "  memory %+.1f MB beside it (target <= +10 MB): %s\n", extra, extra <= 10 ? "met" : "missed"
}'
