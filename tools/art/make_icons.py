#!/usr/bin/python3
"""The desktop icons: the beaver's face from the play screen's face picture.

    /usr/bin/python3 tools/art/make_icons.py [--out DIR] [--review FILE]

Reads the committed assets/Im_Roja.bmp (image left, mask right: black where the
face is) and writes DIR/tarvik-N.png for every size the desktop menus ask
for (assets/icons/ by default), the head alone on a cellar-dark tile. --review
writes all sizes side by side, each also blown up, to look at the small ones.
"""
import argparse
import os

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

SIZES = (16, 32, 48, 64, 128, 256)
FACE = (0, 0, 75, 88)       # the face picture inside Im_Roja
MASK = (75, 0, 150, 88)     # its mask: black where the face is
HEAD_ROWS = 72              # below this the paws rest on the burrow's rim
TILE = (43, 40, 48, 255)    # the cellar's dark stone
GLOW = (120, 84, 44, 255)   # lantern light behind the head


def head_rgba():
    """The head cut out of the face picture, transparent around it, cropped tight."""
    pic = Image.open(os.path.join(ROOT, "assets", "Im_Roja.bmp")).convert("RGB")
    face = pic.crop(FACE).convert("RGBA")
    alpha = pic.crop(MASK).convert("L").point(lambda v: 255 if v < 128 else 0)
    face.putalpha(alpha)
    face = face.crop((0, 0, face.width, HEAD_ROWS))
    return face.crop(face.getbbox())


def icon(head, size):
    """The head centred on a rounded tile with a soft light behind it."""
    ss = 4  # draw the tile larger and shrink it once, for smooth edges
    big = size * ss
    tile = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(tile)
    d.rounded_rectangle((0, 0, big - 1, big - 1), radius=big * 0.18, fill=TILE)
    g = big * 0.12
    d.ellipse((g, g, big - g, big - g), fill=GLOW)
    # The head fills most of the tile: at 16 px the eyes and teeth still show.
    room = big * (0.94 if size <= 16 else 0.86)
    scale = room / max(head.width, head.height)
    face = head.resize((round(head.width * scale), round(head.height * scale)), Image.LANCZOS)
    tile.alpha_composite(face, ((big - face.width) // 2, (big - face.height) // 2 + round(big * 0.02)))
    small = tile.resize((size, size), Image.LANCZOS)
    # Shrinking blurs the eyes and the nose into the fur; sharpen the small ones back.
    if size <= 32:
        small = small.filter(ImageFilter.UnsharpMask(radius=1, percent=120, threshold=0))
    return small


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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets", "icons"))
    ap.add_argument("--review")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    head = head_rgba()
    icons = [icon(head, n) for n in SIZES]
    for n, im in zip(SIZES, icons):
        im.save(os.path.join(args.out, "tarvik-%d.png" % n), optimize=True)
    if args.review:
        review(icons, args.review)


if __name__ == "__main__":
    main()
