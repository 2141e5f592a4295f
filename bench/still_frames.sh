#!/usr/bin/env bash
# CPU of the game in a window under Xvfb for SECONDS on a still level (scene 0) and on the falling
# apples (scene 7), each paired in the same run with a bare SDL loop that clears and presents at
# 60 fps. Prints, median of RUNS pairs, for the renderer the game picks and for SDL's GL renderer:
# the ratio of the frames' CPU (a run of SECONDS less a run of one frame, so start-up and exit are
# taken out, for both programs) and the ratio of the whole runs.
# Usage: bench/still_frames.sh [BUILD_DIR] [SECONDS] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
seconds=${2:-10}
runs=${3:-3}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds" "$runs"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
frames=$((seconds * 60))
# CPU seconds (user + system) of one command, children included, to the microsecond.
cpu() {
  python3 - "$@" <<'PY'
import os, subprocess, sys
p = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, ru = os.wait4(p.pid, 0)
print(f"{ru.ru_utime + ru.ru_stime:.4f}")
PY
}
# The game on scene $1 for $2 frames, on the renderer it picks or ($3 = opengl) SDL's GL one.
game() {
  rm -rf "$work/data"
  if [ "$3" = opengl ]; then export SDL_RENDER_DRIVER=opengl; else unset SDL_RENDER_DRIVER; fi
  cpu "$build/quandrix" --scene "Level$1" --frames "$2" --data "$work/data" --prefs "$work/p.db"
}
# The game with the renderer it picks (SDL's software one without a GPU), then on SDL's GL
# renderer, as where a GPU is; the bare loop always on SDL's default.
for renderer in own opengl; do
  for level in 0 7; do
    rows=()
    for _ in $(seq "$runs"); do
      g=$(game "$level" "$frames" "$renderer")
      g1=$(game "$level" 1 "$renderer")
      unset SDL_RENDER_DRIVER
      b=$(cpu "$build/bench/bare_sdl_loop" "$seconds")
      b1=$(cpu "$build/bench/bare_sdl_loop" 0)
      rows+=("$g $g1 $b $b1")
    done
    python3 - "$level" "$seconds" "$renderer" "${rows[@]}" <<'PY'
import statistics, sys
level, secs, renderer = sys.argv[1:4]
rows = [[float(x) for x in r.split()] for r in sys.argv[4:]]
frames = [(g - g1) / max(b - b1, 1e-3) for g, g1, b, b1 in rows]
whole = [g / max(b, 1e-3) for g, _, b, _ in rows]
name = {"0": "still level (scene 0)", "7": "falling apples (scene 7)"}[level]
how = "its own renderer" if renderer == "own" else "the GL renderer"
med = lambda xs: statistics.median(xs)
print(f"{name}, {secs} s in a window, game on {how}: frames ratio {med(frames):.3f} "
      f"(game {med([g - g1 for g, g1, _, _ in rows]):.3f} s CPU over its start, bare loop "
      f"{med([b - b1 for _, _, b, b1 in rows]):.3f} s; runs {', '.join(f'{x:.3f}' for x in sorted(frames))}); "
      f"whole-run ratio {med(whole):.2f} (game {med([r[0] for r in rows]):.2f} s, bare {med([r[2] for r in rows]):.2f} s)")
PY
  done
done
