"""Tiles of the sprite sheet: opaque 60x60 palette-index arrays.

Legend of the static characters (what a level designer gets):
  '0' plain dark cellar back wall         'S' solid stone brick wall / floor
  '1' '2' / '3' '4'  a big wine cask lying on its side, 2 x 2 cells
      ('1' top left, '2' top right, '3' bottom left, '4' bottom right)
  '5' wooden crate       '6' vertical pipe      '7' horizontal pipe
  '8' pipe with a valve wheel (vertical)          '9' small barrel
  'A' cobweb, top-left corner                     'R' cobweb, top-right corner
  'T' shelf with jars    'U' shelf with bottles   'I' wine rack
  'O' sacks              'F' wall lamp (also the resting picture of 'N')
  'K' roots hanging from the ceiling              'V' hanging chain
  'Y' crumbled, mossy patch of the back wall      'e' bucket and broom
  'q' barred window with moonlight                'r' mushrooms
  't' rubble             'u' clay jar             'w' string of onions
  'y' tools hanging on the wall
Animated: 'B' dripping pipe, 'L' candle, 'C' wall fan, 'E' the exit,
  'Z' mouse hole, 'X' drop falling over the back wall, 'N' flickering lamp,
  'M' water running from a pipe, 'm' bubbling vat, 'i' sparking wire,
  'o' wall clock, 'a' stove fire, 'd' glowing embers.
"""

import numpy as np

from sheet_draw import C, Canvas

STATIC_CHARS = "0123456789AFIKORSTUVYeqrtuwy"


def _rng(seed):
    return np.random.default_rng(seed)


def bricks(bw, bh, base, mortar, light, dark, speck, seed, offset=None,
           mortar_w=1, speck_p=0.06):
    """A periodic brick pattern that tiles with itself every 60 pixels."""
    offset = bw // 2 if offset is None else offset
    rng = _rng(seed)
    a = np.full((60, 60), C(base), np.uint8)
    y, x = np.mgrid[0:60, 0:60]
    row = y // bh
    xs = (x + (row % 2) * offset) % bw
    ys = y % bh
    # per-brick tone jitter: some bricks a step lighter or darker
    nb = 60 // bw + 2
    jit = rng.integers(0, 6, size=(60 // bh + 1, nb))
    bid = ((x + (row % 2) * offset) // bw) % (60 // bw)
    j = jit[row, bid]
    sp = rng.random((60, 60))
    a[(j == 0)] = C(dark)
    a[(sp < speck_p)] = C(speck)
    a[(sp > 1 - speck_p * 0.6)] = C(dark)
    a[(ys == mortar_w) & (xs > mortar_w)] = C(light)             # lit top edge
    a[(xs == mortar_w) & (ys > mortar_w)] = C(light) if light != base else a[(xs == mortar_w) & (ys > mortar_w)]
    a[(ys == bh - 1) & (xs > mortar_w)] = C(dark)                # shaded bottom
    a[(ys < mortar_w) | (xs < mortar_w)] = C(mortar)
    return a


def bg():
    return bricks(30, 20, "bg2", "bg0", "bg3", "bg1", "bg3", seed=7,
                  speck_p=0.03)


def wall():
    return bricks(30, 15, "st5", "st2", "st7", "st4", "st6", seed=11,
                  mortar_w=2, speck_p=0.08)


def over_bg(draw, seed=0):
    """A scenery tile: the plain back wall with something drawn over it."""
    cv = Canvas()
    base = bg()
    cv.idx[:] = np.kron(base, np.ones((4, 4), np.uint8))
    cv.a[:] = True
    draw(cv)
    return cv.down_opaque()


def static_tiles():
    t = {}
    t['0'] = bg()
    t['S'] = wall()
    for k, ch in enumerate(STATIC_CHARS[1:]):
        if ch in t:
            continue

        def d(cv, k=k):
            cv.ellipse(30, 30, 8 + k % 10, 8 + k // 3, f"st{3 + k % 6}")
        t[ch] = over_bg(d)
    return t


def animated_tiles(tiles):
    out = {}
    counts = {1: 3, 2: 3, 3: 3, 4: 2, 5: 3, 6: 5, 7: 3, 8: 6, 9: 6, 10: 2,
              11: 2, 12: 3, 13: 3}
    for kind, n in counts.items():
        frames = []
        for i in range(n):
            def d(cv, i=i):
                cv.ellipse(30, 30, 5 + 4 * i, 10, "lt3" if kind == 4 else "wa2")
            frames.append(over_bg(d))
        out[kind] = frames
    out[6][0] = tiles['0']
    out[7][1] = tiles['F']
    return out
