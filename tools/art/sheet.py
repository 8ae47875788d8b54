#!/usr/bin/python3
"""Generator of the sprite sheet ImSprite (960 x 1320, 16 x 22 cells of 60 px).

    /usr/bin/python3 tools/art/sheet.py      -> assets/ImSprite.bmp
                                                /tmp/art/sheet_contact.png

build_sheet() returns the sheet as a PIL 'P' image. Everything is drawn by
code from a fixed palette; the little randomness there is comes from seeded
generators, so every run gives the same bytes.

Masked sprites keep their mask in the cell below (creatures 5 and 6: the cell
to the right); the mask is black where the sprite is solid and white
elsewhere, and the image is black wherever the mask is white.
"""

import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sheet_draw import CELL, C, palette_bytes, palette_rgb  # noqa: E402
import sheet_actors  # noqa: E402
import sheet_tiles  # noqa: E402

W, H = 960, 1320
COLS, ROWS = W // CELL, H // CELL


class Sheet:
    def __init__(self):
        self.idx = np.zeros((H, W), np.uint8)          # all black
        self.used = {}                                  # (col,row) -> what

    def _cell(self, col, row):
        return self.idx[row * CELL:(row + 1) * CELL, col * CELL:(col + 1) * CELL]

    def _claim(self, col, row, what):
        if (col, row) in self.used and self.used[(col, row)] != what:
            raise ValueError(f"cell {col},{row} used twice: "
                             f"{self.used[(col, row)]} / {what}")
        self.used[(col, row)] = what

    def opaque(self, col, row, img, what="tile"):
        self._claim(col, row, what)
        self._cell(col, row)[:] = img

    def masked(self, col, row, sprite, below=True, what="sprite"):
        img, solid = sprite
        mc, mr = (col, row + 1) if below else (col + 1, row)
        self._claim(col, row, what)
        self._claim(mc, mr, what + " mask")
        out = np.where(solid, img, C("black")).astype(np.uint8)
        # pure black is the see-through colour: keep it out of the sprite
        out[solid & (out == C("black"))] = C("ink")
        self._cell(col, row)[:] = out
        self._cell(mc, mr)[:] = np.where(solid, C("black"), C("white"))

    def image(self):
        im = Image.fromarray(self.idx, "P")
        im.putpalette(palette_bytes())
        return im


def mirror(sprite):
    img, solid = sprite
    return img[:, ::-1].copy(), solid[:, ::-1].copy()


# ------------------------------------------------------------------ layout
def place_hero(sh):
    walk = sheet_actors.hero_walk()          # 9 frames facing right
    back = sheet_actors.hero_walk(left=True)
    for i, fr in enumerate(walk):
        sh.masked(i, 0, fr, what=f"hero R{i}")
        sh.masked(8 - i, 2, back[i], what=f"hero L{i}")
    for i, fr in enumerate(sheet_actors.hero_stand()):   # 6 frames
        sh.masked(i, 4, fr, what=f"hero stand{i}")


def place_creatures(sh):
    # each creature is drawn facing right; its left strip is the same art
    # mirrored (lit from the top left all the same)
    def both(fn):
        return fn(left=True), fn()

    # kind 1: 6 frames; left cells x 0..240 and 660, right 300..600 (row 12)
    lf, rf = both(sheet_actors.rat)
    for i, c in enumerate([0, 1, 2, 3, 4, 11]):
        sh.masked(c, 12, lf[i], what=f"k1 L{i}")
    for i, c in enumerate([5, 6, 7, 8, 9, 10]):
        sh.masked(c, 12, rf[i], what=f"k1 R{i}")
    # kind 2: 8 frames; left row 10 cols 0..4 then row 20 cols 6..8
    lf, rf = both(sheet_actors.spider)
    left = [(0, 10), (1, 10), (2, 10), (3, 10), (4, 10), (6, 20), (7, 20), (8, 20)]
    right = [(5, 10), (6, 10), (7, 10), (8, 10), (9, 10), (9, 20), (10, 20), (11, 20)]
    for i, (c, r) in enumerate(left):
        sh.masked(c, r, lf[i], what=f"k2 L{i}")
    for i, (c, r) in enumerate(right):
        sh.masked(c, r, rf[i], what=f"k2 R{i}")
    # kind 3: 8 frames, cells 0..4,11,4,11 / 5..10,9,10: six pictures
    lf, rf = both(sheet_actors.roach)
    for i, c in enumerate([0, 1, 2, 3, 4, 11]):
        sh.masked(c, 14, lf[i], what=f"k3 L{i}")
    for i, c in enumerate([5, 6, 7, 8, 9, 10]):
        sh.masked(c, 14, rf[i], what=f"k3 R{i}")
    # kind 4: 5 frames, row 16
    lf, rf = both(sheet_actors.bat)
    for i in range(5):
        sh.masked(i, 16, lf[i], what=f"k4 L{i}")
        sh.masked(5 + i, 16, rf[i], what=f"k4 R{i}")
    # kind 5: 8 frames in column 12, left rows 0..7, right rows 8..15
    lf, rf = both(sheet_actors.ghost)
    for i in range(8):
        sh.masked(12, i, lf[i], below=False, what=f"k5 L{i}")
        sh.masked(12, 8 + i, rf[i], below=False, what=f"k5 R{i}")
    # kind 6: 6 frames, left column 12, right column 14, rows 16..21
    lf, rf = both(sheet_actors.snail)
    for i in range(6):
        sh.masked(12, 16 + i, lf[i], below=False, what=f"k6 L{i}")
        sh.masked(14, 16 + i, rf[i], below=False, what=f"k6 R{i}")
    # kind 7: the puff, row 18 cols 0..4
    for i, f in enumerate(sheet_actors.puff()):
        sh.masked(i, 18, f, what=f"k7 {i}")


