#!/usr/bin/env python3
"""Start-up time and peak memory of the game's main menu beside the bare SDL2 program.

    bench/startup.py [--runs N] [--build DIR]        (default: 10 runs, build/release)

Both programs run in turn, N times each, in one virtual X server (Xvfb) with no sound device:
the game showing its main menu on a fresh data folder, and bench/bare_sdl.cpp with no sprites
(a window and cleared frames). The start-up time runs from starting the process to the line
each writes once its first frame is presented (the game's menu is whole in its first frame:
every picture and text is loaded before the frame is painted). The peak memory is the
process's largest resident set over its first 30 frames (half a second at the menu). Prints
the medians and the ratios.
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
MARKER = b"First frame presented"
FRAMES = 30


def start_x():
    """An X server of its own; returns (process, display)."""
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("startup.py: Xvfb did not start")
    return server, ":" + number


def measure(command, env):
    """(seconds to the first presented frame, peak resident set in MB) of one run."""
    begin = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    first = None
    for line in child.stderr:
        if first is None and MARKER in line:
            first = time.perf_counter() - begin
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or first is None:
        sys.exit(f"startup.py: {command[0]} ended with {child.returncode} "
                 f"{'before its first frame' if first is None else ''}")
    return first, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--build", default=str(ROOT / "build" / "release"))
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    game, bare = build / "tarnhollow", build / "bench" / "bare_sdl"
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"startup.py: build first ({program} is missing)")
    if shutil.which("Xvfb") is None:
        sys.exit("startup.py: Xvfb is not installed")

    server, display = start_x()
    work = pathlib.Path(tempfile.mkdtemp(prefix="tarn-startup-"))
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    figures = {"game": [], "bare": []}
    try:
        for run in range(args.runs):
            data = work / f"data-{run}"
            figures["game"].append(measure(
                [str(game), "--data-dir", str(data), "--lang", "en", "--frames", str(FRAMES)],
                env))
            figures["bare"].append(measure(
                [str(bare), "--sprites", "0", "--frames", str(FRAMES)], env))
    finally:
        server.kill()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)

    def median(name, index):
        return statistics.median(f[index] for f in figures[name])

    game_s, bare_s = median("game", 0), median("bare", 0)
    game_mb, bare_mb = median("game", 1), median("bare", 1)
    print(f"{args.runs} runs each, medians")
    print("| measurement | game (main menu) | bare SDL2 window | ratio / difference |")
    print("|---|---|---|---|")
    print(f"| start to the first presented frame | {game_s * 1000:.0f} ms | "
          f"{bare_s * 1000:.0f} ms | {game_s / bare_s:.2f}x |")
    print(f"| peak resident memory, first {FRAMES} frames | {game_mb:.1f} MB | {bare_mb:.1f} MB | "
          f"+{game_mb - bare_mb:.1f} MB |")
    for name in ("game", "bare"):
        spread = [f[0] * 1000 for f in figures[name]]
        print(f"{name} start-up over the runs: {min(spread):.0f} to {max(spread):.0f} ms")


if __name__ == "__main__":
    main()
