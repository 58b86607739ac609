"""Pictures of the maze: floor, walls and every map object. One tile is 32x32 pixels."""

import math

from palette import (BRASS, FLOOR, IRON, KEY_RAMPS, MOSS, OUTLINE, PARCHMENT, RED, SHADOW, STONE,
                     VIOLET, WHITE, WOOD)
from pixelart import (Canvas, Rng, arc_arrow, bevel, border, disc, ellipse, grow, line, polygon, rect,
                      ring, shrink, sphere, thick_line, translate)

T = 32

# Key shapes: the bow of every key and the badge of every lock carry the colour's symbol,
# so that keys and locks can be told apart without seeing colour.
KEY_SHAPES = {"Blue": "circle", "Yellow": "diamond", "Black": "square", "Red": "triangle"}


def drop_shadow(c, pixels, dx=1, dy=2, alpha=110):
    for x, y in translate(pixels, dx, dy):
        if not c.opaque(x, y):
            c.set(x, y, SHADOW, alpha)


def finish(c, shadow=True, dx=1, dy=2):
    """Outlines an object picture and puts a soft shadow under it."""
    c.outline(OUTLINE)
    if shadow:
        drop_shadow(c, c.mask(), dx, dy)
    return c


# ----------------------------------------------------------------------------------------
# Floor and walls

FLOOR_LAYOUTS = [
    [(1, 1, 15, 15), (17, 1, 15, 15), (1, 17, 15, 15), (17, 17, 15, 15)],
    [(1, 1, 31, 14), (1, 16, 19, 16), (21, 16, 11, 16)],
    [(1, 1, 12, 31), (14, 1, 18, 18), (14, 20, 18, 12)],
    [(1, 1, 20, 10), (22, 1, 10, 10), (1, 12, 9, 20), (11, 12, 21, 20)],
]


def floor_tile(variant):
    rng = Rng(100 + variant)
    c = Canvas(T, T, FLOOR[0])
    for i, (x, y, w, h) in enumerate(FLOOR_LAYOUTS[variant]):
        stone = rect(x, y, w, h)
        # Soften the slab corners so the joints read as worn mortar.
        for cx, cy in ((x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)):
            stone.discard((cx, cy))
        base = 2 if (i + variant) % 3 else 3
        bevel(c, stone, FLOOR, base, depth=1, hi=1, lo=1)
        for px, py in stone:
            r = rng.random()
            if r < 0.05:
                c.set(px, py, FLOOR[base - 1])
            elif r < 0.08:
                c.set(px, py, FLOOR[min(4, base + 1)])
        # a hairline crack in some slabs
        if rng.chance(0.5) and w > 8 and h > 8:
            sx, sy = x + rng.randint(2, w - 5), y + rng.randint(2, h - 5)
            for _ in range(rng.randint(3, 6)):
                c.set(sx, sy, FLOOR[0])
                c.set(sx + 1, sy, FLOOR[base + 1] if base < 4 else FLOOR[4])
                sx += rng.choice([0, 1, 1])
                sy += 1
                if (sx, sy) not in stone:
                    break
    # moss in a few joints
    joints = [(x, y) for y in range(T) for x in range(T) if c.get(x, y)[:3] == FLOOR[0]]
    for _ in range(3 + variant):
        x, y = rng.choice(joints)
        for dx, dy in ((0, 0), (1, 0), (0, 1), (-1, 0)):
            if c.get(x + dx, y + dy) and c.get(x + dx, y + dy)[:3] == FLOOR[0] and rng.chance(0.8):
                c.set(x + dx, y + dy, MOSS[1] if rng.chance(0.6) else MOSS[2])
    return c


WALL_FACE = 26  # rows 0..25 are the top of the block, 26..31 its front face


