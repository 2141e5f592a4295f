#!/usr/bin/env python3
"""Checks the game's string tables: each file is one JSON object of strings, both hold the same keys,
every level 1..78 has its question, hint and end text, and format placeholders agree between languages.
Usage: tools/check-strings.py [DIR]   (default: assets/strings next to this script). Exits 1 on any problem."""
import json
import re
import sys
from pathlib import Path

FILES = ("strings_en.json", "strings_tr.json")
LEVELS = 78
PREFIXES = ("question_", "hint_", "endText_")
PLACEHOLDER = re.compile(r"\{(\d+)\}")


def load(path, errors):
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        errors.append(f"{path}: cannot read as UTF-8: {e}")
        return None

    def no_duplicates(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                errors.append(f"{path}: key \"{key}\" appears twice")
            seen[key] = value
        return seen

    try:
        table = json.loads(text, object_pairs_hook=no_duplicates)
    except json.JSONDecodeError as e:
        errors.append(f"{path}:{e.lineno}:{e.colno}: invalid JSON: {e.msg}")
        return None
    if not isinstance(table, dict):
        errors.append(f"{path}: top level is not an object")
        return None
    for key, value in table.items():
        if not isinstance(value, str):
            errors.append(f"{path}: key \"{key}\" holds a {type(value).__name__}, not a string")
        elif not value.strip():
            errors.append(f"{path}: key \"{key}\" is empty")
    return table


def format_problem(text):
    """A text with placeholders must be a valid composite format: only {n}, {{ and }}."""
    rest = PLACEHOLDER.sub("", text).replace("{{", "").replace("}}", "")
    return "{" in rest or "}" in rest


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "strings"
    errors = []
    tables = {name: load(folder / name, errors) for name in FILES}
    loaded = {name: t for name, t in tables.items() if t is not None}
    if len(loaded) == len(FILES):
        (a, ta), (b, tb) = loaded.items()
        for key in sorted(ta.keys() - tb.keys()):
            errors.append(f"{folder / b}: missing key \"{key}\" (present in {a})")
        for key in sorted(tb.keys() - ta.keys()):
            errors.append(f"{folder / a}: missing key \"{key}\" (present in {b})")
        for key in sorted(ta.keys() & tb.keys()):
            va, vb = ta[key], tb[key]
            if not (isinstance(va, str) and isinstance(vb, str)):
                continue
            if sorted(PLACEHOLDER.findall(va)) != sorted(PLACEHOLDER.findall(vb)):
                errors.append(f"key \"{key}\": placeholders differ between {a} and {b}")
            for name, value in ((a, va), (b, vb)):
                if PLACEHOLDER.search(value) and format_problem(value):
                    errors.append(f"{folder / name}: key \"{key}\": a literal brace must be doubled")
    for name, table in loaded.items():
        if "level_title" not in table:
            errors.append(f"{folder / name}: missing key \"level_title\"")
        for n in range(1, LEVELS + 1):
            for prefix in PREFIXES:
                if prefix + str(n) not in table:
                    errors.append(f"{folder / name}: missing key \"{prefix}{n}\"")
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        return 1
    print(f"ok: {', '.join(f'{n} ({len(t)} keys)' for n, t in loaded.items())}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
