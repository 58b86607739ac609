#!/usr/bin/env python3
"""How fast the game simulates with no window: every shipped level's solution played headless.

    bench/headless.py [--build DIR] [--rounds N] [--game]     (default build/release, 3 rounds)

Each round plays levels/solutions/mapN.replay for every level, one process per level, as
`tarnhollow-headless --level N --replay ...` does from the command line (start-up and level
loading included), and checks that each ends in a win. Prints the frames played, the wall
time, the frames per second and how many times faster than real time (60 frames a second)
the fastest round ran, and the slowest level of that round. Beside it, in the same run, the
program started as many times with nothing to do (`--help`: its libraries loaded and its
command line read), the part of each level's run that is the process's own start, and the
number of shared libraries it loads (ldd).

With --game the game itself is timed the same way beside it (`tarnhollow --headless`, which
loads the window's libraries too), the two programs' rounds taking turns.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESULT = re.compile(r"^result: (\w+) frame=(\d+)", re.MULTILINE)


class Program:
    """One way of starting a headless run: the program and the words that make it headless."""

    def __init__(self, path, headless_args):
        self.path = path
        self.args = headless_args
        self.best = None  # (seconds, runs) of the fastest round
        self.starts = None  # seconds of the fastest round of starts

    def name(self):
        return " ".join([self.path.name, *self.args])

    def play(self, level, replay, data):
        begin = time.perf_counter()
        done = subprocess.run(
            [str(self.path), *self.args, "--level", str(level), "--replay", str(replay),
             "--data-dir", str(data)], capture_output=True, text=True)
        seconds = time.perf_counter() - begin
        found = RESULT.search(done.stdout)
        if done.returncode != 0 or not found or found.group(1) != "won":
            sys.exit(f"headless.py: {self.name()}: level {level} did not end in a win:\n"
                     f"{done.stdout}{done.stderr}")
        return int(found.group(2)), seconds

    def round(self, levels, work):
        runs = [(level, *self.play(level, replay, pathlib.Path(work) / str(level)))
                for level, replay in levels]
        total = sum(seconds for _, _, seconds in runs)
        if self.best is None or total < self.best[0]:
            self.best = (total, runs)

    def start_round(self, count):
        begin = time.perf_counter()
        for _ in range(count):
            subprocess.run([str(self.path), "--help"], capture_output=True)
        took = time.perf_counter() - begin
        self.starts = took if self.starts is None else min(self.starts, took)

    def libraries(self):
        done = subprocess.run(["ldd", str(self.path)], capture_output=True, text=True)
        return len([line for line in done.stdout.splitlines() if line.strip()])

    def report(self, rounds):
        seconds, runs = self.best
        frames = sum(f for _, f, _ in runs)
        slowest = max(runs, key=lambda r: r[2])
        print(f"{self.name()}: {len(runs)} solutions, fastest of {rounds} rounds")
        print(f"  frames played: {frames} ({frames / 60:.0f} s of play at 60 frames/s)")
        print(f"  wall time: {seconds:.2f} s, {frames / seconds:,.0f} frames/s, "
              f"{frames / 60 / seconds:,.0f}x real time")
        print(f"  slowest: level {slowest[0]}, {slowest[1]} frames in {slowest[2] * 1000:.0f} ms "
              f"({slowest[1] / slowest[2]:,.0f} frames/s)")
        print(f"  started {len(runs)} times with nothing to do: {self.starts:.2f} s "
              f"({self.starts / len(runs) * 1000:.1f} ms each, {self.libraries()} libraries "
              f"by ldd); the rest, {seconds - self.starts:.2f} s, is "
              f"{frames / max(seconds - self.starts, 1e-9):,.0f} frames/s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build" / "release"))
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--game", action="store_true",
                        help="time `tarnhollow --headless` beside the headless program")
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    programs = [Program(build / "tarnhollow-headless", [])]
    if args.game:
        programs.append(Program(build / "tarnhollow", ["--headless"]))
    for program in programs:
        if not program.path.exists():
            sys.exit(f"headless.py: build first ({program.path} is missing)")
    levels = sorted((int(p.stem[3:]), p) for p in (ROOT / "levels" / "solutions").glob("map*.replay"))
    with tempfile.TemporaryDirectory(prefix="tarn-headless-") as work:
        for _ in range(args.rounds):
            for program in programs:
                program.round(levels, work)
    for _ in range(args.rounds):
        for program in programs:
            program.start_round(len(levels))
    for program in programs:
        program.report(args.rounds)


if __name__ == "__main__":
    main()
