#!/usr/bin/env bash
# Generates the game's short sound clips with sox (our own sounds, made at build time).
# Each clip is listed in assets/sounds/sounds.json; clips that exist already are kept.
set -euo pipefail
out=$1
mkdir -p "$out"
command -v sox >/dev/null || { echo "gen-sounds: sox not found, sounds stay missing" >&2; exit 0; }
gen() { local name=$1; shift; [ -s "$out/$name.wav" ] || sox -n -r 22050 -c 1 -b 16 "$out/$name.wav" "$@" 2>/dev/null; }
# the clip list grows with the game; see assets/sounds/sounds.json
if [ -f "$(dirname "$0")/sound-recipes.sh" ]; then source "$(dirname "$0")/sound-recipes.sh"; fi
