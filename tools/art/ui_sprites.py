"""Screen pictures: buttons, panels, icons, the title and the menu background.

UI art is drawn at one art pixel per two screen pixels of the 1280x800 reference screen,
so it matches the chunky look of the map, and is stored already doubled.
"""

import math

from map_sprites import coin_frame, key_picture
from palette import (BRASS, FLOOR, IRON, KEY_RAMPS, MOSS, OUTLINE, PARCHMENT, RED, SHADOW, STONE,
                     WOOD)
from pixelart import (Canvas, Rng, arc_arrow, bevel, border, disc, ellipse, grow, polygon, rect,
                      ring, sphere, thick_line, translate)

SCALE = 2

# 9-slice borders, in screen pixels of the stored pictures
NINE_SLICE = {
    "UI/panel": 24,
    "UI/button_wide": 20,
    "UI/button_wide_pressed": 20,
    "UI/advert_card": 20,
    "UI/label_plate": 12,
}


def out(c):
    return c.scaled(SCALE)


# ----------------------------------------------------------------------------------------
# Round buttons


def round_button(size, pressed, icon=None):
    """A brass-rimmed stone button; icon(c, cx, cy, pressed) draws on its face."""
    c = Canvas(size, size)
    r = size / 2.0 - 2
    cx = size / 2.0
    cy = size / 2.0 - 1 + (1 if pressed else 0)
    if not pressed:
        for x, y in disc(cx, cy + 2, r):
            c.set(x, y, SHADOW, 120)
    rim = disc(cx, cy, r)
    for x, y in rim:
        c.set(x, y, BRASS[2])
    for x, y in rim:
        d = (x + 0.5 - cx) + (y + 0.5 - cy)
        if d < -r * 0.7:
            c.set(x, y, BRASS[3] if not pressed else BRASS[2])
        elif d > r * 0.7:
            c.set(x, y, BRASS[1])
    face = disc(cx, cy, r - 3)
    for x, y in grow(face, 1):
        c.set(x, y, OUTLINE)
    if pressed:
        sphere(c, face, cx + 2, cy + 2, r, STONE[0:3], bias=-0.05)
    else:
        sphere(c, face, cx - 2, cy - 2, r, STONE[1:4], bias=0.05)
    # a lit rim on the upper left of the rim
    for x, y in ring(cx, cy, r, r - 1, 190, 260):
        c.set(x, y, BRASS[4] if not pressed else BRASS[3])
    if icon:
        icon(c, cx, cy, pressed)
    c.outline(OUTLINE)
    return c


def ink_shape(c, pixels, pressed, colour=None):
    """Draws an icon shape in light ink with a dark edge and a shade on its lower right."""
    ramp = [PARCHMENT[0], PARCHMENT[1], PARCHMENT[2], PARCHMENT[3]]
    if pressed:
        ramp = [BRASS[1], BRASS[2], BRASS[3], BRASS[4]]
    if colour:
        ramp = colour
    for x, y in grow(pixels, 1):
        c.set(x, y, OUTLINE)
    for x, y in pixels:
        c.set(x, y, ramp[2])
    for x, y in pixels:
        if (x + 1, y) not in pixels or (x, y + 1) not in pixels:
            c.set(x, y, ramp[1])
        elif (x - 1, y) not in pixels or (x, y - 1) not in pixels:
            c.set(x, y, ramp[3])


def arrow_shape(cx, cy, s, direction):
    """A bold arrow of half-size s pointing 'up', 'down', 'left' or 'right'."""
    pts_shaft = rect(int(cx - s * 0.28), int(cy - s * 0.1), int(s * 0.56) + 1, int(s * 0.95))
    head = polygon([(cx, cy - s), (cx + s * 0.85, cy - s * 0.05), (cx - s * 0.85, cy - s * 0.05)])
    shape = {(x, y) for x, y in pts_shaft | head}
    # turn about the centre
    turned = set()
    for x, y in shape:
        dx, dy = x - int(cx), y - int(cy)
        if direction == "up":
            turned.add((x, y))
        elif direction == "down":
            turned.add((int(cx) + dx, int(cy) - dy - 1))
        elif direction == "right":
            turned.add((int(cx) - dy - 1, int(cy) + dx))
        elif direction == "left":
            turned.add((int(cx) + dy, int(cy) + dx))
    return turned


