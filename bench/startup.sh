#!/usr/bin/env bash
# Start-up under Xvfb: the game against a bare SDL window-and-present program, run in pairs in the
# same X server. For each it takes the time from launching the process to its first presented
# frame (both print that moment when QX_FIRST_FRAME_STAMP is set) and the whole run with exit
# (--frames 1). Prints the medians and the median of the pairs' ratios, and when the game's steps of
# starting came (median over its runs). The game runs twice a pair: with the renderer it picks
# (SDL's software one on a machine without a GPU) and on SDL's GL renderer, as where a GPU is.
# Usage: bench/startup.sh [BUILD_DIR] [PAIRS]
set -euo pipefail
build=$(realpath "${1:-build}")
pairs=${2:-11}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$pairs"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy QX_FIRST_FRAME_STAMP=1
# Prints "first-frame-us whole-run-us" for one run of the command.
run() {
  local s e f
  s=$(date +%s%N)
  echo "$s" >"$work/start"
  "$@" >/dev/null 2>"$work/err" || true
  e=$(date +%s%N)
  f=$(sed -n 's/^first-frame \([0-9]*\)$/\1/p' "$work/err" | head -1)
  [ -n "$f" ] || f=$e
  echo "$(((f - s) / 1000)) $(((e - s) / 1000))"
}
rows=()
for i in $(seq "$pairs"); do
  rm -rf "$work/data"
  game=$(run "$build/quandrix" --frames 1 --data "$work/data" --prefs "$work/p.db")
  { echo "launch $(cat "$work/start")"; cat "$work/err"; } >"$work/steps.$i"
  grep -q "software renderer" "$work/err" && echo "SDL's software" >"$work/renderer"
  bare=$(run "$build/bench/bare_sdl_present")
  # The game as it starts where a GPU is: with SDL's GL renderer, as the bare program uses.
  rm -rf "$work/data"
  gl=$(SDL_RENDER_DRIVER=opengl run "$build/quandrix" --frames 1 --data "$work/data" --prefs "$work/p.db")
  rows+=("$game $bare $gl")
done
renderer=$(cat "$work/renderer" 2>/dev/null || echo "SDL's default")
python3 - "$work" "$renderer" "${rows[@]}" <<'PY'
import glob, statistics as st, sys
steps = {}
for path in glob.glob(sys.argv[1] + "/steps.*"):
    seen = dict(line.split()[:2] for line in open(path) if len(line.split()) == 2 and line.split()[1].isdigit())
    for k, v in seen.items():
        steps.setdefault(k, []).append((int(v) - int(seen["launch"])) / 1e6)
print("game start-up steps (ms after launch, median): " +
      ", ".join(f"{k} {st.median(v):.1f}" for k, v in sorted(steps.items(), key=lambda kv: st.median(kv[1])) if k != "launch"))
rows = [[int(x) / 1000 for x in r.split()] for r in sys.argv[3:]]
print(f"the game drew with {sys.argv[2]} renderer")
for name, gi, bi in (("to the first frame", 0, 2), ("whole run with exit", 1, 3),
                     ("to the first frame, game on GL", 4, 2), ("whole run with exit, game on GL", 5, 3)):
    ratios = sorted(r[gi] / r[bi] for r in rows)
    print(f"start-up, {name} ({len(rows)} pairs): game {st.median(r[gi] for r in rows):.1f} ms, "
          f"bare SDL {st.median(r[bi] for r in rows):.1f} ms, ratio {st.median(ratios):.2f} "
          f"(median of the pairs; range {ratios[0]:.2f}-{ratios[-1]:.2f})")
PY
