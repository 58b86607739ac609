"""The music: a calm looping theme in A minor for the menus and the maze, and two jingles."""

import math

from synth import (adsr, bandpass, decay, echo, fm, highpass, lowpass, mix_into, note_hz,
                   silence, tone)

SR = 22050
BPM = 90
BEAT = 60.0 / BPM
BAR = 4 * BEAT

_cache = {}


def cached(name, *args):
    key = (name,) + args
    if key not in _cache:
        _cache[key] = INSTRUMENTS[name](*args)
    return _cache[key]


# ----------------------------------------------------------------------------------------
# Instruments: each returns a finished note (enveloped to silence at both ends)


def lead(f, dur):
    """A soft pulse lead with a vibrato that blooms on long notes."""
    n = tone("square", f, dur + 0.15, SR, duty=0.25, vibrato=(5.0, 0.12 if dur > 0.5 else 0.0))
    lowpass(n, SR, 2400)
    lowpass(n, SR, 3200)
    adsr(n, SR, a=0.012, d=0.12, s=0.6, r=0.14)
    return n


def flute(f, dur):
    """A breathy triangle for the second verse, an octave under the lead."""
    n = tone("triangle", f, dur + 0.2, SR, vibrato=(4.5, 0.15))
    air = bandpass(tone("noise", 0, dur + 0.2, SR, noise_seed=int(f)), SR, f * 2, 3.0)
    for i in range(len(n)):
        n[i] += air[i] * 0.25
    adsr(n, SR, a=0.05, d=0.1, s=0.8, r=0.2)
    return n


def bass(f, dur):
    n = tone("triangle", f, dur + 0.05, SR)
    body = tone("sine", f, dur + 0.05, SR)
    for i in range(len(n)):
        n[i] = n[i] * 0.7 + body[i] * 0.5
    adsr(n, SR, a=0.006, d=0.18, s=0.55, r=0.08)
    return n


def pad(f, dur):
    """Warm sustained chord tone: two detuned saws under a low-pass, slow to swell."""
    a = tone("saw", f * 1.003, dur + 0.7, SR)
    b = tone("saw", f * 0.997, dur + 0.7, SR, phase=0.37)
    for i in range(len(a)):
        a[i] = (a[i] + b[i]) * 0.5
    lowpass(a, SR, 700)
    lowpass(a, SR, 1100)
    adsr(a, SR, a=0.45, d=0.3, s=0.8, r=0.7)
    return a


def bell(f, dur):
    """A music-box tine for the arpeggios."""
    n = fm(f, 1.0, 1.4, 1.2, SR, index_decay=5.0)
    tine = fm(f, 7.0, 0.6, 1.2, SR, index_decay=25.0)
    for i in range(len(n)):
        n[i] += tine[i] * 0.25
    return decay(n, SR, 3.5, attack=0.002)


def kick(_f=0, _dur=0):
    n = tone("sine", lambda t: 45 + 85 * math.exp(-t * 30), 0.3, SR)
    return decay(n, SR, 14.0, attack=0.001)


def shaker(accent, _dur=0):
    n = highpass(tone("noise", 0, 0.07, SR, noise_seed=7 + accent), SR, 5000)
    adsr(n, SR, a=0.006, d=0.02, s=0.4, r=0.04)
    return n


def rim(_f=0, _dur=0):
    n = bandpass(tone("noise", 0, 0.12, SR, noise_seed=99), SR, 1900, 1.5)
    decay(n, SR, 40.0, attack=0.0008)
    body = decay(tone("sine", 330, 0.1, SR), SR, 45.0)
    for i in range(len(body)):
        n[i] += body[i] * 0.5
    return n


def crash(_f=0, _dur=0):
    n = highpass(tone("noise", 0, 1.6, SR, noise_seed=123), SR, 3500)
    return decay(n, SR, 2.6, attack=0.002)


INSTRUMENTS = {"lead": lead, "flute": flute, "bass": bass, "pad": pad, "bell": bell, "kick": kick,
               "shaker": shaker, "rim": rim, "crash": crash}

# ----------------------------------------------------------------------------------------
# The theme. Melodies are (note, beats) pairs; "-" is a rest.

CHORDS = {
    "Am": ("A3", "C4", "E4"), "F": ("F3", "A3", "C4"), "C": ("C4", "E4", "G4"),
    "G": ("G3", "B3", "D4"), "Dm": ("D4", "F4", "A4"), "E": ("E3", "G#3", "B3"),
}
ROOTS = {"Am": "A2", "F": "F2", "C": "C3", "G": "G2", "Dm": "D3", "E": "E2"}
FIFTHS = {"Am": "E3", "F": "C3", "C": "G3", "G": "D3", "Dm": "A3", "E": "B2"}