def wall_tile(variant):
    rng = Rng(200 + variant)
    c = Canvas(T, T, OUTLINE)
    # front face: darker stone courses under the cap
    face = rect(0, WALL_FACE, T, T - WALL_FACE)
    for x, y in face:
        c.set(x, y, STONE[1])
    for x in range(T):
        c.set(x, WALL_FACE, STONE[0])
        c.set(x, T - 1, OUTLINE)
    joints = [(7, 21), (19, 27)][variant % 2]
    for jx in joints:
        for y in range(WALL_FACE + 1, T - 1):
            c.set(jx, y, STONE[0])
    for x in range(1, T - 1):
        c.set(x, WALL_FACE + 1, STONE[2])
    # the cap: a few big stones, lit from the top left
    layouts = [
        [(1, 1, 19, 12), (21, 1, 10, 12), (1, 14, 8, 11), (10, 14, 21, 11)],
        [(1, 1, 17, 12), (19, 1, 12, 12), (1, 14, 11, 11), (13, 14, 18, 11)],
        [(1, 1, 12, 24), (14, 1, 17, 13), (14, 15, 17, 10)],
        [(1, 1, 30, 11), (1, 13, 20, 12), (22, 13, 9, 12)],
    ]
    for i, (x, y, w, h) in enumerate(layouts[variant]):
        stone = rect(x, y, w, h) - {(x, y), (x + w - 1, y), (x, y + h - 1), (x + w - 1, y + h - 1)}
        base = 3 if (i + variant) % 2 == 0 else 2
        bevel(c, stone, STONE, base, depth=1, hi=2, lo=1)
        inner = shrink(stone, 1)
        for px, py in inner:
            r = rng.random()
            if r < 0.06:
                c.set(px, py, STONE[base - 1])
            elif r < 0.10:
                c.set(px, py, STONE[base + 1])
    if variant == 1:
        # moss growing over the top-left corner and down the face
        moss = (disc(4, 3, 6) | disc(10, 2, 3.5)) & rect(1, 1, 30, 24)
        for x, y in moss:
            c.set(x, y, MOSS[2] if (x + y) % 3 else MOSS[3])
        for x, y in border(moss):
            if c.get(x, y - 1) is None or y <= 1 or x <= 1:
                c.set(x, y, MOSS[3])
        for x in (4, 5, 9, 10, 23):
            depth = rng.randint(2, 5)
            for y in range(WALL_FACE, WALL_FACE + depth):
                c.set(x, y, MOSS[1] if y > WALL_FACE + 1 else MOSS[2])
        for x, y in ((22, 24), (23, 24), (24, 24), (23, 23)):
            c.set(x, y, MOSS[2])
    if variant == 2:
        # a crack across the big stone
        x, y = 6, 4
        for _ in range(16):
            c.set(x, y, STONE[0])
            c.set(x + 1, y, STONE[4])
            x += rng.choice([0, 1])
            y += 1
            if y > 23:
                break
    if variant == 3:
        # ivy leaves on the face
        for lx in (3, 14, 26):
            for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1), (2, 1), (1, 2)):
                c.set(lx + dx, WALL_FACE + 1 + dy, MOSS[2] if dy < 2 else MOSS[1])
            c.set(lx, WALL_FACE + 1, MOSS[3])
    return c


# ----------------------------------------------------------------------------------------
# Obstacles


def crate():
    c = Canvas(T, T)
    body = rect(3, 3, 26, 25)
    for x, y in body:
        c.set(x, y, WOOD[2])
    # planks running across, with dark gaps
    for y in (9, 15, 21):
        for x in range(3, 29):
            c.set(x, y, WOOD[0])
            c.set(x, y + 1, WOOD[3])
    for x, y in body:
        if (x * 7 + y * 3) % 11 == 0 and c.get(x, y)[:3] == WOOD[2]:
            c.set(x, y, WOOD[1])
    # frame
    frame = body - rect(6, 6, 20, 19)
    bevel(c, frame, WOOD, 3, hi=1, lo=2)
    # diagonal brace
    for x, y in thick_line(7, 23, 24, 6, 1.1):
        if (x, y) in rect(6, 6, 20, 19):
            c.set(x, y, WOOD[3])
    for x, y in line(7, 24, 25, 6):
        if (x, y) in rect(6, 6, 20, 19):
            c.set(x, y, WOOD[1])
    # brass corner brackets with rivets
    for cx, cy in ((3, 3), (25, 3), (3, 24), (25, 24)):
        bevel(c, rect(cx, cy, 4, 4), BRASS, 2)
        c.set(cx + 1, cy + 1, BRASS[4])
    # front face (the crate stands up from the floor)
    for x in range(3, 29):
        c.set(x, 28, WOOD[1])
        c.set(x, 29, WOOD[0])
    return finish(c)


