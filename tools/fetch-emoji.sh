#!/usr/bin/env bash
# Brings the vector Noto emoji into the build: the npm package @svgmoji/noto (MIT; the Noto Emoji
# artwork by Google, Apache License 2.0), fetched once into WORK, and cut into one SVG per emoji the
# sprite manifests use (tools/emoji-svg.py) in OUT. Without npm or the registry the game keeps the
# emoji font's pictures, so this step never fails the build.
# usage: fetch-emoji.sh OUT WORK MANIFEST.json...
set -uo pipefail
out=$1 work=$2
shift 2
pkg=@svgmoji/noto@3.2.0
sheet=$work/package/sprites/all.svg
mkdir -p "$work"
if [ ! -f "$sheet" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "fetch-emoji: npm not found; emoji keep the font's pictures"
    exit 0
  fi
  if ! (cd "$work" && tgz=$(npm pack --silent "$pkg" 2>/dev/null) && tar xzf "$tgz" && rm -f "$tgz") || [ ! -f "$sheet" ]; then
    echo "fetch-emoji: could not fetch $pkg; emoji keep the font's pictures"
    exit 0
  fi
fi
rm -rf "$out"
python3 "$(dirname "$0")/emoji-svg.py" "$sheet" "$out" "$@" || exit 0
cp "$work/package/LICENSE" "$out/LICENSE-svgmoji.txt"
