"""A small synthesiser: oscillators, envelopes, filters, mixing and WAV output.

Buffers are array('d') of samples in -1..1. Everything is deterministic: noise comes from
a seeded generator of our own, and no clock is read.
"""

import array
import math
import sys
import wave

TAU = 2.0 * math.pi


class Noise:
    """White noise from a 32-bit xorshift generator."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def __call__(self):
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x
        return x / 2147483648.0 - 1.0

    def uniform(self):
        return (self() + 1.0) * 0.5


def silence(seconds, sr):
    return array.array("d", bytes(8 * int(round(seconds * sr))))


def note_hz(name):
    """'A4' -> 440.0; accepts sharps ('G#4') and flats ('Bb3')."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


# ----------------------------------------------------------------------------------------
# Oscillators. freq may be a number or a function of time in seconds.


def _poly_blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def tone(kind, freq, seconds, sr, duty=0.5, phase=0.0, vibrato=(0.0, 0.0), noise_seed=1):
    """kind: sine, square (band-limited, with duty), saw, triangle or noise."""
    n = int(round(seconds * sr))
    out = array.array("d", bytes(8 * n))
    ph = phase
    fconst = None if callable(freq) else float(freq)
    vib_rate, vib_depth = vibrato
    rnd = Noise(noise_seed)
    for i in range(n):
        t = i / sr
        f = fconst if fconst is not None else freq(t)
        if vib_depth:
            f *= 2.0 ** (vib_depth * math.sin(TAU * vib_rate * t) / 12.0)
        dt = f / sr
        if kind == "sine":
            v = math.sin(TAU * ph)
        elif kind == "square":
            v = 1.0 if ph < duty else -1.0
            v += _poly_blep(ph, dt)
            v -= _poly_blep((ph - duty) % 1.0, dt)
            v -= 2.0 * duty - 1.0  # keep pulses of any duty centred
        elif kind == "saw":
            v = 2.0 * ph - 1.0 - _poly_blep(ph, dt)
        elif kind == "triangle":
            v = 4.0 * ph - 1.0 if ph < 0.5 else 3.0 - 4.0 * ph
        elif kind == "noise":
            v = rnd()
        else:
            raise ValueError(kind)
        out[i] = v
        ph += dt
        ph -= math.floor(ph)
    return out


def fm(carrier, ratio, index, seconds, sr, index_decay=0.0, feedback=0.0):
    """Two-operator FM: a modulator at carrier*ratio whose depth decays over time."""
    n = int(round(seconds * sr))
    out = array.array("d", bytes(8 * n))
    pc = pm = 0.0
    prev = 0.0
    for i in range(n):
        t = i / sr
        idx = index * math.exp(-index_decay * t)
        m = math.sin(TAU * pm + feedback * prev)
        prev = m
        out[i] = math.sin(TAU * pc + idx * m)
        pc += carrier / sr
        pm += carrier * ratio / sr
        pc -= math.floor(pc)
        pm -= math.floor(pm)
    return out


# ----------------------------------------------------------------------------------------
# Envelopes


def adsr(buf, sr, a=0.005, d=0.05, s=0.7, r=0.05, hold=None):
    """Shapes buf in place: attack, decay to sustain, hold, release to exactly zero."""
    n = len(buf)
    na, nd, nr = int(a * sr), int(d * sr), int(r * sr)
    nh = n - na - nd - nr if hold is None else int(hold * sr)
    nh = max(0, nh)
    for i in range(n):
        if i < na:
            g = i / max(1, na)
        elif i < na + nd:
            g = 1.0 - (1.0 - s) * (i - na) / max(1, nd)
        elif i < na + nd + nh:
            g = s
        elif i < na + nd + nh + nr:
            g = s * (1.0 - (i - na - nd - nh) / max(1, nr))
        else:
            g = 0.0
        buf[i] *= g
    return buf


def decay(buf, sr, rate, attack=0.002):
    """Exponential decay (rate per second) after a short linear attack; ends at zero."""
    n = len(buf)
    na = max(1, int(attack * sr))
    tail = max(1, int(0.004 * sr))
    for i in range(n):
        g = math.exp(-rate * i / sr)
        if i < na:
            g *= i / na
        if i >= n - tail:
            g *= (n - i) / tail
        buf[i] *= g
    return buf


def gain(buf, g):
    for i in range(len(buf)):
        buf[i] *= g
    return buf


def fade(buf, sr, fade_in=0.002, fade_out=0.005):
    n = len(buf)
    a, b = int(fade_in * sr), int(fade_out * sr)
    for i in range(min(a, n)):
        buf[i] *= i / a
    for i in range(min(b, n)):
        buf[n - 1 - i] *= i / b
    return buf


# ----------------------------------------------------------------------------------------
# Filters


