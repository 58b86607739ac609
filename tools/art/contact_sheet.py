#!/usr/bin/env python3
"""Lays every picture under assets/Sprites/ out on one sheet, for looking them over.

    python3 tools/art/contact_sheet.py [--src DIR] [--out FILE] [--scale N] [--ui-scale N]
                                       [--only map|player|ui|scene] [--no-labels]

Map and player pictures are scaled N times (3 by default) and shown over a floor tile, as
in the game; UI pictures, already drawn at two screen pixels per art pixel, are scaled by
--ui-scale (1). A small mocked-up room shows the map pieces side by side.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from font import text_pixels, text_width  # noqa: E402
from palette import PARCHMENT, STONE  # noqa: E402
from pixelart import Canvas, decode_png  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
BG = (24, 20, 28)


def load_all(src):
    out = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith(".png"):
                full = os.path.join(root, name)
                rel = os.path.relpath(full, src)[:-4].replace(os.sep, "/")
                with open(full, "rb") as f:
                    out[rel] = decode_png(f.read())
    return out


def label(sheet, text, x, y, colour=PARCHMENT[2]):
    sheet.fill(text_pixels(text, x, y), colour)


def grid(sheet_w, items, scale, backdrop, labels, x0, y0):
    """Places items left to right, wrapping; returns placements and the height used."""
    placed = []
    x, y, row_h = x0, y0, 0
    for name, c in items:
        w, h = c.w * scale, c.h * scale
        lab = name.split("/")[-1]
        cell_w = max(w, text_width(lab) if labels else 0) + 12
        cell_h = h + (12 if labels else 0) + 10
        if x + cell_w > sheet_w and x > x0:
            x = x0
            y += row_h
            row_h = 0
        placed.append((name, c, x, y, lab))
        x += cell_w
        row_h = max(row_h, cell_h)
    return placed, y + row_h - y0


def render(placed, sheet, scale, backdrop, labels):
    for _, c, x, y, lab in placed:
        if backdrop is not None:
            for ty in range(0, c.h, backdrop.h):
                for tx in range(0, c.w, backdrop.w):
                    sheet.blit(backdrop.scaled(scale), x + tx * scale, y + ty * scale)
        sheet.blit(c.scaled(scale), x, y)
        if labels:
            label(sheet, lab, x, y + c.h * scale + 3)


ROOM = [
    "WWWWWWWWWWWWWW",
    "W..c.W>>>v...W",
    "W.S..W...v.k.W",
    "W..o.B...v...W",
    "W.c..W.t.b.r.W",
    "WW.WWW..c..R.W",
    "W...x...p..q.D",
    "WWWWWWWWWWWWWW",
]


def scene(pics, scale):
    tw = 32
    c = Canvas(len(ROOM[0]) * tw, len(ROOM) * tw)
    for j, row in enumerate(ROOM):
        for i, ch in enumerate(row):
            v = (i * 7 + j * 3) % 4
            c.blit(pics["Map/floor_%d" % v], i * tw, j * tw)
    put = {
        "W": None, "c": "Map/coin_0", "o": "Map/obstacle_0", "k": "Map/key_blue",
        "B": "Map/lock_blue", "t": "Map/stakes_on", "x": "Map/stakes_off", "b": "Map/platform_button_on",
        "r": "Map/rotate_button_on", "R": "Map/rotate_block_LeftTop", "q": "Map/obstacle_1",
        "D": "Map/door_open_0", "p": "Player/run_1", "S": "Player/idle_0",
    }
    for j, row in enumerate(ROOM):
        for i, ch in enumerate(row):
            if ch == "W":
                c.blit(pics["Map/wall_%d" % ((i * 5 + j * 11) % 4)], i * tw, j * tw)
            elif ch in ">v":
                frame = pics["Map/platform_0"]
                c.blit(frame if ch == ">" else frame.rotate90(), i * tw, j * tw)
            elif ch in put and put[ch] in pics:
                c.blit(pics[put[ch]], i * tw, j * tw)
    return c.scaled(scale)


def nine_slice(pic, w, h, b):
    """Stretches a 9-slice picture with border b to w x h (nearest neighbour)."""
    out = Canvas(w, h)
    def src(i, size, full):
        if i < b:
            return i
        if i >= size - b:
            return full - (size - i)
        return b + (i - b) * (full - 2 * b) // max(1, size - 2 * b)
    for y in range(h):
        sy = src(y, h, pic.h)
        for x in range(w):
            out.px[y * w + x] = pic.px[sy * pic.w + src(x, w, pic.w)]
    return out


def screen(pics):
    """A play screen at the 1280x800 reference size: the room, the controls and a panel."""
    c = Canvas(1280, 800, BG)
    room = scene(pics, 2)
    c.blit(room, (1280 - room.w) // 2, 40)
    c.blit(nine_slice(pics["UI/label_plate"], 200, 56, 12), 24, 20)
    c.blit(pics["UI/coin_icon"], 32, 24)
    for k, colour in enumerate(("blue", "yellow", "black", "red")):
        c.blit(pics["UI/key_%s" % colour], 260 + k * 67, 24)
    c.blit(pics["UI/button_map"], 1060, 16)
    c.blit(pics["UI/button_pause"], 1164, 16)
    c.blit(pics["UI/button_left"], 24, 640)
    c.blit(pics["UI/button_right_pressed"], 184, 640)
    c.blit(pics["UI/button_up"], 976, 640)
    c.blit(pics["UI/button_down"], 1136, 640)
    pw, ph = 520, 380
    px, py = (1280 - pw) // 2, 190
    c.blit(nine_slice(pics["UI/panel"], pw, ph, 24), px, py)
    c.blit(pics["UI/logo"], (1280 - pics["UI/logo"].w) // 2, py - 40)
    for k, name in enumerate(("restart", "home")):
        bx = px + 40 + k * 230
        c.blit(pics["UI/button_wide" if k == 0 else "UI/button_wide_pressed"], bx, py + 270)
        c.blit(pics["UI/icon_%s" % name], bx + 20, py + 278)
    for k in range(5):
        c.blit(pics["UI/level_unlocked" if k < 3 else "UI/level_locked"], px + 40 + k * 90, py + 120)
    for k in range(3):
        c.blit(pics["UI/dot_on" if k == 0 else "UI/dot_off"], px + 220 + k * 30, py + 220)
    return c


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", default=os.path.join(REPO, "assets", "Sprites"))
    ap.add_argument("--out", default="/tmp/tarnhollow_contact_sheet.png")
    ap.add_argument("--scale", type=int, default=3)
    ap.add_argument("--ui-scale", type=int, default=1)
    ap.add_argument("--only", choices=["map", "player", "ui", "scene", "screen"])
    ap.add_argument("--match", default="", help="only pictures whose path contains this text")
    ap.add_argument("--no-labels", action="store_true")
    ap.add_argument("--width", type=int, default=1800)
    args = ap.parse_args()
    labels = not args.no_labels

    pics = load_all(args.src)
    if not pics:
        print("contact_sheet: no pictures under %s" % args.src, file=sys.stderr)
        return 1
    floor = pics.get("Map/floor_0")
    sections = []
    for key, prefix, scale, backdrop in (("map", "Map/", args.scale, floor),
                                         ("player", "Player/", args.scale, floor),
                                         ("ui", "UI/", args.ui_scale, None)):
        if args.only in (None, key):
            items = sorted((n, c) for n, c in pics.items()
                           if n.startswith(prefix) and args.match in n)
            sections.append((prefix.rstrip("/"), items, scale, backdrop))

    width = args.width
    blocks = []
    y = 8
    for title, items, scale, backdrop in sections:
        placed, h = grid(width - 8, items, scale, backdrop, labels, 8, y + 14)
        blocks.append((title, placed, scale, backdrop, y))
        y += h + 24
    room = None
    if args.only in (None, "scene") and "Map/floor_0" in pics:
        room = scene(pics, args.scale)
        room_y = y + 14
        y = room_y + room.h + 16
    mock = None
    if args.only in (None, "screen") and "UI/panel" in pics and "Map/floor_0" in pics:
        mock = screen(pics)
        mock_y = y + 14
        y = mock_y + mock.h + 16
    sheet = Canvas(max(width, mock.w + 16 if mock else 0), y, BG)
    for title, placed, scale, backdrop, by in blocks:
        label(sheet, title, 8, by, STONE[4])
        render(placed, sheet, scale, backdrop, labels)
    if room is not None:
        label(sheet, "Room", 8, room_y - 14, STONE[4])
        sheet.blit(room, 8, room_y)
    if mock is not None:
        label(sheet, "Screen 1280x800", 8, mock_y - 14, STONE[4])
        sheet.blit(mock, 8, mock_y)
    with open(args.out, "wb") as f:
        f.write(sheet.png())
    print("contact_sheet: %d pictures -> %s (%dx%d)" % (len(pics), args.out, sheet.w, sheet.h))
    return 0


if __name__ == "__main__":
    sys.exit(main())
