#!/usr/bin/env bash
# Generates the game's short sound clips with sox (our own sounds, made at build time).
# Each clip is listed in assets/sounds/sounds.json; clips that exist already are kept.
set -euo pipefail
out=$1
mkdir -p "$out"
command -v sox >/dev/null || { echo "gen-sounds: sox not found, sounds stay missing" >&2; exit 0; }
# gen NAME [--norm DB] sox-effects...: writes $out/NAME.wav (22050 Hz mono 16-bit) unless it exists.
# --norm scales the whole clip to a peak of DB, across every ":"-separated part.
# The clip is written aside first, so a failed recipe never leaves a half-written file behind.
gen() {
  local name=$1 norm=""
  shift
  if [ "${1:-}" = "--norm" ]; then norm=$2; shift 2; fi
  local target="$out/$name.wav" tmp="$out/.$name.tmp.wav" log
  [ -s "$target" ] && return 0
  if ! log=$(sox -n -r 22050 -c 1 -b 16 "$tmp" "$@" 2>&1); then
    echo "gen-sounds: recipe for \"$name\" failed: $log" >&2
    rm -f "$tmp"
    return 1
  fi
  if [ -n "$norm" ]; then
    sox "$tmp" "$tmp.n.wav" norm "$norm" 2>/dev/null && mv "$tmp.n.wav" "$tmp"
  fi
  mv "$tmp" "$target"
}
# the clip list grows with the game; see assets/sounds/sounds.json
if [ -f "$(dirname "$0")/sound-recipes.sh" ]; then source "$(dirname "$0")/sound-recipes.sh"; fi
