#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. JOBS=<n> sets
# the build's jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNINQ_BUILD_TESTS=OFF -DNINQ_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target ninq-jyx -j "${JOBS:-$(nproc)}"
exec ./build/release/ninq-jyx