def boulder():
    c = Canvas(T, T)
    shape = ellipse(16, 17, 13, 11.5) | ellipse(11, 13, 8, 7) | ellipse(21, 19.5, 9, 8)
    shape &= rect(1, 1, 30, 29)
    sphere(c, shape, 12.5, 12.5, 15, STONE[1:6], bias=0.12)
    # flat facets and chips
    for x, y in line(8, 20, 14, 25):
        c.set(x, y, STONE[1])
    for x, y in line(20, 8, 25, 13):
        c.set(x, y, STONE[1])
    for x, y in line(19, 9, 24, 14):
        if (x, y) in shape:
            c.set(x, y, STONE[4])
    # a moss cap on the lit top
    moss = (ellipse(12, 8, 7, 3.5) | ellipse(17, 7, 4, 2.5)) & shape
    for x, y in moss:
        c.set(x, y, MOSS[3] if (x + 2 * y) % 5 == 0 else MOSS[2])
    for x, y in border(moss):
        if (x, y + 1) in shape and (x, y + 1) not in moss:
            c.set(x, y + 1, MOSS[1])
    return finish(c)


# ----------------------------------------------------------------------------------------
# Coin


def coin_frame(i, frames=6, size=T, r=7.5):
    """A gold coin turning about its upright axis; half a turn covers the loop."""
    c = Canvas(size, size)
    k = r / 7.5
    ang = math.pi * i / frames
    half_w = r * abs(math.cos(ang))
    cx, cy, ry = size / 2.0, size / 2.0 - 0.5, r
    if half_w < 1.6:
        # seen edge-on: a thin milled rim
        edge = rect(int(cx) - 1, int(cy - r + 0.5), 2, int(2 * r))
        for x, y in edge:
            c.set(x, y, BRASS[3] if x == int(cx) - 1 else BRASS[1])
        c.set(int(cx) - 1, int(cy - r + 0.5), BRASS[4])
    else:
        face = ellipse(cx, cy, half_w, ry)
        for x, y in face:
            c.set(x, y, BRASS[2])
        rim = face - ellipse(cx, cy, half_w - 1.2, ry - 1.2)
        for x, y in rim:
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            c.set(x, y, BRASS[3] if dx + dy < 0 else BRASS[1])
        # the thickness of the coin shows on the side that turns away
        side = 1 if math.cos(ang) >= 0 else -1
        if half_w < r - 0.5:
            for x, y in face:
                if (x - side, y) not in face:
                    c.set(x - side if side > 0 else x + 1, y, BRASS[1])
        # an embossed tree: the hollow's sign
        sx = max(0.2, half_w / r) * k
        mark = set()
        for dx, dy in ((0, -4), (0, -3), (-1, -2), (0, -2), (1, -2), (-2, -1), (-1, -1), (0, -1),
                       (1, -1), (2, -1), (0, 0), (0, 1), (0, 2), (-1, 2), (1, 2)):
            for ex in range(int(round(k))):
                for ey in range(int(round(k))):
                    mark.add((int(round(cx - 0.5 + dx * sx)) + ex, int(round(cy + dy * k)) + ey))
        for x, y in mark:
            c.set(x, y, BRASS[1])
            if (x - 1, y - 1) not in mark and (x - 1, y - 1) in face:
                c.set(x - 1, y - 1, BRASS[3])
        # a glint on the lit rim
        if i in (0, 1, 5):
            gx = int(cx - half_w * 0.55)
            gy = int(cy - r * 0.7)
            c.set(gx, gy, BRASS[4])
            c.set(gx + 1, gy - 1, BRASS[4])
    return finish(c, dx=0, dy=2)


# ----------------------------------------------------------------------------------------
# Keys and locks


def symbol(shape, cx, cy, r):
    """The colour symbol as a pixel set: circle, square, triangle or diamond of radius r."""
    if shape == "circle":
        return disc(cx, cy, r)
    if shape == "square":
        s = r * 0.86
        return polygon([(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)])
    if shape == "triangle":
        return polygon([(cx, cy - r * 1.05), (cx + r * 1.1, cy + r * 0.85), (cx - r * 1.1, cy + r * 0.85)])
    if shape == "diamond":
        return polygon([(cx, cy - r * 1.15), (cx + r * 1.15, cy), (cx, cy + r * 1.15), (cx - r * 1.15, cy)])
    raise ValueError(shape)


