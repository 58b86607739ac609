"""The hero of Tarnhollow: a small hooded lantern-bearer, facing right, in 32x32 frames.

Every frame is drawn from one pose description, so all animations share the same build.
"""

import math

from palette import BRASS, OUTLINE, PARCHMENT, RED, SHADOW, SKIN, TEAL, WOOD
from pixelart import Canvas, disc, ellipse, grow, polygon, rect

T = 32
GROUND = 30  # the row under the boots


def pose(**kw):
    p = dict(bob=0, legs=((2, 0), (-2, 0)), tuck=0, arm="low", swing=0, eyes="open",
             mouth=False, tail=0, glow=0, lantern=True)
    p.update(kw)
    return p


def draw(p):
    c = Canvas(T, T)
    b = p["bob"]
    hip_y = 25 + b
    # -- back leg and boot
    legs = p["legs"]
    for i, (dx, lift) in enumerate(legs):
        if i == 0:
            continue
        boot(c, 14 + dx, GROUND - 1 - lift - p["tuck"], WOOD[0], WOOD[1], hip_y)
    # -- cloak tail streaming behind
    tail = polygon([(11, 17 + b), (11, 24 + b), (7 - p["tail"], 25 + b - p["tail"] // 2),
                    (8 - p["tail"], 21 + b)])
    c.fill(tail, TEAL[1])
    # -- body: a bell-shaped cloak
    body = polygon([(11, 16 + b), (19, 16 + b), (21.5, 25 + b), (9, 25 + b)])
    for x, y in body:
        c.set(x, y, TEAL[2])
    for x, y in body:
        if (x - 1, y) not in body or (x, y - 1) not in body:
            c.set(x, y, TEAL[3])
        if (x + 1, y) not in body or (x, y + 1) not in body:
            c.set(x, y, TEAL[1])
    for x in range(11, 20):
        c.set(x, 25 + b, TEAL[0])
    # a fold down the cloak
    for y in range(19 + b, 25 + b):
        c.set(13, y, TEAL[1])
    # belt with a brass buckle
    for x in range(10, 21):
        if (x, 21 + b) in body:
            c.set(x, 21 + b, WOOD[1])
    c.set(18, 21 + b, BRASS[3])
    c.set(19, 21 + b, BRASS[2])
    # -- front leg
    dx, lift = legs[0]
    boot(c, 15 + dx, GROUND - 1 - lift - p["tuck"], WOOD[1], WOOD[2], hip_y)
    # -- head in a pointed hood
    hx, hy = 15, 10 + b
    hood = ellipse(hx, hy, 7.5, 7) | polygon([(9, 6 + b), (4, 2 + b), (5, 5 + b), (9.5, 12 + b)])
    for x, y in hood:
        c.set(x, y, TEAL[2])
    for x, y in hood:
        nx, ny = x + 0.5 - hx, y + 0.5 - hy
        if nx + ny < -7.5:
            c.set(x, y, TEAL[3])
        elif nx + ny > 5.5:
            c.set(x, y, TEAL[1])
    c.set(6, 3 + b, TEAL[4])
    c.set(9, 5 + b, TEAL[4])
    c.set(10, 4 + b, TEAL[4])
    face = ellipse(18.5, 11 + b, 4.2, 4.3)
    for x, y in face:
        c.set(x, y, SKIN[2])
    for x, y in face:
        if (x, y + 1) not in face:
            c.set(x, y, SKIN[1])
    # hood rim over the face
    for x, y in grow(face, 1) - face:
        if (x, y) in hood and x <= 18 and y <= 12 + b:
            c.set(x, y, TEAL[1])
    eyes(c, 20, 10 + b, p["eyes"])
    c.set(22, 13 + b, SKIN[1])
    if p["mouth"]:
        c.set(20, 13 + b, OUTLINE)
        c.set(21, 13 + b, OUTLINE)
        c.set(20, 14 + b, RED[1])
    # -- arms and lantern
    arm(c, p, b)
    c.outline(OUTLINE)
    # a soft shadow on the ground, under the boots
    for x, y in ellipse(15.5, GROUND + 0.5, 7.5, 1.6):
        if not c.opaque(x, y):
            c.set(x, y, SHADOW, 110)
    return c


def boot(c, x, y, dark, light, hip_y):
    # a short leg from the cloak down to the boot
    for yy in range(hip_y, y):
        c.set(x, yy, dark)
        c.set(x + 1, yy, dark)
    shape = rect(x - 1, y - 1, 4, 2) | rect(x, y - 2, 2, 1)
    for px, py in shape:
        c.set(px, py, light if py < y - 1 or px < x + 2 else dark)
    c.set(x + 2, y - 1, dark)


def eyes(c, x, y, kind):
    if kind == "open":
        c.set(x, y, OUTLINE)
        c.set(x, y + 1, OUTLINE)
        c.set(x - 2, y + 1, OUTLINE)
    elif kind == "closed":
        c.set(x, y + 1, OUTLINE)
        c.set(x - 1, y + 1, OUTLINE)
    elif kind == "happy":
        c.set(x - 1, y + 1, OUTLINE)
        c.set(x, y, OUTLINE)
        c.set(x + 1, y + 1, OUTLINE)
    elif kind == "x":
        for dx, dy in ((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)):
            c.set(x + dx, y + dy + 1, OUTLINE)


def lantern(c, x, y, glow):
    """A brass lantern hanging from (x, y)."""
    c.set(x, y, BRASS[1])
    body = rect(x - 1, y + 1, 4, 5)
    for px, py in body:
        c.set(px, py, BRASS[1])
    for px, py in rect(x, y + 2, 2, 3):
        c.set(px, py, BRASS[4] if glow == 0 else PARCHMENT[3])
    c.set(x, y + 2, (255, 255, 255))
    for px in range(x - 1, x + 3):
        c.set(px, y + 1, BRASS[2])
        c.set(px, y + 6, BRASS[0])


def arm(c, p, b):
    kind = p["arm"]
    s = p["swing"]
    if kind == "low":
        # front hand holds the lantern ahead, a little swing with the stride
        hx, hy = 21 + s, 19 + b
        for x, y in ((19, 18 + b), (20, 18 + b), (20 + s, 19 + b)):
            c.set(x, y, TEAL[1])
        c.set(hx, hy, SKIN[2])
        c.set(hx, hy + 1, SKIN[1])
        if p["lantern"]:
            lantern(c, hx + 1, hy + 1, p["glow"])
    elif kind == "up":
        # both arms raised in a cheer, lantern held high
        for x, y in ((11, 15 + b), (10, 14 + b), (9, 13 + b), (19, 15 + b), (21, 13 + b),
                     (22, 12 + b), (20, 14 + b)):
            c.set(x, y, TEAL[2])
        c.set(8, 12 + b, SKIN[2])
        c.set(23, 11 + b, SKIN[2])
        c.set(23, 10 + b, SKIN[1])
        if p["lantern"]:
            lantern(c, 24, 3 + b, p["glow"])
    elif kind == "out":
        # flung out in alarm
        for x, y in ((19, 17 + b), (20, 16 + b), (21, 15 + b), (10, 17 + b), (9, 16 + b)):
            c.set(x, y, TEAL[2])
        c.set(22, 14 + b, SKIN[2])
        c.set(8, 15 + b, SKIN[2])


def run_frame(i, n=6):
    ph = 2 * math.pi * i / n
    front = (int(round(3 * math.cos(ph))), 1 if math.sin(ph) > 0.3 else 0)
    back = (int(round(-3 * math.cos(ph))), 1 if math.sin(ph) < -0.3 else 0)
    bob = -1 if i % 3 else 0
    return draw(pose(bob=bob, legs=(front, back), swing=-1 if math.cos(ph) > 0 else 0,
                     tail=2 + (i % 2), glow=i % 2))


def idle_frame(i):
    bob = (0, 0, 1, 1)[i]
    return draw(pose(bob=bob, legs=((1, 0), (-2, 0)), eyes="closed" if i == 3 else "open",
                     glow=1 if i in (1, 2) else 0))


def win_frame(i):
    jump = (0, -3, -5, -3)[i]
    c = draw(pose(bob=0, legs=((2, 0), (-2, 0)) if i == 0 else ((2, 1), (-1, 1)), tuck=0,
                  arm="up", eyes="happy", mouth=True, glow=i % 2))
    if jump:
        # keep the ground shadow where the ground is, smaller as the hero rises
        c = strip_shadow(c).shifted(0, jump)
        for x, y in ellipse(15.5, GROUND + 0.5, 7.5 + jump * 0.6, 1.4):
            if not c.opaque(x, y):
                c.set(x, y, SHADOW, 100)
    # sparkles round the raised lantern
    for k, (sx, sy) in enumerate(((27, 4), (20, 2), (29, 9))):
        if (i + k) % 2 == 0:
            sy += jump
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= sy + dy < T and not c.opaque(sx + dx, sy + dy):
                    c.set(sx + dx, sy + dy, BRASS[4] if (dx, dy) != (0, 0) else (255, 255, 255))
    return c


def strip_shadow(c):
    for i, p in enumerate(c.px):
        if p is not None and p[3] < 255:
            c.px[i] = None
    return c


def die_frame(i):
    """Struck by the spikes: a jolt, a topple and a still heap."""
    if i == 0:
        return draw(pose(bob=-2, legs=((2, 1), (-2, 1)), arm="out", eyes="x", mouth=True))
    base = strip_shadow(draw(pose(bob=0, legs=((1, 0), (-2, 0)), arm="out", eyes="x",
                                  lantern=False)))
    angle = (0, 20, 45, 90, 90)[i]
    # topple backwards, so the face ends up turned to the sky; turn on a roomy canvas
    big = Canvas(2 * T, 2 * T)
    big.blit(base.flip_h(), T // 2, T // 2)
    turned = big.rotate(angle, T // 2 + 15.5, T // 2 + 29.5) if angle < 90 else big.rotate90()
    turned = turned.flip_h()
    # settle the body on the ground, roughly centred in the tile
    x0, _, x1, y1 = turned.bounds()
    out = Canvas(T, T)
    for x, y in ellipse(15.5, GROUND + 0.5, 9, 1.6):
        out.set(x, y, SHADOW, 110)
    shift_x = (T - (x1 - x0 + 1)) // 2 - x0
    shift_y = GROUND - y1 - (1 if i == 1 else 0)
    for y in range(turned.h):
        for x in range(turned.w):
            p = turned.get(x, y)
            if p is not None and out.inside(x + shift_x, y + shift_y):
                out.set(x + shift_x, y + shift_y, p)
    out.outline(OUTLINE)
    # the dropped lantern on the floor, its light going out
    if i >= 2:
        lx = 26 if angle >= 90 else 25
        for x, y in rect(lx, GROUND - 4, 3, 4):
            out.set(x, y, BRASS[1])
        out.set(lx + 1, GROUND - 3, (BRASS[4], BRASS[3], BRASS[2], BRASS[1])[i - 1])
        for x, y in rect(lx - 1, GROUND - 5, 5, 6):
            if not out.opaque(x, y):
                out.set(x, y, OUTLINE)
    if i == 4:
        # a little wisp drifting up
        for x, y in (disc(16, 8, 1.6) | disc(17, 5, 1.1)):
            out.set(x, y, PARCHMENT[3], 150)
    return out


def build():
    out = {}
    for i in range(4):
        out["Player/idle_%d" % i] = idle_frame(i)
    for i in range(6):
        out["Player/run_%d" % i] = run_frame(i)
    for i in range(4):
        out["Player/win_%d" % i] = win_frame(i)
    for i in range(5):
        out["Player/die_%d" % i] = die_frame(i)
    return out