def lowpass(buf, sr, cutoff, state=0.0):
    """One-pole low-pass; cutoff may be a function of time."""
    y = state
    const = None if callable(cutoff) else cutoff
    k = 1.0 - math.exp(-TAU * const / sr) if const else 0.0
    for i in range(len(buf)):
        if const is None:
            k = 1.0 - math.exp(-TAU * max(10.0, cutoff(i / sr)) / sr)
        y += k * (buf[i] - y)
        buf[i] = y
    return buf


def highpass(buf, sr, cutoff):
    """One-pole high-pass (also removes any DC offset)."""
    k = math.exp(-TAU * cutoff / sr)
    prev_x = prev_y = 0.0
    for i in range(len(buf)):
        x = buf[i]
        y = k * (prev_y + x - prev_x)
        prev_x, prev_y = x, y
        buf[i] = y
    return buf


def bandpass(buf, sr, centre, q):
    """Two-pole resonant band-pass (peak gain 1); centre may be a function of time."""
    out = array.array("d", bytes(8 * len(buf)))
    x1 = x2 = y1 = y2 = 0.0
    const = None if callable(centre) else centre
    coeffs = None
    for i in range(len(buf)):
        if coeffs is None or (const is None and i % 16 == 0):
            f = const if const is not None else centre(i / sr)
            w = TAU * min(f, sr * 0.45) / sr
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            coeffs = (alpha / a0, -alpha / a0, -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0)
        b0, b2, a1, a2 = coeffs
        x = buf[i]
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def echo(buf, sr, delay, feedback, mix, loop=False):
    """A feedback delay; with loop=True the tail wraps round, for seamless loops."""
    d = int(delay * sr)
    n = len(buf)
    if loop:
        work = array.array("d", buf) + array.array("d", buf) + array.array("d", buf)
    else:
        work = array.array("d", buf) + silence(delay * 6, sr)
    wet = array.array("d", bytes(8 * len(work)))
    for i in range(d, len(work)):
        wet[i] = (work[i - d] + wet[i - d] * feedback)
    if loop:
        return array.array("d", (buf[i] + mix * wet[2 * n + i] for i in range(n)))
    return array.array("d", (work[i] + mix * wet[i] for i in range(len(work))))


# ----------------------------------------------------------------------------------------
# Mixing and levels


def mix_into(dst, src, at, sr, g=1.0, wrap=False):
    """Adds src into dst starting at time at (seconds); wrap folds overflow to the start."""
    start = int(round(at * sr))
    n = len(dst)
    for i in range(len(src)):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += src[i] * g
    return dst


def peak(buf):
    return max((abs(v) for v in buf), default=0.0)


def rms(buf):
    if not buf:
        return 0.0
    return math.sqrt(sum(v * v for v in buf) / len(buf))


def short_term_level(buf, sr, window=0.1):
    """The RMS of the loudest `window` seconds of buf (in steps of a quarter window): how loud
    a short sound is heard, or a loop's strongest moment."""
    n = max(1, int(sr * window))
    if len(buf) <= n:
        return rms(buf)
    squares = [v * v for v in buf]
    total = sum(squares[:n])
    best = total
    step = max(1, n // 4)
    for start in range(0, len(buf) - n + 1, step):
        if start:
            total += sum(squares[start - step + n:start + n]) - sum(squares[start - step:start])
        best = max(best, total)
    return math.sqrt(max(best, 0.0) / n)


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -200.0


def soft_limit(buf, ceiling):
    """Gently squeezes peaks above about 70% of ceiling so nothing exceeds it."""
    knee = ceiling * 0.7
    span = ceiling - knee
    for i in range(len(buf)):
        v = buf[i]
        a = abs(v)
        if a > knee:
            a = knee + span * math.tanh((a - knee) / span)
            buf[i] = a if v > 0 else -a
    return buf


def master(buf, target_db, peak_db=-1.5, level=rms):
    """Brings buf to the wanted level (its RMS, or what `level` measures), limiting its peaks
    below peak_db."""
    ceiling = 10 ** (peak_db / 20.0)
    target = 10 ** (target_db / 20.0)
    for _ in range(8):
        r = level(buf)
        if r <= 0:
            break
        gain(buf, target / r)
        if peak(buf) <= ceiling:
            break
        soft_limit(buf, ceiling)
    if peak(buf) > ceiling:
        gain(buf, ceiling / peak(buf))
    return buf


def to_pcm16(buf):
    """Little-endian 16-bit samples, as WAV files store them."""
    pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767.0)) for v in buf))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def write_wav(path, buf, sr):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(to_pcm16(buf))


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("%s: only 16-bit files are read" % path)
        sr = w.getframerate()
        ch = w.getnchannels()
        data = w.readframes(w.getnframes())
    samples = array.array("h")
    samples.frombytes(data)
    if sys.byteorder == "big":
        samples.byteswap()
    if ch > 1:
        samples = samples[::ch]
    return array.array("d", (s / 32768.0 for s in samples)), sr