def key_picture(colour, size=T):
    """A key lying flat, bow to the left; the bow has the colour's symbol shape."""
    ramp = KEY_RAMPS[colour]
    shape = KEY_SHAPES[colour]
    k = size / 32.0
    c = Canvas(size, size)
    bcx, bcy = 9.5 * k, 15.5 * k
    bow = symbol(shape, bcx, bcy, 6.6 * k)
    hole = symbol(shape, bcx + 0.5 * k, bcy + 0.3 * k, 2.6 * k)
    if shape == "triangle":
        hole = symbol(shape, bcx, bcy + 1.2 * k, 2.4 * k)
    shaft = rect(int(14 * k), int(14 * k), int(15 * k), max(2, int(round(3 * k))))
    teeth = rect(int(21 * k), int(17 * k), max(2, int(2 * k)), int(4 * k)) | \
        rect(int(25 * k), int(17 * k), max(2, int(3 * k)), int(3 * k))
    metal = (bow | shaft | teeth) - hole
    bevel(c, metal, ramp, 2, hi=2, lo=1)
    # a collar where the bow meets the shaft
    collar = rect(int(15 * k), int(13 * k), max(2, int(2 * k)), int(5 * k))
    bevel(c, collar, ramp, 3, hi=1, lo=2)
    c.set(int(bcx - 3 * k), int(bcy - 3 * k), ramp[4])
    c.set(int(bcx - 2 * k), int(bcy - 4 * k), ramp[4])
    if colour == "Black":
        # dark iron would vanish against the outline: give it a pale rim
        for x, y in border(metal):
            if (x, y - 1) not in metal or (x - 1, y) not in metal:
                c.set(x, y, ramp[4])
    return finish(c, dx=1, dy=2 if size == T else 1)


def lock_tile(colour):
    """A locked gate block: a raised block like a wall, with a banded iron door plate."""
    ramp = KEY_RAMPS[colour]
    c = wall_tile(0)
    plate = rect(3, 3, 26, 21)
    bevel(c, plate, ramp, 1, hi=1, lo=1)
    for x, y in rect(4, 4, 24, 19):
        c.set(x, y, ramp[2])
    # iron bands top and bottom with rivets
    for x, y in rect(4, 4, 24, 3) | rect(4, 20, 24, 3):
        c.set(x, y, ramp[1])
    for x in (5, 10, 16, 21, 26):
        for y in (5, 21):
            c.set(x, y, ramp[4])
            c.set(x + 1, y + 1, ramp[0])
    # a badge with the colour's symbol, keyhole cut into it
    badge = symbol(KEY_SHAPES[colour], 16, 13.5, 6.2)
    for x, y in grow(badge, 1):
        if (x, y) in plate:
            c.set(x, y, OUTLINE)
    bevel(c, badge, BRASS if colour != "Yellow" else PARCHMENT, 2, hi=1, lo=1)
    hole = disc(16, 12.5, 1.6) | rect(15, 13, 2, 4)
    c.fill(hole, OUTLINE)
    # front face in the lock's colour so a row of locks reads as a gate
    for x in range(1, T - 1):
        c.set(x, WALL_FACE + 1, ramp[2])
        for y in range(WALL_FACE + 2, T - 1):
            c.set(x, y, ramp[1])
    for x in range(2, T - 2, 4):
        for y in range(WALL_FACE + 2, T - 1):
            c.set(x, y, ramp[0])
    return c


# ----------------------------------------------------------------------------------------
# Exit door


def door_frame(c):
    """The stone arch around the exit, drawn onto c; returns the opening's pixel set."""
    outer = rect(1, 4, 30, 28) | disc(16, 14, 15)
    outer &= rect(1, 0, 30, 32)
    opening = (rect(7, 14, 18, 18) | disc(16, 14.5, 9)) & rect(7, 0, 18, 32)
    stones = outer - opening
    bevel(c, stones, STONE, 3, hi=2, lo=1)
    # voussoir joints radiating from the arch
    for a in range(-180, 1, 30):
        r = math.radians(a)
        for t in range(10, 16):
            x, y = int(16 + math.cos(r) * t), int(14.5 + math.sin(r) * t)
            if (x, y) in stones and 0 < a + 180 < 180:
                c.set(x, y, STONE[1])
    for y in (20, 26):
        for x in range(1, 7):
            c.set(x, y, STONE[1])
        for x in range(25, 31):
            c.set(x, y, STONE[1])
    # a keystone in brass
    bevel(c, rect(14, 1, 4, 5), BRASS, 2)
    c.outline(OUTLINE)
    return opening


