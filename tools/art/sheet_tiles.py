"""Tiles of the sprite sheet: opaque 60x60 palette-index arrays."""

import numpy as np

from sheet_draw import C, Canvas

STATIC_CHARS = "0123456789AFIKORSTUVYeqrtuwy"


def bg():
    a = np.full((60, 60), C("bg2"), np.uint8)
    return a


def static_tiles():
    t = {}
    t['0'] = bg()
    for k, ch in enumerate(STATIC_CHARS[1:]):
        cv = Canvas(fill="bg2")
        cv.ellipse(30, 30, 8 + k % 10, 8 + k // 3, f"st{3 + k % 6}")
        t[ch] = cv.down_opaque()
    s = np.full((60, 60), C("st5"), np.uint8)
    s[::15, :] = C("st3")
    t['S'] = s
    return t


def animated_tiles(tiles):
    out = {}
    counts = {1: 3, 2: 3, 3: 3, 4: 2, 5: 3, 6: 5, 7: 3, 8: 6, 9: 6, 10: 2,
              11: 2, 12: 3, 13: 3}
    for kind, n in counts.items():
        frames = []
        for i in range(n):
            cv = Canvas(fill="bg2")
            cv.ellipse(30, 30, 5 + 4 * i, 10, "lt3" if kind == 4 else "wa2")
            frames.append(cv.down_opaque())
        out[kind] = frames
    out[6][0] = tiles['0']
    out[7][1] = tiles['F']
    return out
