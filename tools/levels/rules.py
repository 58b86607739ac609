"""The game's rules at tile level, for planning.

A state is where the player stands and everything that can change on the map: coins taken,
keys held, spike traps already passed (they stand up behind the player), whether the moving
platforms run reversed, which platform and rotate buttons are still on, and the type of every
rotating block. A move goes one tile in one direction, or, onto a moving platform, as far as the
platform carries the player.

The rules, as the game plays them:
- walls and obstacles stop the player; closed doors do not;
- a lock stops the player until a key of its colour is taken, then opens when walked into;
- a lowered spike trap lets the player over once and rises behind; raised spikes kill;
- a rotating block is entered and left only through its two open sides, and turns a quarter
  turn clockwise each time the player has been in it and left;
- a rotate button that is on, stepped on, turns every block a quarter turn, goes off and
  toggles every other rotate button;
- a platform button that is on, touched, reverses every platform, goes off and toggles every
  other platform button;
- a platform takes the player who walks onto it (but not one walking against its direction:
  it carries that one straight back) and carries it to the first tile past its strip;
- the last coin opens the door; overlapping the open door wins, which also happens when the
  last coin is taken on a step that leaves the door's tile.

This is a planner, not a model of the frames: the game is the judge. The solver times and
checks every plan by driving the game itself (its --control mode), and the rotating blocks'
closed sides and turns come from the game too (its "rules" answer, `BlockRules`), so a block
rule changed in the game is planned with at once.
"""

import collections
import heapq

import levelsrc

TOP, BOTTOM, LEFT, RIGHT = "Top", "Bottom", "Left", "Right"
DIRS = (TOP, BOTTOM, LEFT, RIGHT)
DELTA = {TOP: (0, 1), BOTTOM: (0, -1), LEFT: (-1, 0), RIGHT: (1, 0)}
OPPOSITE = {TOP: BOTTOM, BOTTOM: TOP, LEFT: RIGHT, RIGHT: LEFT}
PLATFORM_DIR = {">": RIGHT, "<": LEFT, "v": BOTTOM, "A": TOP}
RIDE_END_KINDS = ("floor", "start", "coin", "key", "door")
BLOCK_BITS = 3


class RulesError(Exception):
    pass


State = collections.namedtuple("State", "pos coins keys stakes flip pbuttons blocks rbuttons")


class BlockRules:
    """The rotating block types as the game has them: by type value, the two closed sides and
    the type after a quarter turn. `from_game` takes the game's "rules" answer and checks that
    the level sources name the types as the game does."""

    def __init__(self, closed, next_type):
        self.closed = closed
        self.next_type = next_type

    @classmethod
    def from_game(cls, answer):
        closed, next_type, names = {}, {}, []
        for t in answer["blockTypes"]:
            closed[t["type"]] = tuple(t["closed"])
            next_type[t["type"]] = t["next"]
            names.append(t["name"])
        if names != levelsrc.BLOCK_TYPES:
            raise RulesError("the game's rotating block types %s differ from the level "
                             "sources' %s" % (names, levelsrc.BLOCK_TYPES))
        return cls(closed, next_type)