def place_items(sh):
    for i, f in enumerate(sheet_actors.lift()):
        sh.masked(i, 6, f, what=f"lift{i}")
    en = sheet_actors.energy()
    for f, (c, r) in zip(en, [(3, 6), (4, 6), (5, 6), (10, 16)]):
        sh.masked(c, r, f, what="energy")
    pts = sheet_actors.points()
    for f, (c, r) in zip(pts, [(0, 8), (1, 8), (2, 8)]):
        sh.masked(c, r, f, what="points")
    lf = sheet_actors.life()
    for f, (c, r) in zip(lf, [(3, 8), (4, 8), (5, 8), (11, 16), (5, 18),
                              (6, 18), (10, 18), (11, 18)]):
        sh.masked(c, r, f, what="life")
    wp = sheet_actors.weapon()
    for f, (c, r) in zip(wp, [(7, 18), (8, 18), (9, 18)]):
        sh.masked(c, r, f, what="weapon")


STATIC = {
    '0': (10, 0), '1': (7, 4), '2': (8, 4), '3': (7, 5), '4': (8, 5),
    '5': (9, 6), '6': (9, 2), '7': (9, 3), '8': (9, 4), '9': (9, 5),
    'A': (11, 0), 'F': (11, 8), 'I': (10, 4), 'K': (9, 8), 'O': (10, 5),
    'R': (10, 1), 'S': (9, 0), 'T': (10, 2), 'U': (10, 3), 'V': (9, 7),
    'Y': (9, 9), 'e': (11, 10), 'q': (11, 1), 'r': (11, 5), 't': (11, 6),
    'u': (11, 4), 'w': (11, 2), 'y': (11, 3),
}

# animated tiles: kind -> image cells (col, row) in frame order
ANIMATED = {
    1: [(6, 6), (7, 6), (8, 6)],
    2: [(6, 7), (7, 7), (8, 7)],
    3: [(6, 8), (7, 8), (8, 8)],
    4: [(6, 4), (6, 5)],
    5: [(6, 9), (7, 9), (8, 9), (8, 9), (8, 9)],
    6: [(10, 0), (10, 6), (10, 7), (10, 8), (10, 9), (10, 9)],
    7: [(11, 7), (11, 8), (11, 7), (11, 9), (11, 8)],
    8: [(c, 21) for c in range(6)],
    9: [(c, 20) for c in range(6)],
    10: [(14, 0), (15, 0)],
    11: [(14, 1), (15, 1)],
    12: [(14, 2), (15, 2), (15, 3)],
    13: [(14, 3), (14, 4), (15, 4)],
}


def place_tiles(sh):
    tiles = sheet_tiles.static_tiles()       # char -> 60x60 index array
    for ch, (c, r) in STATIC.items():
        sh.opaque(c, r, tiles[ch], what=f"tile {ch}")
    anim = sheet_tiles.animated_tiles(tiles)  # kind -> list of unique frames
    for kind, cells in ANIMATED.items():
        seen = []
        for cell in cells:
            if cell not in seen:
                seen.append(cell)
        frames = anim[kind]
        assert len(frames) == len(seen), (kind, len(frames), len(seen))
        for cell, img in zip(seen, frames):
            ch = [k for k, v in STATIC.items() if v == cell]
            if ch:   # shared with a static tile: must be the same picture
                assert (img == tiles[ch[0]]).all(), (kind, cell)
                continue
            sh.opaque(cell[0], cell[1], img, what=f"anim {kind}")


def build_sheet():
    sh = Sheet()
    place_tiles(sh)
    place_hero(sh)
    place_items(sh)
    place_creatures(sh)
    return sh.image()


# ------------------------------------------------------------------ review
def contact(im, path):
    rgb = palette_rgb()[np.array(im)]
    base = rgb.astype(np.int32)
    grid = base.copy()
    grid[::CELL, :, :] = (grid[::CELL, :, :] + 80) // 2 + 20
    grid[:, ::CELL, :] = (grid[:, ::CELL, :] + 80) // 2 + 20
    sheet = Image.fromarray(np.clip(grid, 0, 255).astype(np.uint8), "RGB")
    # 3x zoom of the hero strips (rows 0, 2, 4) shown over a mid-grey
    strips = []
    for r, n in ((0, 9), (2, 9), (4, 6)):
        img = base[r * CELL:(r + 1) * CELL, :n * CELL]
        msk = np.array(im)[(r + 1) * CELL:(r + 2) * CELL, :n * CELL] == C("black")
        bgc = np.array([70, 64, 60])
        s = np.where(msk[:, :, None], img, bgc).astype(np.uint8)
        strips.append(Image.fromarray(s, "RGB").resize((n * CELL * 3, CELL * 3),
                                                       Image.NEAREST))
    zw = max(s.width for s in strips)
    zh = sum(s.height for s in strips) + 8 * len(strips)
    out = Image.new("RGB", (max(W, zw), H + 10 + zh), (30, 30, 30))
    out.paste(sheet, (0, 0))
    y = H + 10
    for s in strips:
        out.paste(s, (0, y))
        y += s.height + 8
    out.save(path)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    im = build_sheet()
    os.makedirs(os.path.join(root, "assets"), exist_ok=True)
    dst = os.path.join(root, "assets", "ImSprite.bmp")
    im.save(dst)
    os.makedirs("/tmp/art", exist_ok=True)
    contact(im, "/tmp/art/sheet_contact.png")
    print(f"wrote {dst} {im.size} mode {im.mode}; review /tmp/art/sheet_contact.png")


if __name__ == "__main__":
    main()
