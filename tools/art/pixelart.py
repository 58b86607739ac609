"""Small pixel-art toolkit: an RGBA canvas, pixel-set shapes, shading and a PNG codec.

Only the standard library is used, and nothing depends on the clock or on hash order,
so the same code always writes the same bytes.
"""

import math
import struct
import zlib

# ----------------------------------------------------------------------------------------
# PNG


def encode_png(width, height, rows):
    """rows: list of bytes objects, each width*4 bytes of RGBA."""

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + r for r in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def decode_png(data):
    """Decodes 8-bit RGBA or RGB PNG files (all five row filters). Returns a Canvas."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos = 8
    idat = b""
    width = height = ctype = 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        tag = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("unsupported PNG layout")
        elif tag == b"IDAT":
            idat += body
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    prev = bytearray(stride)
    canvas = Canvas(width, height)
    i = 0
    for y in range(height):
        ftype = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        for x in range(width):
            px = line[x * bpp:x * bpp + bpp]
            alpha = px[3] if bpp == 4 else 255
            if alpha:
                canvas.px[y * width + x] = (px[0], px[1], px[2], alpha)
        prev = line
    return canvas


# ----------------------------------------------------------------------------------------
# Deterministic random numbers (independent of Python's own generator)


class Rng:
    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        # xorshift32
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def random(self):
        return self.next() / 4294967296.0

    def randint(self, lo, hi):
        return lo + self.next() % (hi - lo + 1)

    def chance(self, p):
        return self.random() < p

    def choice(self, seq):
        return seq[self.next() % len(seq)]


# ----------------------------------------------------------------------------------------
# Canvas


def rgba(c, alpha=255):
    return (c[0], c[1], c[2], alpha) if len(c) == 3 else c


class Canvas:
    def __init__(self, w, h, fill=None):
        self.w = w
        self.h = h
        self.px = [rgba(fill) if fill else None for _ in range(w * h)]

    def copy(self):
        c = Canvas(self.w, self.h)
        c.px = list(self.px)
        return c

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        if not self.inside(x, y):
            return None
        return self.px[y * self.w + x]

    def set(self, x, y, c, alpha=255):
        if self.inside(x, y):
            self.px[y * self.w + x] = None if c is None else rgba(c, alpha)

    def opaque(self, x, y):
        p = self.get(x, y)
        return p is not None and p[3] > 0

    def fill(self, pixels, c, alpha=255):
        for x, y in pixels:
            self.set(x, y, c, alpha)

    def rect(self, x, y, w, h, c):
        self.fill(rect(x, y, w, h), c)

    def clear(self, pixels):
        for x, y in pixels:
            self.set(x, y, None)

    def mask(self):
        return {(x, y) for y in range(self.h) for x in range(self.w) if self.opaque(x, y)}

    def blit(self, src, ox, oy):
        """Draws src over this canvas with alpha compositing."""
        for y in range(src.h):
            for x in range(src.w):
                p = src.px[y * src.w + x]
                if p is None or not self.inside(x + ox, y + oy):
                    continue
                if p[3] == 255:
                    self.px[(y + oy) * self.w + x + ox] = p
                    continue
                q = self.get(x + ox, y + oy)
                self.px[(y + oy) * self.w + x + ox] = blend(q, p)

    def outline(self, c, diagonal=False):
        """Puts a 1-pixel line of colour c round every opaque shape."""
        nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            nb += [(1, 1), (-1, 1), (1, -1), (-1, -1)]
        add = []
        for y in range(self.h):
            for x in range(self.w):
                p = self.get(x, y)
                if p is not None and p[3] == 255:
                    continue
                if any(self.get(x + dx, y + dy) is not None and self.get(x + dx, y + dy)[3] == 255
                       and self.get(x + dx, y + dy)[:3] != c[:3] for dx, dy in nb):
                    add.append((x, y))
        for x, y in add:
            self.set(x, y, c)

    def flip_h(self):
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                c.px[y * self.w + x] = self.px[y * self.w + self.w - 1 - x]
        return c

    def rotate90(self):
        """A quarter turn clockwise (as seen on screen)."""
        c = Canvas(self.h, self.w)
        for y in range(self.h):
            for x in range(self.w):
                c.set(self.h - 1 - y, x, self.px[y * self.w + x])
        return c

    def rotate(self, degrees, cx, cy):
        """Nearest-neighbour turn about (cx, cy), clockwise on screen."""
        a = math.radians(degrees)
        ca, sa = math.cos(a), math.sin(a)
        c = Canvas(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                sx = ca * dx + sa * dy + cx
                sy = -sa * dx + ca * dy + cy
                c.px[y * self.w + x] = self.get(int(math.floor(sx)), int(math.floor(sy)))
        return c

    def shifted(self, dx, dy):
        c = Canvas(self.w, self.h)
        c.blit(self, dx, dy)
        return c

    def scaled(self, n):
        c = Canvas(self.w * n, self.h * n)
        for y in range(c.h):
            for x in range(c.w):
                c.px[y * c.w + x] = self.px[(y // n) * self.w + x // n]
        return c

    def png(self):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row += bytes(p) if p is not None else b"\x00\x00\x00\x00"
            rows.append(bytes(row))
        return encode_png(self.w, self.h, rows)

    def bounds(self):
        xs = [i % self.w for i, p in enumerate(self.px) if p is not None and p[3]]
        ys = [i // self.w for i, p in enumerate(self.px) if p is not None and p[3]]
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)


def blend(dst, src):
    if dst is None or dst[3] == 0:
        return src
    a = src[3] / 255.0
    out_a = a + dst[3] / 255.0 * (1 - a)
    if out_a <= 0:
        return None
    ch = [int(round((src[i] * a + dst[i] * dst[3] / 255.0 * (1 - a)) / out_a)) for i in range(3)]
    return (ch[0], ch[1], ch[2], int(round(out_a * 255)))


# ----------------------------------------------------------------------------------------
# Pixel sets (shapes) -- sets of (x, y); combine them with | & -


def rect(x, y, w, h):
    return {(i, j) for j in range(y, y + h) for i in range(x, x + w)}


def disc(cx, cy, r):
    """Pixels whose centres lie within r of (cx, cy)."""
    out = set()
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                out.add((x, y))
    return out


def ellipse(cx, cy, rx, ry):
    out = set()
    if rx <= 0 or ry <= 0:
        return out
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                out.add((x, y))
    return out


def ring(cx, cy, r_out, r_in, a0=None, a1=None):
    """Annulus; with a0/a1 (degrees, 0 = right, clockwise on screen) only that arc."""
    out = set()
    for p in disc(cx, cy, r_out) - disc(cx, cy, r_in):
        if a0 is not None:
            ang = math.degrees(math.atan2(p[1] + 0.5 - cy, p[0] + 0.5 - cx)) % 360
            lo, hi = a0 % 360, a1 % 360
            ok = lo <= ang <= hi if lo <= hi else (ang >= lo or ang <= hi)
            if not ok:
                continue
        out.add(p)
    return out


def arc_arrow(cx, cy, r_out, r_in, a_start, a_end, head=1.6):
    """A clockwise arc from a_start to a_end (degrees) ending in an arrowhead."""
    body = ring(cx, cy, r_out, r_in, a_start, a_end)
    rm = (r_out + r_in) / 2.0
    w = (r_out - r_in) * head
    a = math.radians(a_end)
    bx, by = cx + math.cos(a) * rm, cy + math.sin(a) * rm
    tx, ty = -math.sin(a), math.cos(a)  # clockwise tangent on screen
    nx, ny = math.cos(a), math.sin(a)
    tip = (bx + tx * w * 1.3, by + ty * w * 1.3)
    return body | polygon([(bx + nx * w, by + ny * w), tip, (bx - nx * w, by - ny * w)])


def polygon(points):
    """Pixels whose centres lie inside the polygon (even-odd rule)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    out = set()
    n = len(points)
    for y in range(int(math.floor(min(ys))), int(math.ceil(max(ys))) + 1):
        for x in range(int(math.floor(min(xs))), int(math.ceil(max(xs))) + 1):
            px, py = x + 0.5, y + 0.5
            inside = False
            j = n - 1
            for i in range(n):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    inside = not inside
                j = i
            if inside:
                out.add((x, y))
    return out


