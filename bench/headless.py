#!/usr/bin/env python3
"""How fast the game simulates with no window: every shipped level's solution played headless.

    bench/headless.py [--build DIR] [--rounds N]     (default build/release, 3 rounds)

Each round plays levels/solutions/mapN.replay for every level, one process per level, as
`tarnhollow --headless --level N --replay ...` does from the command line (start-up and level
loading included), and checks that each ends in a win. Prints the frames played, the wall
time, the frames per second and how many times faster than real time (60 frames a second)
the fastest round ran, and the slowest level of that round. Beside it, in the same run, the
program started as many times with nothing to do (`tarnhollow --help`: its libraries loaded
and its command line read), the part of each level's run that is the process's own start.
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


def play(game, level, replay, data):
    begin = time.perf_counter()
    done = subprocess.run(
        [str(game), "--headless", "--level", str(level), "--replay", str(replay),
         "--data-dir", str(data)], capture_output=True, text=True)
    seconds = time.perf_counter() - begin
    found = RESULT.search(done.stdout)
    if done.returncode != 0 or not found or found.group(1) != "won":
        sys.exit(f"headless.py: level {level} did not end in a win:\n{done.stdout}{done.stderr}")
    return int(found.group(2)), seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build" / "release"))
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    game = pathlib.Path(args.build) / "tarnhollow"
    if not game.exists():
        sys.exit(f"headless.py: build first ({game} is missing)")
    levels = sorted((int(p.stem[3:]), p) for p in (ROOT / "levels" / "solutions").glob("map*.replay"))
    best = None
    with tempfile.TemporaryDirectory(prefix="tarn-headless-") as work:
        for _ in range(args.rounds):
            runs = [(level, *play(game, level, replay, pathlib.Path(work) / str(level)))
                    for level, replay in levels]
            total = sum(seconds for _, _, seconds in runs)
            if best is None or total < best[0]:
                best = (total, runs)
    seconds, runs = best
    starts = None
    for _ in range(args.rounds):
        begin = time.perf_counter()
        for _ in runs:
            subprocess.run([str(game), "--help"], capture_output=True)
        took = time.perf_counter() - begin
        starts = took if starts is None else min(starts, took)
    frames = sum(f for _, f, _ in runs)
    slowest = max(runs, key=lambda r: r[2])
    print(f"{len(runs)} solutions, fastest of {args.rounds} rounds")
    print(f"frames played: {frames} ({frames / 60:.0f} s of play at 60 frames/s)")
    print(f"wall time: {seconds:.2f} s, {frames / seconds:,.0f} frames/s, "
          f"{frames / 60 / seconds:,.0f}x real time")
    print(f"slowest: level {slowest[0]}, {slowest[1]} frames in {slowest[2] * 1000:.0f} ms "
          f"({slowest[1] / slowest[2]:,.0f} frames/s)")
    print(f"the program started {len(runs)} times with nothing to do: {starts:.2f} s; "
          f"the rest, {seconds - starts:.2f} s, is {frames / max(seconds - starts, 1e-9):,.0f} "
          f"frames/s")


if __name__ == "__main__":
    main()
