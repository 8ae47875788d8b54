#!/usr/bin/env python3
"""Check the nine sound cues.

    python3 tools/sound/check_sounds.py [DIR]        (default: assets/Sound)

Reads the WAV files on its own (no help from the generator) and checks format,
length, headroom, quiet edges, level and loudness; then runs make_sounds.py into
a temporary folder and demands the same bytes. Exits non-zero on any failure.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile

RATE = 22050
FULL = 32768.0

# Longest allowed length of each cue, in seconds. The synchronous ones hold the
# game while they play, so these are hard limits.
MAX_SECONDS = {
    'click.wav': 0.060,
    'pause.wav': 0.350,
    'exit.wav': 0.700,
    'step.wav': 0.300,
    'updown.wav': 0.600,
    'bonus.wav': 0.500,
    'puf.wav': 0.400,
    'krik.wav': 1.500,
    'ham.wav': 1.500,
}
# Shortest allowed length. pause.wav paces a held menu key and a held P: the
# game polls the key again only after it ends, so it must outlast an ordinary
# press (up to 200 ms) with room to spare, or one press moves two steps.
MIN_SECONDS = {'pause.wav': 0.280}
DEATH_PAIR = ('krik.wav', 'ham.wav')
DEATH_MAX_SECONDS = 1.5

PEAK_MAX_DB = -1.0
EDGE_SECONDS = 0.002
EDGE_MAX = 0.01 * FULL          # 1 % of full scale
RMS_FLOOR_DB = -40.0            # whole-file RMS: below this the cue is as good as silent
LOUD_WINDOW = 0.050             # short-term loudness window
LOUD_BAND_DB = 6.0              # each cue within this of the median cue


def db(x):
    return 20.0 * math.log10(x) if x > 0 else float('-inf')


def read_wav(path):
    """Return (samples, error). samples is a list of ints, error a string or
    None. Only the plain form is accepted: PCM, 16-bit, mono, 22050 Hz."""
    try:
        with open(path, 'rb') as f:
            raw = f.read()
    except OSError as e:
        return None, 'cannot read: %s' % e.strerror
    if len(raw) < 12 or raw[0:4] != b'RIFF' or raw[8:12] != b'WAVE':
        return None, 'not a RIFF/WAVE file'
    if struct.unpack_from('<I', raw, 4)[0] + 8 != len(raw):
        return None, 'RIFF size does not match the file size'
    fmt = data = None
    pos = 12
    while pos + 8 <= len(raw):
        cid, size = struct.unpack_from('<4sI', raw, pos)
        body = raw[pos + 8:pos + 8 + size]
        if len(body) < size:
            return None, 'chunk %r runs past the end' % cid
        if cid == b'fmt ':
            fmt = body
        elif cid == b'data':
            data = body
        pos += 8 + size + (size & 1)
    if fmt is None or len(fmt) < 16:
        return None, 'no fmt chunk'
    if data is None:
        return None, 'no data chunk'
    tag, ch, rate, byte_rate, align, bits = struct.unpack_from('<HHIIHH', fmt)
    want = (1, 1, RATE, RATE * 2, 2, 16)
    got = (tag, ch, rate, byte_rate, align, bits)
    if got != want:
        return None, 'format %s, want (PCM, mono, 22050 Hz, 16-bit) %s' % (got, want)
    if len(data) % 2:
        return None, 'odd data length'
    if not data:
        return None, 'no samples'
    return list(struct.unpack('<%dh' % (len(data) // 2), data)), None


def short_term_db(s):
    """RMS of the loudest 50 ms window (whole sound if shorter), dBFS."""
    w = min(len(s), int(LOUD_WINDOW * RATE + 0.5))
    sq = [v * v for v in s]
    acc = sum(sq[:w])
    best = acc
    for i in range(w, len(s)):
        acc += sq[i] - sq[i - w]
        best = max(best, acc)
    return db(math.sqrt(best / w) / FULL)


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def group(self, title, results):
        """results: list of (label, ok, detail)."""
        bad = [(label, detail) for label, ok, detail in results if not ok]
        self.passed += len(results) - len(bad)
        self.failed += len(bad)
        if bad:
            print('%-13s FAIL %d/%d' % (title + ':', len(results) - len(bad), len(results)))
            for label, detail in bad:
                print('    %s: %s' % (label, detail))
        else:
            print('%-13s ok %d/%d' % (title + ':', len(results), len(results)))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, '..', '..', 'assets', 'Sound'))
    folder = argv[1] if len(argv) > 1 else default
    names = sorted(MAX_SECONDS)
    rep = Report()

    wavs, fmt_res = {}, []
    for name in names:
        s, err = read_wav(os.path.join(folder, name))
        fmt_res.append((name, err is None, err))
        if err is None:
            wavs[name] = s
    rep.group('format', fmt_res)

    def each(test):
        # test(name, samples) -> (ok, detail); a file that failed to load
        # fails every check on it
        out = []
        for name in names:
            if name not in wavs:
                out.append((name, False, 'not loaded'))
            else:
                ok, detail = test(name, wavs[name])
                out.append((name, ok, detail))
        return out

    def seconds(s):
        return len(s) / RATE

    length_res = each(lambda n, s: (MIN_SECONDS.get(n, 0) <= seconds(s) <= MAX_SECONDS[n],
                                    '%.3f s, limits %.3f-%.3f s' % (seconds(s), MIN_SECONDS.get(n, 0),
                                                                    MAX_SECONDS[n])))
    if all(n in wavs for n in DEATH_PAIR):
        total = sum(seconds(wavs[n]) for n in DEATH_PAIR)
        length_res.append(('krik+ham', total <= DEATH_MAX_SECONDS,
                           '%.3f s, limit %.3f s' % (total, DEATH_MAX_SECONDS)))
    else:
        length_res.append(('krik+ham', False, 'not loaded'))
    rep.group('length', length_res)

    def peak_db(s):
        return db(max(abs(v) for v in s) / FULL)
    rep.group('peak', each(lambda n, s: (peak_db(s) <= PEAK_MAX_DB,
                                         '%.2f dBFS, limit %.1f' % (peak_db(s), PEAK_MAX_DB))))

    edge = int(EDGE_SECONDS * RATE + 0.5)

    def edges(n, s):
        if len(s) <= 2 * edge:
            return False, 'shorter than its two edges'
        head = max(abs(v) for v in s[:edge])
        tail = max(abs(v) for v in s[-edge:])
        return (head <= EDGE_MAX and tail <= EDGE_MAX,
                'first 2 ms up to %d, last 2 ms up to %d (limit %d)' % (head, tail, EDGE_MAX))
    rep.group('edges', each(edges))

    def rms_db(s):
        return db(math.sqrt(sum(v * v for v in s) / len(s)) / FULL)
    rep.group('level', each(lambda n, s: (rms_db(s) > RMS_FLOOR_DB,
                                          'RMS %.1f dBFS, floor %.1f' % (rms_db(s), RMS_FLOOR_DB))))

    loud = {n: short_term_db(s) for n, s in wavs.items()}
    median = sorted(loud.values())[len(loud) // 2] if loud else 0.0
    rep.group('loudness', each(lambda n, s: (
        abs(loud[n] - median) <= LOUD_BAND_DB,
        '%.1f dBFS short-term, median %.1f, band +-%.1f dB' % (loud[n], median, LOUD_BAND_DB))))

    # The committed files must be exactly what the generator makes now.
    repro = []
    with tempfile.TemporaryDirectory() as tmp:
        run = subprocess.run([sys.executable, os.path.join(here, 'make_sounds.py'), tmp],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        repro.append(('make_sounds.py', run.returncode == 0,
                      'exit %d: %s' % (run.returncode, run.stdout.decode(errors='replace').strip())))
        for name in names:
            try:
                with open(os.path.join(tmp, name), 'rb') as f:
                    fresh = f.read()
            except OSError:
                repro.append((name, False, 'generator did not write it'))
                continue
            try:
                with open(os.path.join(folder, name), 'rb') as f:
                    kept = f.read()
            except OSError:
                repro.append((name, False, 'no committed file'))
                continue
            if fresh == kept:
                repro.append((name, True, ''))
            else:
                diff = next((i for i, (a, b) in enumerate(zip(fresh, kept)) if a != b),
                            min(len(fresh), len(kept)))
                repro.append((name, False, 'differs from byte %d (%d vs %d bytes)'
                              % (diff, len(fresh), len(kept))))
    rep.group('reproducible', repro)

    print('%-11s %8s %10s %10s %10s' % ('file', 'length', 'peak', 'RMS', 'loudness'))
    for name in names:
        if name in wavs:
            s = wavs[name]
            print('%-11s %6.0f ms %5.2f dBFS %5.1f dBFS %5.1f dBFS'
                  % (name, 1000.0 * len(s) / RATE, peak_db(s), rms_db(s), loud[name]))
    print('%d passed, %d failed' % (rep.passed, rep.failed))
    return 1 if rep.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
