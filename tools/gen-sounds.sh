#!/usr/bin/env bash
# Generates the game's short sound clips with sox (our own sounds, made at build time).
# Each clip is listed in assets/sounds/sounds.json; clips whose recipe did not change are kept.
set -euo pipefail
out=$1
mkdir -p "$out"
command -v sox >/dev/null || { echo "gen-sounds: sox not found, sounds stay missing" >&2; exit 0; }
# A made clip keeps its recipe beside it ($out/.NAME.recipe), so editing a recipe remakes the clip.
# up_to_date NAME RECIPE: true when $out/NAME.wav exists and was made from RECIPE.
up_to_date() {
  local stamp="$out/.$1.recipe"
  [ -s "$out/$1.wav" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$2" ]
}
# made NAME RECIPE: notes the recipe of a clip just made.
made() { printf '%s' "$2" >"$out/.$1.recipe"; }
# gen NAME [--norm DB] sox-effects...: writes $out/NAME.wav (22050 Hz mono 16-bit) unless it is up to date.
# --norm scales the whole clip to a peak of DB, across every ":"-separated part.
# The clip is written aside first, so a failed recipe never leaves a half-written file behind.
gen() {
  local name=$1 norm="" recipe="$*"
  shift
  if [ "${1:-}" = "--norm" ]; then norm=$2; shift 2; fi
  local target="$out/$name.wav" tmp="$out/.$name.tmp.wav" log
  up_to_date "$name" "$recipe" && return 0
  if ! log=$(sox -R -n -r 22050 -c 1 -b 16 "$tmp" "$@" 2>&1); then
    echo "gen-sounds: recipe for \"$name\" failed: $log" >&2
    rm -f "$tmp"
    return 1
  fi
  if [ -n "$norm" ]; then
    sox -R "$tmp" "$tmp.n.wav" norm "$norm" 2>/dev/null && mv "$tmp.n.wav" "$tmp"
  fi
  mv "$tmp" "$target"
  made "$name" "$recipe"
}
# the clip list grows with the game; see assets/sounds/sounds.json
if [ -f "$(dirname "$0")/sound-recipes.sh" ]; then source "$(dirname "$0")/sound-recipes.sh"; fi
