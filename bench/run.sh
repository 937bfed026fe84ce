#!/usr/bin/env bash
# Every benchmark, as one table of ratios with their goals: builds the
# benchmark programs (RelWithDebInfo, in build/bench), runs them offscreen and
# prints a row per measure with "pass" or "FAIL". Each ratio comes from one
# run that alternates its two sides, so a busy machine weighs on both sides
# alike, and takes medians (start-up: each side's fastest run, see startup.sh).
#   bash bench/run.sh [quick]      (quick: fewer rounds, for a first look)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/bench
export NINQ_BENCH_BUILD=$build QT_QPA_PLATFORM=offscreen

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNINQ_BUILD_TESTS=OFF >/dev/null
if ! log=$(cmake --build "$build" --target minimal_window startup_probe window_build search_ratio calculate_press 2>&1); then
    echo "$log" >&2
    exit 1
fi

if [[ ${1:-} == quick ]]; then runs=7 windows=9 searches=9 presses=9; else runs=21 windows=41 searches=31 presses=41; fi

printf "%-46s %13s %13s %8s %10s\n" "measure" "Ninq Jyx" "baseline" "ratio" "goal"
bash bench/startup.sh "$runs"
"$build/bench/window_build" "$windows" 2> >(grep -v XDG_RUNTIME_DIR >&2)
"$build/bench/search_ratio" "$searches"
"$build/bench/calculate_press" "$presses" 2> >(grep -v XDG_RUNTIME_DIR >&2)
