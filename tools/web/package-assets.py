#!/usr/bin/env python3
"""Makes the asset folder of the browser build: the build's assets with the fonts cut down to the
characters the game can show. Text fonts keep Latin, Turkish and punctuation besides every
character of the assets and sources; the emoji font keeps the emoji found there. Fonts are cut
again only when the character set or a source font changed.

The folder is then split in two. The start package (--start) holds what the menus and the first
--start-levels levels need, and is fetched before the first frame; the rest (--rest, one file of
the files one after another) is fetched after it, in the order the levels need them. Which files
a scene needs is read from the scene itself: every name in it of a sprite (its vector emoji), a
sound (its clip) or a template (what that needs in turn). The start package's coming.json lists
the rest's files and each later scene's needs, so the game knows what is still coming."""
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
# The text fonts keep every character the game's files use, and whole the letters and punctuation a
# text may come to hold otherwise (a name cased at run time, a price): ASCII, Latin-1 and Latin
# Extended-A, general punctuation, the euro sign. Arrows and symbols only as used: their blocks were
# 79 KB of the start package's 136 KB of fonts (brotli).
TEXT_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x20AC, 0x20AC)]
SCANNED = [("assets", (".json",)), ("game", (".cpp", ".h")), ("engine", (".cpp", ".h"))]
LEVEL_SCENE = re.compile(r"Level(\d+)(?:_\w+)?$")
COMING_LIST = "coming.json"


def is_sprite_manifest(path, root=ROOT):
    rel = os.path.relpath(path, os.path.join(root, "assets"))
    return rel == "sprites.json" or (rel.startswith("sprites" + os.sep) and rel.endswith(".json"))


def used_characters(skip=lambda path: False, root=ROOT):
    chars = set()
    for folder, exts in SCANNED:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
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


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def strings_in(value, found):
    """Every string of a JSON value, keys and values."""
    if isinstance(value, str):
        found.add(value)
    elif isinstance(value, dict):
        for k, v in value.items():
            found.add(k)
            strings_in(v, found)
    elif isinstance(value, list):
        for v in value:
            strings_in(v, found)
    return found


def code_literals():
    """The string literals of the game's and the engine's sources: names the code uses itself."""
    found = set()
    for folder in ("game", "engine"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(dirpath, name), encoding="utf-8", errors="ignore") as f:
                        found.update(re.findall(r'"((?:[^"\\\n]|\\.)*)"', f.read()))
    return found


class Needs:
    """Which files of the package folder a name (a sprite, a sound, a template) or a JSON file needs."""

    def __init__(self, folder):
        self.folder = folder
        self.sprites = {}
        parts = os.path.join(folder, "sprites")
        paths = [os.path.join(folder, "sprites.json")]
        if os.path.isdir(parts):
            paths += [os.path.join(parts, n) for n in sorted(os.listdir(parts)) if n.endswith(".json")]
        for p in paths:
            if os.path.exists(p):
                self.sprites.update(load_json(p))
        sounds = os.path.join(folder, "sounds", "sounds.json")
        self.sounds = {k: "sounds/" + v["file"] for k, v in load_json(sounds).items()
                       if isinstance(v, dict) and isinstance(v.get("file"), str)} if os.path.exists(sounds) else {}
        self.templates = {n[:-5] for n in os.listdir(os.path.join(folder, "templates")) if n.endswith(".json")} \
            if os.path.isdir(os.path.join(folder, "templates")) else set()
        self.emoji = {}
        emoji_dir = os.path.join(folder, "emoji")
        for n in sorted(os.listdir(emoji_dir)) if os.path.isdir(emoji_dir) else []:
            self.emoji.setdefault(n.split(".")[0], []).append("emoji/" + n)
        self.memo = {}

    def emoji_files(self, emoji):
        full = "-".join("%X" % ord(c) for c in emoji)
        plain = "-".join("%X" % ord(c) for c in emoji if c != "\ufe0f")
        return set(self.emoji.get(full, []) + self.emoji.get(plain, []))

    def of_names(self, names, seen=None):
        seen = set() if seen is None else seen
        out = set()
        for name in names:
            if name in seen:
                continue
            seen.add(name)
            if name in self.sounds:
                out.add(self.sounds[name])
            if name in self.sprites:
                found = strings_in(self.sprites[name], set())
                out |= {f for e in found for f in self.emoji_files(e)}
                out |= self.of_names(found & set(self.sprites), seen)
            if name in self.templates:
                path = "templates/%s.json" % name
                out.add(path)
                out |= self.of_names(strings_in(load_json(os.path.join(self.folder, path)), set()), seen)
        return out

    def of_scene(self, scene):
        path = "scenes/%s.json" % scene
        if scene not in self.memo:
            self.memo[scene] = {path} | self.of_names(strings_in(load_json(os.path.join(self.folder, path)), set()))
        return self.memo[scene]


def level_number(scene):
    m = LEVEL_SCENE.match(scene)
    return int(m.group(1)) if m else None


