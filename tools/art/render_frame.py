#!/usr/bin/env python3
"""Turns a frame written by tarn_frame_dump into a PNG picture, to look at a screen without a
window: sprites from the asset folder (scaled, mirrored and turned by quarter turns, tinted),
filled rectangles, and texts in the small 5x7 label font (upper case).

    python3 tools/art/render_frame.py FRAME.json OUT.png [--assets DIR]
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from font import text_pixels, text_width  # noqa: E402
from pixelart import decode_png, encode_png  # noqa: E402

_cache = {}


def picture(assets, texture):
    if texture not in _cache:
        path = os.path.join(assets, texture + ".png")
        _cache[texture] = decode_png(open(path, "rb").read()) if os.path.exists(path) else None
    return _cache[texture]


class Target:
    def __init__(self, w, h, clear):
        self.w, self.h = w, h
        c = tuple(int(v * 255) for v in clear[:3])
        self.px = [list(c) for _ in range(w * h)]

    def blend(self, x, y, rgb, a, clip):
        # x, y in target pixels, y up from the bottom.
        if not (0 <= x < self.w and 0 <= y < self.h) or a <= 0:
            return
        if clip and not (clip[0] <= x < clip[0] + clip[2] and clip[1] <= y < clip[1] + clip[3]):
            return
        p = self.px[(self.h - 1 - y) * self.w + x]
        for i in range(3):
            p[i] = int(p[i] * (1 - a) + rgb[i] * a)

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                row += bytes(self.px[y * self.w + x]) + b"\xff"
            rows.append(bytes(row))
        return encode_png(self.w, self.h, rows)


def draw_sprite(t, c, assets):
    pic = picture(assets, c["texture"])
    x0, y0, w, h = c["dest"]
    if w <= 0 or h <= 0:
        return
    sx, sy, sw, sh = c["source"]
    if pic is None:
        return
    if sw <= 0 or sh <= 0:
        sx, sy, sw, sh = 0, 0, pic.w, pic.h
    tint = c["color"]
    turns = int(round(c["rotation"] / 90.0)) % 4
    clip = c.get("clip")
    for py in range(int(round(h))):
        for px in range(int(round(w))):
            u, v = (px + 0.5) / w, (py + 0.5) / h  # v from the bottom of dest
            # Quarter turns anticlockwise about the centre: find the unturned point.
            for _ in range(turns):
                u, v = v, 1 - u
            if c["flipX"]:
                u = 1 - u
            if c["flipY"]:
                v = 1 - v
            ix = int(sx + u * sw)
            iy = int(sy + (1 - v) * sh)
            p = pic.get(min(ix, pic.w - 1), min(iy, pic.h - 1))
            if p is None:
                continue
            rgb = [p[i] * tint[i] for i in range(3)]
            t.blend(int(x0) + px, int(y0) + py, rgb, p[3] / 255.0 * tint[3], clip)


def draw_rect(t, c):
    x0, y0, w, h = c["dest"]
    rgb = [v * 255 for v in c["color"][:3]]
    for y in range(int(y0), int(y0 + h)):
        for x in range(int(x0), int(x0 + w)):
            t.blend(x, y, rgb, c["color"][3], c.get("clip"))


def draw_text(t, c):
    x0, y0, w, h = c["box"]
    text = c["text"].upper()
    if not text:
        return
    scale = max(1, int(c["size"] / 9))
    tw = text_width(text) * scale
    left = int(x0 + (w - tw) / 2)
    top = int(y0 + (h + 7 * scale) / 2)
    rgb = [v * 255 for v in c["color"][:3]]
    for gx, gy in text_pixels(text):
        for dy in range(scale):
            for dx in range(scale):
                t.blend(left + gx * scale + dx, top - gy * scale - dy, rgb, c["color"][3],
                        c.get("clip"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("frame")
    ap.add_argument("out")
    ap.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    a = ap.parse_args()
    frame = json.load(open(a.frame))
    t = Target(frame["width"], frame["height"], frame["clear"])
    for c in frame["commands"]:
        if c["kind"] == "sprite":
            draw_sprite(t, c, a.assets)
        elif c["kind"] == "rect":
            draw_rect(t, c)
        else:
            draw_text(t, c)
    open(a.out, "wb").write(t.png())


if __name__ == "__main__":
    main()