class Model:
    def __init__(self, level, blocks):
        self.level = level
        self.closed = blocks.closed
        self.next_type = blocks.next_type
        self.tiles = {}
        self.coin_index = {}
        self.stake_index = {}
        self.block_index = {}
        self.pbutton_index = {}
        self.rbutton_index = {}
        self.start = None
        self.door = None
        block_init = 0
        pbuttons = 0
        rbuttons = 0
        for t in level.tiles():
            self.tiles[(t.x, t.y)] = t
            if t.kind == "coin":
                self.coin_index[(t.x, t.y)] = len(self.coin_index)
            elif t.kind == "stakes":
                self.stake_index[(t.x, t.y)] = len(self.stake_index)
            elif t.kind == "block":
                i = len(self.block_index)
                self.block_index[(t.x, t.y)] = i
                block_init |= t.block_type << (BLOCK_BITS * i)
            elif t.kind == "pbutton":
                i = len(self.pbutton_index)
                self.pbutton_index[(t.x, t.y)] = i
                if t.char == "S":
                    pbuttons |= 1 << i
            elif t.kind == "rbutton":
                i = len(self.rbutton_index)
                self.rbutton_index[(t.x, t.y)] = i
                rbuttons |= 1 << i
            elif t.kind == "start":
                self.start = (t.x, t.y)
            elif t.kind == "door":
                self.door = (t.x, t.y)
        self.all_coins = (1 << len(self.coin_index)) - 1
        self.initial = State(self.start, 0, 0, 0, 0, pbuttons, block_init, rbuttons)
        self.block_count = len(self.block_index)
        self._check_platforms()
        self._check_blocks()

    def _check_blocks(self):
        """No two blocks side by side: a block's walls can stop the player before it has quite
        left the tile it came from, and a block only turns once the player is off it."""
        for pos in self.block_index:
            for d in DIRS:
                q = (pos[0] + DELTA[d][0], pos[1] + DELTA[d][1])
                if q in self.block_index:
                    t = self.tiles[pos]
                    raise RulesError("%s: rotating blocks side by side; leave a tile between them"
                                     % self.level.place(t.col, t.row))

    def kind(self, pos):
        t = self.tiles.get(pos)
        return t.kind if t is not None else "void"

    def platform_dir(self, pos, flip):
        d = PLATFORM_DIR[self.tiles[pos].char]
        return OPPOSITE[d] if flip else d

    def _check_platforms(self):
        """Platform strips run straight, and the tile past either end is plain floor, so the
        ride always ends on a tile the player can stand on."""
        self.ride_end = {}
        for pos, t in self.tiles.items():
            if t.kind != "platform":
                continue
            for flip in (0, 1):
                d = self.platform_dir(pos, flip)
                q = pos
                while self.kind(q) == "platform":
                    if self.platform_dir(q, flip) != d:
                        raise RulesError("%s: the platform strip turns; strips run straight"
                                         % self.level.place(t.col, t.row))
                    q = (q[0] + DELTA[d][0], q[1] + DELTA[d][1])
                if self.kind(q) not in RIDE_END_KINDS:
                    raise RulesError("%s: the platform carries the player onto %s; a strip must "
                                     "end at a free tile" % (self.level.place(t.col, t.row),
                                                             self.kind(q)))
                self.ride_end[(pos, flip)] = q

    def block_type(self, blocks, i):
        return (blocks >> (BLOCK_BITS * i)) & 7

    def turn_block(self, blocks, i):
        t = self.block_type(blocks, i)
        return (blocks & ~(7 << (BLOCK_BITS * i))) | (self.next_type[t] << (BLOCK_BITS * i))

    def turn_all(self, blocks):
        for i in range(self.block_count):
            blocks = self.turn_block(blocks, i)
        return blocks

    def moves(self, s):
        """Every move the player can make from s: (direction, state after, won, ride_end)."""
        for d in DIRS:
            r = self.step(s, d)
            if r is not None:
                yield (d, *r)

    def step(self, s, d):
        """The state after moving from s one tile in direction d (or riding), with what
        happened: (state, won, ride_end or None); None when the move is refused or kills."""
        pos = s.pos
        if pos in self.block_index:
            if d in self.closed[self.block_type(s.blocks, self.block_index[pos])]:
                return None
        q = (pos[0] + DELTA[d][0], pos[1] + DELTA[d][1])
        kind = self.kind(q)
        if kind in ("void", "wall", "obstacle", "stakesup"):
            return None
        if kind == "stakes" and s.stakes >> self.stake_index[q] & 1:
            return None
        if kind == "lock" and not s.keys >> levelsrc.COLOURS[self.tiles[q].char.lower()] & 1:
            return None
        if kind == "block":
            if OPPOSITE[d] in self.closed[self.block_type(s.blocks, self.block_index[q])]:
                return None
        ride = None
        end = q
        if kind == "platform":
            pd = self.platform_dir(q, s.flip)
            if d == OPPOSITE[pd]:
                return None
            end = self.ride_end[(q, s.flip)]
            ride = end
        coins, keys, stakes, flip = s.coins, s.keys, s.stakes, s.flip
        pbuttons, blocks, rbuttons = s.pbuttons, s.blocks, s.rbuttons
        ek = self.kind(end)
        if ek == "coin":
            coins |= 1 << self.coin_index[end]
        elif ek == "key":
            keys |= 1 << levelsrc.COLOURS[self.tiles[end].char]
        elif ek == "stakes":
            stakes |= 1 << self.stake_index[end]
        elif ek == "pbutton":
            i = self.pbutton_index[end]
            if pbuttons >> i & 1:
                flip ^= 1
                pbuttons ^= ((1 << len(self.pbutton_index)) - 1) & ~(1 << i)
                pbuttons &= ~(1 << i)
        elif ek == "rbutton":
            i = self.rbutton_index[end]
            if rbuttons >> i & 1:
                blocks = self.turn_all(blocks)
                rbuttons ^= ((1 << len(self.rbutton_index)) - 1) & ~(1 << i)
                rbuttons &= ~(1 << i)
        if pos in self.block_index:
            blocks = self.turn_block(blocks, self.block_index[pos])
        all_found = coins == self.all_coins
        won = all_found and (end == self.door or pos == self.door)
        return State(end, coins, keys, stakes, flip, pbuttons, blocks, rbuttons), won, ride

    def solve(self, limit=1_500_000):
        """A plan in tile moves: a list of (direction, state after, ride end), and the number
        of states looked at. Breadth-first, so the plan is as short as can be; a level too
        open for that within `limit` states is planned coin by coin instead (plan_greedy)."""
        try:
            return self.solve_shortest(limit)
        except RulesError:
            return self.plan_greedy()

    def _plan_back(self, parent, s, last):
        plan = [last]
        while parent[s] is not None:
            prev, pd, pride = parent[s]
            plan.append((pd, s, pride))
            s = prev
        plan.reverse()
        return plan

    def _segment(self, start, options=6):
        """Breadth-first from `start` among states with the same coins, keys and buttons, up to
        the first few moves that take a coin or a key, press a button, or win:
        [(plan, state after, won)], nearest first."""
        parent = {start: None}
        queue = collections.deque([start])
        found = []
        while queue and len(found) < options:
            s = queue.popleft()
            for d, n, won, ride in self.moves(s):
                if won or n.coins != start.coins or n.keys != start.keys or (
                        n.pbuttons != start.pbuttons or n.rbuttons != start.rbuttons):
                    if n not in parent:
                        found.append((self._plan_back(parent, s, (d, n, ride)), n, won))
                        parent[n] = (s, d, ride)
                        if won:
                            return found[-1:], len(parent)
                    continue
                if n not in parent:
                    parent[n] = (s, d, ride)
                    queue.append(n)
        return found, len(parent)

    def _hopeless(self, s):
        """Whether some coin still on the map, or the door, is out of reach even if every block
        and belt let the player through: behind spikes that stand up, or behind locks whose
        keys are out of reach too."""
        wanted = {p for p, i in self.coin_index.items() if not s.coins >> i & 1}
        wanted.add(self.door)
        keys = s.keys
        seen = {s.pos}
        queue = collections.deque([s.pos])
        waiting = []  # locks met before their key
        while queue:
            p = queue.popleft()
            wanted.discard(p)
            if not wanted:
                return False
            t = self.tiles.get(p)
            if t is not None and t.kind == "key":
                keys |= 1 << levelsrc.COLOURS[t.char]
                for lock in [w for w in waiting if keys >> w[1] & 1]:
                    waiting.remove(lock)
                    queue.append(lock[0])
            for d in DIRS:
                q = (p[0] + DELTA[d][0], p[1] + DELTA[d][1])
                if q in seen:
                    continue
                kind = self.kind(q)
                if kind in ("void", "wall", "obstacle", "stakesup"):
                    continue
                if kind == "stakes" and s.stakes >> self.stake_index[q] & 1:
                    continue
                seen.add(q)
                if kind == "lock":
                    colour = levelsrc.COLOURS[self.tiles[q].char.lower()]
                    if not keys >> colour & 1:
                        waiting.append((q, colour))
                        continue
                queue.append(q)
        return True

    def plan_greedy(self, limit=20_000_000):
        """Coin by coin: walk to the nearest coin that can be taken next, then on from there;
        when that leads nowhere, back up and try the next nearest. Not the shortest plan, but it
        does not visit every order in which the coins could be taken."""
        looked = [0]
        dead = set()

        def search(s, depth):
            # A state is searched once: it either leads to the win or it does not.
            if s in dead or self._hopeless(s):
                return None
            dead.add(s)
            found, n = self._segment(s)
            looked[0] += n
            if looked[0] > limit:
                raise RulesError("%s: no plan found in %d states" % (self.level.path, looked[0]))
            for plan, after, won in found:
                if won:
                    return plan
                rest = search(after, depth + 1)
                if rest is not None:
                    return plan + rest
            return None

        plan = search(self.initial, 0)
        if plan is None:
            return None, looked[0]
        return plan, looked[0]

    def solve_shortest(self, limit=1_500_000):
        """Shortest plan in tile moves, breadth-first."""
        start = self.initial
        parent = {start: None}
        queue = collections.deque([start])
        while queue:
            s = queue.popleft()
            for d, n, won, ride in self.moves(s):
                if won:
                    return self._plan_back(parent, s, (d, n, ride)), len(parent)
                if n in parent:
                    continue
                parent[n] = (s, d, ride)
                if len(parent) > limit:
                    raise RulesError("%s: more than %d states; the level is too open to plan"
                                     % (self.level.path, limit))
                queue.append(n)
        return None, len(parent)

    def held_wins(self):
        """Directions in which holding one button from the start wins the level."""
        winners = []
        for d in DIRS:
            s = self.initial
            seen = set()
            while s not in seen:
                seen.add(s)
                r = self.step(s, d)
                if r is None:
                    break
                s, won, ride = r
                if won:
                    winners.append(d)
                    break
                if ride is not None:
                    break  # the platform stops the player when it lets go
        return winners

    def reachable(self, limit=2_000_000):
        """Every state reachable from the start (for explaining a level that cannot be won)."""
        seen = {self.initial}
        queue = collections.deque([self.initial])
        while queue and len(seen) < limit:
            s = queue.popleft()
            for _, n, _, _ in self.moves(s):
                if n not in seen:
                    seen.add(n)
                    queue.append(n)
        return seen

    def explain(self):
        """The map with every tile the player can reach marked '*' (plain floor) and the most
        coins that can be gathered."""
        states = self.reachable()
        rows = [list(r) for r in self.level.rows]
        for s in states:
            x, y = s.pos
            row = self.level.height - 1 - y
            if rows[row][x] in ".@":
                rows[row][x] = "*"
        best = max(bin(s.coins).count("1") for s in states)
        text = "\n".join("".join(r) for r in rows)
        return "%s\nat most %d of %d coins can be taken" % (text, best, len(self.coin_index))
