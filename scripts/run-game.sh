#!/usr/bin/env bash
# Builds the game and runs it in a window. When no window can open (no display, or only SDL's invisible
# drivers), it runs the headless tour instead: a fresh ./tour-data, a fixed clock and seed (so every tour
# gives the same screenshots), screenshots in ./screenshots and the run's log in ./tour.log.
# Arguments go to tobble. TOBBLE_DATA_DIR sets the window's data directory (default: tobble's,
# ${XDG_DATA_HOME:-~/.local/share}/tobble).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tobble assets

window_args=()
if [ -n "${TOBBLE_DATA_DIR:-}" ]; then
  window_args+=(--data-dir "$TOBBLE_DATA_DIR")
fi
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# stderr is shown as it comes and kept, to tell "no window" from other failures.
set +e
{ build/tobble "${window_args[@]}" "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2; } 3>&1
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 2 ] || ! grep -q '^tobble: cannot open a window' "$errors"; then
  exit "$status"
fi

echo "No window: running the headless tour instead." >&2
rm -rf tour-data screenshots
mkdir -p screenshots
status=0
build/tobble --headless --data-dir tour-data --script desktop/tour.txt --screenshots screenshots \
  --clock "2024-01-15 09:00" --seed 1 --log tour.log "$@" || status=$?
echo "screenshots: $PWD/screenshots/"
echo "log: $PWD/tour.log"
exit "$status"
