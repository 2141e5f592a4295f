#!/usr/bin/env bash
# Brings the vector Noto emoji into the build: the npm package @svgmoji/noto (MIT; the Noto Emoji
# artwork by Google, Apache License 2.0), fetched once into WORK, and cut into one SVG per emoji the
# sprite manifests use (tools/emoji-svg.py) in OUT. A picture the game's SVG loader cannot draw (clip
# paths) is drawn here by rsvg-convert instead, whole, into square PNGs OUT/<code points>.<side>.png
# at the sides in SIDES (the largest is what a 136 x 128 emoji needs at the texture cache's 4x).
# Without npm, the registry or rsvg-convert the game keeps the emoji font's pictures, so this step
# never fails the build.
# usage: fetch-emoji.sh OUT WORK MANIFEST.json...
set -uo pipefail
out=$1 work=$2
shift 2
pkg=@svgmoji/noto@3.2.0
sheet=$work/package/sprites/all.svg
whole=$work/whole
SIDES=(128 256 512)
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
rm -rf "$out" "$whole"
python3 "$(dirname "$0")/emoji-svg.py" --whole "$whole" "$sheet" "$out" "$@" || exit 0
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "fetch-emoji: rsvg-convert not found (librsvg2-bin); emoji with clip paths keep the font's pictures"
else
  for svg in "$whole"/*.svg; do
    [ -f "$svg" ] || continue
    name=$(basename "$svg" .svg)
    for side in "${SIDES[@]}"; do
      if ! rsvg-convert -w "$side" -h "$side" -o "$out/$name.$side.png" "$svg"; then
        echo "fetch-emoji: rsvg-convert failed on $svg; it keeps the font's picture"
        rm -f "$out/$name".*.png
        break
      fi
    done
  done
  # Palette PNGs are less than half the size and look the same (the browser build downloads them);
  # a picture pngquant cannot keep within the quality stays as it is.
  if command -v pngquant >/dev/null 2>&1; then
    for png in "$out"/*.png; do
      [ -f "$png" ] && pngquant --quality=80-98 --speed 1 --skip-if-larger --force --ext .png "$png" 2>/dev/null
    done
  fi
fi
cp "$work/package/LICENSE" "$out/LICENSE-svgmoji.txt"
