#!/usr/bin/env python3
"""Cuts the emoji the sprite manifest uses out of the Noto emoji SVG sprite sheet (one nested <svg>
per emoji, named by its code points) into OUT/<code points>.svg, one standalone file each, so the
game can draw each picture sharp at the size it is shown. <use> references are written out in
place. A picture that needs clip paths or masks (which the game's SVG loader cannot draw) is not
put in OUT: with --whole DIR it is written whole to DIR/<code points>.svg, for a full SVG renderer
to turn into PNGs (fetch-emoji.sh); otherwise it keeps the emoji font's picture.

usage: emoji-svg.py [--whole DIR] SHEET.svg OUT_DIR MANIFEST.json [MANIFEST.json ...]"""
import json
import re
import sys
from pathlib import Path

UNSUPPORTED = ("<clipPath", "<mask", "<filter", "<image", "<pattern")


def manifest_emoji(paths):
    found = set()

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("emoji"), str):
                found.add(node["emoji"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for p in paths:
        walk(json.loads(Path(p).read_text(encoding="utf-8")))
    return found


def code_points(emoji):
    return "-".join(f"{ord(c):X}" for c in emoji)


def inline_uses(body):
    """Replaces <use xlink:href="#id" .../> with a group holding a copy of the element it names."""
    ids = {}
    for m in re.finditer(r'<(\w+)\b[^>]*\bid="([^"]+)"[^>]*?(/>|>.*?</\1>)', body, flags=re.S):
        ids[m.group(2)] = m.group(0)

    def repl(m):
        attrs = m.group(1)
        ref = re.search(r'(?:xlink:)?href="#([^"]+)"', attrs)
        if not ref or ref.group(1) not in ids:
            return ""
        target = re.sub(r'\bid="[^"]+"', "", ids[ref.group(1)], count=1)
        x = re.search(r'\bx="([-\d.]+)"', attrs)
        y = re.search(r'\by="([-\d.]+)"', attrs)
        extra = re.sub(r'(?:xlink:)?href="#[^"]+"|\b[xy]="[-\d.]+"|\b(width|height)="[^"]*"', "", attrs).strip()
        move = f' transform="translate({x.group(1) if x else 0} {y.group(1) if y else 0})"' if (x or y) else ""
        return f"<g{move} {extra}>{target}</g>".replace("<g >", "<g>")

    for _ in range(3):  # a used element may itself use another
        body = re.sub(r"<use\b([^>]*?)/>", repl, body, flags=re.S)
    return body


def main(argv):
    whole = None
    if len(argv) > 2 and argv[1] == "--whole":
        whole = Path(argv[2])
        argv = argv[:1] + argv[3:]
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    sheet, out = Path(argv[1]), Path(argv[2])
    wanted = {code_points(e): e for e in manifest_emoji(argv[3:])}
    text = sheet.read_text(encoding="utf-8")
    pictures = {}
    for m in re.finditer(r'<svg\b([^>]*)\bid="([0-9A-F-]+)"([^>]*)>(.*?)</svg>', text, flags=re.S):
        pictures[m.group(2)] = (m.group(1) + m.group(3), m.group(4))
    out.mkdir(parents=True, exist_ok=True)
    if whole:
        whole.mkdir(parents=True, exist_ok=True)
    written, complex_, absent = 0, [], []
    for cps, emoji in sorted(wanted.items()):
        key = cps if cps in pictures else cps.replace("-FE0F", "")
        if key not in pictures:
            absent.append(emoji)
            continue
        attrs, body = pictures[key]
        view = re.search(r'viewBox="([^"]+)"', attrs)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'viewBox="{view.group(1) if view else "0 0 128 128"}">')
        inlined = inline_uses(body)
        if any(tag in inlined for tag in UNSUPPORTED) or "<use" in inlined:
            complex_.append(emoji)
            if whole:
                (whole / f"{cps}.svg").write_text(f"{head}{body}</svg>\n", encoding="utf-8")
            continue
        (out / f"{cps}.svg").write_text(f"{head}{inlined}</svg>\n", encoding="utf-8")
        written += 1
    print(f"emoji-svg: {written} vector emoji written to {out}"
          + (f"; {len(complex_)} need clip paths or masks"
             + (f", written whole to {whole}" if whole else ", keep the font's picture")
             + f" ({' '.join(complex_)})" if complex_ else "")
          + (f"; {len(absent)} not in the set, keep the font's picture ({' '.join(absent)})" if absent else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
