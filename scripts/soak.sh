#!/usr/bin/env bash
# Soak: a seeded random script of EVENTS events (taps biased to every screen's buttons, drags, back keys,
# entry points with odd arguments, background/foreground, waits, walks into the screens deep in the game) run
# by `tobble --headless` built with AddressSanitizer and UndefinedBehaviorSanitizer. Prints how often each
# screen was entered. Fails on a crash, a sanitizer report, a hang or a screen of the game never entered.
#     scripts/soak.sh [EVENTS] [SEED]        (defaults: 3000 events, seed 1)
set -euo pipefail
cd "$(dirname "$0")/.."

events=${1:-3000}
seed=${2:-1}
build=${TOBBLE_SOAK_BUILD:-build-asan}

scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBBLE_SANITIZE=ON -DTOBBLE_BENCH=OFF
fi
cmake --build "$build" -j "$(nproc)" --target tobble soakgen assets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/soakgen" "$events" "$seed" > "$work/soak.txt"
mkdir -p "$work/data"

# A hang is a run far slower than any sane one: a minute, plus 50 ms of sanitized time per event.
limit=$((60 + events / 20))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# intercept_tls_get_addr=0: as in scripts/test.sh's leak check.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
start=$(date +%s)
status=0
/usr/bin/time -v -o "$work/time.txt" timeout --kill-after=10 "$limit" \
  "$build/tobble" --headless --seed "$seed" --data-dir "$work/data" --script "$work/soak.txt" \
  > "$work/out.log" 2> "$work/err.log" || status=$?
elapsed=$(( $(date +%s) - start ))
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt" 2>/dev/null || echo "?")

if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "soak: hang: no end after ${limit} s (seed $seed, $events events)"
  tail -n 20 "$work/err.log"
  echo "soak: 0 passed, 1 failed"
  exit 1
fi
if [ "$status" -ne 0 ] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err.log"; then
  echo "soak: failed with exit code $status (seed $seed, $events events)"
  grep -nE "ERROR: |runtime error:|SUMMARY" "$work/err.log" | head -20 || true
  tail -n 40 "$work/err.log"
  cp "$work/soak.txt" "soak-failed-$seed.txt"
  echo "soak: the script is kept as soak-failed-$seed.txt"
  echo "soak: 0 passed, 1 failed"
  exit 1
fi
# How often each screen was entered, from the program's "scene: ClassName" lines. The game's screens are its
# classes that declare a createScene(); one never entered means the script missed part of the game.
echo "soak: scenes entered (seed $seed, $events events):"
sed -n 's/^scene: //p' "$work/err.log" | sort | uniq -c | sort -rn | sed 's/^/soak:   /'
never=()
for screen in $(grep -rlE '^[[:space:]]*static eng::Scene\* createScene\(\)' Classes --include='*.h' | xargs -n1 basename | sed 's/\.h$//' | sort); do
  grep -qx "scene: $screen" "$work/err.log" || never+=("$screen")
done
# A popup is no scene: it is counted by the line it logs when it opens.
popups=("LanguageSelection|winSize.height====")
for popup in "${popups[@]}"; do
  count=$(grep -c "^${popup#*|}" "$work/err.log" || true)
  printf 'soak:   %6d %s (a popup)\n' "$count" "${popup%%|*}"
  [ "$count" -gt 0 ] || never+=("${popup%%|*}")
done
if [ "${#never[@]}" -gt 0 ]; then
  echo "soak: never entered: ${never[*]} (seed $seed, $events events)"
  cp "$work/soak.txt" "soak-failed-$seed.txt"
  echo "soak: the script is kept as soak-failed-$seed.txt"
  echo "soak: 0 passed, 1 failed"
  exit 1
fi
echo "soak: $events events, seed $seed, ${elapsed} s, peak memory ${peak} KB"
echo "soak: 1 passed, 0 failed"
