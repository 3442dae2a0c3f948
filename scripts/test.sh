#!/usr/bin/env bash
# Builds the project and runs every test. With --sanitize the build is ASan + UBSan (its own build folder).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
build=build
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=ON
  build=build-asan
fi

scripts/install-deps.sh
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBBLE_SANITIZE=$sanitize \
      -DTOBBLE_BENCH=$([ $sanitize = ON ] && echo OFF || echo ON)
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leak checking stays off: its exit-time stop of every thread crashes while Mesa's worker threads wind down
# (reproducible under load), which would fail tests that passed. ASan and UBSan errors
# still fail the run.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
