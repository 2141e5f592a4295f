#!/usr/bin/env bash
# Headless walkthrough of all levels from a fresh store: total time and frames per second of game
# time. Usage: bench/walkthrough.sh [BUILD_DIR] [LANG] (LANG en or tr; en by default)
set -euo pipefail
build=${1:-build}
lang=${2:-en}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/../tools/gen-walkthrough.py" "$work/walk.qs" --lang "$lang" >/dev/null
frames=$(python3 - "$work/walk.qs" <<'PY'
import sys, math
f = 0
for line in open(sys.argv[1]):
    w = line.split()
    if not w or w[0].startswith('#'): continue
    if w[0] == 'wait': f += round(float(w[1]) * 60)
    elif w[0] in ('tap',): f += 2
    elif w[0] in ('press', 'release'): f += 1
print(f)
PY
)
start=$(date +%s.%N)
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/quandrix" --headless --script "$work/walk.qs" --prefs "$work/p.db" \
  --data "$work" >/dev/null 2>&1
end=$(date +%s.%N)
python3 -c "t=$end-$start; print(f'walkthrough ($lang): {t:.3f} s total, at least $frames frames, {$frames/t:.0f} frames/s')"