def door_closed():
    c = Canvas(T, T)
    opening = door_frame(c)
    for x, y in opening:
        c.set(x, y, WOOD[2])
    for x in range(7, 25, 4):
        for y in range(0, 32):
            if (x, y) in opening:
                c.set(x, y, WOOD[0])
            if (x + 1, y) in opening:
                c.set(x + 1, y, WOOD[3])
    for x, y in border(opening):
        c.set(x, y, OUTLINE)
    # iron bands and a ring handle
    for y in (11, 24):
        for x in range(7, 25):
            if (x, y) in opening:
                c.set(x, y, IRON[2])
                c.set(x, y + 1, IRON[1])
    for x, y in ring(20.5, 18.5, 2.6, 1.2):
        c.set(x, y, BRASS[3] if y < 18 else BRASS[1])
    c.set(19, 16, BRASS[4])
    return c


def door_open(frame):
    """The open exit: warm light pours out of the passage; frames flicker gently."""
    rng = Rng(300 + frame)
    c = Canvas(T, T)
    opening = door_frame(c)
    glow = [BRASS[4], BRASS[3], BRASS[2], WOOD[3], WOOD[2]]
    cx, cy = 16, 19 + (frame % 2) * 0.5
    for x, y in opening:
        d = math.hypot((x + 0.5 - cx) / 9.0, (y + 0.5 - cy) / 13.0)
        v = d * 4.2 + ((x * 3 + y * 5 + frame * 2) % 4) * 0.12
        c.set(x, y, glow[min(len(glow) - 1, int(v))])
    # steps leading out, bright at the bottom
    for i, y in enumerate((22, 26, 30)):
        for x in range(8 + i, 24 - i):
            if (x, y) in opening:
                c.set(x, y, PARCHMENT[3] if i == 2 else BRASS[3])
                c.set(x, y + 1, BRASS[2] if i == 2 else BRASS[1])
    # motes of light
    for _ in range(3):
        x, y = rng.randint(10, 21), rng.randint(8, 20)
        c.set(x, y, PARCHMENT[3])
    for x, y in border(opening):
        c.set(x, y, WOOD[1] if y > 14 else OUTLINE)
    return c


# ----------------------------------------------------------------------------------------
# Stakes (spike trap)

SPIKE_SPOTS = [(9, 7), (16, 7), (23, 7), (9, 15), (16, 15), (23, 15), (9, 23), (16, 23), (23, 23)]


def stakes_plate(warn):
    c = Canvas(T, T)
    plate = rect(1, 1, 30, 30) - {(1, 1), (30, 1), (1, 30), (30, 30)}
    bevel(c, plate, IRON, 2, hi=1, lo=1)
    inner = rect(3, 3, 26, 26)
    for x, y in inner:
        c.set(x, y, IRON[1])
    for x, y in border(inner):
        if x == 3 or y == 3:
            c.set(x, y, IRON[0])
        else:
            c.set(x, y, IRON[2])
    if warn:
        # hazard stripes round the rim
        for x, y in plate - inner:
            if not (x in (1, 30) or y in (1, 30)):
                stripe = (x + y) % 6 < 3
                if warn == 1:
                    c.set(x, y, BRASS[3] if stripe else RED[2])
                elif stripe:
                    c.set(x, y, RED[2])
    c.outline(OUTLINE)
    return c


def spike(c, cx, cy, height):
    """One spike; height 0 shows only its hole in the plate, 1 the spike fully up."""
    hole = ellipse(cx, cy + 2, 3, 1.8)
    c.fill(hole, OUTLINE)
    if height <= 0:
        return
    top = cy + 2 - (2 + 6 * height)
    body = polygon([(cx - 3, cy + 2.5), (cx, top), (cx + 3, cy + 2.5)])
    for x, y in body:
        if x < cx - 1:
            col = STONE[4]
        elif x < cx:
            col = STONE[5]
        elif x == cx:
            col = STONE[3]
        else:
            col = STONE[2]
        c.set(x, y, col)
    for x, y in grow(body, 1) - body:
        if y <= cy + 2:
            c.set(x, y, OUTLINE)
    tip = min(y for _, y in body)
    c.set(cx - 1, tip, (255, 255, 255) if height >= 0.8 else STONE[5])


