"""A frame-by-frame model of a level as the game plays it, for timing replays.

It follows the game's own rules step for step, in 32-bit float arithmetic like the game: the
player's step of PlayerSpeed x frame time, the movement query with the player's rectangle and
the probe ahead of it, the votes of every map object in registration order up to the first
refusal, and the moving platforms' per-frame steering and carrying. The real game binary has
the last word (every solution is checked with it); this model is how the solver times its
presses without trial and error.
"""

import struct

import levelsrc

_F = struct.Struct("<f")


def f32(v):
    return _F.unpack(_F.pack(v))[0]


TOP, BOTTOM, LEFT, RIGHT, NONE = "Top", "Bottom", "Left", "Right", None
DIRS = (TOP, BOTTOM, LEFT, RIGHT)
DELTA = {TOP: (0, 1), BOTTOM: (0, -1), LEFT: (-1, 0), RIGHT: (1, 0)}
OPPOSITE = {TOP: BOTTOM, BOTTOM: TOP, LEFT: RIGHT, RIGHT: LEFT}
CONTROL = {TOP: "Up", BOTTOM: "Down", LEFT: "Left", RIGHT: "Right"}

# Rotating block tables: closed sides as directions, the directions tested inside and from
# outside, and the quarter turn.
INSIDE_DIRS = {0: (LEFT, TOP), 1: (LEFT, RIGHT), 2: (TOP, RIGHT), 3: (LEFT, BOTTOM),
               4: (TOP, BOTTOM), 5: (RIGHT, BOTTOM)}
OUTSIDE_DIRS = {0: (RIGHT, BOTTOM), 1: (RIGHT, LEFT), 2: (BOTTOM, LEFT), 3: (RIGHT, TOP),
                4: (BOTTOM, TOP), 5: (LEFT, TOP)}
NEXT_TYPE = {0: 2, 1: 4, 2: 5, 3: 0, 4: 1, 5: 3}

PLATFORM_STATE = {"MovePlatformRight": RIGHT, "MovePlatformLeft": LEFT,
                  "MovePlatformDown": BOTTOM, "MovePlatformUp": TOP}
CENTER_DISTANCE = f32(0.01)


class Rect:
    __slots__ = ("x", "y", "w", "h")

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @staticmethod
    def size_then_center(size, center):
        w, h = size
        return Rect(f32(center[0] - f32(w / 2.0)), f32(center[1] - f32(h / 2.0)), w, h)

    def xmax(self):
        return f32(self.x + self.w)

    def ymax(self):
        return f32(self.y + self.h)

    def center(self):
        return (f32(self.x + f32(self.w / 2.0)), f32(self.y + f32(self.h / 2.0)))

    def __repr__(self):
        return "Rect(%.4f, %.4f, %.4f, %.4f)" % (self.x, self.y, self.w, self.h)


def intersect(a, b):
    return b.xmax() > a.x and a.xmax() > b.x and b.ymax() > a.y and a.ymax() > b.y


def collider_rect(pos, offset, size):
    """World rectangle of a box collider on an unturned object of scale 1 at pos."""
    hx, hy = f32(size[0] * 0.5), f32(size[1] * 0.5)
    cx, cy = f32(offset[0]), f32(offset[1])
    mnx, mxx = f32(f32(cx - hx) + pos[0]), f32(f32(cx + hx) + pos[0])
    mny, mxy = f32(f32(cy - hy) + pos[1]), f32(f32(cy + hy) + pos[1])
    return Rect(mnx, mny, f32(mxx - mnx), f32(mxy - mny))


class Question:
    __slots__ = ("player", "move", "direction")


class MapObj:
    kind = "object"

    def __init__(self, world, template, x, y, shapes):
        self.world = world
        self.template = template
        self.tile = (int(round(x)), int(round(y)))
        boxes = shapes.boxes(template[len("Prefab/Map/"):])
        self.rects = [collider_rect((f32(x), f32(y)), o, s) for o, s in boxes]
        self.active = True

    def hit(self, rect):
        for r in self.rects:
            if intersect(rect, r):
                return True
        return False

    def vote(self, q):
        return True


