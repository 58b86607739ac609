"""Reads a Tarnhollow level source (levels/src/mapN.txt) into a grid of tiles.

A source is a small text file:

    title: The First Key
    about: One key opens every lock of its colour.

    legend:
    1 = RotateBlock LeftTop

    map:
    #########
    #@..b..B$D
    #########

Lines before "map:" are "name: value" settings; "legend:" starts the per-file legend, one
"CHAR = RotateBlock TYPE" line each (the digits are the rotating blocks, whose starting type
differs from block to block). Everything after "map:" is the grid, one character per tile, the
top line being the top of the map. Lines starting with ";" are comments anywhere before the
grid. The characters are listed in TILES below and in docs/LEVELS.md.
"""

import os

# Character -> (kind, template path below Prefab/Map/, walkable: a floor tile goes under it).
TILES = {
    " ": ("void", None, False),
    "#": ("wall", "Wall", False),
    "%": ("obstacle", "Obstacle", True),
    ".": ("floor", None, True),
    "@": ("start", None, True),
    "$": ("coin", "Coin", True),
    "D": ("door", "Door", True),
    "b": ("key", "BlueKey", True),
    "y": ("key", "YellowKey", True),
    "k": ("key", "BlackKey", True),
    "r": ("key", "RedKey", True),
    "B": ("lock", "BlueLock", True),
    "Y": ("lock", "YellowLock", True),
    "K": ("lock", "BlackLock", True),
    "R": ("lock", "RedLock", True),
    "^": ("stakes", "Stakes", True),
    "!": ("stakesup", "StakesUp", True),
    ">": ("platform", "MovePlatformRight", True),
    "<": ("platform", "MovePlatformLeft", True),
    "v": ("platform", "MovePlatformDown", True),
    "A": ("platform", "MovePlatformUp", True),
    "S": ("pbutton", "MovePlatformButton", True),
    "s": ("pbutton", "MovePlatformButtonOff", True),
    "T": ("rbutton", "RotateButton", True),
}

# Key and lock colours, in the game's KeyType order.
COLOURS = {"b": 0, "y": 1, "k": 2, "r": 3}
COLOUR_NAMES = ["Blue", "Yellow", "Black", "Red"]

# Rotating block types by value; the name lists the two closed sides.
BLOCK_TYPES = ["LeftTop", "LeftRight", "TopRight", "LeftBottom", "TopBottom", "RightBottom"]

# Platform characters -> carrying direction.
PLATFORM_DIRS = {">": "Right", "<": "Left", "v": "Bottom", "A": "Top"}


class LevelSourceError(Exception):
    """A level source that cannot be used; the text names the file and the line."""


class Tile:
    __slots__ = ("char", "kind", "x", "y", "col", "row", "block_type")

    def __init__(self, char, kind, x, y, col, row, block_type=None):
        self.char = char
        self.kind = kind
        self.x = x
        self.y = y
        self.col = col
        self.row = row
        self.block_type = block_type


class Level:
    """A parsed source: settings, the grid and the block legend."""

    def __init__(self, path, settings, legend, rows, map_line):
        self.path = path
        self.settings = settings
        self.legend = legend  # char -> block type value
        self.rows = rows  # list of strings, padded to one width
        self.map_line = map_line  # line number of the first grid row
        self.height = len(rows)
        self.width = max((len(r) for r in rows), default=0)

    @property
    def title(self):
        return self.settings.get("title", "")

    def place(self, col, row):
        return "%s:%d:%d" % (self.path, self.map_line + row, col + 1)

    def char_at(self, col, row):
        if 0 <= row < self.height and 0 <= col < self.width:
            return self.rows[row][col]
        return " "

    def xy(self, col, row):
        """World position of a tile centre: x to the right, y up, the bottom row at y = 0."""
        return col, self.height - 1 - row

    def tiles(self):
        """Every tile in reading order (top row first, left to right)."""
        for row in range(self.height):
            for col in range(self.width):
                char = self.rows[row][col]
                yield self.tile(col, row, char)

    def tile(self, col, row, char=None):
        if char is None:
            char = self.char_at(col, row)
        x, y = self.xy(col, row)
        if char in self.legend:
            return Tile(char, "block", x, y, col, row, self.legend[char])
        return Tile(char, TILES[char][0], x, y, col, row)

    def walkable(self, char):
        if char in self.legend:
            return True
        return TILES[char][2]


