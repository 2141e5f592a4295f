#!/usr/bin/env python3
"""Writes docs/levels.md: for every scene, its level class, the companions it uses, their files
and the level's QA scripts, so "class Level81 lives in scene 70" is one look away.

Usage: gen-level-index.py [--check]   (--check fails when docs/levels.md is out of date)
"""
import json
import pathlib
import re
import sys

repo = pathlib.Path(__file__).resolve().parent.parent
OUT = repo / "docs" / "levels.md"


# The fixed level table: scene number -> level class (scene files, string keys and saves rely on it).
LEVEL_CLASSES = """
Level0 Level1 Level2 Level3 Level4 Level5 Level6 Level7 Level8 Level9 Level10 Level11_Cookie
Level12_BlueBall Level13 Level14_Curiousity Level15 Level16_Buton Level17_100 Level18 Level19 Level20
Level21 Level22 Level23_red Level24 Level25 Level26 Level27 Level29_Sheep Level30_truck Level32
Level32_new_cloud Level33 Level35 Level36 Level37_1 Level38 Level40 Level41_L Level42 Level43
Level43_new Level44 Level45_red Level48 Level49_50 Level50 Level51 Level52_soup Level53 Level54
Level55_Question Level57 Level58 Level60 Level61 Level64 Level65_Buton Level66 Level68 Level69
Level70_9 Level73 Level74 Level75 Level76 Level77 Level79 Level80 Level80_new Level81 Level81_other
Level81_other2 Level82 Level84 Level86 Level88 Level89
""".split()


def fail(message):
    sys.exit(f"gen-level-index: {message}")


def components_by_file():
    """component name -> the game/levels source file that registers it."""
    found = {}
    for cpp in sorted((repo / "game" / "levels").glob("*.cpp")):
        for name in re.findall(r"^QX_COMPONENT\((\w+)\)", cpp.read_text(encoding="utf-8"), re.M):
            found[name] = cpp.relative_to(repo).as_posix()
    return found


def types_in(obj, out):
    if isinstance(obj, dict):
        for c in obj.get("components", []) or []:
            if isinstance(c, dict) and isinstance(c.get("type"), str):
                out.append((obj.get("name", ""), c["type"]))
        for child in obj.get("children", []) or []:
            types_in(child, out)
    return out


def scene_numbers():
    nums = []
    for p in (repo / "assets" / "scenes").glob("Level*.json"):
        m = re.fullmatch(r"Level(\d+)\.json", p.name)
        if m:
            nums.append(int(m.group(1)))
    return sorted(nums)


def row(n, registry):
    path = repo / "assets" / "scenes" / f"Level{n}.json"
    try:
        scene = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        fail(f"{path}: {e}")
    used = []
    for o in scene.get("objects", []):
        types_in(o, used)
    if n >= len(LEVEL_CLASSES):
        fail(f"{path.relative_to(repo)}: scene {n} is not in the level table of this script")
    cls = LEVEL_CLASSES[n]
    if cls not in registry:
        fail(f"class {cls} of scene {n} is not registered in game/levels/")
    if cls not in [t for _, t in used]:
        fail(f"{path.relative_to(repo)}: no object carries its level class {cls}")
    companions = []
    for _, t in used:
        if t in registry and t != cls and t not in companions:
            companions.append(t)
    files = []
    for t in [cls] + companions:
        cpp = registry[t]
        for f in (cpp, cpp[:-4] + ".h"):
            if (repo / f).exists() and f not in files:
                files.append(f)
    walk = f"tests/qa/levels/level{n}.qs"
    scripts = f"`{walk}`" if (repo / walk).exists() else "(none)"
    if list((repo / "tests" / "qa" / "levels").glob(f"level{n}_*.qs")):
        scripts += f", `tests/qa/levels/level{n}_*.qs`"
    comp = ", ".join(f"`{c}`" for c in companions) or ""
    return (f"| {n} | `{cls}` | {comp} | " + "<br>".join(f"`{f}`" for f in files) +
            f" | `assets/scenes/Level{n}.json` | {scripts} |")


def render():
    registry = components_by_file()
    lines = [
        "# Levels: scene number, class, files, walkthrough",
        "",
        "Written by `tools/gen-level-index.py` from the scene files and the level sources; do not edit",
        "by hand (ctest `docs.level_index` fails when it is out of date). The level index the game",
        "and its saves use is the scene number; level n of the string tables (`question_n`, `hint_n`,",
        "`endText_n`) is scene n - 1.",
        "",
        "| scene | level class | companions | source | scene file | QA scripts |",
        "|---|---|---|---|---|---|",
    ]
    nums = scene_numbers()
    if nums != list(range(len(LEVEL_CLASSES))):
        fail(f"scene files Level0..Level{len(LEVEL_CLASSES) - 1} expected, found {len(nums)} level scenes")
    lines += [row(n, registry) for n in nums]
    return "\n".join(lines) + "\n"


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        current = OUT.read_text(encoding="utf-8") if OUT.exists() else ""
        if current != text:
            fail("docs/levels.md is out of date: run tools/gen-level-index.py and commit the result")
        return
    OUT.parent.mkdir(exist_ok=True)
    OUT.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
