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
from synth import db, master, peak, read_wav, rms, short_term_level, write_wav  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))

# The effects share four mixer channels with each other and lie over the music, and the mixer
# adds them up: every file keeps well below full scale so that what is heard together does
# not clip. Effects are levelled by how loud they are heard (their loudest tenth of a
# second), the footsteps 8 dB under them so that every event sound stands out over a walk,
# the music by its RMS, under everything.
EFFECT_LEVEL_DB = -15.0
EFFECT_PEAK_DB = -7.0
FOOTSTEPS_LEVEL_DB = -23.0
FOOTSTEPS_PEAK_DB = -14.0
MIN_OVER_FOOTSTEPS_DB = 6.0
JINGLE_RMS_DB = -20.0
JINGLE_PEAK_DB = -1.5
MUSIC_RMS_DB = -26.0
MUSIC_PEAK_DB = -8.0
FOOTSTEPS = "Sound/player-move"


def file_target(path):
    """(level dB, peak ceiling dB, whether the level is the short-term one) of a file."""
    if path == FOOTSTEPS:
        return FOOTSTEPS_LEVEL_DB, FOOTSTEPS_PEAK_DB, True
    if path == "Music/background":
        return MUSIC_RMS_DB, MUSIC_PEAK_DB, False
    if path.startswith("Music/"):
        return JINGLE_RMS_DB, JINGLE_PEAK_DB, False
    return EFFECT_LEVEL_DB, EFFECT_PEAK_DB, True


def check_file(path, buf, sr, loop):
    """Problems found in one decoded file."""
    problems = []
    p = db(peak(buf))
    ceiling = file_target(path)[1] + 0.5
    if p >= ceiling:
        problems.append("peak %.2f dBFS is not below %.1f dBFS" % (p, ceiling))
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
        level_db, peak_db, short = file_target(path)
        measure = (lambda b, sr=sr: short_term_level(b, sr)) if short else rms
        buf = master(fn(), level_db, peak_db=peak_db, level=measure)
        target = os.path.join(args.out, path + ".wav")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_wav(target, buf, sr)
        decoded, _ = read_wav(target)
        levels[path] = db(short_term_level(decoded, sr))
        for problem in check_file(path, decoded, sr, loop):
            print("make_audio: %s: %s" % (path, problem), file=sys.stderr)
            failed = True
        print("make_audio: %-26s %6.2f s  rms %6.1f  short-term %6.1f  peak %6.1f dBFS"
              % (path, len(decoded) / float(sr), db(rms(decoded)), levels[path],
                 db(peak(decoded))))

    effects = {k: v for k, v in levels.items() if k.startswith("Sound/") and k != FOOTSTEPS}
    if len(effects) > 1 and max(effects.values()) - min(effects.values()) > 3.0:
        print("make_audio: effects differ by %.1f dB in loudness (more than 3 dB)"
              % (max(effects.values()) - min(effects.values())), file=sys.stderr)
        failed = True
    if FOOTSTEPS in levels:
        for k, v in effects.items():
            if v - levels[FOOTSTEPS] < MIN_OVER_FOOTSTEPS_DB:
                print("make_audio: %s is only %.1f dB over the footsteps" % (k, v - levels[FOOTSTEPS]),
                      file=sys.stderr)
                failed = True
    if effects and "Music/background" in levels and levels["Music/background"] >= min(effects.values()):
        print("make_audio: the background music is not quieter than the effects", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
