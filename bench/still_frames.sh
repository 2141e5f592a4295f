#!/usr/bin/env bash
# CPU of the game in a window under Xvfb on a still level (scene 0) and on the falling apples
# (scene 7), each paired in the same run with a bare SDL loop that clears and presents at 60 fps.
# Prints, median of RUNS pairs, for the renderer the game picks and for SDL's GL renderer:
# - the frames ratio: CPU over SECONDS of running, from 2 s after launch (start-up is over), summed
#   over every thread to the nanosecond (/proc/PID/task/*/schedstat), game over bare loop;
# - the whole-run ratio: the CPU of both processes from launch to exit.
# Usage: bench/still_frames.sh [BUILD_DIR] [SECONDS] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-10}
runs=${3:-3}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds" "$runs"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
skip=2
total=$((seconds + skip + 1))
# "FRAMES WHOLE": CPU seconds of the command over $seconds from $skip s after launch, and of its
# whole run (user + system, children included).
cpu() {
  python3 - "$skip" "$seconds" "$@" <<'PY'
import glob, os, subprocess, sys, time
skip, span, cmd = float(sys.argv[1]), float(sys.argv[2]), sys.argv[3:]
def ran(pid):
    total = 0
    for f in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError, IndexError):
            pass  # a thread that just ended
    return total / 1e9
p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
start = time.monotonic()
time.sleep(skip)
a = ran(p.pid)
time.sleep(max(0.0, start + skip + span - time.monotonic()))
b = ran(p.pid)
_, _, ru = os.wait4(p.pid, 0)
print(f"{b - a:.4f} {ru.ru_utime + ru.ru_stime:.4f}")
PY
}
# The game on scene $1, on the renderer it picks or ($2 = opengl) SDL's GL one.
game() {
  rm -rf "$work/data"
  if [ "$2" = opengl ]; then export SDL_RENDER_DRIVER=opengl; else unset SDL_RENDER_DRIVER; fi
  cpu "$build/quandrix" --scene "Level$1" --frames "$((total * 60))" --data "$work/data" --prefs "$work/p.db"
}
# The game with the renderer it picks (SDL's software one without a GPU), then on SDL's GL
# renderer, as where a GPU is; the bare loop always on SDL's default.
for renderer in own opengl; do
  for level in 0 7; do
    rows=()
    for _ in $(seq "$runs"); do
      g=$(game "$level" "$renderer")
      unset SDL_RENDER_DRIVER
      b=$(cpu "$build/bench/bare_sdl_loop" "$total")
      rows+=("$g $b")
    done
    python3 - "$level" "$seconds" "$renderer" "${rows[@]}" <<'PY'
import statistics, sys
level, secs, renderer = sys.argv[1:4]
rows = [[float(x) for x in r.split()] for r in sys.argv[4:]]
frames = sorted(g / max(b, 1e-6) for g, _, b, _ in rows)
whole = [gw / max(bw, 1e-6) for _, gw, _, bw in rows]
med = statistics.median
name = {"0": "still level (scene 0)", "7": "falling apples (scene 7)"}[level]
how = "its own renderer" if renderer == "own" else "the GL renderer"
print(f"{name}, game on {how}: frames ratio {med(frames):.3f} over {secs} s (game "
      f"{med([r[0] for r in rows]):.4f} s CPU, bare loop {med([r[2] for r in rows]):.4f} s; runs "
      f"{', '.join(f'{x:.3f}' for x in frames)}); whole-run ratio {med(whole):.2f} (game "
      f"{med([r[1] for r in rows]):.2f} s, bare {med([r[3] for r in rows]):.2f} s)")
PY
  done
done