VERSE_CHORDS = ["Am", "F", "C", "G", "Am", "F", "Dm", "E"]
VERSE = [
    [("E5", 1.5), ("D5", 0.5), ("C5", 1), ("D5", 1)],
    [("C5", 1), ("A4", 2), ("-", 1)],
    [("G4", 1), ("C5", 1), ("E5", 1), ("G5", 1)],
    [("F5", 1.5), ("E5", 0.5), ("D5", 2)],
    [("E5", 1.5), ("D5", 0.5), ("C5", 1), ("E5", 1)],
    [("A5", 2), ("G5", 1), ("F5", 1)],
    [("F5", 1.5), ("E5", 0.5), ("D5", 1), ("C5", 1)],
    [("B4", 1.5), ("C5", 0.5), ("B4", 2)],
]
CHORUS_CHORDS = ["F", "G", "Am", "Am", "F", "G", "E", "E"]
CHORUS = [
    [("A5", 1), ("G5", 1), ("F5", 1), ("E5", 1)],
    [("D5", 1.5), ("E5", 0.5), ("D5", 1), ("B4", 1)],
    [("C5", 1), ("E5", 1), ("A5", 2)],
    [("G5", 1), ("E5", 1), ("C5", 1), ("E5", 1)],
    [("F5", 1.5), ("E5", 0.5), ("D5", 1), ("C5", 1)],
    [("D5", 1), ("B4", 1), ("G4", 1), ("B4", 1)],
    [("G#4", 1), ("B4", 1), ("D5", 1), ("B4", 1)],
    [("E5", 3), ("-", 1)],
]
BRIDGE_CHORDS = ["Dm", "Am", "Dm", "E", "F", "C", "Dm", "E"]
BRIDGE = [
    [("D5", 2), ("F5", 2)],
    [("E5", 4)],
    [("F5", 2), ("A5", 2)],
    [("E5", 2), ("D5", 1), ("B4", 1)],
    [("C5", 2), ("A4", 2)],
    [("G4", 2), ("E5", 2)],
    [("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1)],
    [("B4", 2), ("G#4", 1), ("B4", 1)],
]

# (chords, melody, lead voice, arpeggio?, drums) for each eight-bar section
SECTIONS = [
    (VERSE_CHORDS, VERSE, "lead", False, "light"),
    (CHORUS_CHORDS, CHORUS, "lead", True, "full"),
    (VERSE_CHORDS, VERSE, "flute", True, "full"),
    (BRIDGE_CHORDS, BRIDGE, "lead", False, "sparse"),
]


def octave(name, k):
    return name[:-1] + str(int(name[-1]) + k)


def background():
    """The looping theme; the tails of the last bar wrap round into the first."""
    bars = sum(len(s[0]) for s in SECTIONS)
    total = bars * BAR
    dry = silence(total, SR)  # everything that stays dry
    wet = silence(total, SR)  # melody and bells, sent through the echo
    bar = 0
    for chords, melody, voice, arp, drums in SECTIONS:
        for i, ch in enumerate(chords):
            t0 = bar * BAR
            # pad chord
            for n in CHORDS[ch]:
                mix_into(dry, cached("pad", note_hz(n), BAR), t0, SR, 0.07, wrap=True)
            # bass: root, a pickup, the fifth, the root again (whole notes in the bridge)
            root, fifth = note_hz(ROOTS[ch]), note_hz(FIFTHS[ch])
            if drums == "sparse":
                mix_into(dry, cached("bass", root, BAR - 0.1), t0, SR, 0.21, wrap=True)
            else:
                for at, f, d in ((0, root, 1.2), (1.5, root, 0.4), (2, fifth, 0.9), (3, root, 0.9)):
                    mix_into(dry, cached("bass", f, d * BEAT), t0 + at * BEAT, SR, 0.21, wrap=True)
            # melody
            t = t0
            for n, beats in melody[i]:
                if n != "-":
                    if voice == "lead":
                        mix_into(wet, cached("lead", note_hz(n), beats * BEAT - 0.04), t, SR, 0.16,
                                 wrap=True)
                    else:
                        mix_into(wet, cached("flute", note_hz(octave(n, -1)), beats * BEAT - 0.04), t,
                                 SR, 0.14, wrap=True)
                        mix_into(wet, cached("lead", note_hz(n), beats * BEAT - 0.04), t, SR, 0.05,
                                 wrap=True)
                t += beats * BEAT
            # arpeggio of chord tones in eighths, up and back
            if arp:
                tones = [octave(n, 1) for n in CHORDS[ch]]
                pattern = tones + [octave(tones[0], 1)] + tones[::-1] + [tones[1]]
                for k, n in enumerate(pattern):
                    mix_into(wet, cached("bell", note_hz(n), 0.5 * BEAT), t0 + k * 0.5 * BEAT, SR,
                             0.065 if k % 2 else 0.08, wrap=True)
            # drums
            for k in range(8):
                at = t0 + k * 0.5 * BEAT
                if drums in ("light", "full", "sparse"):
                    accent = 1 if k % 2 == 0 else 0
                    if drums != "sparse" or k % 2 == 1:
                        mix_into(dry, cached("shaker", accent, 0), at, SR, 0.05 + 0.03 * accent,
                                 wrap=True)
            if drums in ("light", "full"):
                for b in (0, 2):
                    mix_into(dry, cached("kick", 0, 0), t0 + b * BEAT, SR, 0.42, wrap=True)
                if drums == "full":
                    mix_into(dry, cached("kick", 0, 0), t0 + 3.5 * BEAT, SR, 0.25, wrap=True)
                    for b in (1, 3):
                        mix_into(dry, cached("rim", 0, 0), t0 + b * BEAT, SR, 0.14, wrap=True)
            elif drums == "sparse":
                mix_into(dry, cached("kick", 0, 0), t0, SR, 0.3, wrap=True)
            bar += 1
    spaced = echo(wet, SR, 0.75 * BEAT, 0.35, 0.3, loop=True)
    out = silence(total, SR)
    for i in range(len(out)):
        out[i] = dry[i] + spaced[i]
    # a loop has no edges to fade; take out any offset instead
    mean = sum(out) / len(out)
    for i in range(len(out)):
        out[i] -= mean
    return out


# ----------------------------------------------------------------------------------------
# Jingles


def win_level():
    """A short fanfare that climbs out of the minor into A major."""
    beat = 0.2
    length = 3.2
    out = silence(length, SR)
    line = [("A4", 1), ("C#5", 1), ("E5", 1), ("A5", 3), ("E5", 1), ("A5", 1), ("C#6", 6)]
    t = 0.0
    for n, b in line:
        mix_into(out, lead(note_hz(n), b * beat - 0.02), t, SR, 0.3)
        mix_into(out, lead(note_hz(octave(n, -1)), b * beat - 0.02), t, SR, 0.12)
        t += b * beat
    final = 8 * beat
    for n in ("A3", "C#4", "E4", "A4"):
        mix_into(out, pad(note_hz(n), 1.4), 0.0, SR, 0.07)
        mix_into(out, pad(note_hz(n), 1.5), final, SR, 0.09)
    for at, n in ((0.0, "A2"), (3 * beat, "E2"), (final, "A2")):
        mix_into(out, bass(note_hz(n), 1.2 if at == final else 0.55), at, SR, 0.45)
    for k, n in enumerate(("A5", "C#6", "E6", "A6", "C#7", "E7")):
        mix_into(out, bell(note_hz(n), 0.3), final + 0.07 * k, SR, 0.09)
    for at in (0.0, 3 * beat, 6 * beat, final):
        mix_into(out, kick(), at, SR, 0.5)
    mix_into(out, crash(), final, SR, 0.12)
    out = echo(out, SR, 0.18, 0.3, 0.25)[:len(out)]
    adsr(out, SR, a=0.001, d=0.0, s=1.0, r=0.6)
    return highpass(out, SR, 30)


def loose_level():
    """A slow falling line that settles, sighing, on a low A minor chord."""
    length = 2.8
    out = silence(length, SR)
    line = [("E5", 0.32), ("D5", 0.32), ("C5", 0.32), ("B4", 0.42)]
    t = 0.05
    for n, d in line:
        mix_into(out, flute(note_hz(n), d - 0.03), t, SR, 0.32)
        mix_into(out, lead(note_hz(octave(n, -1)), d - 0.03), t, SR, 0.08)
        t += d
    # the last note droops a little, like a sigh
    last = tone("triangle", lambda x: note_hz("A4") * 2 ** (-0.35 * max(0.0, x - 0.5) / 12),
                1.3, SR, vibrato=(5.0, 0.2))
    adsr(last, SR, a=0.04, d=0.2, s=0.7, r=0.6)
    mix_into(out, last, t, SR, 0.34)
    for n in ("A3", "C4", "E4"):
        mix_into(out, pad(note_hz(n), 1.2), t, SR, 0.08)
    mix_into(out, bass(note_hz("A2"), 1.2), t, SR, 0.45)
    mix_into(out, kick(), t, SR, 0.25)
    out = echo(out, SR, 0.22, 0.25, 0.2)[:len(out)]
    adsr(out, SR, a=0.001, d=0.0, s=1.0, r=0.7)
    return highpass(out, SR, 30)


TRACKS = {
    "Music/background": background,
    "Music/win-level": win_level,
    "Music/loose-level": loose_level,
}
LOOPS = {"Music/background"}
