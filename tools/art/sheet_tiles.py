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

import math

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
    jit = rng.integers(0, 6, size=(60 // bh + 1, 60 // bw + 2))
    bid = ((x + (row % 2) * offset) // bw) % (60 // bw)
    j = jit[row, bid]
    sp = rng.random((60, 60))
    a[(j == 0)] = C(dark)
    a[(sp < speck_p)] = C(speck)
    a[(sp > 1 - speck_p * 0.6)] = C(dark)
    a[(ys == mortar_w) & (xs > mortar_w)] = C(light)             # lit top edge
    a[(xs == mortar_w) & (ys > mortar_w)] = C(light)             # lit left edge
    a[(ys == bh - 1) & (xs > mortar_w)] = C(dark)                # shaded bottom
    a[(ys < mortar_w) | (xs < mortar_w)] = C(mortar)
    return a


def bg():
    return bricks(30, 20, "bg2", "bg0", "bg3", "bg1", "bg3", seed=7,
                  speck_p=0.03)


def wall():
    return bricks(30, 15, "ws4", "ws1", "ws6", "ws3", "ws5", seed=11,
                  mortar_w=2, speck_p=0.07)


def _bg_canvas(w=60, h=60):
    cv = Canvas(w, h)
    base = np.tile(bg(), (h // 60, w // 60))
    cv.idx[:] = np.kron(base, np.ones((4, 4), np.uint8))
    cv.a[:] = True
    return cv


def over_bg(draw):
    """A scenery tile: the plain back wall with something drawn over it."""
    cv = _bg_canvas()
    draw(cv)
    return cv.down_opaque()


def glow(cv, cx, cy, r, cols=("bg4", "wd0", "wd1")):
    """Warm light on the back wall: dithered rings, brighter inward."""
    px = np.floor(cv.X) + np.floor(cv.Y)
    dith = (px % 2) == 0
    d = np.sqrt((cv.X - cx) ** 2 + (cv.Y - cy) ** 2)
    n = len(cols)
    for k, col in enumerate(cols):
        rr = r * (1 - k / n)
        m = d < rr
        m_in = d < rr * 0.8
        cv.idx[(m & dith) | m_in] = C(col)


def star(cv, x, y, r, col):
    cv.poly([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25),
             (x, y + r), (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)],
            col)


def cyl_v(cv, x0, x1, y0, y1, tones):
    """A vertical cylinder (pipe, post), lit from the left."""
    w = x1 - x0
    bands = [(0.0, 0.12, tones[1]), (0.12, 0.38, tones[2]), (0.38, 0.7, tones[1]),
             (0.7, 1.0, tones[0])]
    for a, b, t in bands:
        cv.rect(x0 + w * a, y0, x0 + w * b, y1, t)


def cyl_h(cv, x0, x1, y0, y1, tones):
    h = y1 - y0
    bands = [(0.0, 0.12, tones[1]), (0.12, 0.38, tones[2]), (0.38, 0.7, tones[1]),
             (0.7, 1.0, tones[0])]
    for a, b, t in bands:
        cv.rect(x0, y0 + h * a, x1, y0 + h * b, t)


PIPE = ["st2", "st4", "st6"]


# ---------------------------------------------------------------- scenery
def t_cask():
    """'1' '2' '3' '4': the round end of a big cask on a cradle, 2 x 2."""
    cv = _bg_canvas(120, 120)
    cx, cy, r = 60, 58, 52
    # cradle
    cv.poly([(14, 120), (26, 88), (36, 88), (30, 120)], "wd1")
    cv.poly([(106, 120), (94, 88), (84, 88), (90, 120)], "wd1")
    cv.rect(8, 112, 112, 120, "wd1")
    cv.rect(8, 112, 112, 113.5, "wd2")
    face = cv.m_ellipse(cx, cy, r, r)
    cv.paint(face, "wd1")
    # staves of the head: vertical boards, lit from the left
    for k, x in enumerate(range(int(cx - r), int(cx + r), 13)):
        b = cv.m_rect(x, 0, x + 13, 120) & face
        cv.tint(b, ["wd2", "wd1", "wd2", "wd1", "wd2", "wd1", "wd2", "wd1", "wd1"][k % 9])
        cv.tint(cv.m_rect(x, 0, x + 1.2, 120) & face, "wd0")
        cv.tint(cv.m_rect(x + 1.2, 0, x + 2.4, 120) & face, "wd3")
    # hoop and inner ring
    ring = face & ~cv.m_ellipse(cx, cy, r - 6, r - 6)
    cv.shade(ring, cx, cy, r + 8, r + 8, ["mt0", "mt1", "mt2"], cuts=(0.0, 0.5))
    rim = face & ~cv.m_ellipse(cx, cy, r - 2, r - 2)
    cv.tint(rim, "wd0")
    for a in range(0, 360, 45):
        ax = cx + (r - 3) * np.cos(np.radians(a))
        ay = cy + (r - 3) * np.sin(np.radians(a))
        cv.ellipse(ax, ay, 1.3, 1.3, "mt3")
    # tap
    cv.rect(55, 86, 65, 92, "mt2")
    cv.rect(58, 92, 62, 100, "mt1")
    cv.rect(53, 84, 67, 86, "mt3")
    out = cv.down_opaque()
    return out[:60, :60], out[:60, 60:], out[60:, :60], out[60:, 60:]


def t_crate(cv):
    x0, y0, x1, y1 = 6, 14, 54, 60
    cv.rect(x0, y0, x1, y1, "wd2")
    for y in (y0 + 12, y0 + 24, y0 + 36):
        cv.rect(x0, y, x1, y + 0.8, "wd1")
    cv.line([(x0 + 4, y1 - 4), (x1 - 4, y0 + 4)], 4.5, "wd3")
    cv.line([(x0 + 4, y1 - 4), (x1 - 4, y0 + 4)], 1.2, "wd1")
    for x in (x0, x1 - 5):
        cv.rect(x, y0, x + 5, y1, "wd3")
        cv.rect(x + 4, y0, x + 5, y1, "wd1")
    cv.rect(x0, y0, x1, y0 + 4, "wd3")
    cv.rect(x0, y0, x1, y0 + 1, "wd4")
    cv.rect(x0, y1 - 4, x1, y1, "wd3")
    cv.rect(x0, y1 - 1, x1, y1, "wd1")
    for x, y in ((x0 + 2.5, y0 + 2), (x1 - 2.5, y0 + 2), (x0 + 2.5, y1 - 2), (x1 - 2.5, y1 - 2)):
        cv.ellipse(x, y, 0.9, 0.9, "st7")


def t_pipe_v(cv, valve=False):
    cyl_v(cv, 22, 38, 0, 60, PIPE)
    # flange
    cyl_v(cv, 19, 41, 24, 31, PIPE)
    cv.rect(19, 24, 41, 25, "st7")
    for x in (21.5, 38.5):
        cv.ellipse(x, 27.5, 0.9, 0.9, "st7")
    if valve:
        cv.rect(38, 14, 46, 19, "st4")
        cv.ellipse(48, 16.5, 9, 9, "rd0")
        cv.ellipse(48, 16.5, 6.5, 6.5, "bg1")
        cv.line([(41.5, 16.5), (54.5, 16.5)], 1.8, "rd0")
        cv.line([(48, 10), (48, 23)], 1.8, "rd0")
        cv.ellipse(48, 16.5, 2.2, 2.2, "rd1")
        m = cv.m_ellipse(48, 16.5, 9, 9) & ~cv.m_ellipse(48, 16.5, 7.8, 7.8) & (cv.Y < 15) & (cv.X < 49)
        cv.tint(m, "rd1")
        # a gauge lower down
        cv.rect(38, 44, 42, 47, "st4")
        cv.ellipse(47, 45.5, 5, 5, "st4")
        cv.ellipse(47, 45.5, 3.8, 3.8, "cl2")
        cv.line([(47, 45.5), (49, 43)], 0.8, "rd1")


def t_pipe_h(cv):
    cyl_h(cv, 0, 60, 22, 38, PIPE)
    cyl_h(cv, 30, 37, 19, 41, PIPE)
    cv.rect(30, 19, 31, 41, "st7")
    # bracket to the ceiling
    cv.rect(12, 0, 15, 22, "st3")
    cv.rect(12, 0, 13, 22, "st5")
    cv.rect(45, 0, 48, 22, "st3")
    cv.rect(45, 0, 46, 22, "st5")


def t_barrel(cv):
    x0, x1, y0, y1 = 14, 46, 20, 60
    m = cv.m_poly([(x0 + 3, y0), (x1 - 3, y0), (x1, y0 + 10), (x1, y1 - 10), (x1 - 3, y1),
                   (x0 + 3, y1), (x0, y1 - 10), (x0, y0 + 10)])
    cv.paint(m, "wd2")
    for k, x in enumerate(range(x0, x1, 6)):
        cv.tint(cv.m_rect(x, 0, x + 6, 60) & m, ["wd2", "wd3", "wd2", "wd2", "wd1", "wd1"][k])
        cv.tint(cv.m_rect(x, 0, x + 0.8, 60) & m, "wd0")
    for y in (y0 + 5, y1 - 8):
        cv.tint(cv.m_rect(0, y, 60, y + 3) & m, "mt1")
        cv.tint(cv.m_rect(0, y, 30, y + 1) & m, "mt2")
    cv.ellipse(30, y0 + 1, 13, 2, "wd1")
    cv.rect(x0 + 3, y0 - 0.5, x1 - 3, y0 + 0.5, "wd3")


def t_cobweb(cv):
    """Cobweb in the top-left corner."""
    spokes = [0, 22, 45, 68, 90]
    for a in spokes:
        r = math.radians(a)
        cv.line([(0, 0), (46 * math.cos(r), 46 * math.sin(r))], 1.0, "cw0")
    for k, rr in enumerate((9, 17, 26, 35)):
        pts = []
        for j, a in enumerate(spokes):
            r = math.radians(a)
            sag = 0 if j in (0, len(spokes) - 1) else -2.0
            rad = rr + (sag if j % 2 else 0)
            pts.append((rad * math.cos(r), rad * math.sin(r)))
        fine = []
        for j in range(len(pts) - 1):
            (ax, ay), (bx, by) = pts[j], pts[j + 1]
            for t in (0.0, 0.33, 0.66):
                mx, my = ax + (bx - ax) * t, ay + (by - ay) * t
                sag = math.sin(t * math.pi) * 2.5
                fine.append((mx - sag * 0.7, my - sag * 0.7))
        fine.append(pts[-1])
        cv.line(fine, 1.0, "cw0" if k < 2 else "st6")
    cv.line([(34, 34), (40, 46)], 0.8, "st6")
    cv.ellipse(40, 47.5, 1.4, 1.6, "st4")   # a tiny dead spider


def t_shelf(cv, kind):
    cv.rect(2, 40, 58, 44, "wd2")
    cv.rect(2, 40, 58, 41, "wd3")
    cv.rect(2, 43.2, 58, 44, "wd0")
    for x in (8, 50):
        cv.poly([(x, 44), (x + 2, 44), (x + 2, 52), (x, 50)], "wd1")
    if kind == "jars":
        for x, h, col in ((11, 16, "cl"), (25, 12, "gr"), (38, 18, "cl"), (50, 10, "cl")):
            tone = [f"{col}1", f"{col}2", f"{col}3"]
            cv.rect(x - 5, 40 - h, x + 5, 40, tone[1])
            cv.rect(x - 5, 40 - h, x - 3, 40, tone[2])
            cv.rect(x + 3, 40 - h, x + 5, 40, tone[0])
            cv.rect(x - 4, 40 - h - 3, x + 4, 40 - h, "wd1")
            cv.rect(x - 4, 40 - h - 3, x + 4, 40 - h - 2, "wd2")
            if col == "cl":
                cv.rect(x - 3, 40 - h * 0.7, x + 3, 40 - h * 0.35, "cl3")
    else:
        for x, h, col in ((10, 22, "gr1"), (19, 20, "dg1"), (28, 23, "gr2"),
                          (40, 18, "wa1"), (49, 22, "gr1")):
            cv.rect(x - 3.5, 40 - h + 7, x + 3.5, 40, col)
            cv.rect(x - 1.4, 40 - h, x + 1.4, 40 - h + 7, col)
            cv.rect(x - 1.4, 40 - h, x + 1.4, 40 - h + 1.5, "wd2")
            cv.rect(x - 2.5, 40 - h + 8, x - 1.3, 38, "cw1")
            cv.rect(x - 3, 40 - h * 0.45, x + 3, 40 - h * 0.2, "cl2")


def t_rack(cv):
    """'I': a wine rack, square cubbies each holding a bottle end-on.
    The frame runs through the cell edges so racks stack in any direction."""
    cv.rect(0, 0, 60, 60, "wd0")
    for y in (0, 20, 40):
        for x in (0, 20, 40):
            cv.rect(x + 2, y + 2, x + 18, y + 18, "bg0")
            cv.rect(x + 2, y + 2, x + 18, y + 3, "wd0")
            k = (x // 20 + 2 * (y // 20)) % 4
            glass = ["gr0", "dm1", "dg0", "gr0"][k]
            cv.ellipse(x + 10, y + 11, 6.5, 6.5, "outline")
            cv.ellipse(x + 10, y + 11, 5.8, 5.8, glass)
            cv.ellipse(x + 10, y + 11, 2.2, 2.2, "bg0")
            cv.ellipse(x + 7.6, y + 8.6, 1.3, 1.3, "dm3")
    for v in (0, 20, 40):
        cv.rect(v, 0, v + 2, 60, "wd1")
        cv.rect(v + 18, 0, v + 20, 60, "wd0")
        cv.rect(0, v + 18, 60, v + 20, "wd1")
        cv.rect(0, v + 18, 60, v + 18.8, "wd2")


def t_sacks(cv):
    for x, w, h, col in ((18, 15, 30, "cl2"), (42, 13, 24, "cl1")):
        m = cv.m_poly([(x - w, 60), (x - w + 2, 60 - h + 6), (x - 4, 60 - h), (x + 4, 60 - h),
                       (x + w - 2, 60 - h + 6), (x + w, 60)])
        m |= cv.m_ellipse(x, 60 - h - 2, 4, 4)
        cv.shade(m, x, 60 - h / 2, w + 4, h, ["cl0", "cl1", "cl2"])
        cv.line([(x - 4, 60 - h + 2), (x + 4, 60 - h + 2)], 1.2, "wd1")
    cv.ellipse(22, 46, 3, 3.5, "cl0")  # a patch
    cv.rect(10, 57, 52, 60, "cl0")


def t_lamp(cv, level=1):
    """'F' and the 'N' frames: an oil lamp on a wall bracket.
    level 0 dim, 1 normal, 2 bright."""
    glow(cv, 30, 26, [16, 22, 27][level], ("bg4", "wd0", "wd1")[:level + 1])
    cv.rect(28, 40, 32, 50, "mt1")
    cv.rect(20, 48, 40, 51, "mt1")
    cv.rect(20, 48, 40, 49, "mt2")
    # glass chimney
    cv.poly([(24, 40), (36, 40), (38, 30), (34, 16), (26, 16), (22, 30)], "wd0")
    fl = [("lt1", 4.0, 7), ("lt2", 4.5, 9), ("lt3", 5.0, 10)][level]
    cv.ellipse(30, 32 - fl[2] / 2, fl[1] * 0.7, fl[2] / 2, fl[0])
    cv.ellipse(30, 33 - fl[2] * 0.35, fl[1] * 0.35, fl[2] * 0.3, ["lt2", "lt3", "lt4"][level])
    cv.line([(24, 40), (22, 30), (26, 16)], 0.8, "st5")
    cv.line([(36, 40), (38, 30), (34, 16)], 0.8, "st4")
    cv.rect(25, 14, 35, 16, "mt1")
    cv.rect(23, 38, 37, 42, "mt2")
    cv.rect(23, 38, 37, 39, "mt3")


def t_roots(cv):
    rng = np.random.default_rng(5)
    cv.rect(0, 0, 60, 4, "rk1")
    for k in range(7):
        x = 4 + k * 8 + rng.uniform(-2, 2)
        ln = rng.uniform(18, 44)
        pts = [(x + 2.5 * math.sin(t * 0.6 + k), t) for t in np.linspace(0, ln, 8)]
        cv.line(pts, 2.4 - ln / 40, "rk2" if k % 2 else "wd1")
        cv.line(pts[:4], 2.8, "rk2")


def t_chain(cv):
    # links alternate face-on and edge-on; period 10 so it tiles vertically
    for y in range(-5, 65, 10):
        cv.ellipse(30, y, 3.6, 5.2, "mt2")
        cv.ellipse(30, y, 1.8, 3.2, "bg1")
        cv.ellipse(29, y - 2, 0.8, 1.5, "mt3")
        cv.rect(29, y + 4, 31, y + 11, "mt1")
        cv.rect(29, y + 4, 30, y + 11, "mt2")


def t_crumble(cv):
    """'Y': a patch where the plaster has fallen off: earth and moss."""
    m = cv.m_poly([(10, 14), (26, 8), (44, 12), (52, 28), (46, 46), (28, 52), (12, 42), (6, 28)])
    cv.paint(m, "rk0")
    rng = np.random.default_rng(9)
    for _ in range(14):
        x, y = rng.uniform(12, 48), rng.uniform(14, 46)
        if m[int(y * 4), int(x * 4)]:
            cv.ellipse(x, y, rng.uniform(2, 4), rng.uniform(1.5, 3), "rk1")
    edge = m & ~cv.m_poly([(12, 16), (26, 11), (42, 14), (49, 28), (44, 43), (28, 49), (14, 40), (9, 28)])
    cv.tint(edge, "st4")
    for x, y in ((16, 42), (22, 46), (30, 48), (40, 44)):
        cv.ellipse(x, y, 4, 2.5, "dm2")
        cv.ellipse(x - 1, y - 0.8, 2, 1.2, "dm3")


def t_bucket(cv):
    # broom leaning against the wall
    cv.line([(44, 4), (36, 44)], 2.2, "wd2")
    cv.poly([(32, 42), (41, 42), (46, 60), (28, 60)], "cl2")
    broom = cv.m_poly([(32, 42), (41, 42), (46, 60), (28, 60)])
    for x in range(30, 46, 3):
        cv.tint(cv.m_line([(x + 1.5, 45), (x + 0.5, 59)], 1.0) & broom, "cl1")
    cv.rect(32, 42, 41, 45, "wd1")
    # bucket
    cv.poly([(8, 38), (28, 38), (26, 60), (10, 60)], "mt1")
    cv.poly([(8, 38), (13, 38), (14, 60), (10, 60)], "mt2")
    cv.rect(8, 38, 28, 40, "mt2")
    cv.rect(9, 46, 27, 47.5, "mt0")
    cv.rect(9, 54, 27, 55.5, "mt0")
    cv.line([(8, 39), (12, 30), (24, 30), (28, 39)], 0.8, "mt2")


def t_window(cv):
    """'q': a small barred window high up, moonlight behind."""
    cv.rect(10, 8, 50, 40, "st3")
    cv.rect(13, 11, 47, 37, "wa0")
    cv.ellipse(38, 19, 5, 5, "wa2")
    cv.ellipse(36, 18, 5, 5, "wa0")
    star(cv, 20, 17, 1.6, "wa2")
    star(cv, 27, 29, 1.2, "wa1")
    for x in (19, 25, 31, 37, 43):
        cv.rect(x - 1, 11, x + 1, 37, "st2")
        cv.rect(x - 1, 11, x - 0.2, 37, "st5")
    cv.rect(8, 40, 52, 43, "st5")
    cv.rect(8, 40, 52, 41, "st6")
    # moonlight falling on the wall below
    px = (np.floor(cv.X) + np.floor(cv.Y)) % 2 == 0
    cv.tint(cv.m_poly([(14, 43), (46, 43), (54, 60), (20, 60)]) & px & ~cv.m_rect(0, 0, 60, 43), "bg4")


def t_mushrooms(cv):
    for x, h, r, col in ((16, 12, 7, "dg1"), (28, 18, 9, "cl2"), (40, 9, 5.5, "dg1"),
                         (48, 14, 6, "cl2")):
        cv.rect(x - 1.5, 60 - h, x + 1.5, 60, "cl3" if col != "dg1" else "cl2")
        m = cv.m_ellipse(x, 60 - h, r, r * 0.6) & (cv.Y < 60 - h + 1)
        cv.shade(m, x, 60 - h, r, r * 0.6, [col, col[:-1] + str(int(col[-1]) + 1), "cl3"])
        if col == "dg1":
            cv.ellipse(x - 2, 60 - h - 2, 1, 0.8, "cl3")
            cv.ellipse(x + 2, 60 - h - 1, 0.9, 0.7, "cl3")
    cv.rect(4, 58, 56, 60, "rk1")


def t_rubble(cv):
    rng = np.random.default_rng(3)
    for k in range(16):
        x = rng.uniform(6, 54)
        y = 60 - rng.uniform(2, 18) * (1 - abs(x - 30) / 34)
        r = rng.uniform(3, 7)
        cv.shaded_ellipse(x, y, r, r * 0.75, ["st3", "st4", "st5"])


def t_jar(cv):
    m = cv.m_ellipse(30, 42, 15, 17) | cv.m_rect(24, 14, 36, 28)
    m &= cv.m_rect(0, 0, 60, 60)
    cv.shade(m, 30, 38, 18, 22, ["cl0", "cl1", "cl2", "cl3"])
    cv.rect(22, 12, 38, 16, "cl2")
    cv.rect(22, 12, 38, 13, "cl3")
    for y in (36, 40):
        cv.tint(cv.m_rect(0, y, 60, y + 1) & m, "cl0")
    cv.line([(20, 38), (24, 35), (28, 38), (32, 35), (36, 38), (40, 35)], 0.8, "wd3")


def t_onions(cv):
    pts = [(10 + 40 * t, 2 + 8 * math.sin(t * math.pi)) for t in np.linspace(0, 1, 9)]
    cv.line(pts, 1.2, "cl2")
    cv.rect(8, 0, 12, 3, "mt1")
    cv.rect(48, 0, 52, 3, "mt1")
    cv.line([(30, 10), (30, 46)], 1.0, "cl2")
    for k, (x, y) in enumerate(((30, 18), (25, 24), (35, 25), (28, 31), (33, 36), (27, 42),
                                (32, 45), (24, 35))):
        cv.shaded_ellipse(x, y, 4.4, 4.0, ["wd1", "wd2", "wd3"] if k % 3 else ["cl1", "cl2", "cl3"])
        cv.line([(x, y - 4), (x + 0.5, y - 6)], 0.8, "wd1")


def t_tools(cv):
    cv.rect(4, 8, 56, 11, "wd1")
    cv.rect(4, 8, 56, 9, "wd2")
    # saw
    cv.poly([(10, 14), (24, 14), (24, 44), (14, 48)], "mt2")
    cv.poly([(10, 14), (13, 14), (13, 47), (14, 48)], "mt3")
    for y in range(18, 46, 3):
        cv.poly([(24, y), (26, y + 1.5), (24, y + 3)], "mt2")
    cv.rect(9, 10, 25, 16, "wd2")
    cv.ellipse(17, 13, 2.5, 1.5, "bg1")
    # hammer
    cv.rect(35, 12, 38, 46, "wd2")
    cv.rect(35, 12, 36, 46, "wd3")
    cv.rect(30, 46, 44, 53, "mt1")
    cv.rect(30, 46, 44, 47, "mt2")
    # pliers
    cv.line([(49, 12), (46, 40)], 1.6, "mt1")
    cv.line([(51, 12), (53, 40)], 1.6, "mt1")
    for x in (10, 36.5, 50):
        cv.ellipse(x + 0.5 if x != 10 else 17, 10, 1, 1, "st6")


# ---------------------------------------------------------------- animated
def a_drip(cv, f):
    """'B': a pipe across the top that drips now and then."""
    cyl_h(cv, 0, 60, 4, 16, PIPE)
    cv.rect(26, 16, 34, 19, "st3")
    cv.ellipse(30, 58, 11, 2.2, "wa0")
    cv.ellipse(28, 57.5, 5, 1, "wa1")
    if f == 0:
        cv.ellipse(30, 20, 1.6, 1.8, "wa2")
    elif f == 1:
        cv.ellipse(30, 36, 1.6, 2.6, "wa2")
        cv.ellipse(29.6, 35.4, 0.6, 0.8, "wa3")
    else:
        for dx, dy in ((-5, -4), (-2, -6), (3, -5), (6, -3)):
            cv.ellipse(30 + dx, 57 + dy, 0.9, 0.9, "wa3")
        cv.ellipse(30, 58, 7, 1.6, "wa2")


def a_candle(cv, f):
    """'L': a candle on a dish, its flame flickers."""
    glow(cv, 30, 30, [20, 23, 21][f], ("bg4", "wd0"))
    cv.ellipse(30, 56, 13, 3, "mt1")
    cv.ellipse(30, 55, 11, 2, "mt2")
    cv.rect(25, 36, 35, 55, "cl3")
    cv.rect(25, 36, 27, 55, "teeth")
    cv.rect(33, 36, 35, 55, "cl2")
    cv.ellipse(27, 40, 1.5, 3, "teeth")
    cv.rect(29.5, 31, 30.5, 36, "outline")
    shapes = [(30, 26, 2.6, 5.5, 0), (29, 25, 2.4, 6.5, -12), (31, 27, 2.8, 5, 10)]
    x, y, rx, ry, a = shapes[f]
    cv.ellipse(x, y, rx + 0.8, ry + 0.8, "lt2", ang=a)
    cv.ellipse(x, y + 1, rx, ry - 0.6, "lt3", ang=a)
    cv.ellipse(x, y + 2.5, rx * 0.5, ry * 0.45, "lt5", ang=a)


def a_fan(cv, f):
    """'C': a ventilation fan in the wall, turning."""
    cv.rect(4, 4, 56, 56, "st3")
    cv.rect(4, 4, 56, 5, "st5")
    cv.rect(4, 4, 5, 56, "st5")
    cv.ellipse(30, 30, 23, 23, "bg0")
    for k in range(3):
        a = math.radians(f * 40 + k * 120)
        tip = (30 + 20 * math.cos(a), 30 + 20 * math.sin(a))
        side = (30 + 18 * math.cos(a + 0.7), 30 + 18 * math.sin(a + 0.7))
        cv.poly([(30, 30), tip, side], "st5")
        cv.poly([(30, 30), tip, (30 + 10 * math.cos(a + 0.2), 30 + 10 * math.sin(a + 0.2))], "st6")
    cv.ellipse(30, 30, 4, 4, "st4")
    cv.ellipse(29, 29, 1.5, 1.5, "st6")
    for k in range(-20, 24, 6):   # grille
        cv.tint(cv.m_rect(6, 30 + k, 54, 30 + k + 0.7) & cv.m_ellipse(30, 30, 23, 23), "st2")
    for x, y in ((8, 8), (52, 8), (8, 52), (52, 52)):
        cv.ellipse(x, y, 1.2, 1.2, "st6")


def a_exit(cv, f):
    """'E': the way out, an open arched door full of warm light."""
    glow(cv, 30, 34, 34, ("wd0", "wd1", "wd2"))
    # stone arch frame
    outer = cv.m_rect(8, 22, 52, 60) | cv.m_ellipse(30, 22, 22, 20)
    inner = cv.m_rect(13, 22, 47, 60) | cv.m_ellipse(30, 22, 17, 15)
    cv.paint(outer, "st5")
    for k in range(9):   # voussoirs
        a = math.pi + k * math.pi / 8
        cv.line([(30 + 17 * math.cos(a), 22 + 15 * math.sin(a)),
                 (30 + 22 * math.cos(a), 22 + 20 * math.sin(a))], 0.8, "st3")
    cv.tint(outer & (cv.X < 12), "st7")
    # light inside
    cv.paint(inner, "lt4")
    cv.tint(inner & cv.m_ellipse(30, 34, 12 + f * 2, 22 + f * 2), "lt5")
    # rays
    for k in range(5):
        a = math.radians(-150 + k * 30 + f * 12)
        cv.tint(inner & cv.m_poly([(30, 40), (30 + 40 * math.cos(a - 0.08), 40 + 40 * math.sin(a - 0.08)),
                                   (30 + 40 * math.cos(a + 0.08), 40 + 40 * math.sin(a + 0.08))]), "eye")
    # steps up into the light
    for k, y in enumerate((52, 56)):
        cv.rect(13 + k * 2, y, 47 - k * 2, y + 4, "lt3")
        cv.rect(13 + k * 2, y, 47 - k * 2, y + 1, "lt4")
    # an arrow sign above
    ay = 7 + f
    cv.poly([(24, ay - 4), (30, ay - 9), (36, ay - 4), (32.5, ay - 4), (32.5, ay + 1), (27.5, ay + 1),
             (27.5, ay - 4)], "gr4")
    cv.line([(24, ay - 4), (30, ay - 9), (36, ay - 4)], 0.7, "gr3")
    # sparkles
    for x, y in [((19, 30), (41, 44)), ((40, 28), (21, 46))][f]:
        star(cv, x, y, 3, "eye")


def a_mousehole(cv, f):
    """'Z': a mouse hole at the foot of the wall; a mouse peeks out."""
    hole = cv.m_rect(20, 44, 40, 60) | cv.m_ellipse(30, 44, 10, 10)
    cv.paint(cv.m_rect(17, 41, 43, 60) | cv.m_ellipse(30, 44, 13, 13), "st4")
    cv.paint(hole, "ink")
    if f == 1:
        for x in (27, 33):
            cv.ellipse(x, 48, 1.2, 1.0, "lt4")
    if f == 2:
        cv.shaded_ellipse(31, 53, 7, 6, ["rt1", "rt2", "rt3"])
        cv.shaded_ellipse(35, 55, 6, 4, ["rt1", "rt2", "rt3"])
        cv.ellipse(41, 56, 1.5, 1.3, "pk2")
        cv.shaded_ellipse(27, 47, 3.2, 3.5, ["rt1", "rt2", "rt3"])
        cv.ellipse(27, 47, 1.8, 2, "pk1")
        cv.ellipse(35, 52, 1.1, 1.1, "pupil")
        cv.line([(40, 56), (46, 54)], 0.5, "rt3")
        cv.line([(40, 57), (46, 58)], 0.5, "rt3")


def a_drop(cv, f):
    """'X' frames 1..4 over the plain back wall: a drop falls and splashes."""
    if f == 1:
        cv.ellipse(30, 2.5, 2.0, 2.5, "wa2")
        cv.ellipse(29.4, 1.8, 0.6, 0.8, "wa3")
    elif f == 2:
        cv.ellipse(30, 22, 1.6, 2.8, "wa2")
        cv.ellipse(29.5, 21, 0.6, 1.0, "wa3")
    elif f == 3:
        cv.ellipse(30, 44, 1.5, 3.2, "wa2")
        cv.ellipse(29.5, 43, 0.6, 1.1, "wa3")
        cv.line([(30, 36), (30, 40)], 0.6, "wa1")
    else:
        for dx, dy in ((-6, -3), (-3, -6), (3, -6), (6, -3)):
            cv.ellipse(30 + dx, 58 + dy, 1.0, 1.0, "wa2")
        cv.ellipse(30, 58.5, 5, 1.2, "wa1")


def a_stream(cv, f):
    """'M': water runs from a pipe in the wall into a grate."""
    cyl_h(cv, 0, 24, 8, 18, PIPE)
    cv.rect(22, 6, 27, 20, "st5")
    cv.rect(22, 6, 23, 20, "st6")
    # the falling water: stripes scroll down by a sixth of a period per frame
    m = cv.m_poly([(27, 9), (30, 9), (36, 16), (39, 28), (40, 56), (31, 56), (31, 28), (29, 18)])
    cv.paint(m, "wa1")
    stripe = ((cv.Y - f * 2.0 - (cv.X - 30) * 0.3) % 12) < 3
    cv.tint(m & stripe, "wa2")
    cv.tint(m & (((cv.Y - f * 2.0) % 12) < 1.2) & (cv.X > 36), "wa3")
    # grate and foam
    cv.rect(20, 55, 52, 60, "st3")
    for x in range(22, 52, 4):
        cv.rect(x, 56, x + 2, 60, "ink")
    for k in range(4):
        x = 30 + ((k * 3 + f * 2) % 12)
        cv.ellipse(x, 54, 1.8, 1.3, "wa3")


def a_vat(cv, f):
    """'m': a tub of green brew that bubbles."""
    tub = cv.m_poly([(6, 30), (54, 30), (50, 60), (10, 60)])
    cv.paint(tub, "wd2")
    for k, x in enumerate(range(6, 54, 6)):
        cv.tint(cv.m_rect(x, 30, x + 0.8, 60) & tub, "wd1")
    cv.tint(cv.m_rect(6, 36, 54, 39) & tub, "mt1")
    cv.tint(cv.m_rect(6, 52, 54, 55) & tub, "mt1")
    cv.ellipse(30, 30, 24, 5, "wd1")
    cv.ellipse(30, 30.5, 21, 3.8, "gr1")
    cv.ellipse(27, 30, 12, 2, "gr2")
    # bubbles: each rises and pops on a 6-frame cycle
    for k, (x0, ph) in enumerate(((18, 0), (30, 2), (41, 4), (24, 3))):
        t = (f + ph) % 6
        if t < 4:
            cv.ellipse(x0 + (k % 2) * 1.5, 31 - t * 3.2, 1.6 + t * 0.5, 1.5 + t * 0.5, "gr3")
            cv.ellipse(x0 - 0.5, 30.4 - t * 3.2, 0.6, 0.6, "gr4")
        elif t == 4:
            for dx in (-2.5, 0, 2.5):
                cv.ellipse(x0 + dx, 19 - abs(dx), 0.7, 0.7, "gr3")
    cv.line([(44, 29), (52, 8)], 1.6, "wd3")   # a stirring paddle


def a_spark(cv, f):
    """'i': a torn cable hangs from the ceiling and sparks."""
    cv.line([(26, 0), (27, 12), (31, 24), (33, 34)], 2.2, "st2")
    cv.line([(26, 0), (27, 12), (31, 24), (33, 34)], 0.8, "st4")
    cv.rect(31.5, 33, 35, 36, "au2")
    cx, cy = 34, 38
    glow(cv, cx, cy, [14, 9][f], ("bg4", "mg0"))
    for k in range(6):
        a = math.radians(k * 60 + f * 30)
        ln = [8, 5][f] * (1.2 if k % 2 else 0.8)
        cv.line([(cx, cy), (cx + ln * math.cos(a), cy + ln * math.sin(a) * 0.9)], 0.9, "mg3")
    cv.ellipse(cx, cy, [2.4, 1.6][f], [2.4, 1.6][f], "mg4")
    for x, y in [((26, 48), (44, 46)), ((40, 52), (29, 54))][f]:
        cv.ellipse(x, y, 0.8, 0.8, "lt4")


def a_clock(cv, f):
    """'o': a wall clock; the pendulum swings."""
    cv.rect(18, 4, 42, 58, "wd1")
    cv.rect(18, 4, 20, 58, "wd2")
    cv.rect(20, 30, 40, 54, "wd0")
    cv.ellipse(30, 16, 10, 10, "wd2")
    cv.ellipse(30, 16, 8.2, 8.2, "cl3")
    for k in range(12):
        a = math.radians(k * 30)
        cv.ellipse(30 + 6.8 * math.cos(a), 16 + 6.8 * math.sin(a), 0.5, 0.5, "wd1")
    cv.line([(30, 16), (30, 10.5)], 0.9, "outline")
    cv.line([(30, 16), (34, 17.5)], 0.9, "outline")
    a = math.radians(90 + (14 if f else -14))
    ex, ey = 30 + 18 * math.cos(a), 31 + 18 * math.sin(a)
    cv.line([(30, 31), (ex, ey)], 0.9, "au1")
    cv.shaded_ellipse(ex, ey, 3, 3, ["au0", "au1", "au2"])


def a_stove(cv, f):
    """'a': an iron stove; the fire in its window flickers."""
    glow(cv, 30, 40, [26, 28, 25][f], ("bg4", "wd0"))
    cv.rect(27, 0, 33, 20, "mt0")
    cv.rect(27, 0, 28.5, 20, "mt1")
    cv.rect(10, 20, 50, 56, "mt0")
    cv.rect(10, 20, 50, 23, "mt1")
    cv.rect(10, 20, 12, 56, "mt1")
    cv.rect(12, 56, 16, 60, "mt0")
    cv.rect(44, 56, 48, 60, "mt0")
    cv.rect(16, 30, 44, 50, "ink")
    shapes = [[(18, 50), (22, 36), (26, 44), (30, 33), (34, 43), (38, 37), (42, 50)],
              [(18, 50), (21, 39), (25, 41), (29, 35), (33, 40), (38, 34), (42, 50)],
              [(18, 50), (23, 38), (27, 43), (31, 36), (35, 44), (39, 39), (42, 50)]]
    cv.poly(shapes[f], "lt1")
    inner = [(x, y + (50 - y) * 0.4) for x, y in shapes[f]]
    cv.poly(inner, "lt3")
    cv.rect(16, 47, 44, 50, "lt4")
    for x in range(16, 45, 5):
        cv.rect(x, 30, x + 1.2, 50, "mt0")


def a_embers(cv, f):
    """'d': a brazier of glowing embers."""
    glow(cv, 30, 34, 22, ("bg4", "wd0"))
    cv.poly([(12, 36), (48, 36), (42, 48), (18, 48)], "mt1")
    cv.rect(12, 36, 48, 38, "mt2")
    cv.line([(20, 48), (16, 60)], 2.0, "mt1")
    cv.line([(40, 48), (44, 60)], 2.0, "mt1")
    rng = np.random.default_rng(100 + f)
    cv.ellipse(30, 36, 16, 4, "rd0")
    for _ in range(14):
        x, y = rng.uniform(17, 43), rng.uniform(32, 37)
        cv.ellipse(x, y, rng.uniform(1.5, 3), 1.4, ["rd1", "lt1", "lt2", "rd2"][rng.integers(4)])
    for _ in range(3):
        x, y = rng.uniform(20, 40), rng.uniform(12, 28)
        cv.ellipse(x, y, 0.8, 0.8, "lt3")


def static_tiles():
    t = {}
    t['0'] = bg()
    t['S'] = wall()
    t['1'], t['2'], t['3'], t['4'] = t_cask()
    t['5'] = over_bg(t_crate)
    t['6'] = over_bg(t_pipe_v)
    t['7'] = over_bg(t_pipe_h)
    t['8'] = over_bg(lambda cv: t_pipe_v(cv, valve=True))
    t['9'] = over_bg(t_barrel)
    t['A'] = over_bg(t_cobweb)
    t['R'] = t['A'][:, ::-1].copy()
    t['T'] = over_bg(lambda cv: t_shelf(cv, "jars"))
    t['U'] = over_bg(lambda cv: t_shelf(cv, "bottles"))
    t['I'] = over_bg(t_rack)
    t['O'] = over_bg(t_sacks)
    t['F'] = over_bg(lambda cv: t_lamp(cv, 1))
    t['K'] = over_bg(t_roots)
    t['V'] = over_bg(t_chain)
    t['Y'] = over_bg(t_crumble)
    t['e'] = over_bg(t_bucket)
    t['q'] = over_bg(t_window)
    t['r'] = over_bg(t_mushrooms)
    t['t'] = over_bg(t_rubble)
    t['u'] = over_bg(t_jar)
    t['w'] = over_bg(t_onions)
    t['y'] = over_bg(t_tools)
    assert set(t) == set(STATIC_CHARS)
    return t


def animated_tiles(tiles):
    """kind -> its distinct frames in order of first use."""
    def frames(fn, n):
        return [over_bg(lambda cv, f=f: fn(cv, f)) for f in range(n)]
    out = {
        1: frames(a_drip, 3),
        2: frames(a_candle, 3),
        3: frames(a_fan, 3),
        4: frames(a_exit, 2),
        5: frames(a_mousehole, 3),
        6: [tiles['0']] + [over_bg(lambda cv, f=f: a_drop(cv, f)) for f in (1, 2, 3, 4)],
        7: [over_bg(lambda cv: t_lamp(cv, 2)), tiles['F'], over_bg(lambda cv: t_lamp(cv, 0))],
        8: frames(a_stream, 6),
        9: frames(a_vat, 6),
        10: frames(a_spark, 2),
        11: frames(a_clock, 2),
        12: frames(a_stove, 3),
        13: frames(a_embers, 3),
    }
    return out
