#!/usr/bin/python3
"""Compares two shots of the probe: the same size and the same pixels, or
says where they differ. Also refuses a shot with no text drawn in it."""
import sys
from PIL import Image, ImageChops


def text_pixels(image):
    # The text is dark blue on a light background.
    return sum(1 for r, g, b in image.getdata() if r < 128 and g < 128 and b < 160)


def main(expected_path, actual_path):
    expected = Image.open(expected_path).convert("RGB")
    actual = Image.open(actual_path).convert("RGB")
    if text_pixels(actual) < 200:
        print(f"{actual_path}: no text drawn")
        return 1
    if expected.size != actual.size:
        print(f"{actual_path}: {actual.size}, expected {expected.size}")
        return 1
    box = ImageChops.difference(expected, actual).getbbox()
    if box is not None:
        differing = sum(1 for a, b in zip(expected.getdata(), actual.getdata()) if a != b)
        print(f"{actual_path}: {differing} pixels differ from {expected_path} within {box}")
        return 1
    print(f"{actual_path}: the same pixels as {expected_path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
