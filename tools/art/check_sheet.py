#!/usr/bin/python3
"""Checks assets/ImSprite.bmp against the cell layout the game cuts from it.

    /usr/bin/python3 tools/art/check_sheet.py [path/to/ImSprite.bmp]

The cell lists below are written out from the game's tables (hero strips,
animated kinds 1-13 and 20-24, static tiles, creatures 1-7) on purpose
independently of the generator, so a slip in either shows up here.
Exit status is non-zero when any check fails.
"""

import os
import struct
import sys

import numpy as np
from PIL import Image

W, H = 960, 1320

# A creature must stand out on whatever tile it passes: over the pixels it
# covers, the median colour distance (RGB weighted by how bright each channel
# looks) between the creature and the tile under it.
LUMA = np.array([0.299, 0.587, 0.114])
MIN_CREATURE_CONTRAST = 55


def hero_cells():
    cells = []
    for i in range(9):
        cells.append(("hero right %d" % i, 60 * i, 0, 60 * i, 60))
        cells.append(("hero left %d" % i, 480 - 60 * i, 120, 480 - 60 * i, 180))
    for i in range(7):
        x = 60 * min(i, 5)
        cells.append(("hero stand %d" % i, x, 240, x, 300))
    return cells


def below(name, pts):
    return [(f"{name} {i}", x, y, x, y + 60) for i, (x, y) in enumerate(pts)]


def right_of(name, pts):
    return [(f"{name} {i}", x, y, x + 60, y) for i, (x, y) in enumerate(pts)]


def masked_cells():
    c = hero_cells()
    c += below("lift (20)", [(0, 360), (60, 360), (120, 360)])
    c += below("energy (21)", [(180, 360), (240, 360), (300, 360), (600, 960)])
    c += below("points (22)", [(0, 480), (60, 480), (120, 480), (60, 480), (0, 480)])
    c += below("life (23)", [(180, 480), (240, 480), (300, 480), (660, 960),
                             (300, 1080), (360, 1080), (600, 1080), (660, 1080)])
    c += below("weapon (24)", [(420, 1080), (480, 1080), (540, 1080)])
    c += below("creature 1 left", [(x, 720) for x in (0, 60, 120, 180, 240, 660)])
    c += below("creature 1 right", [(x, 720) for x in (300, 360, 420, 480, 540, 600)])
    c += below("creature 2 left", [(x, 600) for x in (0, 60, 120, 180, 240)]
               + [(x, 1200) for x in (360, 420, 480)])
    c += below("creature 2 right", [(x, 600) for x in (300, 360, 420, 480, 540)]
               + [(x, 1200) for x in (540, 600, 660)])
    c += below("creature 3 left", [(x, 840) for x in (0, 60, 120, 180, 240, 660, 240, 660)])
    c += below("creature 3 right", [(x, 840) for x in (300, 360, 420, 480, 540, 600, 540, 600)])
    c += below("creature 4 left", [(x, 960) for x in (0, 60, 120, 180, 240)])
    c += below("creature 4 right", [(x, 960) for x in (300, 360, 420, 480, 540)])
    c += right_of("creature 5 left", [(720, y) for y in range(0, 480, 60)])
    c += right_of("creature 5 right", [(720, y) for y in range(480, 960, 60)])
    c += right_of("creature 6 left", [(720, y) for y in range(960, 1320, 60)])
    c += right_of("creature 6 right", [(840, y) for y in range(960, 1320, 60)])
    c += below("dying (7)", [(x, 1080) for x in (0, 60, 120, 180, 240)])
    return c


STATIC = {
    '0': (600, 0), '1': (420, 240), '2': (480, 240), '3': (420, 300),
    '4': (480, 300), '5': (540, 360), '6': (540, 120), '7': (540, 180),
    '8': (540, 240), '9': (540, 300), 'A': (660, 0), 'F': (660, 480),
    'I': (600, 240), 'K': (540, 480), 'O': (600, 300), 'R': (600, 60),
    'S': (540, 0), 'T': (600, 120), 'U': (600, 180), 'V': (540, 420),
    'Y': (540, 540), 'e': (660, 600), 'q': (660, 60), 'r': (660, 300),
    't': (660, 360), 'u': (660, 240), 'w': (660, 120), 'y': (660, 180),
}

ANIMATED = {
    1: [(360, 360), (420, 360), (480, 360)],
    2: [(360, 420), (420, 420), (480, 420)],
    3: [(360, 480), (420, 480), (480, 480)],
    4: [(360, 240), (360, 300)],
    5: [(360, 540), (420, 540), (480, 540), (480, 540), (480, 540)],
    6: [(600, 0), (600, 360), (600, 420), (600, 480), (600, 540), (600, 540)],
    7: [(660, 420), (660, 480), (660, 420), (660, 540), (660, 480)],
    8: [(x, 1260) for x in range(0, 360, 60)],
    9: [(x, 1200) for x in range(0, 360, 60)],
    10: [(840, 0), (900, 0)],
    11: [(840, 60), (900, 60)],
    12: [(840, 120), (900, 120), (900, 180)],
    13: [(840, 180), (840, 240), (900, 240)],
}