def plan_split(folder, start_levels, literals):
    """(start files, rest files in the order they are wanted, {later scene: its files in the rest})."""
    needs = Needs(folder)
    every = set()
    for dirpath, _, files in os.walk(folder):
        every |= {os.path.relpath(os.path.join(dirpath, n), folder).replace(os.sep, "/") for n in files
                  if not n.startswith(".")}
    scenes = sorted(n[:-5] for n in os.listdir(os.path.join(folder, "scenes")) if n.endswith(".json"))
    late = sorted((s for s in scenes if level_number(s) is not None and level_number(s) >= start_levels),
                  key=lambda s: (level_number(s), s))
    clips = {f for f in every if f.startswith("sounds/") and f.endswith((".ogg", ".wav"))}
    named = set()
    for s in scenes:
        named |= needs.of_scene(s)
    # What the code names itself is at hand for any screen.
    named_by_code = needs.of_names(literals & (set(needs.sprites) | set(needs.sounds) | needs.templates))
    start = named_by_code.copy()
    for s in scenes:
        if s not in late:
            start |= needs.of_scene(s)
    # Pictures, clips and scenes come later when a later level is what needs them, or nothing
    # names them at all; everything else (fonts, manifests, strings, templates) is at hand.
    start |= {f for f in every if not f.startswith(("emoji/", "scenes/")) and f not in clips}
    # No sound is heard before the player's first touch (browsers' rule): the clips come first in
    # the rest, a few hundred milliseconds after the first frame.
    start -= clips
    rest = sorted(clips)
    scene_needs = {}
    for s in late:
        mine = sorted(needs.of_scene(s) - start)
        rest += [f for f in mine if f not in rest]
        if mine:
            scene_needs[s] = mine
    # Last, what no scene and no code names (a picture kept for later).
    rest += sorted(every - start - set(rest) - named)
    return start, rest, scene_needs


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_if_changed(path, data):
    global changed
    if os.path.exists(path) and read_bytes(path) == data:
        return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)
    changed = True


def split_package(folder, start_dir, rest_file, start_levels):
    """Mirrors the start files of folder into start_dir with coming.json, and the rest into rest_file."""
    global changed
    start, rest, scene_needs = plan_split(folder, start_levels, code_literals())
    for f in sorted(start):
        s, d = os.path.join(folder, f), os.path.join(start_dir, f)
        os.makedirs(os.path.dirname(d), exist_ok=True)
        if not os.path.exists(d) or not filecmp.cmp(s, d, shallow=False):
            shutil.copy2(s, d)
            changed = True
    for dirpath, _, files in os.walk(start_dir, topdown=False):
        for n in files:
            rel = os.path.relpath(os.path.join(dirpath, n), start_dir).replace(os.sep, "/")
            if rel not in start and rel != COMING_LIST:
                os.remove(os.path.join(dirpath, n))
                changed = True
    blob = b"".join(read_bytes(os.path.join(folder, f)) for f in rest)
    listing = {"files": [[f, os.path.getsize(os.path.join(folder, f))] for f in rest], "scenes": scene_needs}
    write_if_changed(os.path.join(start_dir, COMING_LIST), (json.dumps(listing, indent=1) + "\n").encode())
    write_if_changed(rest_file, blob)
    size = lambda files: sum(os.path.getsize(os.path.join(folder, f)) for f in files)
    print("package-assets: start package %d files, %d KB (levels below %d and the menus); the rest %d files, %d KB"
          % (len(start), size(start) // 1024, start_levels, len(rest), len(blob) // 1024))


def emoji_font_characters(package, root=ROOT):
    """What the emoji font must keep: the emoji of the sources and assets outside the sprite
    manifests (text may show them), and each sprite's emoji that has no vector picture."""
    missing = without_vector_picture(sprite_emoji(package), os.path.join(package, "emoji"))
    outside = used_characters(lambda path: is_sprite_manifest(path, root), root)
    wanted = {c for c in outside if ord(c) >= 0x2000 and ord(c) not in range(0x2000, 0x2070)}
    return wanted | {c for e in missing for c in e}


def main():
    global changed
    ap = argparse.ArgumentParser()
    for name in ("assets", "out", "regular", "bold", "emoji"):
        ap.add_argument("--" + name, required=True)
    ap.add_argument("--start", help="the start package's folder")
    ap.add_argument("--rest", help="the file of the rest")
    ap.add_argument("--start-levels", type=int, default=0)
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
    wanted = emoji_font_characters(a.out)
    emoji_font = os.path.join(fonts, "emoji.ttf")
    if wanted:
        print("package-assets: the emoji font keeps %s" % "".join(sorted(wanted)))
        subset(a.emoji, emoji_font, unicodes(wanted | {"\u200d", "\ufe0f", "\u20e3"}), fonts)
    elif os.path.exists(emoji_font):
        os.remove(emoji_font)
        changed = True
    if a.start and a.rest:
        split_package(a.out, a.start, a.rest, a.start_levels)
    # The page's data file is packed again only when something in the folder changed.
    stamp = os.path.join(os.path.dirname(os.path.abspath(a.out)), "package.stamp")
    if changed or not os.path.exists(stamp):
        with open(stamp, "w") as f:
            f.write("")


if __name__ == "__main__":
    main()
