#!/usr/bin/env python3
"""Prints peak level, RMS level and length of WAV files.

    python3 tools/audio/measure.py [FILE_OR_DIR ...]

With no arguments it measures everything under assets/Sound and assets/Music.
"""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from synth import db, peak, read_wav, rms  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))


def files(args):
    roots = args or [os.path.join(REPO, "assets", "Sound"), os.path.join(REPO, "assets", "Music")]
    for r in roots:
        if os.path.isdir(r):
            for root, _, names in os.walk(r):
                for n in sorted(names):
                    if n.endswith(".wav"):
                        yield os.path.join(root, n)
        else:
            yield r


def main():
    print("%-40s %8s %8s %8s %6s" % ("file", "peak dB", "rms dB", "length", "Hz"))
    for path in sorted(files(sys.argv[1:])):
        buf, sr = read_wav(path)
        name = os.path.relpath(path, os.path.join(REPO, "assets")) if path.startswith(REPO) else path
        print("%-40s %8.2f %8.2f %7.2fs %6d" % (name, db(peak(buf)), db(rms(buf)), len(buf) / float(sr), sr))
    return 0


if __name__ == "__main__":
    sys.exit(main())