def stakes(height, warn):
    c = stakes_plate(warn)
    for cx, cy in SPIKE_SPOTS:
        spike(c, cx, cy, height)
    return c


def stakes_armed():
    c = stakes_plate(1)
    for cx, cy in SPIKE_SPOTS:
        spike(c, cx, cy, 0)
        # the tips glint red in their holes
        c.set(cx - 1, cy + 2, RED[3])
        c.set(cx, cy + 2, RED[2])
    return c


# ----------------------------------------------------------------------------------------
# Moving platform (conveyor), pointing right


def platform_frame(frame):
    c = Canvas(T, T)
    shift = frame * 4
    for x in range(T):
        for y in range(T):
            c.set(x, y, IRON[1])
    # rails along both long edges (the picture is turned for other directions)
    for y0, lit in ((0, True), (27, False)):
        for x in range(T):
            c.set(x, y0, OUTLINE)
            c.set(x, y0 + 1, IRON[3] if lit else IRON[2])
            c.set(x, y0 + 2, IRON[2])
            c.set(x, y0 + 3, IRON[1] if lit else IRON[0])
            c.set(x, y0 + 4, OUTLINE)
        for x in range((2 + shift) % 8, T, 8):
            c.set(x, y0 + 2, BRASS[2])
    # belt slats moving with the chevrons
    for x in range(T):
        if (x - shift) % 4 == 0:
            for y in range(5, 27):
                c.set(x, y, IRON[0])
    # chevrons every 16 pixels
    for base in (-16, 0, 16, 32):
        ox = base + shift
        chev = polygon([(ox + 2, 8), (ox + 7, 8), (ox + 13, 16), (ox + 7, 24), (ox + 2, 24),
                        (ox + 8, 16)])
        for x, y in chev:
            if 0 <= x < T and 5 <= y <= 26:
                top = (x, y - 1) not in chev or (x - 1, y) not in chev
                c.set(x, y, BRASS[3] if top else BRASS[2])
        for x, y in grow(chev, 1) - chev:
            if 0 <= x < T and 5 <= y <= 26 and (x + 1, y) in chev:
                c.set(x, y, OUTLINE)
        for x, y in chev:
            if (x, y + 1) not in chev and 0 <= x < T and y <= 25:
                c.set(x, y + 1, BRASS[0])
    return c


def platform_button(on):
    """Floor button that reverses every conveyor: a square plate with opposed arrows."""
    c = Canvas(T, T)
    base = rect(3, 3, 26, 26) - {(3, 3), (28, 3), (3, 28), (28, 28)}
    bevel(c, base, IRON, 2, hi=1, lo=1)
    cap = rect(7, 7 if on else 8, 18, 18) - {(7, 7), (24, 7), (7, 24), (24, 24)}
    ramp = BRASS if on else [IRON[0], IRON[1], IRON[2], IRON[3], IRON[3]]
    bevel(c, cap, ramp, 2 if on else 1, hi=2 if on else 1, lo=1)
    if on:
        for x in range(7, 25):
            c.set(x, 25, BRASS[0])
    # arrows: one right on top, one left below
    dy = 0 if on else 1
    ink = OUTLINE if on else IRON[0]
    arrow_r = rect(10, 12 + dy, 8, 2) | polygon([(17, 9.5 + dy), (22, 13 + dy), (17, 16.5 + dy)])
    arrow_l = rect(14, 18 + dy, 8, 2) | polygon([(15, 15.5 + dy), (10, 19 + dy), (15, 22.5 + dy)])
    c.fill(arrow_r | arrow_l, ink)
    return finish(c, dx=1, dy=1)


