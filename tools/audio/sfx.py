"""The game's sound effects. Each function returns a buffer at SR samples per second."""

import math

from synth import (Noise, adsr, bandpass, decay, fade, fm, highpass, lowpass, mix_into, note_hz,
                   silence, tone)

SR = 44100


def button_click():
    """A dry wooden tick for menu buttons."""
    out = silence(0.09, SR)
    tick = decay(tone("sine", lambda t: 2400 - 9000 * t, 0.04, SR), SR, 120.0, attack=0.0005)
    body = decay(tone("triangle", 520, 0.07, SR), SR, 45.0, attack=0.001)
    snap = decay(bandpass(tone("noise", 0, 0.02, SR, noise_seed=3), SR, 3500, 1.5), SR, 250.0,
                 attack=0.0003)
    mix_into(out, tick, 0.0, SR, 0.6)
    mix_into(out, body, 0.0, SR, 0.7)
    mix_into(out, snap, 0.0, SR, 0.9)
    return fade(out, SR, 0.0005, 0.01)


def play_button_click():
    """A chunkier press with a bright two-note chime: the play button and floor switches."""
    out = silence(0.34, SR)
    clunk = decay(tone("sine", lambda t: 190 - 400 * t, 0.08, SR), SR, 45.0)
    click = decay(bandpass(tone("noise", 0, 0.03, SR, noise_seed=5), SR, 2200, 2.0), SR, 160.0,
                  attack=0.0003)
    mix_into(out, clunk, 0.0, SR, 0.9)
    mix_into(out, click, 0.0, SR, 1.4)
    for n, at in (("E5", 0.03), ("B5", 0.10)):
        bell = decay(fm(note_hz(n), 2.0, 1.6, 0.22, SR, index_decay=14.0), SR, 16.0)
        sq = decay(tone("square", note_hz(n), 0.2, SR, duty=0.25), SR, 20.0)
        mix_into(out, bell, at, SR, 0.45)
        mix_into(out, lowpass(sq, SR, 3500), at, SR, 0.12)
    return fade(out, SR, 0.0005, 0.02)


def coin():
    """The classic bright two-step blip of a picked-up coin."""
    out = silence(0.42, SR)
    for n, at, length in (("B5", 0.0, 0.07), ("E6", 0.065, 0.33)):
        f = note_hz(n)
        sq = adsr(tone("square", f, length, SR, duty=0.25), SR, a=0.002, d=0.05, s=0.55,
                  r=length * 0.8)
        sh = decay(fm(f * 2, 1.0, 0.8, length, SR, index_decay=8.0), SR, 9.0)
        mix_into(out, lowpass(sq, SR, 6000), at, SR, 0.35)
        mix_into(out, sh, at, SR, 0.18)
    return fade(out, SR, 0.0005, 0.03)


def key():
    """Keys jingle: a quick rising arpeggio of small bells."""
    out = silence(0.75, SR)
    notes = ("A5", "C6", "E6", "A6")
    for k, n in enumerate(notes):
        f = note_hz(n)
        bell = decay(fm(f, 3.5, 2.2, 0.45, SR, index_decay=10.0), SR, 7.5)
        mix_into(out, bell, 0.055 * k, SR, 0.55)
        ting = decay(tone("sine", f * 2.76, 0.2, SR), SR, 25.0)
        mix_into(out, ting, 0.055 * k, SR, 0.12)
    # a soft rattle of the ring
    rattle = decay(bandpass(tone("noise", 0, 0.12, SR, noise_seed=9), SR, 6000, 3.0), SR, 30.0)
    mix_into(out, rattle, 0.0, SR, 0.5)
    return fade(out, SR, 0.001, 0.04)


def lock_open():
    """A heavy latch: a metal clack, a low clunk and the bolt sliding back."""
    out = silence(0.62, SR)
    clack = decay(bandpass(tone("noise", 0, 0.05, SR, noise_seed=11), SR, 1800, 1.2), SR, 90.0,
                  attack=0.0003)
    mix_into(out, clack, 0.0, SR, 1.0)
    clunk = decay(fm(130, 1.41, 3.0, 0.35, SR, index_decay=12.0), SR, 11.0)
    mix_into(out, clunk, 0.0, SR, 0.8)
    slide = tone("noise", 0, 0.22, SR, noise_seed=12)
    slide = bandpass(slide, SR, lambda t: 900 + 2500 * t / 0.22, 4.0)
    adsr(slide, SR, a=0.03, d=0.05, s=0.8, r=0.08)
    mix_into(out, slide, 0.12, SR, 1.3)
    stop = decay(bandpass(tone("noise", 0, 0.04, SR, noise_seed=13), SR, 2600, 1.5), SR, 120.0)
    mix_into(out, stop, 0.35, SR, 0.8)
    ring = decay(fm(note_hz("E5"), 2.0, 1.0, 0.25, SR, index_decay=10.0), SR, 12.0)
    mix_into(out, ring, 0.35, SR, 0.25)
    return fade(out, SR, 0.0005, 0.03)


