"""Drawing kit for the sprite sheet: one fixed palette and a 4x supersampled
canvas that works in palette indices, so the downsampled sheet never needs a
colour quantiser (a pixel takes the most common colour of its 4x4 block)."""

import math

import numpy as np
from PIL import Image, ImageDraw

SS = 4          # supersampling factor
LIGHT = [-0.55, -0.65, 0.55]   # from the top left; x flips for mirrored art
CELL = 60       # sheet cell size in pixels

# ---------------------------------------------------------------- palette
_PAL = []
_NAMES = {}


def _add(name, hexcol):
    if name in _NAMES:
        return
    _NAMES[name] = len(_PAL)
    _PAL.append(tuple(int(hexcol[i:i + 2], 16) for i in (0, 2, 4)))


def _ramp(prefix, cols):
    for i, c in enumerate(cols):
        _add(f"{prefix}{i}", c)


_add("black", "000000")      # reserved: background of masked images
_add("white", "ffffff")      # reserved: see-through part of masks
_add("outline", "140c08")
_add("ink", "050505")
# cellar stone, dark blue-black to warm grey
_ramp("st", ["0b0d14", "12141c", "181b24", "20232d", "2a2c35", "36363e",
             "44434a", "55535a", "6e6b6b", "8a8580"])
# back wall of the cellar (plain background), slightly bluer and darker
_ramp("bg", ["090a10", "0d0f16", "11131b", "161821", "1c1e28"])
_ramp("wd", ["24160c", "3b2516", "5c3a21", "8a5a33", "b9824a", "d8a468"])
_ramp("bv", ["4e2e16", "7a4a26", "9c6436", "c08552", "d9b58a", "b8926a",
             "efd2aa"])
_ramp("tl", ["2a1c14", "3d2a1e", "55402e", "6c5440"])
_add("nose", "1a1010")
_add("teeth", "f2ead8")
_add("eye", "f8f8f8")
_add("pupil", "101010")
_ramp("lt", ["7a3a14", "c8642a", "ff8a3d", "ffb347", "ffd27a", "fff2c0"])
_ramp("mg", ["123a6a", "1f6fc0", "3fb8ff", "7cf0ff", "e0ffff"])
_ramp("dg", ["3a0c1a", "5a1028", "8e1f3a", "d83a3a", "ff7a6a", "ffc0b0"])
_ramp("gh", ["2a3c5c", "3e5a80", "6a8bb0", "9ab8d8", "cfe8ff", "f4faff"])
_ramp("dm", ["141c18", "1c2a24", "2a3a30", "3e5244", "5a7060", "7f9a86"])
_ramp("gr", ["12301a", "1e4a2a", "2e6a3a", "4a9a50", "8ad080"])
_ramp("wa", ["15263a", "2a4a6a", "4a7aa0", "8ac0e0", "d0f0ff"])
_ramp("mt", ["22252c", "3a3e48", "5a606c", "8a92a0", "c0c8d4", "eef2f8"])
_ramp("rt", ["2c2830", "4a4550", "6e6878", "9a94a0", "c4bec8"])
_ramp("pk", ["8a4050", "b86a78", "e09aa0", "f8c8cc"])
_ramp("sp", ["3a0c10", "6e1a1a", "a83028", "e05a3a", "ff9a70"])   # spider: danger red
_ramp("ck", ["4a1c0a", "7a2e10", "b24a1c", "e07a34", "ffb070"])   # roach: glossy chestnut
_ramp("sl", ["2a3a10", "4a6a1e", "7a9a2a", "b0c850", "e0f090"])
_ramp("sh", ["5a3a20", "8a6038", "b88a50", "e0b878"])   # snail shell
_ramp("bt", ["3a1a4a", "6a2c8a", "9a48c0", "c878e8", "ecc0ff"])   # bat: bright violet
_ramp("sm", ["3a4048", "505a66", "7a8490", "a8b0b8", "d4d8dc", "f0f2f4"])
_ramp("au", ["5a3a08", "8a5a10", "c8901c", "f0c040", "fff0a0"])
_ramp("rd", ["4a1410", "7a2218", "b03a28", "e06a48"])   # brick red
_ramp("cl", ["3a2e22", "5a4a38", "7a6850", "a08c6c"])   # clay / jars
_ramp("cw", ["5a5e66", "8a8e96", "b4b8c0"])            # cobweb
_ramp("ws", ["1a1817", "262220", "322d2a", "3e3833", "4a433d", "585049",
             "685f56"])                                 # warm wall stone
_ramp("rk", ["1e1a14", "2e2820", "40382c"])            # roots / earth

assert len(_PAL) <= 256, len(_PAL)


def C(name):
    """Palette index of a named colour."""
    return _NAMES[name]


def palette_bytes():
    flat = []
    for rgb in _PAL:
        flat.extend(rgb)
    flat.extend([0, 0, 0] * (256 - len(_PAL)))
    return flat


def palette_rgb():
    return np.array(_PAL + [(0, 0, 0)] * (256 - len(_PAL)), dtype=np.uint8)


