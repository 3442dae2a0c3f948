#!/usr/bin/env bash
# Builds the game and runs it: in a window when there is a display, otherwise a headless tour
# that writes screenshots to ./screenshots and the store to ./tour-data.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tobble assets
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/tobble --data-dir "${TOBBLE_DATA_DIR:-$HOME/.local/share/tobble}" "$@"
fi
mkdir -p screenshots tour-data
exec build/tobble --headless --data-dir tour-data --script desktop/tour.txt --screenshots screenshots "$@"
