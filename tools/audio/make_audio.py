#!/usr/bin/env python3
"""Synthesises every Tarnhollow sound effect and music track as a mono 16-bit WAV file.

    python3 tools/audio/make_audio.py [--out DIR] [--only NAME]

DIR defaults to the repository's assets/ folder (files land in DIR/Sound and DIR/Music).
The output is the same, byte for byte, on every run. Each file is checked after it is
written -- peak level, offset, clicks at the ends, seamless loops, even loudness -- and
the script exits with status 1 if any check fails.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sfx  # noqa: E402
from synth import db, master, peak, read_wav, rms, write_wav  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))

PEAK_LIMIT_DB = -1.0
EFFECT_RMS_DB = -17.5
FOOTSTEPS_RMS_DB = -19.0  # heard for long stretches, so a little under the other effects
JINGLE_RMS_DB = -20.0
MUSIC_RMS_DB = -21.5


def target_level(path):
    if path == "Sound/player-move":
        return FOOTSTEPS_RMS_DB
    if path == "Music/background":
        return MUSIC_RMS_DB
    if path.startswith("Music/"):
        return JINGLE_RMS_DB
    return EFFECT_RMS_DB


def check_file(path, buf, sr, loop):
    """Problems found in one decoded file."""
    problems = []
    p = db(peak(buf))
    if p >= PEAK_LIMIT_DB:
        problems.append("peak %.2f dBFS is not below %.1f dBFS" % (p, PEAK_LIMIT_DB))
    mean = sum(buf) / len(buf)
    if abs(mean) > 0.002:
        problems.append("offset %.4f from zero" % mean)
    edge = int(0.002 * sr)
    if loop:
        steps = [abs(buf[i + 1] - buf[i]) for i in range(len(buf) - 1)]
        typical = sum(steps) / len(steps)
        jump = abs(buf[0] - buf[-1])
        if jump > 4 * typical + 0.005:
            problems.append("loop seam jumps by %.4f (typical step %.4f)" % (jump, typical))
    else:
        if max(abs(v) for v in buf[:3]) > 0.01 or max(abs(v) for v in buf[-edge:]) > 0.002:
            problems.append("starts or ends away from silence (a click)")
    seconds = len(buf) / float(sr)
    if path == "Music/background" and not 60 <= seconds <= 120:
        problems.append("background loop is %.1f s, wanted 60-120 s" % seconds)
    if path in ("Music/win-level", "Music/loose-level") and not 2 <= seconds <= 4:
        problems.append("jingle is %.1f s, wanted 2-4 s" % seconds)
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets"))
    ap.add_argument("--only", help="make only this resource, e.g. Sound/coin")
    args = ap.parse_args()

    jobs = []
    for table, sr, loops in ((sfx.EFFECTS, sfx.SR, sfx.LOOPS), (music.TRACKS, music.SR, music.LOOPS)):
        for path, fn in table.items():
            if args.only in (None, path):
                jobs.append((path, fn, sr, path in loops))
    if not jobs:
        print("make_audio: nothing called %s" % args.only, file=sys.stderr)
        return 2

    failed = False
    levels = {}
    for path, fn, sr, loop in jobs:
        buf = master(fn(), target_level(path), peak_db=PEAK_LIMIT_DB - 0.5)
        target = os.path.join(args.out, path + ".wav")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_wav(target, buf, sr)
        decoded, _ = read_wav(target)
        levels[path] = db(rms(decoded))
        for problem in check_file(path, decoded, sr, loop):
            print("make_audio: %s: %s" % (path, problem), file=sys.stderr)
            failed = True
        print("make_audio: %-26s %6.2f s  rms %6.1f dBFS" % (path, len(decoded) / float(sr), levels[path]))

    effects = [v for k, v in levels.items() if k.startswith("Sound/")]
    if len(effects) > 1 and max(effects) - min(effects) > 3.0:
        print("make_audio: effects differ by %.1f dB in loudness (more than 3 dB)"
              % (max(effects) - min(effects)), file=sys.stderr)
        failed = True
    if effects and "Music/background" in levels and levels["Music/background"] >= min(effects):
        print("make_audio: the background music is not quieter than the effects", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