class Blocker(MapObj):
    kind = "wall"

    def vote(self, q):
        return not self.hit(q.move)


class Coin(MapObj):
    kind = "coin"

    def vote(self, q):
        if self.active and self.hit(q.player):
            self.active = False
            self.world.coin_taken(self)
        return True


class Key(MapObj):
    kind = "key"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.colour = template[len("Prefab/Map/"):-len("Key")]

    def vote(self, q):
        if self.active and self.hit(q.player):
            self.active = False
            self.world.obtain_key(self.colour)
        return True


class Lock(MapObj):
    kind = "lock"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.colour = template[len("Prefab/Map/"):-len("Lock")]
        self.status = "Active"

    def vote(self, q):
        if self.status == "Disabled" or not self.hit(q.move):
            return True
        if self.status == "Active":
            return False
        self.status = "Disabled"
        self.world.log("lock-open", self.tile)
        return True


class Door(MapObj):
    kind = "door"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.open = False

    def vote(self, q):
        if self.open and self.hit(q.player):
            self.world.win()
        return True


class Stakes(MapObj):
    kind = "stakes"

    def __init__(self, world, template, x, y, shapes, state):
        super().__init__(world, template, x, y, shapes)
        self.state = state

    def vote(self, q):
        overlap = self.hit(q.player)
        if self.state == "Off":
            if overlap:
                self.state = "OffToOn"
        elif self.state == "OffToOn":
            if not overlap:
                self.state = "On"
                self.world.log("stakes-on", self.tile)
        elif overlap:
            self.world.die(self)
        return True


class Platform(MapObj):
    kind = "platform"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.direction = PLATFORM_STATE[template[len("Prefab/Map/"):]]
        self.player_state = "Outside"
        self.counter = -1
        c = self.rects[0].center()
        self.vertical = self.direction in (TOP, BOTTOM)
        self.center_line = c[0] if self.vertical else c[1]

    def vote(self, q):
        p = q.player
        side = max(p.w, p.h)
        probe = Rect.size_then_center((side, side), p.center())
        if not self.hit(probe):
            if self.player_state in ("GoToCenter", "OnPlatform"):
                self.counter = 2
            self.player_state = "Outside"
            return True
        if self.player_state == "Outside":
            self.player_state = "GoToCenter"
            self.world.player.on_platform()
        for other in self.world.platforms:
            other.counter = -1
        return True

    def frame(self):
        world = self.world
        if world.died:
            return
        if self.player_state == "Outside":
            self.counter -= 1
        elif self.player_state == "GoToCenter":
            pos = world.player.pos
            d = f32(self.center_line - (pos[0] if self.vertical else pos[1]))
            if f32(d * d) < CENTER_DISTANCE:
                self.player_state = "OnPlatform"
            elif self.vertical:
                world.player.move(RIGHT if d > 0 else LEFT)
            else:
                world.player.move(TOP if d > 0 else BOTTOM)
        else:
            world.player.move(self.direction)
        if self.counter == 0:
            world.player.outside_platform()
            world.player.move(NONE)

    def reverse(self):
        self.direction = OPPOSITE[self.direction]


class PlatformButton(MapObj):
    kind = "pbutton"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.on = not template.endswith("Off")

    def vote(self, q):
        if not self.hit(q.player) or not self.on:
            return True
        self.world.platform_button(self)
        self.on = False
        return True


class RotateBlock(MapObj):
    kind = "block"

    def __init__(self, world, template, x, y, shapes, state):
        super().__init__(world, template, x, y, shapes)
        self.type = state
        self.inside = False
        origin = (f32(x), f32(y))
        self.walls = {t: [collider_rect(origin, o, s) for o, s in walls]
                      for t, walls in shapes.variant_walls().items()}
        self.platform_rect = self.rects[0]
        self.outside_rect = self.rects[1] if len(self.rects) > 1 else self.rects[0]

    def turn(self):
        self.type = NEXT_TYPE[self.type]

    def vote(self, q):
        if intersect(q.player, self.platform_rect):
            if q.direction in INSIDE_DIRS[self.type]:
                if any(intersect(q.move, w) for w in self.walls.get(self.type, [])):
                    return False
            if self.hit(q.move):
                self.inside = True
            return True
        if self.inside:
            self.turn()
            self.world.log("block-turn", self.tile)
        self.inside = False
        if q.direction in OUTSIDE_DIRS[self.type]:
            return not intersect(q.move, self.outside_rect)
        return True


