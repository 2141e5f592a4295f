#!/usr/bin/env python3
"""Writes one QA script that walks every level from a fresh store, level after level.

Every level is solved by the lines of its own walkthrough (tests/qa/levels/levelN.qs); a level
without one is an error. A level whose answer differs by language (a word puzzle) has its own
walkthrough for that language, levelN_LANG.qs, used instead in that language.
Usage: gen-walkthrough.py OUT.qs [MAX_LEVEL] [--lang tr]

With --lang tr the game runs in Turkish: the script first sets the language (as the settings'
choice does; a headless run starts English), and every expected
text that the English string table holds is expected as the Turkish table has it instead. Texts
that a level writes itself, not from the table, stay as they are. From the start, no English table
text that differs from its Turkish one may show on any frame ("forbid-text"), but for what reads
the same in both (numbers, signs, the names in SAME_IN_BOTH).
"""
import json
import pathlib
import re
import shlex
import sys

repo = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = ("en", "tr")
# Names that stay as they are in every language.
SAME_IN_BOTH = {"Quandrix"}


def fail(message):
    sys.exit(f"gen-walkthrough: {message}")


def load_table(lang):
    path = repo / "assets" / "strings" / f"strings_{lang}.json"
    try:
        table = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        fail(f"{path}: {e}")
    if not isinstance(table, dict):
        fail(f"{path}: not a JSON object of texts")
    return table


class Translator:
    """English table text -> the Turkish text of the same key (also for "{0}" format texts)."""

    def __init__(self):
        en, tr = load_table("en"), load_table("tr")
        self.plain = {}  # English text -> {Turkish text: [keys]}
        self.formats = []
        self.format_texts = []  # (English "{0}" text, key) whose Turkish text differs
        for key, text in en.items():
            if key not in tr:
                continue
            if "{0}" in text:
                pattern = re.escape(text).replace(re.escape("{0}"), r"(-?\d+)")
                self.formats.append((re.compile(f"^{pattern}$"), tr[key]))
                if tr[key] != text:
                    self.format_texts.append((text, key))
            else:
                self.plain.setdefault(text, {}).setdefault(tr[key], []).append(key)

    def __call__(self, text, where):
        if text in self.plain:
            choices = self.plain[text]
            if len(choices) > 1:
                keys = sorted(k for ks in choices.values() for k in ks)
                fail(f"{where}: \"{text}\" is the English text of {', '.join(keys)}, whose Turkish texts differ")
            return next(iter(choices))
        for pattern, tr in self.formats:
            m = pattern.match(text)
            if m:
                return tr.replace("{0}", m.group(1))
        return text

    def forbidden(self):
        """English texts a Turkish screen must never show: every English table text whose Turkish
        text differs, but for what reads the same in both (numbers, signs, names)."""
        turkish = {text for ks in self.plain.values() for text in ks}
        out = set()
        for text, choices in self.plain.items():
            if set(choices) == {text} or text in turkish or text in SAME_IN_BOTH:
                continue
            if not re.search(r"[^\W\d_]", text):  # no letter: a number or a sign
                continue
            out.add(text)
        return sorted(out) + sorted(pattern for pattern, _ in self.format_texts)


def unquote(word, where):
    """The text of a QA string ("..." with \\", \\\\ and \\n escapes)."""
    if len(word) < 2 or word[0] != '"' or word[-1] != '"':
        fail(f"{where}: the expected text is not a quoted string: {word}")
    out, body, i = [], word[1:-1], 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in '"\\n':
                fail(f"{where}: unknown escape in {word}")
            c, i = ("\n" if body[i + 1] == "n" else body[i + 1]), i + 1
        out.append(c)
        i += 1
    return "".join(out)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def translate_line(line, translate, where):
    words = line.split(maxsplit=3)
    if len(words) == 4 and words[:2] == ["expect", "text"]:
        text = unquote(words[3].rstrip(), where)
        translated = translate(text, where)
        if translated != text:
            return f"expect text {words[2]} {quote(translated)}"
    return line


def main(argv):
    args, lang = [], "en"
    it = iter(argv)
    for a in it:
        if a == "--lang":
            lang = next(it, None)
            if lang not in LANGUAGES:
                fail(f"--lang takes one of {', '.join(LANGUAGES)}, got {lang!r}")
        else:
            args.append(a)
    if not 1 <= len(args) <= 2:
        fail("usage: gen-walkthrough.py OUT.qs [MAX_LEVEL] [--lang tr]")
    out = pathlib.Path(args[0])
    try:
        max_level = int(args[1]) if len(args) > 1 else 78
    except ValueError:
        fail(f"MAX_LEVEL must be a whole number, got {args[1]!r}")
    translate = Translator() if lang == "tr" else (lambda text, where: text)
    lines = [f"# Generated by tools/gen-walkthrough.py: every level, one after another ({lang})."]
    if lang != "en":
        lines.append(f"language {lang}")
        # From the first frame on, no English text of the table may show.
        lines += [f"forbid-text {quote(text)}" for text in translate.forbidden()]
    for n in range(max_level):
        own = repo / "tests" / "qa" / "levels" / f"level{n}.qs"
        in_language = own.with_name(f"level{n}_{lang}.qs")
        if lang != "en" and in_language.exists():
            own = in_language
        lines.append(f"# --- level index {n}")
        if own.exists():
            for i, line in enumerate(own.read_text(encoding="utf-8").splitlines(), 1):
                if line.strip():
                    lines.append(translate_line(line, translate, f"{own.relative_to(repo)}:{i}"))
        else:
            fail(f"level index {n} has no walkthrough: {own.relative_to(repo)} is missing")
    lines.append("expect no-log-errors")
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{out}: {len(lines)} lines")


main(sys.argv[1:])
