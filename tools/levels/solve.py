#!/usr/bin/env python3
"""Finds a solution for each level and writes it as a replay the game can play back.

    python3 tools/levels/solve.py [N ...] [--out DIR] [--verify] [--game BINARY] [--quiet]

For each level (default: every source in levels/src) it compiles the source, plans the shortest
sequence of tile moves (tools/levels/rules.py, with the rotating blocks' rules as the game
gives them), then plays the plan in the game itself, headless and driven command by command
(`tarnhollow-headless --control`): each button is released on the frame that leaves the player nearest
the centre of the tile it is headed for, a short sideways press first brings the player back
onto the centre line when a platform or a block's wall has left it off, and a ride is left to
the platform until it hands the player back. After every press the game's state must agree
with the plan (tile, coins, block types), and the plan must end in a win. The presses, in the
frames the game took them, go to levels/solutions/mapN.replay. With --verify each replay is
then played back by a fresh run of the game (--headless --replay), which must print
"result: won".

No frame of the game is modelled here: a change to the game's movement (its step, its probe,
its platforms) changes the timing of the solutions without a change to this file.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import compile as compiler  # noqa: E402
import levelsrc  # noqa: E402
import rules  # noqa: E402
from rules import DELTA, TOP, BOTTOM, LEFT, RIGHT  # noqa: E402

FRAME_TIME = "0.016666668"
SEED = 1
FIRST_PRESS = 2  # the first frame on which the controls are used
GAP = 1  # frames from a release to the next press
NUDGE = 0.03  # sideways distance from a centre line that is corrected before a move
LATERAL_LIMIT = 0.3  # further than this from the centre line a move is a failure
SETTLE_FRAMES = 90  # frames played after the last release, while the win is announced
MOVE_FRAMES = 20 * 60  # the longest a walk or a ride may take
CONTROL = {TOP: "Up", BOTTOM: "Down", LEFT: "Left", RIGHT: "Right"}
# The game without a window: it plays as `tarnhollow --headless` does and starts sooner.
DEFAULT_GAME = os.path.join(levelsrc.REPO, "build", "release", "tarnhollow-headless")
ASSETS = os.path.join(levelsrc.REPO, "assets")
CATALOGUE = 30  # levels past this are played as level files


class SolveError(Exception):
    pass


def level_args(n):
    if n <= CATALOGUE:
        return ["--level", str(n)]
    return ["--level-file", os.path.join(levelsrc.MAP_DIR, "map%d.json" % n)]


class Game:
    """The game, headless, answering one command at a time (--control)."""

    def __init__(self, binary, n):
        # A won level raises the saved progress: keep that out of the user's data folder.
        self._data = tempfile.TemporaryDirectory()
        cmd = [binary, "--control", *level_args(n), "--fixed-dt", FRAME_TIME,
               "--seed", str(SEED), "--data-dir", self._data.name, "--assets", ASSETS]
        try:
            self._proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                          stderr=subprocess.PIPE, text=True, bufsize=1)
        except OSError as e:
            raise SolveError("cannot start the game %s: %s" % (binary, e))

    def ask(self, command):
        try:
            self._proc.stdin.write(command + "\n")
            self._proc.stdin.flush()
            line = self._proc.stdout.readline()
        except BrokenPipeError:
            line = ""
        if not line:
            err = self._proc.stderr.read()
            raise SolveError("the game stopped at '%s': %s" % (command, err.strip()[-2000:]))
        answer = json.loads(line)
        if "error" in answer:
            raise SolveError("the game refused '%s': %s" % (command, answer["error"]))
        return answer

    def close(self):
        if self._proc.poll() is None:
            try:
                self.ask("quit")
            except SolveError:
                pass
            self._proc.stdin.close()
            self._proc.wait(timeout=60)
        self._proc.stdout.close()
        self._proc.stderr.close()
        self._data.cleanup()


def axis_of(d):
    return 1 if d in (TOP, BOTTOM) else 0


class Timeline:
    """The replay being written, as the game takes its presses."""

    def __init__(self, level, game, step):
        self.level = level
        self.game = game
        self.step = step  # how far the player walks in a frame
        self.steps = []  # (frame, action, control)
        self.state = game.ask("state")

    @property
    def frame(self):
        return self.state["frame"]

    @property
    def pos(self):
        p = self.state["player"]
        return (p["x"], p["y"])

    @property
    def won(self):
        return self.state["outcome"] == "won"

    def run(self, command):
        self.state = self.game.ask(command)
        return self.state.get("stop")

    def frames(self, n):
        if n > 0:
            self.run("step %d" % n)

    def idle_until(self, frame):
        self.frames(frame - 1 - self.frame)

    def touch(self, action, d):
        answer = self.game.ask("%s %s" % (action, CONTROL[d]))
        self.steps.append((answer["frame"], action, CONTROL[d]))

    def fail(self, what):
        raise SolveError("%s: frame %d, player at (%.3f, %.3f): %s"
                         % (self.level.path, self.frame, self.pos[0], self.pos[1], what))

    def let_go(self, d):
        self.touch("release", d)
        self.frames(1)
        self.frames(GAP - 1)

    def centre(self, d):
        """Brings the player back onto the centre line of its tile across direction d."""
        ax = 1 - axis_of(d)
        pos = self.pos[ax]
        off = pos - round(pos)
        if abs(off) <= NUDGE:
            return
        toward = (BOTTOM if off > 0 else TOP) if ax == 1 else (LEFT if off > 0 else RIGHT)
        steps = int(round(abs(off) / self.step))
        if steps == 0:
            return
        self.touch("press", toward)
        self.frames(steps)
        self.let_go(toward)

    def walk(self, d, target):
        """Holds d until the player is nearest the centre of `target`, or stands against
        something just short of it."""
        self.touch("press", d)
        stop = self.run("step %d until tile %d %d" % (MOVE_FRAMES, target[0], target[1]))
        if stop == "won":
            return
        if stop == "died":
            self.fail("the player dies walking %s" % d)
        if stop == "state-changed":
            self.fail("walking %s, the player is %s" % (d, self.state["player"]["state"]))
        if stop == "blocked":
            ax = axis_of(d)
            err = (target[ax] - self.pos[ax]) * DELTA[d][ax]
            if abs(err) > LATERAL_LIMIT:
                self.fail("walking %s to %s, stopped short by %.3f" % (d, target, err))
        elif stop != "tile":
            self.fail("walking %s, the player does not reach %s" % (d, target))
        self.let_go(d)

    def ride(self, d):
        """Walks onto a platform and lets it carry the player until it hands the player back."""
        self.touch("press", d)
        for wanted, trouble in (("Riding", "the platform does not take the player"),
                                ("Normal", "the ride does not end")):
            stop = self.run("step %d until state %s" % (MOVE_FRAMES, wanted))
            if stop == "won":
                return
            if stop == "died":
                self.fail("the player dies on the way to the platform")
            if stop != "state":
                self.fail(trouble)
        self.let_go(d)


def tile_of(pos):
    return (int(round(pos[0])), int(round(pos[1])))


def legs(plan):
    """Groups the plan's tile moves into presses: a run of moves in one direction is one press,
    a ride is a press of its own."""
    out = []
    for d, state, ride in plan:
        if ride is not None:
            out.append(("ride", d, state.pos, state))
        elif out and out[-1][0] == "walk" and out[-1][1] == d:
            out[-1] = ("walk", d, state.pos, state)
        else:
            out.append(("walk", d, state.pos, state))
    return out


def check_leg(model, tl, state):
    """The game agrees with the plan after a press."""
    if tl.won:
        return
    where = tuple(tl.state["player"]["tile"])
    if where != state.pos:
        tl.fail("expected on tile %s, is on %s" % (state.pos, where))
    left = {tuple(c) for c in tl.state["coins"]["left"]}
    planned = {p for p, i in model.coin_index.items() if not state.coins >> i & 1}
    if left != planned:
        tl.fail("coins left %s, planned %s" % (sorted(left), sorted(planned)))
    for block in tl.state["blocks"]:
        tile = tuple(block["tile"])
        planned_type = model.block_type(state.blocks, model.block_index[tile])
        if block["type"] != planned_type:
            tl.fail("block at %s is %s, planned %s" % (
                tile, block["name"], levelsrc.BLOCK_TYPES[planned_type]))


def play_plan(level, model, plan, tl):
    tl.idle_until(FIRST_PRESS)
    for kind, d, target, state in legs(plan):
        tl.centre(d)
        here = tile_of(tl.pos)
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
            tl.ride(d)
        check_leg(model, tl, state)
        if tl.won:
            break
    if not tl.won:
        tl.fail("the plan ends without a win")
    # The button still held when the door is reached comes up on the next frame.
    held = [s for s in tl.steps if s[1] == "press"][-1]
    if tl.steps[-1] is held:
        tl.steps.append((tl.frame + 1, "release", held[2]))


def replay_text(steps):
    lines = ["tarnhollow-replay 1", "frame-time " + FRAME_TIME, "seed %d" % SEED]
    for frame, action, control in steps:
        lines.append("%d %s %s" % (frame, action, control))
    return "\n".join(lines) + "\n"


def solve_level(n, binary):
    level = levelsrc.load(levelsrc.source_path(n))
    compiler.compile_level(n, levelsrc.SOURCE_DIR, levelsrc.MAP_DIR)
    game = Game(binary, n)
    try:
        game_rules = game.ask("rules")
        model = rules.Model(level, rules.BlockRules.from_game(game_rules))
        held = model.held_wins()
        if held:
            raise SolveError("%s: holding %s from the start wins" % (level.path, " or ".join(held)))
        plan, explored = model.solve()
        if plan is None:
            raise SolveError("%s: cannot be won from its start (%d states explored)\n%s"
                             % (level.path, explored, model.explain()))
        tl = Timeline(level, game, game_rules["playerStep"])
        play_plan(level, model, plan, tl)
        won_frame = tl.frame
    finally:
        game.close()
    return level, model, plan, tl, won_frame, explored


def run_game(game, n, replay_file, frames):
    with tempfile.TemporaryDirectory() as data:
        cmd = [game, *level_args(n), "--headless", "--replay", replay_file,
               "--frames", str(frames), "--data-dir", data, "--assets", ASSETS]
        proc = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    result = [l for l in proc.stdout.splitlines() if l.startswith("result:")]
    return proc.returncode, (result[-1] if result else ""), proc


def describe(plan):
    """The plan as presses, each with the tile it ends on ("~" marks a ride)."""
    out = []
    for kind, d, target, state in legs(plan):
        out.append("%s%s->%d,%d" % ("~" if kind == "ride" else "", d[0], target[0], target[1]))
    return " ".join(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("levels", nargs="*", type=int)
    parser.add_argument("--out", default=levelsrc.SOLUTION_DIR)
    parser.add_argument("--verify", action="store_true",
                        help="play each replay back in a fresh run of the game")
    parser.add_argument("--game", default=DEFAULT_GAME)
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--show", action="store_true", help="print the planned moves")
    args = parser.parse_args(argv)
    numbers = args.levels or levelsrc.available_levels()
    failed = False
    os.makedirs(args.out, exist_ok=True)
    for n in numbers:
        try:
            level, model, plan, tl, won_frame, explored = solve_level(n, args.game)
        except (SolveError, rules.RulesError, levelsrc.LevelSourceError) as e:
            print("solve.py: %s" % e, file=sys.stderr)
            failed = True
            continue
        target = os.path.join(args.out, "map%d.replay" % n)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(replay_text(tl.steps))
        line = "map%d: %d tile moves, %d presses, won at frame %d (%d states)" % (
            n, len(plan), sum(1 for s in tl.steps if s[1] == "press"), won_frame, explored)
        if args.verify:
            rc, result, proc = run_game(args.game, n, target, won_frame + SETTLE_FRAMES)
            line += "; game: " + (result or "no result (exit %d)" % rc)
            if not result.startswith("result: won"):
                failed = True
                sys.stderr.write(proc.stderr[-2000:])
        if not args.quiet:
            print(line)
        if args.show:
            print("  " + describe(plan))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