def rotate_button(on):
    """Floor button that turns every rotating block: a round plate with a turning arrow."""
    c = Canvas(T, T)
    base = disc(16, 16, 13)
    bevel(c, base, IRON, 2, hi=1, lo=1)
    cy = 15 if on else 16
    cap = disc(16, cy, 10)
    if on:
        bevel(c, cap, VIOLET, 2, hi=1, lo=1)
        for x, y in border(cap):
            if y > cy + 2:
                c.set(x, y, VIOLET[0])
    else:
        bevel(c, cap, IRON, 1, hi=1, lo=1)
    ink = VIOLET[4] if on else IRON[2]
    arrow = arc_arrow(16, cy, 7.4, 5.0, 330, 230, head=1.6)
    c.fill(grow(arrow, 1) & cap, OUTLINE if on else IRON[0])
    c.fill(arrow, ink)
    return finish(c, dx=1, dy=1)


# ----------------------------------------------------------------------------------------
# Rotating block

ROTATE_TYPES = {
    "LeftTop": ("left", "top"),
    "LeftRight": ("left", "right"),
    "TopRight": ("top", "right"),
    "LeftBottom": ("left", "bottom"),
    "TopBottom": ("top", "bottom"),
    "RightBottom": ("right", "bottom"),
}
ROTATE_WALL = 7  # thickness in pixels of a closed side


def rotate_block(kind):
    closed = ROTATE_TYPES[kind]
    c = Canvas(T, T)
    # a sunken square base with a stone turntable set in a brass rim
    for x, y in rect(0, 0, T, T):
        c.set(x, y, FLOOR[1])
    for i in range(T):
        for x, y in ((i, 0), (0, i)):
            c.set(x, y, FLOOR[0])
        for x, y in ((i, T - 1), (T - 1, i)):
            c.set(x, y, FLOOR[2])
    table = disc(16, 16, 12.5)
    sphere(c, table, 13, 13, 15, STONE[1:5], bias=0.1, dither=False)
    # a violet arrow inlaid in the table, the colour of the rotate buttons: it turns clockwise
    arrow = arc_arrow(16, 16, 9.6, 7.4, 330, 230, head=1.5)
    c.fill(grow(arrow, 1) & table, STONE[0])
    c.fill(arrow, VIOLET[3])
    c.fill({(x, y) for x, y in arrow if (x + 1, y + 1) not in arrow}, VIOLET[2])
    rim = ring(16, 16, 14, 12.5)
    for x, y in rim:
        c.set(x, y, BRASS[3] if (x + 0.5 - 16) + (y + 0.5 - 16) < -4 else
              (BRASS[2] if (x + 0.5 - 16) + (y + 0.5 - 16) < 4 else BRASS[1]))
    for x, y in ring(16, 16, 15, 14):
        c.set(x, y, OUTLINE)
    # marks on the rim show that it turns clockwise
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        x, y = int(16 + math.cos(r) * 13.2), int(16 + math.sin(r) * 13.2)
        c.set(x, y, BRASS[4])
    for x, y in grow(disc(16, 16, 2.5), 1):
        c.set(x, y, OUTLINE)
    bevel(c, disc(16, 16, 2.5), BRASS, 2, hi=2, lo=1)
    # closed sides: raised stone walls
    sides = {
        "left": rect(0, 0, ROTATE_WALL, T),
        "right": rect(T - ROTATE_WALL, 0, ROTATE_WALL, T),
        "top": rect(0, 0, T, ROTATE_WALL),
        "bottom": rect(0, T - ROTATE_WALL, T, ROTATE_WALL),
    }
    walls = set()
    for s in closed:
        walls |= sides[s]
    for x, y in grow(walls, 1) - walls:
        if c.inside(x, y):
            c.set(x, y, OUTLINE)
    for x, y in walls:
        c.set(x, y, STONE[3])
    for x, y in walls:
        up = (x, y - 1) not in walls
        left = (x - 1, y) not in walls
        down = (x, y + 1) not in walls
        right = (x + 1, y) not in walls
        if down or right:
            c.set(x, y, STONE[1])
        elif up or left:
            c.set(x, y, STONE[5])
    for x, y in walls:
        if (x * 5 + y * 3) % 13 == 0 and c.get(x, y)[:3] == STONE[3]:
            c.set(x, y, STONE[2])
    for s in closed:
        if s in ("left", "right"):
            x0 = 0 if s == "left" else T - ROTATE_WALL
            for y in (10, 21):
                for x in range(x0 + 1, x0 + ROTATE_WALL - 1):
                    c.set(x, y, STONE[1])
                    c.set(x, y + 1, STONE[4])
        else:
            y0 = 0 if s == "top" else T - ROTATE_WALL
            for x in (10, 21):
                for y in range(y0 + 1, y0 + ROTATE_WALL - 1):
                    c.set(x, y, STONE[1])
                    c.set(x + 1, y, STONE[4])
    return c


