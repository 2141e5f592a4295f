#!/usr/bin/env python3
"""Writes a stand-in scene for every level number that has no real scene yet.

A stand-in shows the level's title and question, says the level is coming soon, and has a
button that passes it, so the whole list of levels can be walked. Real level scenes are
never touched: only missing files and earlier stand-ins are (re)written.
"""
import json
import pathlib
import sys

MAX_LEVEL = 78
root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "assets")
scenes = root / "scenes"


def label(name, key, text, size, color, bold=False, pos=(0, 0), box=(980, 140)):
    return {"name": name, "pos": list(pos), "size": list(box),
            "text": {"text": text, "fontSize": size, "color": color, **({"font": "bold"} if bold else {})},
            "components": [{"type": "LocalizeMe", **key}]}


def stand_in():
    return {"objects": [
        {"name": "background", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
         "image": {"sprite": "bg_sky", "raycastTarget": False}},
        label("title", {"itemType": "title"}, "Level", 64, "#1565c0", True, (0, 620), (980, 100)),
        label("question", {"itemType": "question"}, "", 60, "#263238", False, (0, 420), (980, 300)),
        {"name": "card", "pos": [0, -80], "size": [760, 520], "image": {"sprite": "panel", "type": "Sliced", "raycastTarget": False},
         "children": [
             {"name": "icon", "pos": [0, 90], "size": [220, 220], "image": {"sprite": "icon_construction", "raycastTarget": False}},
             label("comingSoon", {"itemType": "custom", "customKey": "coming_soon"}, "Coming soon", 64, "#e65100", True,
                   (0, -130), (700, 110)),
         ]},
        {"name": "passButton", "pos": [0, -560], "size": [620, 170], "image": {"sprite": "button_green", "type": "Sliced"},
         "button": {},
         "children": [label("label", {"itemType": "custom", "customKey": "pass_level"}, "Next level", 68, "#ffffff", True,
                            (0, 0), (600, 150))]},
        {"name": "level", "components": [{"type": "PlaceholderLevel", "passButton": "passButton"}]},
        # The in-level bars and panels every level carries, drawn over the puzzle.
        {"template": "LevelUI"},
    ]}


written = 0
for n in range(MAX_LEVEL):
    path = scenes / f"Level{n}.json"
    if path.exists() and "PlaceholderLevel" not in path.read_text(encoding="utf-8"):
        continue
    path.write_text(json.dumps(stand_in(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    written += 1
print(f"{written} stand-in level scenes written to {scenes}")
