"""Quick ways through real levels for the harnesses: each level's own walkthrough
(tests/qa/levels/levelN.qs) without its checks, for the levels it solves in a few seconds."""
import pathlib

REPO = pathlib.Path(__file__).resolve().parents[2]


def quick_solutions(max_wait=3.5):
    """{level index: script lines that solve it from its start}, the walkthroughs that wait at most `max_wait` s.
    The checks are left out: a harness plays on stores it has scrambled, and judges the store, not the play."""
    out = {}
    for path in sorted((REPO / "tests" / "qa" / "levels").glob("level*.qs")):
        stem = path.stem[len("level"):]
        if not stem.isdigit():
            continue
        lines, waited = [], 0.0
        for line in path.read_text(encoding="utf-8").splitlines():
            words = line.split()
            if not words or words[0].startswith("#") or words[0] == "expect":
                continue
            if words[0] == "wait":
                waited += float(words[1])
            lines.append(line.strip())
        if waited <= max_wait and lines and lines[0] == f"open-level {int(stem)}":
            out[int(stem)] = lines
    return out
