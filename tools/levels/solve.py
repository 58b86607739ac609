#!/usr/bin/env python3
"""Finds a solution for each level and writes it as a replay the game can play back.

    python3 tools/levels/solve.py [N ...] [--out DIR] [--verify] [--game BINARY] [--quiet]

For each level (default: every source in levels/src) it plans the shortest sequence of tile
moves over the game's rules (tools/levels/rules.py), then times the presses and releases frame
by frame with the model of tools/levels/sim.py: each button is released on the frame that
brings the player nearest the centre of the tile it is headed for, a short sideways press first
brings the player back onto the centre line when a platform or a block's wall has left it off,
and a ride is left to the platform until it hands the player back. The result goes to
levels/solutions/mapN.replay. With --verify each replay is also played by the real game
(build/release/tarnhollow --headless), which must print "result: won".
"""

import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import compile as compiler  # noqa: E402
import geometry  # noqa: E402
import levelsrc  # noqa: E402
import rules  # noqa: E402
import sim  # noqa: E402
from sim import DELTA, OPPOSITE, TOP, BOTTOM, LEFT, RIGHT, NONE, CONTROL  # noqa: E402

FRAME_TIME = "0.016666668"
SEED = 1
FIRST_PRESS = 2  # the first frame on which the controls are used
GAP = 1  # frames from a release to the next press
NUDGE = 0.03  # sideways distance from a centre line that is corrected before a move
LATERAL_LIMIT = 0.3  # further than this from the centre line a move is a failure
SETTLE_FRAMES = 90  # frames played after the last release, while the win is announced
DEFAULT_GAME = os.path.join(levelsrc.REPO, "build", "release", "tarnhollow")


class SolveError(Exception):
    pass


def axis_of(d):
    return 1 if d in (TOP, BOTTOM) else 0


class Timeline:
    """The replay being written, and the model world it is played in."""

    def __init__(self, level, shapes, platforms_first=False):
        self.level = level
        self.world = sim.build(level, shapes, platforms_first=platforms_first)
        self.steps = []  # (frame, action, control)
        self.pending = {}

    @property
    def player(self):
        return self.world.player

    def tick(self):
        cmds = self.pending.pop(self.world.frame + 1, ())
        self.world.tick(cmds)

    def idle_until(self, frame):
        while self.world.frame < frame - 1:
            self.tick()

    def press(self, d):
        frame = self.world.frame + 1
        self.steps.append((frame, "press", CONTROL[d]))
        self.pending.setdefault(frame, []).append(d)
        return frame

    def release(self, d):
        frame = self.world.frame + 1
        self.steps.append((frame, "release", CONTROL[d]))
        self.pending.setdefault(frame, []).append(NONE)
        return frame

    def pause(self, frames):
        for _ in range(frames):
            self.tick()

    def fail(self, what):
        w = self.world
        raise SolveError("%s: frame %d, player at (%.3f, %.3f): %s"
                         % (self.level.path, w.frame, w.player.pos[0], w.player.pos[1], what))

    def centre(self, d):
        """Brings the player back onto the centre line of its tile across direction d."""
        ax = 1 - axis_of(d)
        pos = self.player.pos[ax]
        off = pos - round(pos)
        if abs(off) <= NUDGE:
            return
        toward = (BOTTOM if off > 0 else TOP) if ax == 1 else (LEFT if off > 0 else RIGHT)
        steps = int(round(abs(off) / self.player.step))
        if steps == 0:
            return
        self.press(toward)
        for _ in range(steps):
            self.tick()
        self.release(toward)
        self.tick()
        self.pause(GAP - 1)

    def walk(self, d, target):
        """Holds d until the player is nearest the centre line of `target`."""
        ax = axis_of(d)
        sign = DELTA[d][ax]
        goal = target[ax]
        self.press(d)
        still = 0
        while True:
            before = self.player.pos
            self.tick()
            w = self.world
            if w.died:
                self.fail("the player dies walking %s" % d)
            if w.won:
                return
            if self.player.state != "Normal":
                self.fail("walking %s, the player is %s" % (d, self.player.state))
            err = (goal - self.player.pos[ax]) * sign
            if err <= self.player.step / 2:
                break
            if self.player.pos == before:
                still += 1
                if still >= 2:
                    if abs(err) > LATERAL_LIMIT:
                        self.fail("walking %s to %s, stopped short by %.3f" % (d, target, err))
                    break
            else:
                still = 0
        self.release(d)
        self.tick()
        self.pause(GAP - 1)

    def ride(self, d, end):
        """Walks onto a platform and lets it carry the player until it hands the player back."""
        self.press(d)
        boarded = False
        for _ in range(20 * 60):
            self.tick()
            w = self.world
            if w.died:
                self.fail("the player dies on the way to the platform")
            if w.won:
                return
            if self.player.state == "Riding":
                boarded = True
            elif boarded:
                break
        else:
            self.fail("the ride does not end")
        if not boarded:
            self.fail("the platform does not take the player")
        self.release(d)
        self.tick()
        self.pause(GAP - 1)


def tile_of(pos):
    return (int(round(pos[0])), int(round(pos[1])))


def legs(plan, start):
    """Groups the plan's tile moves into presses: a run of moves in one direction is one press,
    a ride is a press of its own."""
    out = []
    pos = start
    for d, state, ride in plan:
        if ride is not None:
            out.append(("ride", d, state.pos, state))
        elif out and out[-1][0] == "walk" and out[-1][1] == d:
            out[-1] = ("walk", d, state.pos, state)
        else:
            out.append(("walk", d, state.pos, state))
        pos = state.pos
    return out


