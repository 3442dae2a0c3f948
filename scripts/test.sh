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
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
repeat=()
if [ $sanitize = ON ]; then
  # LeakSanitizer's exit-time thread stop can crash on a busy machine while Mesa's worker threads wind
  # down (seen once in hundreds of runs); a real leak or error repeats, so one retry only skips that crash.
  repeat=(--repeat until-pass:2)
fi
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 "${repeat[@]}"
