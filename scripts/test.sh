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
# CI sets TOBBLE_WERROR=ON (warnings fail the build) and TOBBLE_BUILD_TYPE=Release (the optimiser warns most).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TOBBLE_BUILD_TYPE:-RelWithDebInfo}" -DTOBBLE_SANITIZE=$sanitize \
      -DTOBBLE_WERROR="${TOBBLE_WERROR:-OFF}" \
      -DTOBBLE_BENCH=$([ $sanitize = ON ] && echo OFF || echo ON)
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Leak checking is off for the parallel run: its exit-time stop of every thread crashes while Mesa's worker
# threads wind down under heavy load, failing tests that passed. ASan and UBSan errors still fail the run.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

if [ $sanitize = ON ]; then
  # Leaks: every test program once more, one at a time, with the leak checker on. It does not follow the
  # dynamic TLS of loaded libraries (intercept_tls_get_addr=0): on this runtime that walk can hand its scanner
  # a bogus range and crash it at exit, and nothing of ours is held only there.
  echo "Leak check: each test program, one at a time"
  leak_options=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
  failed=()
  passed=0
  for program in "$build"/test_*; do
    [[ -x "$program" && "$program" != *.cmake ]] || continue
    status=0
    ASAN_OPTIONS=$leak_options "$program" --gtest_brief=1 > "$program.leaks.log" 2>&1 || status=$?
    # Should the checker's tracer still crash (a fault of the sanitizer runtime, not a leak report), the
    # program is run once more; a leak report fails at once.
    if [ $status -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$program.leaks.log" &&
       ! grep -q "LeakSanitizer: detected memory leaks" "$program.leaks.log"; then
      echo "leak checker crashed in $(basename "$program") (not a leak report): running it once more"
      status=0
      ASAN_OPTIONS=$leak_options "$program" --gtest_brief=1 > "$program.leaks.log" 2>&1 || status=$?
    fi
    if [ $status -ne 0 ]; then
      echo "leak check failed: $(basename "$program") (see $program.leaks.log)"
      tail -n 40 "$program.leaks.log"
      failed+=("$(basename "$program")")
    else
      passed=$((passed + 1))
    fi
  done
  [ ${#failed[@]} -eq 0 ] || echo "Leak check failed in: ${failed[*]}"
  echo "leaks: $passed passed, ${#failed[@]} failed"
  [ ${#failed[@]} -eq 0 ]
fi
