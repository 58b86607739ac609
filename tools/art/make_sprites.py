#!/usr/bin/env python3
"""Draws every Tarnhollow picture and writes it as a PNG under assets/Sprites/.

    python3 tools/art/make_sprites.py [--out DIR]

DIR defaults to assets/Sprites of the repository. The output is the same, byte for byte,
on every run. The script checks its own pictures (size, palette, that nothing is blank)
and exits with status 1 if one fails.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import map_sprites  # noqa: E402
import palette  # noqa: E402
import player_sprites  # noqa: E402
import ui_sprites  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def build_all():
    pictures = {}
    for module in (map_sprites, player_sprites, ui_sprites):
        for path, canvas in module.build().items():
            if path in pictures:
                raise SystemExit("make_sprites: %s drawn twice" % path)
            pictures[path] = canvas
    return pictures


def check(pictures):
    """Returns a list of problems; empty when every picture is fine."""
    problems = []
    colours = palette.all_colours()
    for path, c in sorted(pictures.items()):
        if c.bounds() is None:
            problems.append("%s: blank picture" % path)
            continue
        if path.startswith(("Map/", "Player/")) and (c.w, c.h) != (32, 32):
            problems.append("%s: %dx%d, map pictures are 32x32" % (path, c.w, c.h))
        stray = {p[:3] for p in c.px if p is not None and p[3] > 0 and p[:3] not in colours}
        if stray:
            problems.append("%s: %d colours outside the palette, e.g. %s" % (path, len(stray), sorted(stray)[0]))
        if path.startswith("Map/floor_") or path.startswith("Map/wall_"):
            if any(p is None or p[3] != 255 for p in c.px):
                problems.append("%s: floor and wall tiles must be fully opaque" % path)
        if path.startswith("UI/") and (c.w % 2 or c.h % 2):
            problems.append("%s: UI pictures are drawn at two screen pixels per art pixel" % path)
    # frames of one animation share one size
    seqs = {}
    for path, c in pictures.items():
        stem, _, tail = path.rpartition("_")
        if tail.isdigit():
            seqs.setdefault(stem, set()).add((c.w, c.h))
    for stem, sizes in sorted(seqs.items()):
        if len(sizes) > 1:
            problems.append("%s_*: frames of different sizes %s" % (stem, sorted(sizes)))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "Sprites"))
    args = ap.parse_args()

    pictures = build_all()
    problems = check(pictures)
    for p in problems:
        print("make_sprites: " + p, file=sys.stderr)
    if problems:
        return 1

    written = set()
    for path, c in sorted(pictures.items()):
        target = os.path.join(args.out, path + ".png")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(c.png())
        written.add(os.path.normpath(target))
    # drop pictures this script no longer draws, so the folder matches the code
    for root, _, files in os.walk(args.out):
        for name in files:
            full = os.path.normpath(os.path.join(root, name))
            if name.endswith(".png") and full not in written:
                os.remove(full)
    print("make_sprites: %d pictures written to %s" % (len(pictures), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
