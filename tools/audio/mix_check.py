#!/usr/bin/env python3
"""Plays recorded level solutions in the game's window with SDL's disk audio driver and
checks what came out of the mixer.

    python3 tools/audio/mix_check.py [--game BINARY] [--jobs N] [LEVEL ...]

Each level (default: all that have a solution in levels/solutions) is played by the real
program in an off-screen window, in real time, while SDL writes the mixed output (16-bit
stereo at 44.1 kHz) to a file instead of a sound card. For every run the script prints the
peak and RMS level of that output and how many samples sat at full scale (clipped). It also
compares the shipped effects with the footsteps they play over, on the same channels at the
same volume: the loudest tenth of a second of every effect must be at least 6 dB above the
loudest tenth of a second of the footstep loop, or the footsteps mask it.

The exit status is 1 when any run clipped, did not win, or an effect is masked.
"""

import argparse
import array
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_audio import FOOTSTEPS, MIN_OVER_FOOTSTEPS_DB  # noqa: E402
from synth import db, read_wav, short_term_level  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_GAME = os.path.join(REPO, "build", "release", "tarnhollow")
SOLUTIONS = os.path.join(REPO, "levels", "solutions")
FULL_SCALE = 32767


def record(game, level, folder):
    """Plays level's solution in a window; returns (result line, the mixed samples)."""
    raw = os.path.join(folder, "map%d.raw" % level)
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="disk",
               SDL_DISKAUDIOFILE=raw)
    data = os.path.join(folder, "data%d" % level)
    cmd = [game, "--level", str(level), "--replay",
           os.path.join(SOLUTIONS, "map%d.replay" % level), "--data-dir", data,
           "--assets", os.path.join(REPO, "assets")]
    proc = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=900)
    result = [line for line in proc.stdout.splitlines() if line.startswith("result:")]
    samples = array.array("h")
    if os.path.exists(raw):
        with open(raw, "rb") as f:
            samples.frombytes(f.read())
        if sys.byteorder == "big":
            samples.byteswap()
    return (result[-1] if result else "no result (exit %d)" % proc.returncode), samples


def measure(samples):
    """Peak and RMS in dBFS and the number of samples at full scale."""
    if not samples:
        return -200.0, -200.0, 0
    top, bottom = max(samples), min(samples)
    clipped = samples.count(FULL_SCALE) + samples.count(-FULL_SCALE - 1)
    energy = sum(v * v for v in samples) / len(samples)
    return (db(max(top, -bottom) / FULL_SCALE), db(energy ** 0.5 / FULL_SCALE), clipped)


def masked_effects():
    """(effect, dB over the footsteps) for every effect, and the names of those masked."""
    def level(path):
        buf, sr = read_wav(os.path.join(REPO, "assets", path + ".wav"))
        return db(short_term_level(buf, sr))

    footsteps = level(FOOTSTEPS)
    folder = os.path.join(REPO, "assets", "Sound")
    rows = []
    for name in sorted(os.listdir(folder)):
        path = "Sound/" + name[:-4]
        if name.endswith(".wav") and path != FOOTSTEPS:
            rows.append((path, level(path) - footsteps))
    return rows, [path for path, over in rows if over < MIN_OVER_FOOTSTEPS_DB]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("levels", nargs="*", type=int)
    ap.add_argument("--game", default=DEFAULT_GAME)
    ap.add_argument("--jobs", type=int, default=1, help="levels played at once")
    args = ap.parse_args(argv)
    levels = args.levels or sorted(
        int(n[3:-7]) for n in os.listdir(SOLUTIONS) if n.startswith("map") and n.endswith(".replay"))
    if not os.path.exists(args.game):
        print("mix_check: no game at %s; build it first" % args.game, file=sys.stderr)
        return 2

    failed = False
    rows, masked = masked_effects()
    print("%-28s %s" % ("effect", "over the footsteps"))
    for path, over in rows:
        print("%-28s %+6.1f dB%s" % (path, over, "  MASKED" if path in masked else ""))
    if masked:
        print("mix_check: %s less than %.0f dB over the footsteps"
              % (", ".join(masked), MIN_OVER_FOOTSTEPS_DB), file=sys.stderr)
        failed = True

    print("%-6s %9s %9s %8s  %s" % ("level", "peak dB", "rms dB", "clipped", "result"))
    with tempfile.TemporaryDirectory() as folder:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            runs = {n: pool.submit(record, args.game, n, folder) for n in levels}
            for n in levels:
                result, samples = runs[n].result()
                peak, level, clipped = measure(samples)
                # The recording is deleted as soon as it is measured: a long level is 30 MB.
                raw = os.path.join(folder, "map%d.raw" % n)
                if os.path.exists(raw):
                    os.remove(raw)
                print("%-6d %9.2f %9.2f %8d  %s" % (n, peak, level, clipped, result))
                sys.stdout.flush()
                if clipped or not result.startswith("result: won") or not samples:
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
