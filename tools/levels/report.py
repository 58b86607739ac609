#!/usr/bin/env python3
"""Prints a markdown table of the levels: size, mechanics, coins and solution length.

    python3 tools/levels/report.py [--game BINARY] [--update | --check]

The solution length is the frame in which the recorded solution (levels/solutions/mapN.replay)
wins, as the game plays it (build/release/tarnhollow-headless). With --update the table
replaces the one in docs/LEVELS.md, between its two marker lines; with --check nothing is
written, and the exit status is 1 when that table is not the one made now or when two levels
share a title (or one has none).
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelsrc  # noqa: E402
import solve  # noqa: E402

DOC = os.path.join(levelsrc.REPO, "docs", "LEVELS.md")
BEGIN = "<!-- level table: made by tools/levels/report.py -->"
END = "<!-- end of level table -->"

MECHANICS = [
    ("key", "keys"),
    ("lock", "locks"),
    ("stakes", "spikes"),
    ("stakesup", "raised spikes"),
    ("platform", "platforms"),
    ("pbutton", "platform buttons"),
    ("block", "rotating blocks"),
    ("rbutton", "rotate button"),
    ("obstacle", "crates"),
]


def mechanics(level):
    counts = {}
    colours = set()
    for t in level.tiles():
        counts[t.kind] = counts.get(t.kind, 0) + 1
        if t.kind in ("key", "lock"):
            colours.add(levelsrc.COLOUR_NAMES[levelsrc.COLOURS[t.char.lower()]].lower())
    words = []
    for kind, plural in MECHANICS:
        if counts.get(kind):
            name = plural[:-1] if counts[kind] == 1 and plural.endswith("s") else plural
            if kind == "key":
                words.append("%d %s (%s)" % (counts[kind], name, ", ".join(
                    c for c in ("blue", "yellow", "black", "red") if c in colours)))
            else:
                words.append("%d %s" % (counts[kind], name))
    return ", ".join(words) or "walking", counts.get("coin", 0)


def game_frames(game, n, replay):
    rc, result, _ = solve.run_game(game, n, replay, 100000)
    m = re.match(r"result: won frame=(\d+)", result)
    return int(m.group(1)) if m else None


def table(numbers, game):
    lines = ["| Level | Title | Size | Mechanics | Coins | Solution (frames) |",
             "|---:|---|---|---|---:|---:|"]
    for n in numbers:
        level = levelsrc.load(levelsrc.source_path(n))
        what, coins = mechanics(level)
        replay = os.path.join(levelsrc.SOLUTION_DIR, "map%d.replay" % n)
        frames = None
        if os.path.exists(replay):
            frames = game_frames(game, n, replay)
        lines.append("| %d | %s | %d x %d | %s | %d | %s |" % (
            n, level.title, level.width, level.height, what, coins,
            frames if frames is not None else "not won"))
    return "\n".join(lines) + "\n"


def check(numbers, shipped, made):
    problems = []
    titles = {}
    for n in numbers:
        title = levelsrc.load(levelsrc.source_path(n)).title.strip()
        if not title:
            problems.append("level %d has no title" % n)
        elif title in titles:
            problems.append("levels %d and %d are both titled \"%s\"" % (titles[title], n, title))
        else:
            titles[title] = n
    if shipped != made:
        problems.append("the level table of %s is out of date; run python3 "
                        "tools/levels/report.py --update" % os.path.relpath(DOC, levelsrc.REPO))
    for problem in problems:
        print("report.py: " + problem, file=sys.stderr)
    return 1 if problems else 0


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=solve.DEFAULT_GAME)
    what = parser.add_mutually_exclusive_group()
    what.add_argument("--update", action="store_true", help="rewrite the table in docs/LEVELS.md")
    what.add_argument("--check", action="store_true",
                      help="exit 1 when docs/LEVELS.md's table is out of date")
    args = parser.parse_args(argv)
    if not os.path.exists(args.game):
        print("report.py: no game at %s; build it first" % args.game, file=sys.stderr)
        return 1
    numbers = levelsrc.available_levels()
    text = table(numbers, args.game)
    if not args.update and not args.check:
        sys.stdout.write(text)
        return 0
    with open(DOC, encoding="utf-8") as f:
        doc = f.read()
    if BEGIN not in doc or END not in doc:
        print("report.py: %s has no table markers" % DOC, file=sys.stderr)
        return 1
    head, rest = doc.split(BEGIN, 1)
    shipped, tail = rest.split(END, 1)
    if args.check:
        return check(numbers, shipped.lstrip("\n"), text)
    with open(DOC, "w", encoding="utf-8", newline="\n") as f:
        f.write(head + BEGIN + "\n" + text + END + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main())
