#!/usr/bin/python3
"""The desktop icons: the beaver's head on a cellar-dark tile.

    /usr/bin/python3 tools/art/make_icons.py [--out DIR] [--review FILE]

Draws the head the big pictures use (screens_beaver.head) at every size the
desktop menus ask for, each at its own size, and once more as a scalable SVG:
DIR/tarvik-N.png, DIR/tarvik.svg and, for Windows, DIR/tarvik.ico (assets/icons/
by default). --review
writes all sizes side by side, each also blown up, to look at the small ones.
"""
import argparse
import os

from PIL import Image, ImageFilter

import screens_beaver as bv
from screens_lib import Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

SIZES = (16, 32, 48, 64, 128, 256)
SVG_SIZE = 256              # the SVG's own units
TILE = (43, 40, 48)         # the cellar's dark stone
GLOW = (120, 84, 44)        # lantern light behind the head


def draw(c, size):
    """The icon in `size` units on a canvas that has rrect, ellipse, circle and rect."""
    c.rrect((0, 0, size, size), size * 0.18, fill=TILE)
    g = size * 0.12
    c.ellipse((g, g, size - g, size - g), fill=GLOW)
    # The head fills the tile more when small, so the eyes and teeth still show.
    r = size * (0.42 if size <= 32 else 0.40)
    bv.head(c, size / 2, size * 0.5 + r * 0.04, r, look=(0.6, -0.2))


def draw_tiny(c, size):
    """16 px: the same face from whole pixels, only what still reads at that
    size: ears, round head, eyes, nose, teeth."""
    u = size / 16
    c.rrect((0, 0, size, size), 3 * u, fill=TILE)
    for x in (1, 11):
        c.ellipse((x * u, 1 * u, (x + 4) * u, 5 * u), fill=bv.LINE)
        c.ellipse(((x + 1) * u, 2 * u, (x + 3) * u, 4 * u), fill=bv.BODY_D)
    c.ellipse((1 * u, 2 * u, 15 * u, 16 * u), fill=bv.LINE)
    c.ellipse((2 * u, 3 * u, 14 * u, 15 * u), fill=bv.BODY)
    c.ellipse((3 * u, 8 * u, 13 * u, 15 * u), fill=bv.BELLY)
    for x in (4, 9):
        c.rect((x * u, 5 * u, (x + 3) * u, 9 * u), fill=bv.EYE_W)
        c.rect(((x + 1) * u, 6 * u, (x + 3) * u, 8 * u), fill=bv.EYE_P)
    c.rect((6 * u, 9 * u, 10 * u, 11 * u), fill=bv.NOSE)
    c.rect((6 * u, 11 * u, 10 * u, 14 * u), fill=bv.LINE)
    c.rect((7 * u, 11 * u, 9 * u, 13 * u), fill=bv.TEETH)


def png(size):
    c = Canvas(size, size, ss=8)
    (draw_tiny if size <= 16 else draw)(c, size)
    # Soft edges: the tile's corners are see-through, partly at their rim.
    im = c.im.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")
    # Shrinking blurs the eyes and the nose into the fur; sharpen the small ones back.
    if size == 32:
        im = im.filter(ImageFilter.UnsharpMask(radius=1, percent=100, threshold=0))
    return im


class SvgCanvas:
    """The few drawing calls of the icon, written as SVG shapes."""

    def __init__(self, size):
        self.size = size
        self.shapes = []

    @staticmethod
    def _fill(fill):
        return "#%02x%02x%02x" % tuple(fill[:3])

    @staticmethod
    def _n(v):
        return ("%.2f" % v).rstrip("0").rstrip(".")

    def rrect(self, box, r, fill):
        x0, y0, x1, y1 = box
        n = self._n
        self.shapes.append(f'<rect x="{n(x0)}" y="{n(y0)}" width="{n(x1 - x0)}" height="{n(y1 - y0)}" '
                           f'rx="{n(r)}" fill="{self._fill(fill)}"/>')

    def rect(self, box, fill):
        self.rrect(box, 0, fill)

    def ellipse(self, box, fill):
        x0, y0, x1, y1 = box
        n = self._n
        self.shapes.append(f'<ellipse cx="{n((x0 + x1) / 2)}" cy="{n((y0 + y1) / 2)}" '
                           f'rx="{n((x1 - x0) / 2)}" ry="{n((y1 - y0) / 2)}" fill="{self._fill(fill)}"/>')

    def circle(self, cx, cy, r, fill):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill)

    def text(self):
        s = self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">\n'
                + "".join(f"  {shape}\n" for shape in self.shapes) + "</svg>\n")


def svg():
    c = SvgCanvas(SVG_SIZE)
    draw(c, SVG_SIZE)
    return c.text()


def review(icons, path):
    """Every size at its own size, then each blown up to 256 px without smoothing."""
    sheet = Image.new("RGBA", (sum(SIZES) + 8 * len(SIZES) + len(SIZES) * 264, 264), (90, 90, 90, 255))
    x = 4
    for im in icons:
        sheet.alpha_composite(im, (x, 4))
        x += im.width + 8
    for im in icons:
        sheet.alpha_composite(im.resize((256, 256), Image.NEAREST), (x, 4))
        x += 264
    sheet.save(path)


def ico(pngs):
    """A Windows icon holding the PNG files as they are (one entry a size)."""
    import struct
    datas = [open(path, "rb").read() for path in pngs]
    out = struct.pack("<HHH", 0, 1, len(datas))
    offset = 6 + 16 * len(datas)
    for data in datas:
        width, height = struct.unpack(">II", data[16:24])  # from the PNG's IHDR
        out += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(datas)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "icons"))
    ap.add_argument("--review")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    icons = [png(n) for n in SIZES]
    for n, im in zip(SIZES, icons):
        im.save(os.path.join(args.out, "tarvik-%d.png" % n), optimize=True)
    with open(os.path.join(args.out, "tarvik.svg"), "w") as f:
        f.write(svg())
    # Windows: the program's and the installer's icon.
    with open(os.path.join(args.out, "tarvik.ico"), "wb") as f:
        f.write(ico([os.path.join(args.out, "tarvik-%d.png" % n) for n in SIZES]))
    if args.review:
        review(icons, args.review)


if __name__ == "__main__":
    main()
