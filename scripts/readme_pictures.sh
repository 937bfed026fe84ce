#!/usr/bin/env bash
# Draws the README's pictures again from the program as built: a salinity
# calculator with a result and a phase-diagram window, both offscreen, into
# docs/. JOBS=<n> sets the build's jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/pictures
jobs=${JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNINQ_BUILD_TESTS=OFF -DNINQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target window_picture -j "$jobs"

export QT_QPA_PLATFORM=offscreen
mkdir -p docs
"$build/tools/window_picture/window_picture" SalH2ONaClKCl docs/calculator.png
"$build/tools/window_picture/window_picture" Details3 docs/phase_diagram.png
echo "docs/calculator.png, docs/phase_diagram.png"
