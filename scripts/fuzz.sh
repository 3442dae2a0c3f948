#!/usr/bin/env bash
# Fuzzes one target of tests/fuzz with libFuzzer: scripts/fuzz.sh TARGET SECONDS (targets: plist particles
# skeleton_json atlas script store video). Builds with clang (installed from Debian when missing) into build-fuzz,
# starts from the kept corpus tests/fuzz/corpus/TARGET and keeps what it learns in build-fuzz/corpus/TARGET.
# A crash leaves its input in build-fuzz/crashes/TARGET/: once fixed, copy it into tests/fuzz/corpus/TARGET/
# so the suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  echo "targets: $(ls tests/fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=$2
if [ ! -d "tests/fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target \"$target\" (targets: $(ls tests/fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi
case "$seconds" in
  ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not \"$seconds\"" >&2; exit 2 ;;
esac

scripts/install-deps.sh
# clang and its runtime libraries (libFuzzer, the sanitizers).
missing=()
for p in clang libclang-rt-dev; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=()
  [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Several targets may be fuzzed at once; their builds of the shared folder take turns.
mkdir -p build-fuzz
(
  flock 9
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBBLE_FUZZ=ON \
    -DTOBBLE_BENCH=OFF
  nice cmake --build build-fuzz -j "$(nproc)" --target "fuzz_$target"
) 9>build-fuzz/.build-lock

mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# New inputs go to the first folder; the kept corpus is only read.
status=0
"build-fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="build-fuzz/crashes/$target/" "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" || status=$?
if [ $status -ne 0 ]; then
  echo "fuzz.sh: $target failed; the input is in build-fuzz/crashes/$target/" >&2
fi
exit $status
