#!/usr/bin/env python3
"""Makes the asset folder of the browser build: the build's assets with the fonts cut down to the
characters the game can show. Text fonts keep Latin, Turkish and punctuation besides every
character of the assets and sources; the emoji font keeps the emoji found there. Fonts are cut
again only when the character set or a source font changed."""
import argparse
import filecmp
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEXT_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x20AC, 0x20AC), (0x2190, 0x21FF), (0x2600, 0x27BF)]
SCANNED = [("assets", (".json",)), ("game", (".cpp", ".h")), ("engine", (".cpp", ".h"))]


def is_sprite_manifest(path):
    rel = os.path.relpath(path, os.path.join(ROOT, "assets"))
    return rel == "sprites.json" or (rel.startswith("sprites" + os.sep) and rel.endswith(".json"))


def used_characters(skip=lambda path: False):
    chars = set()
    for folder, exts in SCANNED:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith(exts) and not skip(os.path.join(dirpath, name)):
                    with open(os.path.join(dirpath, name), encoding="utf-8", errors="ignore") as f:
                        text = f.read()
                    chars.update(ch for ch in text if ord(ch) > 0x7E)
                    chars.update(escaped_characters(text, name.endswith(".json")))
    return chars


def escaped_characters(text, is_json):
    """Characters written as escapes: backslash-u in JSON (surrogate pairs too), backslash-u and -U in C++."""
    if is_json:
        try:
            found = set()
            walk(json.loads(text), found)
            return found
        except ValueError:
            pass
    found = {chr(int(h, 16)) for h in re.findall(r"\\U([0-9a-fA-F]{8})", text)}
    found |= {chr(int(h, 16)) for h in re.findall(r"\\u([0-9a-fA-F]{4})", text) if not 0xD800 <= int(h, 16) < 0xE000}
    return {c for c in found if ord(c) > 0x7E}


def walk(value, found):
    if isinstance(value, str):
        found.update(ch for ch in value if ord(ch) > 0x7E)
    elif isinstance(value, dict):
        for k, v in value.items():
            walk(k, found)
            walk(v, found)
    elif isinstance(value, list):
        for v in value:
            walk(v, found)


def unicodes(chars, ranges=()):
    points = {ord(c) for c in chars}
    for lo, hi in ranges:
        points.update(range(lo, hi + 1))
    return ",".join("U+%04X" % p for p in sorted(points))


changed = False


def subset(font, out, codes, stamp_dir):
    global changed
    key = hashlib.sha256((codes + font + str(os.path.getmtime(font))).encode()).hexdigest()
    stamp = os.path.join(stamp_dir, "." + os.path.basename(out) + ".subset")
    if os.path.exists(out) and os.path.exists(stamp) and open(stamp).read() == key:
        return
    tmp = out + ".tmp"
    cmd = ["pyftsubset", font, "--unicodes=" + codes, "--output-file=" + tmp, "--layout-features=*",
           "--no-hinting", "--desubroutinize", "--notdef-outline"]
    if subprocess.run(cmd).returncode != 0:
        sys.exit("package-assets: cutting %s failed" % font)
    os.replace(tmp, out)
    changed = True
    with open(stamp, "w") as f:
        f.write(key)


def copy_tree(src, dst, skip):
    """Mirrors src into dst (skipping the `skip` top-level folders), removing what src no longer has."""
    global changed
    for dirpath, dirs, files in os.walk(src):
        rel = os.path.relpath(dirpath, src)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in skip]
        os.makedirs(os.path.join(dst, rel), exist_ok=True)
        for name in files:
            if name.startswith("."):
                continue
            s, d = os.path.join(dirpath, name), os.path.join(dst, rel, name)
            # By content: the build's asset copy is made afresh each time, with new times.
            if not os.path.exists(d) or not filecmp.cmp(s, d, shallow=False):
                shutil.copy2(s, d)
                changed = True
    for dirpath, dirs, files in os.walk(dst, topdown=False):
        rel = os.path.relpath(dirpath, dst)
        if rel.split(os.sep)[0] in skip:
            continue
        for name in files:
            if not name.startswith(".") and not os.path.exists(os.path.join(src, rel, name)):
                os.remove(os.path.join(dirpath, name))
                changed = True


