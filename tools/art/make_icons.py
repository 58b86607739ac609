#!/usr/bin/env python3
"""Draws the game's icon and writes it at every desktop size under assets/Icons/.

    python3 tools/art/make_icons.py [--out DIR]

The icon is the hero (the first idle frame of the player pictures) in front of the warm light
of an open exit, on a rounded stone tile: 32x32 art pixels. It is written as
tarnhollow_N.png for N = 16, 32, 48, 64, 128, 256, 512 and as tarnhollow.svg, one square per
art pixel. Sizes that are a whole multiple of 32 repeat each art pixel; 16 and 48 take the
mean of the pixels each output pixel covers. The window's icon and the installed desktop
icons are these files. The output is the same, byte for byte, on every run.
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import palette  # noqa: E402
import player_sprites  # noqa: E402
from pixelart import Canvas, bevel  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
ART = 32
SIZES = (16, 32, 48, 64, 128, 256, 512)


def rounded_square(x0, y0, size, radius):
    pixels = set()
    for y in range(y0, y0 + size):
        for x in range(x0, x0 + size):
            cx = min(max(x + 0.5, x0 + radius), x0 + size - radius)
            cy = min(max(y + 0.5, y0 + radius), y0 + size - radius)
            if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius:
                pixels.add((x, y))
    return pixels


def draw():
    c = Canvas(ART, ART)
    bevel(c, rounded_square(0, 0, ART, 6), palette.STONE, 2, depth=2, hi=2, lo=1)
    glow = [palette.PARCHMENT[3], palette.BRASS[4], palette.BRASS[3], palette.BRASS[2],
            palette.WOOD[3], palette.WOOD[2]]
    for x, y in rounded_square(3, 3, ART - 6, 4):
        d = math.hypot((x + 0.5 - 16) / 13.0, (y + 0.5 - 13) / 15.0)
        v = d * 5.0 + ((x * 3 + y * 5) % 4) * 0.1
        c.set(x, y, glow[min(len(glow) - 1, int(v))])
    c.blit(player_sprites.idle_frame(0), 1, 1)
    c.outline(palette.OUTLINE)
    return c


def resized(c, size):
    """c at size x size: art pixels repeated, or averaged (with their opacity) when smaller or
    not a whole multiple."""
    if size % c.w == 0:
        return c.scaled(size // c.w)
    # Work at a whole multiple of both sizes, then take means of blocks.
    up = c.scaled(size // math.gcd(size, c.w))
    block = up.w // size
    out = Canvas(size, size)
    for oy in range(size):
        for ox in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for y in range(oy * block, oy * block + block):
                for x in range(ox * block, ox * block + block):
                    p = up.px[y * up.w + x]
                    if p is None:
                        continue
                    a = p[3]
                    total[0] += p[0] * a
                    total[1] += p[1] * a
                    total[2] += p[2] * a
                    total[3] += a
            if total[3] > 0:
                n = block * block
                out.px[oy * size + ox] = (int(round(total[0] / total[3])),
                                          int(round(total[1] / total[3])),
                                          int(round(total[2] / total[3])),
                                          int(round(total[3] / n)))
    return out


def svg(c):
    """One rectangle per run of equal pixels along a row."""
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
             ' shape-rendering="crispEdges">' % (c.w * 16, c.h * 16, c.w, c.h)]
    for y in range(c.h):
        x = 0
        while x < c.w:
            p = c.px[y * c.w + x]
            run = 1
            while x + run < c.w and c.px[y * c.w + x + run] == p:
                run += 1
            if p is not None and p[3] > 0:
                fill = "#%02x%02x%02x" % p[:3]
                opacity = "" if p[3] == 255 else ' fill-opacity="%.3f"' % (p[3] / 255.0)
                parts.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"%s/>'
                             % (x, y, run, fill, opacity))
            x += run
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "assets", "Icons"))
    args = parser.parse_args()
    icon = draw()
    if icon.bounds() != (0, 0, ART - 1, ART - 1):
        print("make_icons: the icon does not fill its square", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(args.out, "tarnhollow_%d.png" % size), "wb") as f:
            f.write(resized(icon, size).png())
    with open(os.path.join(args.out, "tarnhollow.svg"), "w", encoding="utf-8") as f:
        f.write(svg(icon))
    return 0


if __name__ == "__main__":
    sys.exit(main())