def direction_button(direction, pressed):
    def icon(c, cx, cy, pr):
        ink_shape(c, arrow_shape(cx, cy + 1, 13, direction), pr)
    return round_button(60, pressed, icon)


def pause_icon(c, cx, cy, pressed):
    ink_shape(c, rect(int(cx) - 7, int(cy) - 8, 5, 16) | rect(int(cx) + 2, int(cy) - 8, 5, 16), pressed)


def eye_icon(c, cx, cy, pressed):
    """The map-view button: an open eye."""
    lid = ellipse(cx, cy, 12, 7.5)
    ink_shape(c, lid, pressed)
    iris = disc(cx, cy, 4.5)
    c.fill(iris, (STONE[1] if not pressed else WOOD[1]))
    for x, y in border(iris):
        c.set(x, y, OUTLINE)
    c.fill(disc(cx, cy, 2), OUTLINE)
    c.set(int(cx) - 2, int(cy) - 2, PARCHMENT[3])


# ----------------------------------------------------------------------------------------
# Wide button, panel, card and plate (9-slice friendly: the middle is flat)


def chamfer(pixels, x, y, w, h, n):
    out = set(pixels)
    for i in range(n):
        for j in range(n - i):
            out -= {(x + i, y + j), (x + w - 1 - i, y + j), (x + i, y + h - 1 - j),
                    (x + w - 1 - i, y + h - 1 - j)}
    return out


def wide_button(pressed):
    w, h = 120, 32
    c = Canvas(w, h)
    dy = 1 if pressed else 0
    body = chamfer(rect(1, 1 + dy, w - 2, h - 3), 1, 1 + dy, w - 2, h - 3, 3)
    if not pressed:
        for x, y in translate(body, 0, 2):
            c.set(x, y, SHADOW, 120)
    for x, y in body:
        c.set(x, y, BRASS[2])
    bevel(c, body, BRASS, 2, depth=1, hi=2, lo=1)
    inner = chamfer(rect(4, 4 + dy, w - 8, h - 9), 4, 4 + dy, w - 8, h - 9, 2)
    for x, y in grow(inner, 1) - inner:
        if (x, y) in body:
            c.set(x, y, OUTLINE)
    face = WOOD if not pressed else [WOOD[0], WOOD[0], WOOD[1], WOOD[2], WOOD[3]]
    for x, y in inner:
        c.set(x, y, face[2])
    top = min(y for _, y in inner)
    bottom = max(y for _, y in inner)
    for x, y in inner:
        if y == top or y == top + 1:
            c.set(x, y, face[3] if not pressed else face[1])
        elif y == bottom:
            c.set(x, y, face[1] if not pressed else face[3])
    # rivets at the four ends keep the edges interesting without breaking the stretch
    for rx in (6, w - 8):
        for ry in (top + 3, bottom - 3):
            c.set(rx, ry, BRASS[3])
            c.set(rx + 1, ry + 1, BRASS[0])
            c.set(rx + 1, ry, BRASS[2])
    c.outline(OUTLINE)
    return c