def door_open():
    """The exit opens: stone grinds aside and a warm chord rises out of the passage."""
    length = 1.5
    out = silence(length, SR)
    grind = tone("noise", 0, 0.9, SR, noise_seed=21)
    grind = lowpass(lowpass(grind, SR, 420), SR, 600)
    wobble = [0.6 + 0.4 * math.sin(2 * math.pi * 13 * i / SR) ** 2 for i in range(len(grind))]
    for i in range(len(grind)):
        grind[i] *= wobble[i]
    adsr(grind, SR, a=0.08, d=0.1, s=0.8, r=0.35)
    mix_into(out, grind, 0.0, SR, 3.2)
    thud = decay(tone("sine", lambda t: 90 - 30 * t, 0.3, SR), SR, 10.0)
    mix_into(out, thud, 0.78, SR, 0.7)
    for k, n in enumerate(("A4", "C#5", "E5", "A5")):
        f = note_hz(n)
        v = fm(f, 1.0, 0.7, 0.9, SR, index_decay=3.0)
        adsr(v, SR, a=0.03, d=0.2, s=0.5, r=0.5)
        mix_into(out, v, 0.35 + 0.09 * k, SR, 0.2)
        shimmer = decay(tone("sine", f * 2, 0.6, SR), SR, 5.0)
        mix_into(out, shimmer, 0.35 + 0.09 * k, SR, 0.06)
    return fade(highpass(out, SR, 30), SR, 0.002, 0.08)


def player_die():
    """A hit and a sad falling tone."""
    out = silence(0.95, SR)
    hit = decay(bandpass(tone("noise", 0, 0.12, SR, noise_seed=31), SR, 900, 0.8), SR, 35.0,
                attack=0.0005)
    mix_into(out, hit, 0.0, SR, 1.6)
    fall = tone("square", lambda t: 520 * 2 ** (-t * 3.2), 0.8, SR, duty=0.5,
                vibrato=(9.0, 0.35))
    lowpass(fall, SR, 2200)
    adsr(fall, SR, a=0.005, d=0.1, s=0.7, r=0.35)
    mix_into(out, fall, 0.04, SR, 0.42)
    sub = decay(tone("sine", lambda t: 160 - 90 * t, 0.5, SR), SR, 6.0)
    mix_into(out, sub, 0.0, SR, 0.5)
    return fade(highpass(out, SR, 30), SR, 0.0005, 0.05)


def player_move():
    """Footsteps on flagstones: one loop of two steps that repeats without a seam."""
    loop = 0.56
    out = silence(loop, SR)
    rnd = Noise(41)
    for k, at in enumerate((0.0, loop / 2)):
        step = silence(0.2, SR)
        heel = decay(tone("sine", lambda t: 120 - 240 * t, 0.07, SR), SR, 45.0, attack=0.001)
        scuff = tone("noise", 0, 0.09, SR, noise_seed=42 + k)
        scuff = bandpass(scuff, SR, 1500 + 300 * k, 1.1)
        decay(scuff, SR, 32.0, attack=0.003)
        grit = tone("noise", 0, 0.05, SR, noise_seed=50 + k)
        grit = decay(bandpass(grit, SR, 4200, 2.0), SR, 60.0, attack=0.002)
        g = 1.0 - 0.12 * k + 0.04 * rnd()
        mix_into(step, heel, 0.0, SR, 0.9 * g)
        mix_into(step, scuff, 0.008, SR, 1.0 * g)
        mix_into(step, grit, 0.03, SR, 0.35 * g)
        # each step settles back to silence, so the gaps between them stay quiet
        fade(highpass(step, SR, 50), SR, 0.0, 0.03)
        mix_into(out, step, at, SR, wrap=True)
    # a loop has no edges to fade; take out the small offset the thuds leave instead
    mean = sum(out) / len(out)
    for i in range(len(out)):
        out[i] -= mean
    return out


VOWELS = {
    # formant frequencies (Hz) and strengths for the voiced "yeah"
    "i": ((300, 1.0), (2250, 0.5), (2950, 0.3)),
    "e": ((530, 1.0), (1850, 0.55), (2500, 0.3)),
    "a": ((760, 1.0), (1250, 0.6), (2650, 0.25)),
}