class RotateButton(MapObj):
    kind = "rbutton"

    def __init__(self, world, template, x, y, shapes):
        super().__init__(world, template, x, y, shapes)
        self.on = True
        self.player_inside = False

    def vote(self, q):
        if not self.hit(q.player):
            self.player_inside = False
            return True
        if not self.player_inside:
            self.player_inside = True
            if self.on:
                self.on = False
                self.world.rotate_button(self)
        return True


class Player:
    """The player controller with its normal, riding, win and die states."""

    def __init__(self, world, start, size):
        self.world = world
        self.pos = (f32(start[0]), f32(start[1]))
        self.state = "Normal"
        self.direction = NONE
        self.before_stop = TOP
        self.size = (f32(size[0]), f32(size[1]))
        self.step = f32(f32(3.0) * world.dt)

    def move(self, direction):
        if self.state in ("Normal", "Riding"):
            if direction is NONE and self.direction is not NONE:
                self.before_stop = self.direction
            self.direction = direction

    def on_platform(self):
        if self.state == "Normal":
            self.state = "Riding"

    def outside_platform(self):
        if self.state not in ("Win", "Die"):
            self.state = "Normal"

    def question(self, new_pos):
        q = Question()
        d = self.direction
        horizontal = d in (LEFT, RIGHT)
        size = (self.size[1], self.size[0]) if horizontal else self.size
        p = Rect.size_then_center(size, self.pos)
        q.player = p
        q.direction = d
        dx = abs(f32(new_pos[0] - self.pos[0]))
        dy = abs(f32(new_pos[1] - self.pos[1]))
        cx, cy = p.center()
        if d == TOP:
            c, s = (cx, f32(p.ymax() + f32(dy / 2.0))), (f32(p.w / 2.0), f32(dy / 2.0))
        elif d == BOTTOM:
            c, s = (cx, f32(p.y - f32(dy / 2.0))), (f32(p.w / 2.0), f32(dy / 2.0))
        elif d == LEFT:
            c, s = (f32(p.x - f32(dx / 2.0)), cy), (f32(dx / 2.0), f32(p.h / 2.0))
        else:
            c, s = (f32(p.xmax() + f32(dx / 2.0)), cy), (f32(dx / 2.0), f32(p.h / 2.0))
        q.move = Rect.size_then_center(s, c)
        return q

    def update(self):
        if self.state not in ("Normal", "Riding") or self.direction is NONE:
            return
        dx, dy = DELTA[self.direction]
        new = (f32(self.pos[0] + dx * self.step), f32(self.pos[1] + dy * self.step))
        riding = self.state == "Riding"
        ok = self.world.ask(self.question(new))
        if ok or riding:
            self.pos = new


