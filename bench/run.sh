#!/usr/bin/env bash
# Every benchmark, as one table of ratios with their goals: builds the
# benchmark programs (RelWithDebInfo, in build/bench or $NINQ_BENCH_BUILD),
# runs them offscreen and prints a row per measure with "pass" or "FAIL".
# Each ratio comes from paired runs of its two sides, one right after the
# other and the first of a pair changing from pair to pair (start-up: the two
# programs take strict turns, see startup.sh), so a busy machine weighs on
# both sides alike; a row shows each side's median and the median of the
# pairs' ratios (see table.h), so no one run decides. Last, a long random
# session over every window (session_soak) with the live heap's growth per
# action over its second half, which a bounded cache keeps at zero. It builds
# equations_bench too, which it does not run, so that the closed forms' own
# timings are at hand. JOBS=<n> sets the build's jobs (default: one per
# processor).
#   bash bench/run.sh [quick]      (quick: fewer rounds, for a first look)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${NINQ_BENCH_BUILD:-build/bench}
jobs=${JOBS:-$(nproc)}
export NINQ_BENCH_BUILD=$build QT_QPA_PLATFORM=offscreen

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNINQ_BUILD_TESTS=OFF >/dev/null
if ! log=$(cmake --build "$build" --target minimal_window startup_probe window_build search_ratio calculate_press \
        session_soak equations_bench -j "$jobs" 2>&1); then
    echo "$log" >&2
    exit 1
fi

if [[ ${1:-} == quick ]]; then pairs=9 windows=31 searches=31 presses=9 actions=100000
else pairs=61 windows=301 searches=301 presses=41 actions=400000; fi

printf "%-46s %13s %13s %8s %10s\n" "measure (medians)" "Ninq Jyx" "baseline" "ratio" "goal"
bash bench/startup.sh "$pairs"
"$build/bench/window_build" "$windows"
"$build/bench/search_ratio" "$searches"
"$build/bench/calculate_press" "$presses"
"$build/bench/session_soak" "$actions"
