#!/usr/bin/env bash
# Builds Release, runs every benchmark (build-release/bench_*) and the headless tour under /usr/bin/time, and
# prints one table of the figures and of their ratios to the baselines measured in the same run.
#     scripts/bench.sh [BENCHMARK_FILTER]      (a Google Benchmark regex, default: all)
# Memory: the tour's peak beside the floor of the same GL context alone (build-release/gl_floor), their
# difference as the game's share, and the peak of each scene while it was on top (bench/peak_by_scene.py);
# the same for a window run of the tour when xvfb-run is installed.
# TOBBLE_BENCH_LAPS (default 24: half an hour of game time) sets the long-run memory check: the title-to-title
# part of the tour (75 s) played that many times in one process against once.
set -euo pipefail
cd "$(dirname "$0")/.."

filter=${1:-.}
laps=${TOBBLE_BENCH_LAPS:-24}
build=${TOBBLE_BENCH_BUILD:-build-release}

scripts/install-deps.sh
# The table is printed by Python; the game and its tests never need it.
if ! command -v python3 >/dev/null 2>&1; then
  echo "error: scripts/bench.sh prints its table with python3, which is missing (apt-get install python3)" >&2
  exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBBLE_BENCH=ON >&2
fi
nice cmake --build "$build" -j "${TOBBLE_BENCH_JOBS:-8}" >&2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

for b in "$build"/bench_*; do
  name=$(basename "$b")
  echo "running $name" >&2
  "$b" --benchmark_filter="$filter" --benchmark_format=console --benchmark_out_format=json \
    --benchmark_out="$out/$name.json" > "$out/$name.txt" 2>&1 || echo "$name failed (see below)" >&2
done

# Peak memory of the tour with screenshots, and of its title-to-title part played once and `laps` times.
peak_kb() { # script → peak resident kB
  rm -rf "$out/data" "$out/shots"
  mkdir -p "$out/data" "$out/shots"
  /usr/bin/time -v -o "$out/time.txt" "$build/tobble" --headless --script "$1" --screenshots "$out/shots" \
    --data-dir "$out/data" > /dev/null 2>&1
  awk '/Maximum resident/ {print $6}' "$out/time.txt"
}
echo "running the GL floor" >&2
/usr/bin/time -v -o "$out/time.txt" "$build/gl_floor" >&2
floor_kb=$(awk '/Maximum resident/ {print $6}' "$out/time.txt")
scene_peaks() { # output file, then tobble's arguments before the tour's
  local result=$1
  shift
  rm -rf "$out/data" "$out/shots"
  mkdir -p "$out/data" "$out/shots"
  "$@" --script desktop/tour.txt --screenshots "$out/shots" --data-dir "$out/data" > "$result"
}
echo "running the tour" >&2
scene_peaks "$out/tour.json" python3 bench/peak_by_scene.py "$build/tobble" --headless
tour_kb=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["peak_kb"])' "$out/tour.json")
echo '{}' > "$out/window.json"
if command -v xvfb-run >/dev/null 2>&1; then
  # In real time: as long as the tour's game time (over two minutes).
  echo "running the tour in a window under Xvfb" >&2
  # A window outlives its script: it is told the tour's length in frames (as desktop/ProgramRunner counts).
  tour_frames=$(python3 - desktop/tour.txt <<'PY'
import sys
frames = 0
for line in open(sys.argv[1]):
    words = []
    for word in line.split():
        if word.startswith("#"):
            break
        words.append(word)
    if not words:
        continue
    seconds = lambda s: int(float(s) * 60 + 0.5)
    if words[0] == "wait":
        frames += seconds(words[1])
    elif words[0] in ("tap", "back"):
        frames += 2
    elif words[0] == "drag":
        frames += max(1, seconds(words[5])) + 2
    elif words[0] == "accel":
        frames += max(1, seconds(words[4])) if len(words) > 4 else 1
print(frames)
PY
)
  scene_peaks "$out/window.json" env -u SDL_VIDEODRIVER xvfb-run -a python3 bench/peak_by_scene.py "$build/tobble" \
    --frames "$tour_frames" || echo '{}' > "$out/window.json"
fi
start=$(grep -n '^# Care rooms I' desktop/tour.txt | cut -d: -f1)
head -n $((start - 1)) desktop/tour.txt > "$out/once.txt"
tail -n +"$start" desktop/tour.txt > "$out/lap.txt"
cp "$out/once.txt" "$out/long.txt"
cat "$out/lap.txt" >> "$out/once.txt"
for _ in $(seq "$laps"); do cat "$out/lap.txt" >> "$out/long.txt"; done
once_kb=$(peak_kb "$out/once.txt")
long_kb=$(peak_kb "$out/long.txt")

python3 - "$out" "$tour_kb" "$once_kb" "$long_kb" "$laps" "$floor_kb" <<'PY'
import glob, json, os, sys

out, tour_kb, once_kb, long_kb, laps = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
floor_kb = int(sys.argv[6])
FRAME_MS = 1000 / 60
rows = []  # (benchmark, figure, ratio, what the ratio is against)

def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b["real_time"] * scale

all_benchmarks = {}
for path in sorted(glob.glob(os.path.join(out, "bench_*.json"))):
    program = os.path.basename(path)[:-5]
    try:
        data = json.load(open(path))
    except ValueError:
        continue
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            if b.get("error_occurred"):
                rows.append((f"{program} {b['name']}", "error: " + b.get("error_message", ""), "", ""))
            continue
        all_benchmarks[(program, b["name"].split("/iterations")[0])] = b