class World:
    """One play of a level: the map objects in registration order, the player and the
    coin counter."""

    def __init__(self, level, shapes, layout, dt=1.0 / 60.0, platforms_first=False):
        self.level = level
        self.dt = f32(dt)
        self.platforms_first = platforms_first
        self.objects = []
        self.by_tile = {}
        self.platforms = []
        self.events = []
        self.frame = 0
        self.won = False
        self.died = False
        self.coins_left = 0
        self.keys = set()
        start = None
        for template, x, y, state, _size, _rot in layout:
            name = template[len("Prefab/Map/"):]
            if name == "PlayerPosition":
                start = (x, y)
                continue
            obj = self._make(name, template, x, y, shapes, state)
            if obj is None:
                continue
            self.objects.append(obj)
            self.by_tile.setdefault(obj.tile, []).append(len(self.objects) - 1)
            if isinstance(obj, Coin):
                self.coins_left += 1
            if isinstance(obj, Platform):
                self.platforms.append(obj)
        self.player = Player(self, start, shapes.player_size)

    def _make(self, name, template, x, y, shapes, state):
        if name in ("Floor", "MapSize"):
            return None
        if name in ("Wall", "Obstacle"):
            return Blocker(self, template, x, y, shapes)
        if name == "Coin":
            return Coin(self, template, x, y, shapes)
        if name.endswith("Key"):
            return Key(self, template, x, y, shapes)
        if name.endswith("Lock"):
            return Lock(self, template, x, y, shapes)
        if name == "Door":
            return Door(self, template, x, y, shapes)
        if name == "Stakes":
            return Stakes(self, template, x, y, shapes, "Off")
        if name == "StakesUp":
            return Stakes(self, template, x, y, shapes, "On")
        if name in PLATFORM_STATE:
            return Platform(self, template, x, y, shapes)
        if name.startswith("MovePlatformButton"):
            return PlatformButton(self, template, x, y, shapes)
        if name == "RotateBlock":
            return RotateBlock(self, template, x, y, shapes, state)
        if name == "RotateButton":
            return RotateButton(self, template, x, y, shapes)
        raise ValueError("no model for template " + template)

    # Events of the map objects.
    def log(self, what, tile):
        self.events.append((self.frame, what, tile))

    def coin_taken(self, coin):
        self.coins_left -= 1
        self.log("coin", coin.tile)
        if self.coins_left == 0:
            for o in self.objects:
                if isinstance(o, Door):
                    o.open = True
            self.log("door-open", None)

    def obtain_key(self, colour):
        self.keys.add(colour)
        self.log("key-" + colour, None)
        for o in self.objects:
            if isinstance(o, Lock) and o.colour == colour:
                o.status = "GetKey"

    def win(self):
        if self.player.state != "Win":
            self.log("win", None)
        self.won = True
        self.player.state = "Win"

    def die(self, obj):
        if not self.died:
            self.log("die", obj.tile)
        self.died = True
        self.player.state = "Die"

    def platform_button(self, button):
        self.log("platform-button", button.tile)
        for p in self.platforms:
            p.reverse()
        for o in self.objects:
            if isinstance(o, PlatformButton) and o is not button:
                o.on = not o.on

    def rotate_button(self, button):
        self.log("rotate-button", button.tile)
        for o in self.objects:
            if isinstance(o, RotateBlock):
                o.turn()
            elif isinstance(o, RotateButton) and o is not button:
                o.on = not o.on

    def ask(self, q):
        """The movement query: every object near the player votes, in registration order,
        up to the first refusal. Objects further away have nothing to say: their votes are
        yes and change nothing."""
        px, py = int(round(self.player.pos[0])), int(round(self.player.pos[1]))
        near = []
        for tx in range(px - 2, px + 3):
            for ty in range(py - 2, py + 3):
                near.extend(self.by_tile.get((tx, ty), ()))
        near.sort()
        objects = self.objects
        for i in near:
            o = objects[i]
            if isinstance(o, Coin) and not o.active:
                continue  # dropped from the registry on the container's next frame
            if not o.vote(q):
                return False
        return True

    def tick(self, commands=()):
        """One frame: the inputs of this frame, then the platforms and the player."""
        self.frame += 1
        for direction in commands:
            self.player.move(direction)
        if self.platforms_first:
            for p in self.platforms:
                p.frame()
            self.player.update()
        else:
            self.player.update()
            for p in self.platforms:
                p.frame()


def build(level, shapes, **kw):
    import compile as compiler
    return World(level, shapes, compiler.layout(level), **kw)


def run_replay(level, shapes, steps, frames, **kw):
    """Plays (frame, "press"/"release", control) steps; returns the world after `frames`."""
    world = build(level, shapes, **kw)
    by_frame = {}
    names = {v: k for k, v in CONTROL.items()}
    for frame, action, control in steps:
        by_frame.setdefault(frame, []).append(names[control] if action == "press" else NONE)
    for _ in range(frames):
        world.tick(by_frame.get(world.frame + 1, ()))
        if world.won or world.died:
            break
    return world
