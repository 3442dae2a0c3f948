#!/usr/bin/env python3
"""Runs a `tobble` command line and prints, as JSON, its peak resident size and the peak of each scene.

    bench/peak_by_scene.py COMMAND [ARG...]

The program's log must reach stderr (no --log): each `scene: ClassName` line makes that scene the one on
top, and the resident size sampled every millisecond from /proc counts for the scene on top when it was
read. Output: {"peak_kb": the kernel's own peak (ru_maxrss), "exit": the exit status,
"scenes": [[scene, peak kB], ...] in the order they first came on top; a scene shown twice keeps its
larger peak}. Start-up, before the first scene line, counts as "(start-up)".
"""
import json
import os
import resource
import subprocess
import sys
import threading
import time

PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    child = subprocess.Popen(argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    current = ["(start-up)"]
    order = ["(start-up)"]
    peaks = {"(start-up)": 0}
    lock = threading.Lock()

    def read_log():
        for raw in child.stderr:
            line = raw.decode("utf-8", "replace").rstrip("\n")
            if line.startswith("scene: "):
                name = line[len("scene: "):].strip()
                with lock:
                    current[0] = name
                    if name not in peaks:
                        peaks[name] = 0
                        order.append(name)

    reader = threading.Thread(target=read_log, daemon=True)
    reader.start()
    statm = f"/proc/{child.pid}/statm"
    while True:
        try:
            with open(statm) as f:
                resident_kb = int(f.read().split()[1]) * PAGE_KB
        except (OSError, ValueError, IndexError):
            resident_kb = 0
        with lock:
            scene = current[0]
            peaks[scene] = max(peaks[scene], resident_kb)
        if child.poll() is not None:
            break
        time.sleep(0.001)
    # poll() reaped the child; its peak comes from the kernel's accounting of waited-for children.
    reader.join(timeout=5)
    peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    json.dump({"peak_kb": peak_kb, "exit": child.returncode,
               "scenes": [[name, peaks[name]] for name in order if peaks[name] > 0]}, sys.stdout)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