screens = {k[1]: b for k, b in all_benchmarks.items() if k[0] == "bench_screens"}
for (program, name), b in sorted(all_benchmarks.items()):
    if program in ("bench_screens", "bench_tour_frame"):
        continue
    counters = ", ".join(f"{k}={v:g}" for k, v in b.items() if k not in (
        "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label")
        and isinstance(v, (int, float)))
    rows.append((f"{program} {name}", f"{ms(b):.4g} ms" + (f" ({counters})" if counters else ""), "", ""))

empty_logic = screens.get("BM_Logic/empty")
empty_draw = screens.get("BM_Draw/empty")
for name in sorted({n.split("/", 1)[1] for n in screens if "/" in n} - {"empty"}):
    logic, draw = screens.get("BM_Logic/" + name), screens.get("BM_Draw/" + name)
    if not logic or not draw:
        continue
    total = ms(logic) + ms(draw)
    rows.append((f"screen {name}", f"logic {ms(logic) * 1000:.1f} us, draw {ms(draw):.2f} ms",
                 f"{total / FRAME_MS:.2f}", "of a 16.7 ms frame (target 0.25)"))
    if empty_draw:
        rows.append((f"screen {name}", "", f"{ms(draw) / ms(empty_draw):.1f}", "draw / empty-scene draw"))
    if empty_logic and ms(empty_logic) > 0:
        rows.append((f"screen {name}", "", f"{ms(logic) / ms(empty_logic):.1f}", "logic / empty-scene logic"))

tour = all_benchmarks.get(("bench_tour_frame", "BM_TourWorstFrame"))
empty_frame = all_benchmarks.get(("bench_tour_frame", "BM_EmptySceneFrame"))
if tour:
    rows.append(("tour worst frame", f"{tour['worst_ms']:.1f} ms ({tour.get('label', '')})",
                 f"{tour['worst_ms'] / 33:.2f}", "of 33 ms"))
    rows.append(("tour worst frame", "", f"{tour['worst_ms'] / tour['median_ms']:.1f}",
                 f"worst / median frame ({tour['median_ms']:.2f} ms)"))
    if empty_frame:
        rows.append(("tour worst frame", "", f"{tour['worst_ms'] / empty_frame['median_ms']:.0f}",
                     f"worst / empty-scene frame ({empty_frame['median_ms']:.2f} ms)"))
    if "startup_frames_ms" in tour:
        rows.append(("tour start-up frame", f"{tour['startup_frames_ms']:.1f} ms", "",
                     "the launch's frame: GL opened, driver loaded, title built (not in the worst frame)"))
    for k, v in sorted(tour.items()):
        if k.startswith("worst_ms_"):
            rows.append((f"tour worst frame in {k[9:]}", f"{v:.1f} ms", f"{v / 33:.2f}", "of 33 ms"))
rows.append(("tour peak memory", f"{tour_kb / 1024:.0f} MB", f"{tour_kb / 1024 / 150:.2f}", "of 150 MB"))
rows.append(("GL floor peak memory", f"{floor_kb / 1024:.1f} MB", "",
             "the same EGL context alone, one textured quad drawn and read back"))

def memory_rows(what, run):
    if run.get("exit"):
        rows.append((f"{what} peak memory", f"failed: tobble exited with {run['exit']}", "", ""))
        return
    if not run.get("peak_kb"):
        return
    peak = run["peak_kb"]
    if what != "tour":
        rows.append((f"{what} peak memory", f"{peak / 1024:.0f} MB", "", ""))
    rows.append((f"{what} game share", f"{(peak - floor_kb) / 1024:.1f} MB", f"{(peak - floor_kb) / 1024 / 60:.2f}",
                 "peak minus the GL floor, of 60 MB"))
    for scene, kb in run.get("scenes", []):
        # Before the first scene the GL context is not open yet: no share of it to tell.
        share = f" (share {(kb - floor_kb) / 1024:.1f} MB)" if kb > floor_kb else ""
        rows.append((f"{what} peak in {scene}", f"{kb / 1024:.0f} MB{share}", "",
                     "largest resident size while on top"))

memory_rows("tour", json.load(open(os.path.join(out, "tour.json"))))
memory_rows("window tour", json.load(open(os.path.join(out, "window.json"))))
rows.append((f"long run: {laps} laps", f"{long_kb / 1024:.0f} MB vs one lap {once_kb / 1024:.0f} MB",
             f"{long_kb / once_kb:.2f}", "peak / one lap's peak (flat: about 1)"))

w = [max(len(r[i]) for r in rows + [("benchmark", "figure", "ratio", "against")]) for i in range(4)]
print(f"{'benchmark':<{w[0]}}  {'figure':<{w[1]}}  {'ratio':>{w[2]}}  against")
for r in rows:
    print(f"{r[0]:<{w[0]}}  {r[1]:<{w[1]}}  {r[2]:>{w[2]}}  {r[3]}")
PY
for f in "$out"/bench_*.txt; do
  if grep -q "ERROR OCCURRED\|failed" "$f"; then echo "--- $(basename "$f")"; grep "ERROR OCCURRED" "$f" || true; fi
done