def panel():
    n = 64
    c = Canvas(n, n)
    outer = chamfer(rect(0, 0, n, n), 0, 0, n, n, 2)
    for x, y in outer:
        c.set(x, y, WOOD[1])
    frame = outer - rect(6, 6, n - 12, n - 12)
    bevel(c, frame, WOOD, 2, depth=1, hi=2, lo=2)
    # a grain line running along each side, so the sides can stretch in a 9-slice
    for x, y in frame:
        if (x == 3 or y == 3 or x == n - 4 or y == n - 4) and c.get(x, y)[:3] == WOOD[2]:
            c.set(x, y, WOOD[1])
    # brass trim inside the wood
    trim = rect(5, 5, n - 10, n - 10) - rect(7, 7, n - 14, n - 14)
    for x, y in trim:
        c.set(x, y, BRASS[2] if (x <= 5 or y <= 5) else BRASS[1])
    # the inner field, with a shade under its top edge
    for x, y in rect(7, 7, n - 14, n - 14):
        c.set(x, y, STONE[1])
    for x in range(7, n - 7):
        c.set(x, 7, STONE[0])
    for y in range(7, n - 7):
        c.set(7, y, STONE[0])
    # brass corner plates with rivets
    for ox, oy in ((0, 0), (n - 10, 0), (0, n - 10), (n - 10, n - 10)):
        plate = chamfer(rect(ox, oy, 10, 10), ox, oy, 10, 10, 2)
        bevel(c, plate, BRASS, 2, hi=2, lo=1)
        for x, y in border(plate):
            c.set(x, y, OUTLINE)
        c.fill(disc(ox + 5, oy + 5, 1.6), BRASS[4])
        c.set(ox + 5, oy + 5, BRASS[1])
    return c


def advert_card():
    w, h = 80, 60
    c = Canvas(w, h)
    body = chamfer(rect(0, 0, w, h), 0, 0, w, h, 2)
    bevel(c, body, WOOD, 2, hi=2, lo=1)
    inner = rect(4, 4, w - 8, h - 8)
    for x, y in inner:
        c.set(x, y, PARCHMENT[2])
    for x in range(4, w - 4):
        c.set(x, 4, PARCHMENT[1])
        c.set(x, h - 5, PARCHMENT[3])
    for y in range(4, h - 4):
        c.set(4, y, PARCHMENT[1])
        c.set(w - 5, y, PARCHMENT[3])
    for x, y in grow(inner, 1) - inner:
        c.set(x, y, OUTLINE)
    # a brass tack in each corner
    for ox, oy in ((1, 1), (w - 4, 1), (1, h - 4), (w - 4, h - 4)):
        c.fill(rect(ox, oy, 3, 3), BRASS[2])
        c.set(ox, oy, BRASS[4])
    c.outline(OUTLINE)
    return c


def label_plate():
    w, h = 40, 16
    c = Canvas(w, h)
    body = chamfer(rect(0, 0, w, h), 0, 0, w, h, 2)
    for x, y in body:
        c.set(x, y, STONE[0])
    for x, y in border(body):
        c.set(x, y, BRASS[1] if (x + y) > 6 else BRASS[2])
    for x in range(2, w - 2):
        c.set(x, 1, STONE[2])
    c.outline(OUTLINE)
    return c


# ----------------------------------------------------------------------------------------
# Icons (24x24 art pixels)

I = 24


def icon(draw):
    c = Canvas(I, I)
    draw(c)
    return c


def icon_play(c):
    ink_shape(c, polygon([(7, 4), (19.5, 12), (7, 20)]), False)


def icon_continue(c):
    ink_shape(c, polygon([(3, 5), (12, 12), (3, 19)]) | polygon([(11, 5), (20, 12), (11, 19)]), False)


def icon_next(c):
    ink_shape(c, polygon([(4, 4), (15.5, 12), (4, 20)]) | rect(16, 4, 4, 16), False)


def icon_restart(c):
    ink_shape(c, arc_arrow(12, 12.5, 8.5, 4.8, 320, 235, head=1.5), False)


def icon_home(c):
    roof = polygon([(1.5, 12), (12, 2.5), (22.5, 12)])
    house = rect(5, 11, 14, 10)
    door = rect(10, 14, 4, 7)
    ink_shape(c, (roof | house) - door, False)
    c.fill(door, WOOD[2])
    for x, y in border(door):
        if y == 14 or x in (10, 13):
            c.set(x, y, OUTLINE)


def speaker():
    return rect(2, 9, 5, 7) | polygon([(6, 9), (12, 3.5), (12, 21.5), (6, 16)])


def icon_sound_on(c):
    waves = ring(11, 12.5, 6.8, 5.0, -55, 55) | ring(11, 12.5, 10.8, 9.0, -55, 55)
    ink_shape(c, speaker() | waves, False)