# ---------------------------------------------------------------- canvas
class Canvas:
    """A 60x60 cell drawn at SS x resolution; coordinates are in cell pixels
    (floats allowed). Keeps a palette-index plane and a coverage plane."""

    def __init__(self, w=CELL, h=CELL, fill=None):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.idx = np.zeros((self.H, self.W), np.uint8)
        self.a = np.zeros((self.H, self.W), bool)
        if fill is not None:
            self.idx[:] = C(fill) if isinstance(fill, str) else fill
            self.a[:] = True
        ys, xs = np.mgrid[0:self.H, 0:self.W]
        # sample centres in cell-pixel units
        self.X = (xs + 0.5) / SS
        self.Y = (ys + 0.5) / SS

    # --- shape masks (boolean, supersampled)
    def m_ellipse(self, cx, cy, rx, ry, ang=0.0):
        dx, dy = self.X - cx, self.Y - cy
        if ang:
            c, s = math.cos(math.radians(ang)), math.sin(math.radians(ang))
            dx, dy = dx * c + dy * s, -dx * s + dy * c
        return (dx / rx) ** 2 + (dy / ry) ** 2 <= 1.0

    def m_rect(self, x0, y0, x1, y1):
        return (self.X >= x0) & (self.X < x1) & (self.Y >= y0) & (self.Y < y1)

    def m_poly(self, pts):
        im = Image.new("1", (self.W, self.H), 0)
        ImageDraw.Draw(im).polygon([(x * SS, y * SS) for x, y in pts], fill=1)
        return np.array(im, bool)

    def m_line(self, pts, width):
        im = Image.new("1", (self.W, self.H), 0)
        d = ImageDraw.Draw(im)
        sp = [(x * SS, y * SS) for x, y in pts]
        wpx = max(1, int(round(width * SS)))
        d.line(sp, fill=1, width=wpx)
        r = width * SS / 2
        for x, y in sp:   # round joints and caps
            d.ellipse([x - r, y - r, x + r, y + r], fill=1)
        return np.array(im, bool)

    # --- painting
    def paint(self, m, col):
        self.idx[m] = C(col) if isinstance(col, str) else col
        self.a |= m

    def tint(self, m, col):
        """Paint only where already solid (details inside a body)."""
        m = m & self.a
        self.idx[m] = C(col) if isinstance(col, str) else col

    def erase(self, m):
        self.a &= ~m
        self.idx[m] = 0

    def ellipse(self, cx, cy, rx, ry, col, ang=0.0):
        self.paint(self.m_ellipse(cx, cy, rx, ry, ang), col)

    def rect(self, x0, y0, x1, y1, col):
        self.paint(self.m_rect(x0, y0, x1, y1), col)

    def poly(self, pts, col):
        self.paint(self.m_poly(pts), col)

    def line(self, pts, width, col):
        self.paint(self.m_line(pts, width), col)

    def shade(self, m, cx, cy, rx, ry, tones, light=None,
              cuts=(0.25, 0.62, 0.9)):
        """Paint mask m with tones (dark, base, light[, highlight]) chosen by
        the light on an ellipsoid centred at (cx, cy) with radii (rx, ry):
        light comes from the top left."""
        nx = (self.X - cx) / rx
        ny = (self.Y - cy) / ry
        r2 = np.clip(nx * nx + ny * ny, 0, 1)
        nz = np.sqrt(1 - r2)
        lx, ly, lz = light or LIGHT
        ln = math.sqrt(lx * lx + ly * ly + lz * lz)
        b = (nx * lx + ny * ly + nz * lz) / ln
        t = np.zeros(b.shape, np.int32)
        for i, cut in enumerate(cuts[:len(tones) - 1]):
            t[b > cut] = i + 1
        lut = np.array([C(c) for c in tones], np.uint8)
        self.idx[m] = lut[t[m]]
        self.a |= m

    def shaded_ellipse(self, cx, cy, rx, ry, tones, ang=0.0, **kw):
        m = self.m_ellipse(cx, cy, rx, ry, ang)
        self.shade(m, cx, cy, rx * 1.05, ry * 1.05, tones, **kw)
        return m

    # --- output
    def down_masked(self, outline="outline", thick=1):
        """Downsample: coverage >= 50% is solid; colour is the most common
        index of the solid samples; then an outline ring around the shape."""
        h, w = self.h, self.w
        a = self.a.reshape(h, SS, w, SS).transpose(0, 2, 1, 3).reshape(h, w, SS * SS)
        ix = self.idx.reshape(h, SS, w, SS).transpose(0, 2, 1, 3).reshape(h, w, SS * SS)
        solid = a.sum(axis=2) >= (SS * SS) // 2
        col = _block_mode(ix, a)
        if outline:
            for _ in range(thick):
                ring = _dilate(solid) & ~solid
                col[ring] = C(outline)
                solid = solid | ring
        col[~solid] = 0
        return col, solid

    def down_opaque(self):
        h, w = self.h, self.w
        ix = self.idx.reshape(h, SS, w, SS).transpose(0, 2, 1, 3).reshape(h, w, SS * SS)
        return _block_mode(ix, np.ones_like(ix, bool))


def _block_mode(ix, a):
    n = ix.shape[2]
    best = np.zeros(ix.shape[:2], np.int32) - 1
    bestcol = ix[:, :, 0].copy()
    for i in range(n):
        ci = ix[:, :, i:i + 1]
        cnt = ((ix == ci) & a).sum(axis=2)
        cnt[~a[:, :, i]] = -1
        upd = cnt > best
        best[upd] = cnt[upd]
        bestcol[upd] = ix[:, :, i][upd]
    return bestcol


def _dilate(m):
    o = m.copy()
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return o


def dilate8(m):
    o = _dilate(m)
    o[1:, 1:] |= m[:-1, :-1]
    o[:-1, :-1] |= m[1:, 1:]
    o[1:, :-1] |= m[:-1, 1:]
    o[:-1, 1:] |= m[1:, :-1]
    return o