# ----------------------------------------------------------------------------------------
# Exit pointer and editor markers


def exit_pointer():
    c = Canvas(T, T)
    arrow = rect(4, 12, 13, 8) | polygon([(15, 4), (29, 16), (15, 28)])
    bevel(c, arrow, BRASS, 2, hi=2, lo=1)
    inner = polygon([(17, 10), (25, 16), (17, 22)]) | rect(6, 14, 11, 4)
    for x, y in inner:
        c.set(x, y, BRASS[3])
    c.fill({(x, y) for x, y in inner if y == 14 or (x, y - 1) not in inner}, BRASS[4])
    c.outline(OUTLINE)
    c.outline(PARCHMENT[3])
    return c


def player_start_marker():
    c = Canvas(T, T)
    for x, y in ring(16, 16, 14, 11):
        c.set(x, y, MOSS[3] if (x + y) % 4 else MOSS[4])
    # two footprints
    for fx, fy in ((11, 11), (18, 17)):
        c.fill(ellipse(fx + 1.5, fy + 2.5, 2.2, 3.2), PARCHMENT[3])
        c.fill(disc(fx + 1.5, fy + 7, 1.5), PARCHMENT[3])
    c.outline(OUTLINE)
    return c


def map_size_marker():
    c = Canvas(T, T)
    hatch = {(x, y) for x in range(T) for y in range(T) if (x + y) % 8 == 0}
    c.fill(hatch, VIOLET[2], 160)
    for x, y in rect(0, 0, 10, 3) | rect(0, 0, 3, 10) | rect(22, 29, 10, 3) | rect(29, 22, 3, 10) \
            | rect(22, 0, 10, 3) | rect(29, 0, 3, 10) | rect(0, 29, 10, 3) | rect(0, 22, 3, 10):
        c.set(x, y, VIOLET[4])
    c.fill(line(3, 3, 28, 28) | line(28, 3, 3, 28), VIOLET[3])
    return c


def editor_frame():
    """The level editor's cursor and selection: a tile-sized frame, tinted in the game."""
    c = Canvas(T, T)
    edge = rect(1, 1, T - 2, 2) | rect(1, T - 3, T - 2, 2) | rect(1, 1, 2, T - 2) | rect(T - 3, 1, 2, T - 2)
    c.fill(edge, WHITE)
    c.outline(OUTLINE)
    return c


def build():
    """All map pictures: resource path under Sprites/ -> Canvas."""
    out = {}
    for v in range(4):
        out["Map/floor_%d" % v] = floor_tile(v)
        out["Map/wall_%d" % v] = wall_tile(v)
    out["Map/obstacle_0"] = crate()
    out["Map/obstacle_1"] = boulder()
    for i in range(6):
        out["Map/coin_%d" % i] = coin_frame(i)
    for colour in KEY_RAMPS:
        out["Map/key_%s" % colour.lower()] = key_picture(colour)
        out["Map/lock_%s" % colour.lower()] = lock_tile(colour)
    out["Map/door_closed"] = door_closed()
    for f in range(3):
        out["Map/door_open_%d" % f] = door_open(f)
    out["Map/stakes_off"] = stakes(0, 0)
    out["Map/stakes_armed"] = stakes_armed()
    out["Map/stakes_on"] = stakes(1, 2)
    for i, h in enumerate((0.2, 0.5, 0.8, 1.0)):
        out["Map/stakes_rise_%d" % i] = stakes(h, 2)
    for f in range(4):
        out["Map/platform_%d" % f] = platform_frame(f)
    out["Map/platform_button_on"] = platform_button(True)
    out["Map/platform_button_off"] = platform_button(False)
    out["Map/rotate_button_on"] = rotate_button(True)
    out["Map/rotate_button_off"] = rotate_button(False)
    for kind in ROTATE_TYPES:
        out["Map/rotate_block_%s" % kind] = rotate_block(kind)
    out["Map/exit_pointer"] = exit_pointer()
    out["Map/player_start"] = player_start_marker()
    out["Map/map_size"] = map_size_marker()
    out["Map/editor_frame"] = editor_frame()
    return out
