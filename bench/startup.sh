#!/usr/bin/env bash
# Process start to first presented frame under Xvfb: the game (quitting after one frame) against a
# bare SDL window-and-present program, in the same run. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
mean_us() {
  local total=0 s e
  for _ in $(seq "$runs"); do
    s=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    e=$(date +%s%N)
    total=$((total + (e - s) / 1000))
  done
  echo $((total / runs))
}
game=$(mean_us "$build/quandrix" --frames 1 --data "$work" --prefs "$work/p.db")
bare=$(mean_us "$build/bench/bare_sdl_present")
python3 -c "g=$game/1000; b=$bare/1000; print(f'start-up to first frame ({$runs} runs): game {g:.1f} ms, bare SDL {b:.1f} ms, ratio {g/b:.2f}')"