def line(x0, y0, x1, y1):
    out = set()
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        out.add((x0, y0))
        if x0 == x1 and y0 == y1:
            return out
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def thick_line(x0, y0, x1, y1, r):
    out = set()
    for x, y in line(x0, y0, x1, y1):
        out |= disc(x + 0.5, y + 0.5, r)
    return out


def translate(pixels, dx, dy):
    return {(x + dx, y + dy) for x, y in pixels}


def grow(pixels, n=1, diagonal=False):
    out = set(pixels)
    for _ in range(n):
        nxt = set(out)
        for x, y in out:
            nxt |= {(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)}
            if diagonal:
                nxt |= {(x + 1, y + 1), (x - 1, y - 1), (x + 1, y - 1), (x - 1, y + 1)}
        out = nxt
    return out


def shrink(pixels, n=1):
    out = set(pixels)
    for _ in range(n):
        out = {(x, y) for x, y in out
               if {(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} <= out}
    return out


def border(pixels):
    """Pixels of the shape that touch its outside (4-neighbourhood)."""
    return {(x, y) for x, y in pixels
            if not {(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)} <= pixels}


def sorted_pixels(pixels):
    return sorted(pixels, key=lambda p: (p[1], p[0]))


# ----------------------------------------------------------------------------------------
# Shading; every picture is lit from the top left.


def bevel(canvas, pixels, ramp, base, depth=1, hi=1, lo=1):
    """Fills a shape with ramp[base] and lights its top-left rim, darkens its bottom-right rim.

    ramp is ordered dark to light; depth is the rim width in pixels.
    """
    for x, y in pixels:
        canvas.set(x, y, ramp[base])
    top = len(ramp) - 1
    for d in range(depth, 0, -1):
        for x, y in pixels:
            up = (x, y - d) not in pixels
            left = (x - d, y) not in pixels
            down = (x, y + d) not in pixels
            right = (x + d, y) not in pixels
            if (up or left) and not (down or right):
                canvas.set(x, y, ramp[min(top, base + hi)])
            elif (down or right) and not (up or left):
                canvas.set(x, y, ramp[max(0, base - lo)])


def sphere(canvas, pixels, cx, cy, r, ramp, light=(-0.55, -0.65, 0.52), bias=0.0, dither=True):
    """Shades a roughly round shape as a lit sphere, quantised onto ramp (dark to light)."""
    ln = math.sqrt(sum(v * v for v in light))
    lx, ly, lz = (v / ln for v in light)
    for x, y in pixels:
        nx = (x + 0.5 - cx) / r
        ny = (y + 0.5 - cy) / r
        d = nx * nx + ny * ny
        nz = math.sqrt(max(0.0, 1.0 - min(1.0, d)))
        i = max(0.0, nx * lx + ny * ly + nz * lz) + bias
        v = i * (len(ramp) - 0.01)
        if dither:
            v += (BAYER4[y % 4][x % 4] / 16.0 - 0.47) * 0.9
        idx = int(max(0, min(len(ramp) - 1, math.floor(v))))
        canvas.set(x, y, ramp[idx])


BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dithered(x, y, level):
    """True where an ordered dither of density level (0..1) sets the pixel."""
    return BAYER4[y % 4][x % 4] < level * 16
