#!/usr/bin/env python3
"""Synthesise the game's nine sound cues.

    python3 tools/sound/make_sounds.py [OUTDIR]      (default: assets/Sound)

Plain Python 3, standard library only. The output is meant to be identical to
the byte on every machine, so nothing here leans on libm: sine and exp are our
own polynomials built from + - * / sqrt floor and ldexp, which IEEE 754 rounds the
same way everywhere, and the noise comes from our own xorshift32.

Every cue is built the same way: a few voices are rendered into a float buffer,
summed, brought to a common short-term loudness, capped below -1 dBFS, padded
with a few milliseconds of silence at both ends and written as 16-bit mono PCM.
"""

import math
import os
import struct
import sys

RATE = 22050
TWO_PI = 6.283185307179586
LN2 = 0.6931471805599453

# Short-term loudness: the loudest 50 ms window, RMS, in dBFS (the checker
# measures it the same way, sample by sample).
LOUD_WINDOW = 0.050
LOUD_TARGET_DB = -15.0
PEAK_CAP_DB = -1.5          # a little headroom under the -1 dBFS limit
PAD_SECONDS = 0.003         # silence at both ends, so nothing clicks


# ---------------------------------------------------------------- maths

def sin_cycles(p):
    """sin(2*pi*p) for p in cycles, from a polynomial (no libm)."""
    p = p - math.floor(p)               # [0, 1)
    if p >= 0.5:                        # sin(x + pi) = -sin(x)
        p -= 0.5
        sign = -1.0
    else:
        sign = 1.0
    if p > 0.25:                        # sin(pi - x) = sin(x)
        p = 0.5 - p
    x = p * TWO_PI                      # [0, pi/2]
    return sign * _sin_poly(x, x * x)


def _sin_poly(x, x2):
    # Horner form of x - x^3/3! + x^5/5! - ... - x^15/15!
    c = (-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0,
         1.0 / 362880.0, -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0, 1.0)
    s = 0.0
    for k in c:
        s = s * x2 + k
    return s * x


def cos_cycles(p):
    return sin_cycles(p + 0.25)


def exp_(x):
    """e**x without libm: split off a power of two, Taylor on the rest."""
    if x < -700.0:
        return 0.0
    k = math.floor(x / LN2 + 0.5)
    r = x - k * LN2                     # |r| <= ln2/2
    s = 1.0
    for n in range(16, 0, -1):          # 1 + r(1 + r/2(1 + r/3(...)))
        s = 1.0 + s * r / n
    return math.ldexp(s, int(k))


def db_to_gain(db):
    return exp_(db * 0.11512925464970229)   # ln(10) / 20


def glide(f0, f1, dur):
    """Frequency curve t -> Hz: exponential glide from f0 to f1 over dur
    seconds, then hold f1."""
    k = _ln(f1 / f0) / dur

    def at(t):
        return f1 if t >= dur else f0 * exp_(k * t)
    return at


def _ln(x):
    # Only used on ratios known at build time; Newton on exp_ keeps it ours.
    y = 0.0
    for _ in range(60):
        y = y - 1.0 + x / exp_(y)
    return y


# ---------------------------------------------------------------- noise