def ogg_sounds(src, out):
    """Each WAV clip of src as OGG in out, and the sound manifest naming the OGG files."""
    global changed
    manifest_path = os.path.join(src, "sounds.json")
    if not os.path.exists(manifest_path):
        return
    os.makedirs(out, exist_ok=True)
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    keep = {"sounds.json"}
    for info in manifest.values():
        name = info.get("file", "")
        if not name.endswith(".wav"):
            continue
        wav = os.path.join(src, name)
        ogg = os.path.join(out, name[:-4] + ".ogg")
        info["file"] = name[:-4] + ".ogg"
        keep.add(info["file"])
        if not os.path.exists(wav):
            continue
        key = hashlib.sha256(open(wav, "rb").read()).hexdigest()
        stamp = os.path.join(out, "." + os.path.basename(ogg) + ".from")
        if not (os.path.exists(ogg) and os.path.exists(stamp) and open(stamp).read() == key):
            # Quality 3 (about 80 kbit/s at this rate): short effects sound the same.
            if subprocess.run(["sox", wav, "-C", "3", ogg + ".tmp.ogg"]).returncode != 0:
                sys.exit("package-assets: making %s failed" % ogg)
            os.replace(ogg + ".tmp.ogg", ogg)
            with open(stamp, "w") as f:
                f.write(key)
            changed = True
    for name in os.listdir(out):
        if not name.startswith(".") and name not in keep:
            os.remove(os.path.join(out, name))
            changed = True
    manifest_path = os.path.join(out, "sounds.json")
    text = json.dumps(manifest, indent=2, ensure_ascii=False) + "\n"
    if not os.path.exists(manifest_path) or open(manifest_path, encoding="utf-8").read() != text:
        with open(manifest_path, "w", encoding="utf-8") as f:
            f.write(text)
        changed = True


def sprite_emoji(folder):
    """Every emoji a sprite manifest draws (sprites.json and sprites/*.json, layers too)."""
    found = set()

    def walk(v):
        if isinstance(v, dict):
            if isinstance(v.get("emoji"), str):
                found.add(v["emoji"])
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    paths = [os.path.join(folder, "sprites.json")]
    sprites = os.path.join(folder, "sprites")
    if os.path.isdir(sprites):
        paths += [os.path.join(sprites, n) for n in sorted(os.listdir(sprites)) if n.endswith(".json")]
    for p in paths:
        if os.path.exists(p):
            with open(p, encoding="utf-8") as f:
                walk(json.load(f))
    return found


def without_vector_picture(emoji, folder):
    """The emoji that have no vector picture in folder (named by code points, with or without FE0F)."""
    have = set()
    if os.path.isdir(folder):
        have = {n.split(".")[0] for n in os.listdir(folder) if n.endswith((".svg", ".png"))}
    missing = []
    for e in sorted(emoji):
        full = "-".join("%X" % ord(c) for c in e)
        plain = "-".join("%X" % ord(c) for c in e if c != "\ufe0f")
        if full not in have and plain not in have:
            missing.append(e)
    return missing


def main():
    global changed
    ap = argparse.ArgumentParser()
    for name in ("assets", "out", "regular", "bold", "emoji"):
        ap.add_argument("--" + name, required=True)
    a = ap.parse_args()
    copy_tree(a.assets, a.out, {"fonts", "sounds"})
    ogg_sounds(os.path.join(a.assets, "sounds"), os.path.join(a.out, "sounds"))
    fonts = os.path.join(a.out, "fonts")
    os.makedirs(fonts, exist_ok=True)
    chars = used_characters()
    text = unicodes(chars, TEXT_RANGES)
    subset(a.regular, os.path.join(fonts, "regular.ttf"), text, fonts)
    subset(a.bold, os.path.join(fonts, "bold.ttf"), text, fonts)
    # A sprite's emoji is drawn from its vector picture: the emoji font keeps only what may be
    # shown otherwise (a character outside the sprite manifests, a sprite's emoji with no picture),
    # and stays out of the download when nothing is left.
    missing = without_vector_picture(sprite_emoji(a.out), os.path.join(a.out, "emoji"))
    wanted = {c for c in used_characters(is_sprite_manifest) if ord(c) >= 0x2000 and ord(c) not in range(0x2000, 0x2070)}
    wanted |= {c for e in missing for c in e}
    emoji_font = os.path.join(fonts, "emoji.ttf")
    if wanted:
        print("package-assets: the emoji font keeps %s" % "".join(sorted(wanted)))
        subset(a.emoji, emoji_font, unicodes(wanted | {"\u200d", "\ufe0f", "\u20e3"}), fonts)
    elif os.path.exists(emoji_font):
        os.remove(emoji_font)
        changed = True
    # The page's data file is packed again only when something in the folder changed.
    stamp = os.path.join(os.path.dirname(os.path.abspath(a.out)), "package.stamp")
    if changed or not os.path.exists(stamp):
        with open(stamp, "w") as f:
            f.write("")


if __name__ == "__main__":
    main()