def icon_sound_off(c):
    ink_shape(c, speaker(), False)
    cross = thick_line(15, 8, 21, 16, 1.0) | thick_line(21, 8, 15, 16, 1.0)
    ink_shape(c, cross, False, colour=[RED[0], RED[1], RED[2], RED[3]])


def icon_share(c):
    nodes = disc(17.5, 5.5, 3.3) | disc(6, 12, 3.3) | disc(17.5, 18.5, 3.3)
    links = thick_line(6, 12, 17, 5, 0.9) | thick_line(6, 12, 17, 18, 0.9)
    ink_shape(c, nodes | links, False)


def icon_exit(c):
    frame = rect(3, 3, 11, 18) - rect(6, 6, 5, 15)
    ink_shape(c, frame, False)
    c.fill(rect(6, 6, 5, 15), WOOD[1])
    arrow = rect(9, 10, 8, 4) | polygon([(16, 6), (22.5, 12), (16, 18)])
    ink_shape(c, arrow, False, colour=[BRASS[0], BRASS[1], BRASS[2], BRASS[4]])


def star_points(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def icon_star(c):
    ink_shape(c, polygon(star_points(12, 12.8, 11, 4.6)), False, colour=BRASS[1:])


def icon_back(c):
    # a hooked arrow: back the way you came
    hook = ring(13, 13, 8, 4.5, 270, 90)
    top = rect(6, 5, 8, 4)
    head = polygon([(1.5, 7), (8, 1.5), (8, 12.5)])
    bottom = rect(6, 17, 8, 4)
    ink_shape(c, hook | top | head | bottom, False)


def icon_settings(c):
    # a cog: eight teeth round a ring
    teeth = set()
    for k in range(8):
        a = math.radians(22.5 * 2 * k)
        cx, cy = 12 + math.cos(a) * 9, 12 + math.sin(a) * 9
        teeth |= disc(cx, cy, 2.4)
    ink_shape(c, (ring(12, 12, 8.6, 3.6) | teeth) - disc(12, 12, 3.6), False)


def icon_build(c):
    # a hammer, head up and to the left, the handle running down to the right
    handle = thick_line(9, 9, 20, 20, 1.5)
    head = polygon([(2.5, 8), (9, 1.5), (14.5, 7), (8, 13.5)])
    ink_shape(c, handle, False, colour=[WOOD[0], WOOD[1], WOOD[2], WOOD[3]])
    ink_shape(c, head, False)


def icon_page_prev(c):
    ink_shape(c, polygon([(15, 3), (19, 6.5), (12.5, 12), (19, 17.5), (15, 21), (5, 12)]), False)


def icon_page_next(c):
    ink_shape(c, polygon([(9, 3), (19, 12), (9, 21), (5, 17.5), (11.5, 12), (5, 6.5)]), False)


def dot(on):
    c = Canvas(12, 12)
    d = disc(6, 6, 4.6)
    if on:
        sphere(c, d, 5, 5, 5.5, BRASS[1:], bias=0.1, dither=False)
        c.set(4, 3, (255, 255, 255))
    else:
        c.fill(d, STONE[2])
        c.fill(disc(6.5, 6.5, 3), STONE[0])
    c.outline(OUTLINE)
    return c


def coin_icon():
    return coin_frame(0, size=I, r=10)


def ui_key(colour):
    src = key_picture(colour)
    c = Canvas(32, 24)
    for y in range(24):
        for x in range(32):
            p = src.get(x, y + 4)
            if p is not None:
                c.set(x, y, p)
    return c


# ----------------------------------------------------------------------------------------
# Level buttons


def level_button(locked):
    n = 40
    c = Canvas(n, n)
    body = chamfer(rect(1, 1, n - 2, n - 3), 1, 1, n - 2, n - 3, 3)
    for x, y in translate(body, 0, 2):
        c.set(x, y, SHADOW, 120)
    ramp = IRON if locked else BRASS
    bevel(c, body, ramp, 2, hi=2, lo=1)
    face = chamfer(rect(4, 4, n - 8, n - 9), 4, 4, n - 8, n - 9, 2)
    for x, y in grow(face, 1) - face:
        if (x, y) in body:
            c.set(x, y, OUTLINE)
    fr = STONE if locked else WOOD
    for x, y in face:
        c.set(x, y, fr[1] if locked else fr[2])
    for x, y in face:
        if (x, y - 1) not in face or (x - 1, y) not in face:
            c.set(x, y, fr[2] if locked else fr[3])
        elif (x, y + 1) not in face or (x + 1, y) not in face:
            c.set(x, y, fr[0] if locked else fr[1])
    if locked:
        # a padlock in the upper part of the face; the level's number is written under it
        shackle = ring(20, 11.5, 5, 3, 180, 360) | rect(15, 11, 3, 3) | rect(22, 11, 3, 3)
        ink_shape(c, shackle, False, colour=[IRON[1], IRON[2], IRON[3], IRON[4]])
        case = chamfer(rect(13, 14, 14, 10), 13, 14, 14, 10, 1)
        ink_shape(c, case, False, colour=[BRASS[0], BRASS[1], BRASS[2], BRASS[3]])
        c.fill(disc(20, 17.5, 1.4) | rect(19, 18, 2, 3), OUTLINE)
    c.outline(OUTLINE)
    return c


# ----------------------------------------------------------------------------------------
# Title and menu background

LOGO_GLYPHS = {
    # bold 6x8 letters for the title; strokes are two cells wide
    "T": ["######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.."],
    "A": [".####.", "##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##"],
    "R": ["#####.", "##..##", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##"],
    "N": ["##...##", "###..##", "####.##", "##.####", "##..###", "##...##", "##...##", "##...##"],
    "H": ["##..##", "##..##", "##..##", "######", "######", "##..##", "##..##", "##..##"],
    "O": [".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."],
    "L": ["##....", "##....", "##....", "##....", "##....", "##....", "######", "######"],
    "W": ["##...##", "##...##", "##...##", "##...##", "##.#.##", "#######", "###.###", "##...##"],
}
LOGO_CELL = 4


def logo():
    word = "TARNHOLLOW"
    cell = LOGO_CELL
    gh = 8 * cell
    gap = 3
    widths = [len(LOGO_GLYPHS[ch][0]) * cell for ch in word]
    w = sum(widths) + (len(word) - 1) * gap + 12
    h = gh + 14
    c = Canvas(w, h)
    letters = set()
    x0, y0 = 5, 6
    starts = [x0 + sum(widths[:i]) + i * gap for i in range(len(word))]
    for i, ch in enumerate(word):
        gx = starts[i]
        rows = LOGO_GLYPHS[ch]
        shape = set()
        for cy, row in enumerate(rows):
            for cx, v in enumerate(row):
                if v == "#":
                    shape |= rect(gx + cx * cell, y0 + cy * cell, cell, cell)
        # round off the outer corners of every stroke
        corners = set()
        for x, y in shape:
            n = sum((x + dx, y + dy) in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if n == 2 and not ((x + 1, y) in shape and (x - 1, y) in shape) and \
                    not ((x, y + 1) in shape and (x, y - 1) in shape):
                corners.add((x, y))
        shape -= corners
        letters |= shape
    # carved depth: a dark extrusion down and to the right
    for d in (3, 2, 1):
        for x, y in translate(letters, 1 if d > 1 else 0, d):
            if (x, y) not in letters:
                c.set(x, y, WOOD[0] if d < 3 else OUTLINE)
    # brass faces, lighter towards the top, with a bright band across the upper third
    top, bottom = y0, y0 + gh
    for x, y in letters:
        t = (y - top) / float(bottom - top)
        col = BRASS[3] if t < 0.35 else (BRASS[2] if t < 0.8 else BRASS[1])
        if 0.33 <= t < 0.4:
            col = BRASS[4] if (x % 2) else BRASS[3]
        c.set(x, y, col)
    for x, y in letters:
        if (x, y - 1) not in letters or (x - 1, y) not in letters:
            c.set(x, y, BRASS[4])
        elif (x + 1, y) not in letters or (x, y + 1) not in letters:
            c.set(x, y, BRASS[0])
    # moss hanging from a few letters: the ruin has grown over the name
    rng = Rng(77)
    for i in (0, 3, 5, 8):
        gx, gw = starts[i], widths[i]
        tops = sorted({(x, y) for x, y in letters if gx <= x < gx + gw and (x, y - 1) not in letters})
        for x, y in tops:
            if rng.chance(0.6):
                c.set(x, y, MOSS[3])
                c.set(x, y - 1, MOSS[2])
                if rng.chance(0.3):
                    for k in range(1, rng.randint(2, 6)):
                        if (x, y + k) in letters:
                            c.set(x, y + k, MOSS[2] if k < 3 else MOSS[1])
    c.outline(OUTLINE)
    return c


def menu_background():
    n = 64
    rng = Rng(55)
    c = Canvas(n, n, STONE[0])
    for row in range(8):
        y = row * 8
        off = 0 if row % 2 == 0 else 8
        for k in range(4):
            x = (off + k * 16) % n
            brick = {((x + i) % n, y + j) for i in range(1, 16) for j in range(1, 8)}
            tone = STONE[1] if (row * 3 + k) % 4 else FLOOR[1]
            for px, py in brick:
                c.set(px, py, tone)
            for px, py in brick:
                if (px, (py - 1) % n) not in brick:
                    c.set(px, py, STONE[2] if tone == STONE[1] else FLOOR[2])
            for px, py in brick:
                if rng.chance(0.05):
                    c.set(px, py, STONE[0])
    for _ in range(22):
        x, y = rng.randint(0, n - 1), rng.randint(0, n - 1)
        if c.get(x, y)[:3] == STONE[0]:
            c.set(x, y, MOSS[0])
            c.set((x + 1) % n, y, MOSS[1])
    return c


# ----------------------------------------------------------------------------------------


def build():
    pics = {}
    for colour in KEY_RAMPS:
        pics["UI/key_%s" % colour.lower()] = ui_key(colour)
    for d in ("up", "down", "left", "right"):
        pics["UI/button_%s" % d] = direction_button(d, False)
        pics["UI/button_%s_pressed" % d] = direction_button(d, True)
    pics["UI/button_round"] = round_button(48, False)
    pics["UI/button_round_pressed"] = round_button(48, True)
    pics["UI/button_pause"] = round_button(48, False, pause_icon)
    pics["UI/button_pause_pressed"] = round_button(48, True, pause_icon)
    pics["UI/button_map"] = round_button(48, False, eye_icon)
    pics["UI/button_map_pressed"] = round_button(48, True, eye_icon)
    pics["UI/button_wide"] = wide_button(False)
    pics["UI/button_wide_pressed"] = wide_button(True)
    pics["UI/panel"] = panel()
    pics["UI/advert_card"] = advert_card()
    pics["UI/label_plate"] = label_plate()
    for name, fn in (("play", icon_play), ("continue", icon_continue), ("next", icon_next),
                     ("restart", icon_restart), ("home", icon_home), ("sound_on", icon_sound_on),
                     ("sound_off", icon_sound_off), ("share", icon_share), ("exit", icon_exit),
                     ("star", icon_star), ("back", icon_back), ("page_prev", icon_page_prev),
                     ("page_next", icon_page_next), ("settings", icon_settings),
                     ("build", icon_build)):
        pics["UI/icon_%s" % name] = icon(fn)
    pics["UI/dot_on"] = dot(True)
    pics["UI/dot_off"] = dot(False)
    pics["UI/coin_icon"] = coin_icon()
    pics["UI/level_unlocked"] = level_button(False)
    pics["UI/level_locked"] = level_button(True)
    pics["UI/logo"] = logo()
    pics["UI/menu_background"] = menu_background()
    return {k: out(v) for k, v in pics.items()}