class XorShift32:
    def __init__(self, seed):
        self.s = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next_u32(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s

    def white(self):
        """Uniform in [-1, 1)."""
        return self.next_u32() / 2147483648.0 - 1.0


def white_noise(n, seed):
    g = XorShift32(seed)
    return [g.white() for _ in range(n)]


# ---------------------------------------------------------------- buffers

def samples(seconds):
    return int(seconds * RATE + 0.5)


def silence(seconds):
    return [0.0] * samples(seconds)


def add_at(dst, src, at_seconds, gain=1.0):
    """Mix src into dst starting at a time, growing dst as needed."""
    start = samples(at_seconds)
    end = start + len(src)
    if len(dst) < end:
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += gain * v
    return dst


def times(buf, env):
    return [a * b for a, b in zip(buf, env)]


# ---------------------------------------------------------------- envelopes

def env_perc(n, attack, tau, release=0.0):
    """Raised-cosine attack, then exponential decay with time constant tau;
    the last `release` seconds taper to zero so the tail never cuts off."""
    a = max(1, samples(attack))
    k = exp_(-1.0 / (tau * RATE))
    r = samples(release)
    out = []
    level = 1.0
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * cos_cycles(0.5 * i / a)
        else:
            level *= k
            v = level
        if r and i >= n - r:
            v *= 0.5 - 0.5 * cos_cycles(0.5 * (n - i) / r)
        out.append(v)
    return out


def env_ahr(n, attack, hold, release):
    """Raised-cosine attack, flat hold, raised-cosine release."""
    a = max(1, samples(attack))
    h = samples(hold)
    r = max(1, samples(release))
    out = []
    for i in range(n):
        if i < a:
            v = 0.5 - 0.5 * cos_cycles(0.5 * i / a)
        elif i < a + h:
            v = 1.0
        elif i < a + h + r:
            v = 0.5 + 0.5 * cos_cycles(0.5 * (i - a - h) / r)
        else:
            v = 0.0
        out.append(v)
    return out


# ---------------------------------------------------------------- oscillators

def osc(freq_at, n, partials=((1, 1.0),), phase=0.0):
    """Additive oscillator. freq_at(t) gives the fundamental at time t; each
    partial is (ratio, amplitude). Partials above 0.45 * RATE are dropped, so
    sweeps never alias."""
    out = []
    p = phase
    nyq = 0.45 * RATE
    for i in range(n):
        f = freq_at(i / RATE)
        v = 0.0
        for ratio, amp in partials:
            if f * ratio < nyq:
                v += amp * sin_cycles(p * ratio)
        out.append(v)
        p += f / RATE
    return out


def saw_partials(count, tilt=1.0):
    """Sawtooth harmonics 1/k, each further one also scaled by tilt (< 1
    darkens). Powers by repeated product: no libm."""
    out = []
    t = 1.0
    for k in range(1, count + 1):
        out.append((k, t / k))
        t *= tilt
    return tuple(out)


# ---------------------------------------------------------------- filters

def lowpass1(x, fc):
    a = 1.0 - exp_(-TWO_PI * fc / RATE)
    y = 0.0
    out = []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass1(x, fc):
    lp = lowpass1(x, fc)
    return [a - b for a, b in zip(x, lp)]


def svf(x, fc_at, q, mode):
    """Chamberlin state-variable filter; fc_at(t) may sweep. mode picks the
    'low', 'band' or 'high' output."""
    low = band = 0.0
    damp = 1.0 / q
    out = []
    for i, v in enumerate(x):
        fc = fc_at(i / RATE)
        f = 2.0 * sin_cycles(0.5 * min(fc, RATE / 6.0) / RATE)
        low += f * band
        high = v - low - damp * band
        band += f * high
        if mode == 'low':
            out.append(low)
        elif mode == 'band':
            out.append(band)
        else:
            out.append(high)
    return out


def const(v):
    return lambda t: v


# ---------------------------------------------------------------- the cues

def cue_click():
    # A soft wooden tick: two damped partials and a breath of noise.
    n = samples(0.036)
    body = osc(const(1900.0), n, ((1, 1.0), (1.73, 0.35)))
    ping = times(body, env_perc(n, 0.0008, 0.0045, 0.010))
    hiss = svf(white_noise(n, 101), const(2500.0), 1.5, 'band')
    hiss = lowpass1(hiss, 4000.0)
    hiss = times(hiss, env_perc(n, 0.0006, 0.0015, 0.010))
    return [a + 0.3 * b for a, b in zip(ping, hiss)]


def cue_pause():
    # A round blip answered by a softer one a fifth up. Its length paces a held
    # menu key and a held P (one step per cue), so it lasts about 0.3 s: an
    # ordinary press is one step, a held key repeats about three times a second.
    out = []
    n = samples(0.140)
    first = osc(glide(820.0, 880.0, 0.012), n, ((1, 1.0), (2, 0.12), (3, 0.04)))
    add_at(out, times(first, env_perc(n, 0.004, 0.045, 0.040)), 0.000)
    n = samples(0.160)
    second = osc(glide(1280.0, 1320.0, 0.012), n, ((1, 1.0), (2, 0.10)))
    add_at(out, times(second, env_perc(n, 0.004, 0.050, 0.060)), 0.130, 0.55)
    return out


def mallet(freq, seconds, tau, bend=None):
    n = samples(seconds)
    fa = glide(freq, bend[0], bend[1]) if bend else const(freq)
    tone = osc(fa, n, ((1, 1.0), (2, 0.22), (3, 0.06)))
    return times(tone, env_perc(n, 0.005, tau, 0.060))


def cue_exit():
    # Three falling notes, the last one sinking a little as it fades.
    out = []
    add_at(out, mallet(784.0, 0.26, 0.11), 0.000)            # G5
    add_at(out, mallet(659.3, 0.26, 0.11), 0.150)            # E5
    add_at(out, mallet(523.3, 0.34, 0.12, (494.0, 0.30)), 0.300)  # C5 -> B4
    return out


def footfall(seed, weight):
    n = samples(0.085)
    thump = osc(glide(150.0, 70.0, 0.035), n)
    thump = times(thump, env_perc(n, 0.002, 0.016, 0.030))
    pad = svf(white_noise(n, seed), const(700.0), 0.8, 'low')
    pad = times(pad, env_perc(n, 0.0015, 0.010, 0.030))
    grit = highpass1(white_noise(n, seed + 1), 3500.0)
    grit = times(grit, env_perc(n, 0.0005, 0.003, 0.030))
    return [weight * (a + 0.9 * b + 0.10 * c) for a, b, c in zip(thump, pad, grit)]


def cue_step():
    # Heel then toe of a soft pad on stone.
    out = []
    add_at(out, footfall(201, 1.0), 0.000)
    add_at(out, footfall(211, 0.45), 0.045)
    return out


def cue_updown():
    # A small geared motor: a saw hum that spins up, a steady gear ripple and
    # a rattle of teeth on the same beat.
    dur = 0.55
    n = samples(dur)
    motor = glide(62.0, 92.0, 0.12)
    hum = osc(motor, n, saw_partials(40, 0.93))
    hum = svf(hum, const(1400.0), 0.7, 'low')
    teeth = 38.0                        # gear meshes per second once at speed
    ripple = osc(lambda t: teeth * motor(t) / 92.0, n)
    hum = [h * (0.75 + 0.25 * r) for h, r in zip(hum, ripple)]
    rattle = svf(white_noise(n, 301), const(2300.0), 3.0, 'band')
    gate = []
    p = 0.0
    for i in range(n):
        p += teeth * motor(i / RATE) / 92.0 / RATE
        frac = p - math.floor(p)
        # a quick rounded onset keeps each tooth a knock, not a snap
        rise = 1.0 if frac > 0.08 else 0.5 - 0.5 * cos_cycles(frac / 0.16)
        gate.append(rise * exp_(-frac / 0.15))
    rattle = lowpass1(times(rattle, gate), 5000.0)
    whine = osc(lambda t: 7.0 * motor(t), n, ((1, 1.0), (2, 0.3)))
    body = [a + 0.7 * b + 0.12 * c for a, b, c in zip(hum, rattle, whine)]
    return times(body, env_ahr(n, 0.040, dur - 0.040 - 0.090, 0.090))


def bell(freq, seconds, tau):
    n = samples(seconds)
    tone = osc(const(freq), n, ((1, 1.0), (2, 0.25), (3, 0.08), (4.2, 0.05)))
    return times(tone, env_perc(n, 0.002, tau, 0.050))


def cue_bonus():
    # A bright rising arpeggio, C6 E6 G6 C7.
    out = []
    for i, f in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        last = i == 3
        add_at(out, bell(f, 0.30 if last else 0.22, 0.11 if last else 0.07),
               0.055 * i, 0.8 if last else 1.0)
    return out


def cue_puf():
    # Air pushed out and spreading: noise through a lowpass closing fast,
    # with a soft low push underneath.
    n = samples(0.34)
    air = svf(white_noise(n, 401), glide(2200.0, 250.0, 0.26), 0.8, 'low')
    air = lowpass1(air, 3000.0)
    air = times(air, env_perc(n, 0.020, 0.085, 0.080))
    push = osc(glide(110.0, 60.0, 0.06), n)
    push = times(push, env_perc(n, 0.008, 0.030, 0.080))
    return [a + 0.35 * b for a, b in zip(air, push)]


def cue_krik():
    # A young beaver's squeal: a nasal tone that leaps up, wavers and drops.
    dur = 0.30
    n = samples(dur)

    leap = glide(1300.0, 2100.0, 0.05)
    sink = glide(2100.0, 1450.0, dur - 0.05)

    def contour(t):
        base = leap(t) if t < 0.05 else sink(t - 0.05)
        return base * (1.0 + 0.035 * sin_cycles(14.0 * t))
    voice = osc(contour, n, ((1, 1.0), (2, 0.45), (3, 0.22), (4, 0.08)))
    voice = svf(voice, const(4000.0), 0.7, 'low')
    breath = svf(white_noise(n, 501), const(3200.0), 2.0, 'band')
    body = [a + 0.06 * b for a, b in zip(voice, breath)]
    return times(body, env_ahr(n, 0.015, dur - 0.015 - 0.080, 0.080))


def bubble(f0, f1, seconds, tau):
    n = samples(seconds)
    tone = osc(glide(f0, f1, seconds), n)
    return times(tone, env_perc(n, 0.003, tau, seconds * 0.5))


def cue_ham():
    # A swallow: two small bubbles, the low gulp, a last bubble going down.
    out = []
    add_at(out, bubble(300.0, 520.0, 0.050, 0.018), 0.000, 0.6)
    add_at(out, bubble(240.0, 430.0, 0.055, 0.020), 0.065, 0.7)
    n = samples(0.22)
    gulp = osc(glide(190.0, 105.0, 0.09), n, ((1, 1.0), (2, 0.5), (3, 0.25)))
    gulp = svf(gulp, const(700.0), 0.9, 'low')
    gulp = times(gulp, env_perc(n, 0.006, 0.055, 0.090))
    thud = svf(white_noise(n, 601), const(500.0), 0.8, 'low')
    thud = times(thud, env_perc(n, 0.002, 0.012, 0.090))
    add_at(out, [a + 0.8 * b for a, b in zip(gulp, thud)], 0.150)
    add_at(out, bubble(200.0, 360.0, 0.060, 0.022), 0.400, 0.45)
    return out


# Per cue: builder and loudness offset from the common target. The tick and
# the footfall sit a little under the rest; they come often.
CUES = (
    ('click.wav', cue_click, -5.0),
    ('pause.wav', cue_pause, -2.0),
    ('exit.wav', cue_exit, 0.0),
    ('step.wav', cue_step, -3.0),
    ('updown.wav', cue_updown, -2.0),
    ('bonus.wav', cue_bonus, 0.0),
    ('puf.wav', cue_puf, 0.0),
    ('krik.wav', cue_krik, -1.0),
    ('ham.wav', cue_ham, 0.0),
)


# ---------------------------------------------------------------- mastering

def short_term_rms(x):
    """RMS of the loudest LOUD_WINDOW slice (the whole sound if shorter)."""
    w = min(len(x), samples(LOUD_WINDOW))
    hop = max(1, samples(0.005))
    # A plain loop, not sum(): newer Pythons sum floats with compensation,
    # which would move the gain by an ulp and the output by a sample now and then.
    acc = 0.0
    for v in x[:w]:
        acc += v * v
    best = acc
    i = 0
    while i + w < len(x):
        nxt = min(i + hop, len(x) - w)
        for j in range(i, nxt):
            acc += x[j + w] * x[j + w] - x[j] * x[j]
        i = nxt
        if acc > best:
            best = acc
    return math.sqrt(max(best, 0.0) / w)


def master(x, offset_db):
    rms = short_term_rms(x)
    gain = db_to_gain(LOUD_TARGET_DB + offset_db) / rms
    peak = max(abs(v) for v in x) * gain
    cap = db_to_gain(PEAK_CAP_DB)
    if peak > cap:
        gain *= cap / peak
    pad = [0.0] * samples(PAD_SECONDS)
    return pad + [v * gain for v in x] + pad


def to_pcm16(x):
    out = bytearray()
    for v in x:
        s = int(math.floor(v * 32767.0 + 0.5))
        s = max(-32767, min(32767, s))
        out += struct.pack('<h', s)
    return bytes(out)


def wav_bytes(pcm):
    # Written by hand so the header never depends on the wave module's version.
    fmt = struct.pack('<4sIHHIIHH', b'fmt ', 16, 1, 1, RATE, RATE * 2, 2, 16)
    data = struct.pack('<4sI', b'data', len(pcm)) + pcm
    body = b'WAVE' + fmt + data
    return struct.pack('<4sI', b'RIFF', len(body)) + body


def build_all():
    return [(name, wav_bytes(to_pcm16(master(make(), off)))) for name, make, off in CUES]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, '..', '..', 'assets', 'Sound')
    outdir = argv[1] if len(argv) > 1 else os.path.normpath(default)
    os.makedirs(outdir, exist_ok=True)
    for name, data in build_all():
        with open(os.path.join(outdir, name), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
