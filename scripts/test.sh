#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and
# runs every test: once as built for use (Release, with the optimiser's
# warnings), then installs that build into a staging folder and checks what a
# package would hold; once more under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the equation tests built for x86-64-v3,
# where the compiler could fuse multiply and add.
# JOBS=<n> sets the build's and the tests' jobs (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh desktop-file-utils
export QT_QPA_PLATFORM=offscreen
jobs=${JOBS:-$(nproc)}

# Release rather than RelWithDebInfo: the code that run.sh and a packager
# build, at -O3, whose warnings -O2 does not raise. Both leave assertions
# out; the sanitised build below is the one with assertions and debug
# information.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DNINQ_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

# What a package of that build holds.
bash scripts/check_install.sh build/test

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNINQ_SANITIZE=ON -DNINQ_BUILD_BENCH=OFF \
  -DNINQ_WERROR=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# The numbers keep their order of operations where the processor offers fused
# multiply-add: the equation library and its tests only, built for x86-64-v3
# (a few of its values are compared to the last bit). That code runs only on
# a processor of that level.
x86_64_v3() {
  [ "$(uname -m)" = x86_64 ] || return 1
  # The dynamic loader knows the levels (glibc 2.33 on); else the flags.
  local loader=/lib64/ld-linux-x86-64.so.2 levels=""
  [ -x "$loader" ] && levels=$("$loader" --help 2>/dev/null || true)
  [[ $levels == *"x86-64-v3 (supported"* ]] && return 0
  local flag flags
  flags=$(grep -m1 '^flags' /proc/cpuinfo)
  for flag in avx avx2 bmi1 bmi2 f16c fma movbe; do
    [[ " $flags " == *" $flag "* ]] || return 1
  done
}
if x86_64_v3; then
  cmake -S . -B build/x86-64-v3 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-march=x86-64-v3 \
    -DNINQ_BUILD_BENCH=OFF -DNINQ_WERROR=ON >/dev/null
  cmake --build build/x86-64-v3 --target equations_tests -j "$jobs"
  build/x86-64-v3/tests/equations_tests --gtest_brief=1
else
  echo "Skipped the equation tests built for x86-64-v3: this processor cannot run that code."
fi
