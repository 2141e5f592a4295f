#!/usr/bin/env bash
# CPU of the game in a window under Xvfb for SECONDS on a still level (scene 0) and on the falling
# apples (scene 7), each paired in the same run with a bare SDL loop that clears and presents at
# 60 fps. Prints the ratio game CPU / bare CPU, median of RUNS pairs, for the renderer the game picks
# and for SDL's GL renderer.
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
# CPU seconds (user + system) of one command, children included.
cpu() {
  /usr/bin/time -o "$work/time" -f "%U %S" "$@" >/dev/null 2>&1 || true
  python3 -c "u,s=open('$work/time').read().split()[-2:]; print(float(u)+float(s))"
}
# The game with the renderer it picks (SDL's software one without a GPU), then on SDL's GL
# renderer, as where a GPU is; the bare loop always on SDL's default.
for renderer in own opengl; do
  for level in 0 7; do
    ratios=()
    for _ in $(seq "$runs"); do
      rm -rf "$work/data"
      g=$(if [ "$renderer" = own ]; then cpu "$build/quandrix" --scene "Level$level" --frames "$frames" \
        --data "$work/data" --prefs "$work/p.db"; else SDL_RENDER_DRIVER=opengl cpu "$build/quandrix" \
        --scene "Level$level" --frames "$frames" --data "$work/data" --prefs "$work/p.db"; fi)
      b=$(cpu "$build/bench/bare_sdl_loop" "$seconds")
      ratios+=("$(python3 -c "print(f'{$g/max($b,1e-3):.2f} {$g:.2f} {$b:.2f}')")")
    done
    python3 - "$level" "$seconds" "$renderer" "${ratios[@]}" <<'PY'
import sys
level, secs, renderer, rows = sys.argv[1], sys.argv[2], sys.argv[3], [r.split() for r in sys.argv[4:]]
rows.sort(key=lambda r: float(r[0]))
m = rows[len(rows) // 2]
name = {"0": "still level (scene 0)", "7": "falling apples (scene 7)"}[level]
how = "its own renderer" if renderer == "own" else "the GL renderer"
print(f"{name}, {secs} s in a window, game on {how}: game {m[1]} s CPU, bare loop {m[2]} s CPU, "
      f"ratio {m[0]} (median of {len(rows)}: {', '.join(r[0] for r in rows)})")
PY
  done
done