def opaque_cells():
    c = [(f"tile '{ch}'", x, y) for ch, (x, y) in STATIC.items()]
    for kind, pts in ANIMATED.items():
        c += [(f"animated {kind} frame {i}", x, y) for i, (x, y) in enumerate(pts)]
    return c


def weakest_background(rgb, black, ix, iy, mx, my):
    """The tile a creature frame shows least on, and its contrast there."""
    solid = black[my:my + 60, mx:mx + 60]
    sprite = rgb[iy:iy + 60, ix:ix + 60][solid]
    worst = (None, float("inf"))
    for name, x, y in opaque_cells():
        under = rgb[y:y + 60, x:x + 60][solid]
        contrast = np.median(np.sqrt(3 * ((sprite - under) ** 2 * LUMA).sum(axis=1)))
        if contrast < worst[1]:
            worst = (name, contrast)
    return worst


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL:", what)


def main(path):
    ck = Checks()
    with open(path, "rb") as f:
        head = f.read(54)
    ck.check(head[:2] == b"BM", "file is a BMP")
    bpp = struct.unpack("<H", head[28:30])[0]
    comp = struct.unpack("<I", head[30:34])[0]
    ck.check(bpp == 8, f"8 bits per pixel (found {bpp})")
    ck.check(comp == 0, f"uncompressed (compression {comp})")
    im = Image.open(path)
    ck.check(im.size == (W, H), f"size {W}x{H} (found {im.size})")
    ck.check(im.mode == "P", f"palette image (mode {im.mode})")
    if im.size != (W, H):
        print(f"{ck.passed} passed, {ck.failed} failed")
        return 1
    rgb = np.array(im.convert("RGB")).astype(np.int32)
    black = (rgb == 0).all(axis=2)
    white = (rgb == 255).all(axis=2)

    # masked cells: pure black/white mask, image black under white, not empty
    seen = set()
    mask_owner = {}
    for name, ix, iy, mx, my in masked_cells():
        key = (ix, iy, mx, my)
        if key in seen:
            continue
        seen.add(key)
        mb = black[my:my + 60, mx:mx + 60]
        mw = white[my:my + 60, mx:mx + 60]
        ib = black[iy:iy + 60, ix:ix + 60]
        ck.check((mb | mw).all(), f"{name}: mask at ({mx},{my}) only pure black and white")
        ck.check(mb.sum() >= 40, f"{name}: mask at ({mx},{my}) has a solid sprite "
                                 f"({int(mb.sum())} px)")
        ck.check(ib[mw].all(), f"{name}: image at ({ix},{iy}) black where the mask is white "
                               f"({int((~ib & mw).sum())} px are not)")
        ck.check(not ib[mb].any(), f"{name}: image at ({ix},{iy}) has no pure black "
                                   f"inside the sprite ({int((ib & mb).sum())} px)")
        mask_owner[(mx, my)] = name

    # a mask cell must never be drawn as an image of something else
    images = {(ix, iy) for _, ix, iy, _, _ in masked_cells()}
    images |= {(x, y) for _, x, y in opaque_cells()}
    clash = sorted(set(mask_owner) & images)
    ck.check(not clash, f"no cell is both a mask and an image: {clash}")

    # opaque cells: not a single flat colour, and never pure black, so that a
    # black pixel in the view can only be a place nothing was drawn on
    for name, x, y in opaque_cells():
        cell = rgb[y:y + 60, x:x + 60].reshape(-1, 3)
        ncol = len(np.unique(cell, axis=0))
        ck.check(ncol > 1, f"{name} at ({x},{y}) is not one flat colour")
        ck.check(not black[y:y + 60, x:x + 60].any(),
                 f"{name} at ({x},{y}) has pure black pixels")

    for name, ix, iy, mx, my in masked_cells():
        if name.startswith("creature"):
            tile, weakest = weakest_background(rgb, black, ix, iy, mx, my)
            ck.check(weakest >= MIN_CREATURE_CONTRAST,
                     f"{name}: hard to see on {tile} (contrast {weakest:.0f}, "
                     f"want {MIN_CREATURE_CONTRAST})")

    # the wall must tile seamlessly: the step across the seam (last row or
    # column to the first) may be no larger than the largest step inside
    sx, sy = STATIC['S']
    s = rgb[sy:sy + 60, sx:sx + 60]
    for axis, what in ((1, "columns"), (0, "rows")):
        steps = np.abs(np.diff(s, axis=axis)).mean(axis=(2, 1 - axis))
        first = s[:, 0] if axis == 1 else s[0]
        last = s[:, 59] if axis == 1 else s[59]
        seam = np.abs(first - last).mean()
        ck.check(seam <= steps.max() + 1,
                 f"wall 'S' tiles across {what} (seam step {seam:.1f}, "
                 f"largest step inside {steps.max():.1f})")

    print(f"{ck.passed} passed, {ck.failed} failed")
    return 0 if ck.failed == 0 else 1


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "ImSprite.bmp")
    sys.exit(main(p))
