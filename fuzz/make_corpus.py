#!/usr/bin/env python3
"""Seeds one corpus folder per fuzz target from the real assets. Usage: make_corpus.py SOURCE OUT"""
import pathlib
import sqlite3
import sys

src, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
assets = src / "assets"


def put(target, name, data):
    d = out / target
    d.mkdir(parents=True, exist_ok=True)
    (d / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


for p in sorted((assets / "scenes").glob("*.json")):
    put("fuzz_scene", "scene-" + p.stem, b"\x00" + p.read_bytes())
for p in sorted((assets / "templates").glob("*.json")):
    put("fuzz_scene", "template-" + p.stem, b"\x01" + p.read_bytes())
for p in sorted((assets / "strings").glob("*.json")):
    put("fuzz_strings", p.stem, p.read_bytes())
put("fuzz_sprites", "sprites", (assets / "sprites.json").read_bytes())
for p in sorted((assets / "sprites").glob("*.json")):
    put("fuzz_sprites", "part-" + p.stem, p.read_bytes())
put("fuzz_services", "services", (assets / "config" / "services.json").read_bytes())
for i, text in enumerate(["-8586237700854775808", "637134336000000000", "0", "-1", "9223372036854775807",
                          "-9223372036854775808", "+5", " 1", "99999999999999999999"]):
    put("fuzz_gift_time", f"seed-{i}", text)
for p in sorted((src / "tests").rglob("*.qs")):
    put("fuzz_qa_script", p.parent.name + "-" + p.stem, p.read_bytes())

# A real store file (mode byte 0) and a few rows (mode byte 1).
store = out / "store.db"
store.unlink(missing_ok=True)
con = sqlite3.connect(store)
con.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)")
con.executemany("INSERT INTO prefs VALUES (?, ?, ?)",
                [("coins", "int", 50), ("lastUnlockedLevel", "int", 3), ("skipped2", "int", 1),
                 ("lastGiftTime", "string", "-8586237700854775808")])
con.execute("PRAGMA user_version = 1")
con.commit()
con.close()
put("fuzz_prefs_values", "store", b"\x00" + store.read_bytes())
store.unlink()
put("fuzz_prefs_values", "rows", b"\x01" + b"\x00\x05coins\x04\x03int\x02\x01\x07" + b"\x00\x03key\x04\x06string\x00\x02hi")
print(f"corpora in {out}")
