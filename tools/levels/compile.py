#!/usr/bin/env python3
"""Compiles the level sources levels/src/mapN.txt into the game's level files.

    python3 tools/levels/compile.py [--out DIR] [--src DIR] [N ...]

Writes DIR/mapN.json (DIR defaults to assets/Map) for each level N given, or for every source
found. The JSON is what the game's own level writer produces: the keys in its order, no white
space, numbers in their shortest form. Exits with status 1 and a message naming the file and the
place when a source is malformed.
"""

import argparse
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelsrc  # noqa: E402

# Turn (degrees about z) given to each template in the file. Each platform template already
# carries its own direction and picture, so every object stands unturned.
ROTATION_Z = {}


def f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


def format_float(v):
    """The shortest decimal text that reads back to the same 32-bit float; fixed notation
    unless the exponent form is shorter (as the game's writer does)."""
    v = f32(v)
    if not math.isfinite(v):
        raise ValueError("cannot write %r" % v)
    if v == 0.0:
        return "-0.0" if math.copysign(1.0, v) < 0 else "0"
    for digits in range(1, 10):
        text = "%.*e" % (digits - 1, v)
        if f32(float(text)) == v:
            break
    mantissa, exponent = text.split("e")
    exponent = int(exponent)
    sign = "-" if mantissa.startswith("-") else ""
    figures = mantissa.lstrip("-").replace(".", "")
    figures = figures.rstrip("0") or "0"
    # Fixed notation.
    point = exponent + 1
    if point <= 0:
        fixed = "0." + "0" * (-point) + figures
    elif point >= len(figures):
        fixed = figures + "0" * (point - len(figures))
    else:
        fixed = figures[:point] + "." + figures[point:]
    sci = figures[0] + ("." + figures[1:] if len(figures) > 1 else "")
    sci += "e" + ("-" if exponent < 0 else "+") + "%02d" % abs(exponent)
    return sign + (fixed if len(fixed) <= len(sci) else sci)


def vec2(x, y):
    return '{"x":%s,"y":%s}' % (format_float(x), format_float(y))


def vec3(x, y, z):
    return '{"x":%s,"y":%s,"z":%s}' % (format_float(x), format_float(y), format_float(z))


def entry_json(e):
    template, x, y, state, size, rotation_z = e
    return ('{"position":%s,"size":%s,"rotation":%s,"prefabPath":"%s","state":%d,"colliders":[]}'
            % (vec2(x, y), vec2(*size), vec3(0.0, 0.0, rotation_z), template, state))


def layout(level):
    """The level's objects in file order, as (template, x, y, state, size, turn): the floor
    first, then every object in reading order, then the map size and the player start."""
    out = []
    tiles = list(level.tiles())
    for t in tiles:
        if level.walkable(t.char):
            out.append(("Prefab/Map/Floor", t.x, t.y, 0, (1.0, 1.0), 0.0))
    start = None
    for t in tiles:
        if t.kind == "start":
            start = t
        elif t.kind == "block":
            out.append(("Prefab/Map/RotateBlock", t.x, t.y, t.block_type, (1.0, 1.0), 0.0))
        elif levelsrc.TILES[t.char][1] is not None:
            template = levelsrc.TILES[t.char][1]
            out.append(("Prefab/Map/" + template, t.x, t.y, 0, (1.0, 1.0),
                        ROTATION_Z.get(template, 0.0)))
    out.append(("Prefab/Map/MapSize", (level.width - 1) / 2.0, (level.height - 1) / 2.0, 0,
                (float(level.width), float(level.height)), 0.0))
    out.append(("Prefab/Map/PlayerPosition", start.x, start.y, 0, (1.0, 1.0), 0.0))
    return out


def to_json(level):
    objects = layout(level)
    centre = ((level.width - 1) / 2.0, (level.height - 1) / 2.0)
    size = (level.width, level.height)
    return ('{"mapCenter":%s,"size":%s,"startPlayerPosition":%s,"_mapObjectInformations":[%s]}'
            % (vec2(*centre), vec2(*size), vec2(0.0, 0.0), ",".join(entry_json(e) for e in objects)))


def compile_level(n, src_dir, out_dir):
    level = levelsrc.load(os.path.join(src_dir, "map%d.txt" % n))
    text = to_json(level)
    os.makedirs(out_dir, exist_ok=True)
    target = os.path.join(out_dir, "map%d.json" % n)
    try:
        with open(target, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return target  # up to date: a game reading it meanwhile sees no half file
    except OSError:
        pass
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return target


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("levels", nargs="*", type=int, help="level numbers (default: all)")
    parser.add_argument("--out", default=levelsrc.MAP_DIR, help="output folder")
    parser.add_argument("--src", default=levelsrc.SOURCE_DIR, help="source folder")
    args = parser.parse_args(argv)
    numbers = args.levels
    if not numbers:
        numbers = [n for n in range(1, levelsrc.LEVEL_COUNT + 1)
                   if os.path.exists(os.path.join(args.src, "map%d.txt" % n))]
    failed = False
    for n in numbers:
        try:
            compile_level(n, args.src, args.out)
        except (levelsrc.LevelSourceError, OSError) as e:
            print("compile.py: %s" % e, file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