def player_yeah():
    """A little cheer: a synthesised voice going 'ye-ah!' over a sparkle."""
    length = 0.62
    pitch = lambda t: 300 * (1.0 + 0.45 * math.sin(min(1.0, t / 0.32) * math.pi / 2)) * \
        (1.0 - 0.25 * max(0.0, (t - 0.32) / 0.3))
    src = tone("saw", pitch, length, SR, vibrato=(6.0, 0.25))
    breath = tone("noise", 0, length, SR, noise_seed=61)
    for i in range(len(src)):
        src[i] = src[i] * 0.9 + breath[i] * 0.08

    def path(t):
        # y -> e -> a, sliding
        if t < 0.08:
            a, b, u = "i", "e", t / 0.08
        elif t < 0.25:
            a, b, u = "e", "a", (t - 0.08) / 0.17
        else:
            a, b, u = "a", "a", 0.0
        return a, b, u

    voice = silence(length, SR)
    for k in range(3):
        def centre(t, k=k):
            a, b, u = path(t)
            return VOWELS[a][k][0] * (1 - u) + VOWELS[b][k][0] * u
        band = bandpass(src, SR, centre, 6.0 + 2 * k)
        strength = VOWELS["a"][k][1]
        for i in range(len(voice)):
            voice[i] += band[i] * strength
    adsr(voice, SR, a=0.03, d=0.1, s=0.85, r=0.22)
    out = silence(length + 0.25, SR)
    mix_into(out, voice, 0.0, SR, 1.0)
    for k, n in enumerate(("E6", "A6", "C#7")):
        sp = decay(fm(note_hz(n), 2.0, 1.0, 0.3, SR, index_decay=10.0), SR, 11.0)
        mix_into(out, sp, 0.18 + 0.07 * k, SR, 0.09)
    return fade(highpass(out, SR, 60), SR, 0.002, 0.04)


def rotate_platform():
    """The block turns: a ratchet clicking over a low stone grind."""
    length = 0.7
    out = silence(length, SR)
    grind = lowpass(lowpass(tone("noise", 0, 0.55, SR, noise_seed=71), SR, 350), SR, 500)
    adsr(grind, SR, a=0.06, d=0.1, s=0.8, r=0.2)
    mix_into(out, grind, 0.0, SR, 2.6)
    for k in range(5):
        at = 0.04 + 0.1 * k
        clk = decay(bandpass(tone("noise", 0, 0.03, SR, noise_seed=72 + k), SR, 2600 - 150 * k, 2.5),
                    SR, 150.0, attack=0.0003)
        mix_into(out, clk, at, SR, 1.3)
        knock = decay(tone("sine", 240 - 12 * k, 0.05, SR), SR, 60.0)
        mix_into(out, knock, at, SR, 0.35)
    thunk = decay(fm(110, 1.5, 2.0, 0.2, SR, index_decay=20.0), SR, 18.0)
    mix_into(out, thunk, 0.52, SR, 0.8)
    return fade(highpass(out, SR, 40), SR, 0.002, 0.05)


def stakes_on():
    """Spikes shoot up: a sharp metallic shing with a thump under it."""
    length = 0.55
    out = silence(length, SR)
    burst = tone("noise", 0, 0.08, SR, noise_seed=81)
    burst = highpass(burst, SR, 3000)
    decay(burst, SR, 45.0, attack=0.0005)
    mix_into(out, burst, 0.0, SR, 0.45)
    for f, g in ((1480, 0.5), (2093, 0.32), (3136, 0.18)):
        ring = decay(fm(f, 1.41, 1.5, 0.45, SR, index_decay=9.0), SR, 9.0, attack=0.0008)
        mix_into(out, ring, 0.004, SR, g)
    sweep = tone("sine", lambda t: 900 + 3000 * min(1.0, t / 0.05), 0.07, SR)
    decay(sweep, SR, 40.0)
    mix_into(out, sweep, 0.0, SR, 0.25)
    thump = decay(tone("sine", lambda t: 140 - 200 * t, 0.12, SR), SR, 30.0)
    mix_into(out, thump, 0.0, SR, 0.4)
    return fade(out, SR, 0.0005, 0.04)


EFFECTS = {
    "Sound/button-click": button_click,
    "Sound/coin": coin,
    "Sound/door-open": door_open,
    "Sound/key": key,
    "Sound/lock-open": lock_open,
    "Sound/play-button-click": play_button_click,
    "Sound/player-die": player_die,
    "Sound/player-move": player_move,
    "Sound/player-yeah": player_yeah,
    "Sound/rotate-platform": rotate_platform,
    "Sound/stakes-on": stakes_on,
}
LOOPS = {"Sound/player-move"}
