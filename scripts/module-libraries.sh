#!/bin/sh
# Lists the shared libraries a module brings in, one path a line, in the reverse of the order the dynamic
# loader maps them, so that most come after what they need:
#     scripts/module-libraries.sh MODULE OUTPUT
# The video module loads them one at a time on a worker before the module itself (VideoModule), so that the
# loader's lock is never held for long while the game thread needs it.
set -eu
if ! command -v ldd >/dev/null 2>&1; then
  echo "error: $0 needs ldd (apt-get install libc-bin)" >&2
  exit 1
fi
ldd "$1" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | tac > "$2.tmp"
if [ ! -s "$2.tmp" ]; then
  echo "error: ldd listed no library of $1" >&2
  rm -f "$2.tmp"
  exit 1
fi
mv "$2.tmp" "$2"