def check_leg(model, tl, state):
    """The model world agrees with the plan after a press."""
    w = tl.world
    if w.won:
        return
    where = tile_of(w.player.pos)
    if where != state.pos:
        tl.fail("expected on tile %s, is on %s" % (state.pos, where))
    taken = {o.tile for o in w.objects if isinstance(o, sim.Coin) and not o.active}
    planned = {p for p, i in model.coin_index.items() if state.coins >> i & 1}
    if taken != planned:
        tl.fail("coins taken %s, planned %s" % (sorted(taken), sorted(planned)))
    for o in w.objects:
        if isinstance(o, sim.RotateBlock):
            planned_type = model.block_type(state.blocks, model.block_index[o.tile])
            if o.type != planned_type:
                tl.fail("block at %s is %s, planned %s" % (
                    o.tile, levelsrc.BLOCK_TYPES[o.type], levelsrc.BLOCK_TYPES[planned_type]))


def make_replay(level, shapes, plan, model, platforms_first=False):
    tl = Timeline(level, shapes, platforms_first)
    tl.idle_until(FIRST_PRESS)
    for kind, d, target, state in legs(plan, model.start):
        tl.centre(d)
        here = tile_of(tl.player.pos)
        if kind == "walk" and here in model.block_index and here != target:
            # A block's wall may have kept the player off the centre line, and the block's
            # walls also keep it from stepping back onto it: step out first, then centre.
            first = (here[0] + DELTA[d][0], here[1] + DELTA[d][1])
            if first != target:
                tl.walk(d, first)
                tl.centre(d)
        if kind == "walk":
            tl.walk(d, target)
        else:
            tl.ride(d, target)
        check_leg(model, tl, state)
        if tl.world.won:
            break
    if not tl.world.won:
        tl.fail("the plan ends without a win")
    # The button still held when the door is reached comes up on the next frame.
    held = [s for s in tl.steps if s[1] == "press"][-1]
    if tl.steps[-1] is held:
        tl.steps.append((tl.world.frame + 1, "release", held[2]))
    return tl


def replay_text(steps):
    lines = ["tarnhollow-replay 1", "frame-time " + FRAME_TIME, "seed %d" % SEED]
    for frame, action, control in steps:
        lines.append("%d %s %s" % (frame, action, control))
    return "\n".join(lines) + "\n"


def solve_level(n, shapes, platforms_first=False):
    level = levelsrc.load(levelsrc.source_path(n))
    model = rules.Model(level)
    held = model.held_wins()
    if held:
        raise SolveError("%s: holding %s from the start wins" % (level.path, " or ".join(held)))
    plan, explored = model.solve()
    if plan is None:
        raise SolveError("%s: cannot be won from its start (%d states explored)\n%s"
                         % (level.path, explored, model.explain()))
    tl = make_replay(level, shapes, plan, model, platforms_first)
    return level, model, plan, tl, explored


def run_game(game, n, replay_file, frames):
    # A won level raises the saved progress: keep that out of the user's data folder.
    with tempfile.TemporaryDirectory() as data:
        cmd = [game, "--level", str(n), "--headless", "--replay", replay_file,
               "--frames", str(frames), "--data-dir", data,
               "--assets", os.path.join(levelsrc.REPO, "assets")]
        proc = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    result = [l for l in proc.stdout.splitlines() if l.startswith("result:")]
    return proc.returncode, (result[-1] if result else ""), proc


def describe(plan, model):
    """The plan as presses, each with the tile it ends on ("~" marks a ride)."""
    out = []
    for kind, d, target, state in legs(plan, model.start):
        out.append("%s%s->%d,%d" % ("~" if kind == "ride" else "", d[0], target[0], target[1]))
    return " ".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("levels", nargs="*", type=int)
    parser.add_argument("--out", default=levelsrc.SOLUTION_DIR)
    parser.add_argument("--verify", action="store_true", help="play each replay in the game")
    parser.add_argument("--game", default=DEFAULT_GAME)
    parser.add_argument("--platforms-first", action="store_true",
                        help="model the platforms' frame before the player's")
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--show", action="store_true", help="print the planned moves")
    args = parser.parse_args(argv)
    numbers = args.levels or levelsrc.available_levels()
    shapes = geometry.Shapes()
    failed = False
    os.makedirs(args.out, exist_ok=True)
    for n in numbers:
        try:
            level, model, plan, tl, explored = solve_level(n, shapes, args.platforms_first)
        except (SolveError, rules.RulesError, levelsrc.LevelSourceError) as e:
            print("solve.py: %s" % e, file=sys.stderr)
            failed = True
            continue
        target = os.path.join(args.out, "map%d.replay" % n)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(replay_text(tl.steps))
        line = "map%d: %d tile moves, %d presses, won at frame %d (%d states)" % (
            n, len(plan), sum(1 for s in tl.steps if s[1] == "press"), tl.world.frame, explored)
        if args.verify:
            compiler.compile_level(n, levelsrc.SOURCE_DIR, levelsrc.MAP_DIR)
            rc, result, proc = run_game(args.game, n, target, tl.world.frame + SETTLE_FRAMES)
            line += "; game: " + (result or "no result (exit %d)" % rc)
            if not result.startswith("result: won"):
                failed = True
                sys.stderr.write(proc.stderr[-2000:])
        if not args.quiet:
            print(line)
        if args.show:
            print("  " + describe(plan, model))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