def _parse_legend_line(path, number, text, legend):
    if "=" not in text:
        raise LevelSourceError("%s:%d: a legend line reads 'C = RotateBlock TYPE'" % (path, number))
    left, right = text.split("=", 1)
    char = left.strip()
    words = right.split()
    if len(char) != 1 or not char.isdigit():
        raise LevelSourceError(
            "%s:%d: rotating blocks are the digits 0-9, not %r" % (path, number, char))
    if len(words) != 2 or words[0] != "RotateBlock" or words[1] not in BLOCK_TYPES:
        raise LevelSourceError(
            "%s:%d: expected 'RotateBlock' and one of %s" % (path, number, ", ".join(BLOCK_TYPES)))
    if char in legend:
        raise LevelSourceError("%s:%d: %r is defined twice" % (path, number, char))
    legend[char] = BLOCK_TYPES.index(words[1])


def parse(text, path="level"):
    settings = {}
    legend = {}
    rows = []
    map_line = 0
    section = "settings"
    for number, raw in enumerate(text.split("\n"), start=1):
        line = raw.rstrip("\r")
        if section == "map":
            rows.append(line.rstrip())
            continue
        stripped = line.strip()
        if not stripped or stripped.startswith(";"):
            continue
        if stripped == "map:":
            section = "map"
            map_line = number + 1
            continue
        if stripped == "legend:":
            section = "legend"
            continue
        if section == "legend":
            _parse_legend_line(path, number, stripped, legend)
            continue
        if ":" not in stripped:
            raise LevelSourceError("%s:%d: expected 'name: value', 'legend:' or 'map:'" % (path, number))
        name, value = stripped.split(":", 1)
        settings[name.strip()] = value.strip()
    if section != "map":
        raise LevelSourceError("%s: no 'map:' section" % path)
    while rows and not rows[-1]:
        rows.pop()
    while rows and not rows[0]:
        rows.pop(0)
        map_line += 1
    if not rows:
        raise LevelSourceError("%s: the map is empty" % path)
    width = max(len(r) for r in rows)
    rows = [r.ljust(width) for r in rows]
    level = Level(path, settings, legend, rows, map_line)
    _check(level)
    return level


def _check(level):
    starts = []
    doors = 0
    coins = 0
    for row in range(level.height):
        for col in range(level.width):
            char = level.rows[row][col]
            if char not in TILES and char not in level.legend:
                if char.isdigit():
                    raise LevelSourceError("%s: block %r has no legend line" % (level.place(col, row), char))
                raise LevelSourceError("%s: unknown tile character %r" % (level.place(col, row), char))
            if char == "@":
                starts.append((col, row))
            elif char == "D":
                doors += 1
            elif char == "$":
                coins += 1
            if level.walkable(char):
                # Nothing but walls and obstacles stops the player at the map's edge.
                for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if level.char_at(col + dc, row + dr) == " ":
                        raise LevelSourceError(
                            "%s: %r is open to the outside; close the map with walls"
                            % (level.place(col, row), char))
    if len(starts) != 1:
        raise LevelSourceError("%s: needs exactly one start '@', has %d" % (level.path, len(starts)))
    if doors != 1:
        raise LevelSourceError("%s: needs exactly one door 'D', has %d" % (level.path, doors))
    if coins < 1:
        raise LevelSourceError("%s: needs at least one coin '$'" % level.path)
    for char in level.legend:
        if not any(char in r for r in level.rows):
            raise LevelSourceError("%s: legend block %r is not on the map" % (level.path, char))


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), os.path.relpath(path))


REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE_DIR = os.path.join(REPO, "levels", "src")
SOLUTION_DIR = os.path.join(REPO, "levels", "solutions")
MAP_DIR = os.path.join(REPO, "assets", "Map")
LEVEL_COUNT = 30


def source_path(n):
    return os.path.join(SOURCE_DIR, "map%d.txt" % n)


def available_levels():
    found = []
    for n in range(1, LEVEL_COUNT + 1):
        if os.path.exists(source_path(n)):
            found.append(n)
    return found
