#!/usr/bin/python3
"""Checks the desktop icons in assets/icons/: make_icons.py still makes the
same files, every PNG is square at its size with rounded-off corners, and the
scalable SVG shows what the 256 px picture shows.

    /usr/bin/python3 tools/art/check_icons.py
"""
import os
import sys
import tempfile
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image, ImageDraw

import make_icons

ICONS = os.path.join(make_icons.ROOT, "assets", "icons")


def draw_svg(path, size):
    """Our SVG holds rectangles (rounded or not) and ellipses only: draw them."""
    root = ET.parse(path).getroot()
    view = [float(v) for v in root.get("viewBox").split()]
    if view[2] != view[3]:
        raise ValueError(f"viewBox {view} is not square")
    k = size / view[2]
    im = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    for shape in root:
        tag = shape.tag.split("}")[-1]
        get = lambda name: float(shape.get(name, 0)) * k
        fill = shape.get("fill")
        if tag == "rect":
            box = (get("x"), get("y"), get("x") + get("width") - 1, get("y") + get("height") - 1)
            d.rounded_rectangle(box, radius=get("rx"), fill=fill)
        elif tag == "ellipse":
            d.ellipse((get("cx") - get("rx"), get("cy") - get("ry"), get("cx") + get("rx") - 1,
                       get("cy") + get("ry") - 1), fill=fill)
        else:
            raise ValueError(f"unexpected <{tag}>")
    return im


def main():
    failures = []
    with tempfile.TemporaryDirectory() as fresh:
        sys.argv = ["make_icons.py", "--out", fresh]
        make_icons.main()
        names = sorted(os.listdir(fresh))
        for name in names:
            with open(os.path.join(fresh, name), "rb") as a, open(os.path.join(ICONS, name), "rb") as b:
                if a.read() != b.read():
                    failures.append(f"{name}: make_icons.py makes other bytes than the committed file")
    if sorted(os.listdir(ICONS)) != names:
        failures.append(f"assets/icons holds {sorted(os.listdir(ICONS))}, make_icons.py makes {names}")

    for n in make_icons.SIZES:
        im = Image.open(os.path.join(ICONS, f"tarvik-{n}.png"))
        if im.size != (n, n) or im.mode != "RGBA":
            failures.append(f"tarvik-{n}.png is {im.size} {im.mode}")
            continue
        if any(im.getpixel(corner)[3] >= 128 for corner in ((0, 0), (n - 1, 0), (0, n - 1), (n - 1, n - 1))):
            failures.append(f"tarvik-{n}.png: a corner is not rounded off")

    # Our own drawing of the SVG has hard edges; the PNG's are smoothed.
    drawn = np.asarray(draw_svg(os.path.join(ICONS, "tarvik.svg"), 256), float)
    picture = np.asarray(Image.open(os.path.join(ICONS, "tarvik-256.png")).convert("RGBA"), float)
    difference = np.abs(drawn - picture)[..., :3].mean()
    if difference > 4:
        failures.append(f"tarvik.svg differs from tarvik-256.png by {difference:.1f} per channel")

    for failure in failures:
        print("FAIL", failure)
    print(f"icons: {len(make_icons.SIZES)} sizes and the SVG; svg against 256 px: {difference:.2f} per channel")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
