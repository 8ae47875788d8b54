#!/usr/bin/python3
"""Check the screen pictures in assets/ before they go into the game.

The pictures with words come once per language, in assets/<language>/; each
set is checked with the pictures without words, and the words of every
catalogue lang/<language>.po are measured against their places.

    /usr/bin/python3 tools/art/check_pictures.py [--assets DIR] [--self-test]

Checks every picture's size and format (8-bit palette, uncompressed BMP),
the mask rules of every masked region (mask only pure black or white, image
pure black under white mask and never pure black where solid), that no
picture or cell is blank, and the layout the game relies on: the frame's
openings and text backings, the menu strips matching the menu, the scroll
text's margins.  Prints one line per failure and a final "N passed, M failed";
exits 1 on any failure.

--self-test runs the checks on small broken fixtures and fails if any fault
goes unnoticed.
"""
import argparse
import os
import struct
import sys

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402

SIZES = {
    "ImRamka.bmp": (1600, 600),
    "ImMenu.bmp": (800, 600),
    "ImButtons.bmp": (289, 221),
    "ImZv.bmp": (350, 50),
    "Im_But.bmp": (284, 204),
    "Im_Pogr.bmp": (256, 138),
    "Im_Roja.bmp": (150, 88),
    "Im_Bober.bmp": (300, 165),
    "Im_Luna.bmp": (75, 165),
    "Im_Z1.bmp": (90, 165),
    "Im_Z2.bmp": (90, 165),
    "Im_Buka.bmp": (1155, 210),
    "Im_End.bmp": (495, 60),
    "Im_Text.bmp": (400, 700),
    "Farewell.bmp": (586, 360),
}

# (picture, label, image box, mask box) of every masked region
MASKED = [
    ("ImRamka.bmp", "frame", (0, 0, 800, 600), (800, 0, 1600, 600)),
    ("Im_But.bmp", "energy frame", (0, 0, 142, 204), (142, 0, 284, 204)),
    ("Im_Pogr.bmp", "weapon icon", (0, 0, 128, 138), (128, 0, 256, 138)),
    ("Im_Roja.bmp", "face", (0, 0, 75, 88), (75, 0, 150, 88)),
] + [("ImZv.bmp", f"star {i}", (25 * i, 0, 25 * i + 25, 25), (25 * i, 25, 25 * i + 25, 50))
     for i in range(14)]

# (picture, label, box) of every opaque cell
OPAQUE = [
    ("ImMenu.bmp", "menu", (0, 0, 800, 600)),
    ("Im_Bober.bmp", "beaver in bed", (0, 0, 300, 165)),
    ("Im_Luna.bmp", "moon window", (0, 0, 75, 165)),
    ("Im_Z1.bmp", "snore 1", (0, 0, 90, 165)),
    ("Im_Z2.bmp", "snore 2", (0, 0, 90, 165)),
    ("Im_End.bmp", "end caption", (0, 0, 495, 60)),
    ("Im_Text.bmp", "closing text", (0, 0, 400, 700)),
    ("Farewell.bmp", "farewell", (0, 0, 586, 360)),
] + [("ImButtons.bmp", f"menu strip {i}", (0, 51 * i, 289, 51 * i + 51)) for i in range(4)] \
  + [("Im_Buka.bmp", f"eyes {i}", (165 * i, 0, 165 * i + 165, 210)) for i in range(7)]

# The frame. The view opening is the see-through area around the hero's cell;
# it must lie inside the band the 11 x 9 window covers at every scroll offset
# (-60 to +60), or black strips show while the level scrolls, and it must
# show at least three cells left and right of the hero and most of three above
# and below. Boxes are (x0, y0, x1, y1), right and bottom excluded.
HERO_CENTRE = (400, 300)
VIEW_BOUNDS = (130, 89, 670, 509)
VIEW_AT_LEAST = (190, 110, 610, 490)
# The only other see-through part: the glass of the energy gauge, inside the
# white bar the game fills (128 wide, standing on y 426, at most 170 tall).
BAR = (0, 256, 128, 426)
BAR_FLOOR, BAR_FULL = 426, 170
GLASS_MIN_WIDTH = 24          # see-through pixels on every row of the bar
SCALE_STEP, LOW_ZONE = 10, 30
# What the display draws must stand on the frame, not over the view: the
# energy gauge (Im_But at (0, 228)), the weapon badge (Im_Pogr at (640, 214)),
# the face (Im_Roja at (93, 491)) and the texts and life icons.
DISPLAY = [
    ("energy panel", "Im_But.bmp", (0, 228)),
    ("weapon badge", "Im_Pogr.bmp", (640, 214)),
    ("face", "Im_Roja.bmp", (93, 491)),
]
FRAME_SOLID = [
    ("score", (292, 543, 352, 560)),
    ("level sign", (370, 42, 470, 58)),
    ("player name", (270, 513, 340, 530)),
    ("life icons", (335, 545, 635, 600)),
]

# least solid share of a masked cell; a star seen edge-on is thin
MIN_SOLID = {"ImRamka.bmp": 0.15, "ImZv.bmp": 0.1}

MENU_ORG, BAND = 34, 51
STRIP_CAPTION_X = 48          # strip columns left of this belong to the star's place
SCENE_CELLS = {"Im_Bober.bmp": 1, "Im_Luna.bmp": 1, "Im_Z1.bmp": 1, "Im_Z2.bmp": 1,
               "Im_Buka.bmp": 7, "Im_End.bmp": 1}
CAPTION_COVER_ROWS = 18       # rows of the scene pictures hidden by the end caption


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
            print("FAIL:", what)
        return ok


def bmp_header(path):
    with open(path, "rb") as f:
        head = f.read(54)
    if len(head) < 54 or head[:2] != b"BM":
        return None
    w, h = struct.unpack_from("<ii", head, 18)
    bpp, comp = struct.unpack_from("<HI", head, 28)
    return w, h, bpp, comp


def rgb_of(im):
    return np.array(im.convert("RGB"), np.int32)


def crop(arr, box):
    x0, y0, x1, y1 = box
    return arr[y0:y1, x0:x1]


def is_black(a):
    return (a == 0).all(axis=-1)


def is_white(a):
    return (a == 255).all(axis=-1)


def check_format(rep, name, path, label=None):
    want = SIZES[name]
    name = label or name
    if not rep.check(os.path.exists(path), f"{name}: missing"):
        return None
    hdr = bmp_header(path)
    if not rep.check(hdr is not None, f"{name}: not a BMP file"):
        return None
    w, h, bpp, comp = hdr
    rep.check((w, abs(h)) == want, f"{name}: size {w}x{abs(h)}, want {want[0]}x{want[1]}")
    rep.check(bpp == 8, f"{name}: {bpp} bits per pixel, want 8")
    rep.check(comp == 0, f"{name}: compressed (method {comp}), want uncompressed")
    im = Image.open(path)
    rep.check(im.mode == "P", f"{name}: PIL mode {im.mode}, want P")
    return rgb_of(im)


def check_masked(rep, label, arr, img_box, mask_box, min_solid=0.05):
    img, mask = crop(arr, img_box), crop(arr, mask_box)
    black, white = is_black(mask), is_white(mask)
    rep.check((black | white).all(),
              f"{label}: mask has {int((~(black | white)).sum())} pixels neither black nor white")
    rep.check(is_black(img[white]).all(),
              f"{label}: image not black under {int((~is_black(img[white])).sum())} "
              "white mask pixels")
    rep.check(not is_black(img[black]).any(),
              f"{label}: {int(is_black(img[black]).sum())} solid pixels are pure black "
              "(they would show as holes)")
    frac = black.mean()
    rep.check(frac >= min_solid, f"{label}: only {frac:.1%} of the cell is solid")
    solid = img[black]
    rep.check(len(solid) > 0 and len(np.unique(solid.reshape(-1, 3), axis=0)) >= 4,
              f"{label}: solid part is flat (fewer than 4 colours)")


def check_opaque(rep, label, arr, box):
    a = crop(arr, box)
    colours = len(np.unique(a.reshape(-1, 3), axis=0))
    rep.check(colours >= 4, f"{label}: blank ({colours} colours)")
    lit = (a.max(axis=-1) > 40).mean()
    rep.check(lit >= 0.005, f"{label}: almost all dark ({lit:.2%} lit pixels)")


def frames_differ(rep, label, arr, boxes):
    cells = [crop(arr, b) for b in boxes]
    same = [i for i in range(1, len(cells)) if np.array_equal(cells[i - 1], cells[i])]
    rep.check(not same, f"{label}: frames {same} repeat the frame before them")


def view_opening(see_through):
    """The see-through pixels connected to the hero's cell."""
    fill = Image.fromarray(see_through.astype(np.uint8) * 255, "L").copy()
    ImageDraw.floodfill(fill, HERO_CENTRE, 128)
    return np.array(fill) == 128


def box_mask(box, shape=(600, 800)):
    m = np.zeros(shape, bool)
    x0, y0, x1, y1 = box
    m[max(y0, 0):y1, max(x0, 0):x1] = True
    return m


def solid_on_screen(arrs, name, at):
    """Where a masked display picture is solid, placed on the 800 x 600 screen."""
    a = arrs[name]
    w = a.shape[1] // 2
    solid = is_black(a[:, w:])
    out = np.zeros((600, 800), bool)
    x, y = at
    out[y:y + solid.shape[0], x:x + w] = solid[:600 - y, :800 - x]
    return out


def check_frame_layout(rep, arrs):
    frame = arrs["ImRamka.bmp"]
    image, see_through = frame[:, :800], is_white(frame[:, 800:])
    view = view_opening(see_through)
    ys, xs = np.nonzero(view)
    x0, y0, x1, y1 = VIEW_BOUNDS
    rep.check(xs.min() >= x0 and xs.max() < x1 and ys.min() >= y0 and ys.max() < y1,
              f"frame: view opening x {xs.min()}-{xs.max() + 1}, y {ys.min()}-{ys.max() + 1} "
              f"reaches out of {VIEW_BOUNDS}: black strips would show while scrolling")
    short = box_mask(VIEW_AT_LEAST) & ~view
    rep.check(not short.any(), f"frame: view opening does not show all of {VIEW_AT_LEAST} "
              f"({int(short.sum())} pixels covered)")
    glass = see_through & ~view
    stray = glass & ~box_mask(BAR)
    rep.check(not stray.any(), f"frame: {int(stray.sum())} see-through pixels outside the "
              "view and the energy bar")
    for label, name, at in DISPLAY:
        if name in arrs:
            over = solid_on_screen(arrs, name, at) & view
            rep.check(not over.any(), f"frame: the {label} covers {int(over.sum())} "
                      "pixels of the view opening")
    for label, box in FRAME_SOLID:
        rep.check(not (box_mask(box) & see_through).any(),
                  f"frame: no solid backing behind the {label} {box}")
    check_gauge(rep, image, glass, arrs.get("Im_But.bmp"))


def luma(a):
    return a @ np.array([0.299, 0.587, 0.114])


def check_gauge(rep, image, glass, but):
    """The bar must read as a gauge: every unit of it visible, scale marks that
    show on the white bar and on the empty glass alike, a red low zone, and
    glass that looks empty where the bar is not."""
    x0, top, x1, floor = BAR
    widths = glass[top:floor, x0:x1].sum(axis=1)
    rep.check(widths.min() >= GLASS_MIN_WIDTH,
              f"gauge: a row of the bar shows only {widths.min()} pixels through the frame")
    cols = glass[top:floor, x0:x1].mean(axis=0) > 0.5
    for v in range(SCALE_STEP, BAR_FULL, SCALE_STEP):
        y = BAR_FLOOR - v
        mark = cols & ~glass[y, x0:x1]
        colours = luma(image[y - 1:y + 2, x0:x1][:, mark].reshape(-1, 3))
        if v == LOW_ZONE:
            continue
        rep.check(mark.sum() >= 6 and colours.min() < 80 and colours.max() > 150,
                  f"gauge: no scale mark at {v} that shows on white and on dark "
                  f"({int(mark.sum())} pixels)")
    low = image[BAR_FLOOR - LOW_ZONE:BAR_FLOOR, x0:x1 + 14]
    red = (low[..., 0] >= 180) & (low[..., 1] <= 90) & (low[..., 2] <= 90)
    rep.check(red.sum() >= 60, f"gauge: the low zone below {LOW_ZONE} is not marked "
              f"red ({int(red.sum())} red pixels)")
    if but is None or not glass.any():
        return
    # what shows through the glass above the bar is Im_But, drawn at (0, 228)
    ys, xs = np.nonzero(glass)
    under = but[ys - 228, xs]
    solid = is_black(but[ys - 228, xs + 142])
    rep.check(solid.all(), f"gauge: Im_But leaves {int((~solid).sum())} pixels of the glass "
              "see-through (they would show the cleared black)")
    rep.check(luma(under).max() <= 100, f"gauge: the empty glass is too light to tell from "
              f"the white bar (brightest {luma(under).max():.0f})")


def check_menu_strips(rep, menu, buttons):
    for i in range(4):
        strip = buttons[BAND * i:BAND * (i + 1), 0:289]
        under = menu[MENU_ORG + BAND * i:MENU_ORG + BAND * (i + 1), MENU_ORG:MENU_ORG + 289]
        diff = (strip != under).any(axis=-1)
        rep.check(diff.any(), f"menu strip {i}: identical to the menu, nothing is highlighted")
        rep.check(not diff[:, :STRIP_CAPTION_X].any(),
                  f"menu strip {i}: differs from the menu left of the caption "
                  f"({int(diff[:, :STRIP_CAPTION_X].sum())} pixels)")
        ys, xs = np.nonzero(diff)
        if len(ys):
            rep.check(ys.min() >= 2 and ys.max() <= BAND - 3,
                      f"menu strip {i}: highlight touches the strip edge (rows "
                      f"{ys.min()}..{ys.max()}), the seam would show")


def check_ending(rep, arrs):
    text = arrs.get("Im_Text.bmp")
    if text is not None:
        rep.check(is_black(text[:40]).all() and is_black(text[-40:]).all(),
                  "closing text: needs black margins above and below")
        white = is_white(text).sum()
        rep.check(white > 2000, f"closing text: only {white} white pixels")
    for name in ("Im_Luna.bmp", "Im_Z1.bmp", "Im_Z2.bmp"):
        a = arrs.get(name)
        if a is not None:
            rep.check(is_black(a[:CAPTION_COVER_ROWS]).all(),
                      f"{name}: content in the top {CAPTION_COVER_ROWS} rows, "
                      "hidden by the end caption")
    # the scene is drawn on black: a picture whose border is not black shows
    # its rectangle as a seam
    for name, cells in SCENE_CELLS.items():
        a = arrs.get(name)
        if a is None:
            continue
        w = a.shape[1] // cells
        for i in range(cells):
            cell = a[:, w * i:w * (i + 1)]
            border = np.concatenate([cell[0], cell[-1], cell[:, 0], cell[:, -1]])
            rep.check(border.max() <= 8, f"{name} cell {i}: border not black "
                      f"(brightest {border.max()}), its edge would show on the black screen")
    z1, z2 = arrs.get("Im_Z1.bmp"), arrs.get("Im_Z2.bmp")
    if z1 is not None and z2 is not None:
        rep.check(not np.array_equal(z1, z2), "snore pictures are identical")


def picture_path(assets, name, language):
    """Where a picture lies: those with words in the language's own folder."""
    import screens
    if language and name in screens.WORDED:
        return os.path.join(assets, language, name)
    return os.path.join(assets, name)


def check_words(rep, language):
    import screens
    for problem in screens.fit_problems(catalogue.load(language)):
        rep.check(False, f"{language}: {problem}")
    rep.check(True, f"{language}: the words fit their pictures")


def run_checks(assets, language=None):
    rep = Report()
    arrs = {}
    for name in SIZES:
        a = check_format(rep, name, picture_path(assets, name, language), f"{language or ''} {name}".strip())
        if a is not None and a.shape[1::-1] == SIZES[name]:
            arrs[name] = a
    for name, label, ib, mb in MASKED:
        if name in arrs:
            check_masked(rep, f"{name} {label}", arrs[name], ib, mb,
                         min_solid=MIN_SOLID.get(name, 0.2))
    for name, label, box in OPAQUE:
        if name in arrs:
            check_opaque(rep, f"{name} {label}", arrs[name], box)
    if "ImZv.bmp" in arrs:
        frames_differ(rep, "ImZv.bmp star", arrs["ImZv.bmp"],
                      [(25 * i, 0, 25 * i + 25, 25) for i in range(1, 14)])
    if "Im_Buka.bmp" in arrs:
        frames_differ(rep, "Im_Buka.bmp eyes", arrs["Im_Buka.bmp"],
                      [(165 * i, 0, 165 * i + 165, 210) for i in range(7)])
    if "ImRamka.bmp" in arrs:
        check_frame_layout(rep, arrs)
    if "ImMenu.bmp" in arrs and "ImButtons.bmp" in arrs:
        check_menu_strips(rep, arrs["ImMenu.bmp"], arrs["ImButtons.bmp"])
    check_ending(rep, arrs)
    return rep


def self_test():
    """Each fixture carries one fault; the check named must catch it."""
    def sprite(w, h):
        img = np.zeros((h, 2 * w, 3), np.int32)
        img[:, w:] = 255
        img[2:h - 2, 2:w - 2] = (120, 80, 40)
        img[4:6, 4:6] = (200, 150, 90)
        img[6:8, 4:6] = (90, 50, 20)
        img[8:10, 4:6] = (60, 30, 10)
        img[2:h - 2, w + 2:2 * w - 2] = 0
        return img

    box_i, box_m = (0, 0, 20, 20), (20, 0, 40, 20)
    cases = []
    good = sprite(20, 20)
    cases.append(("clean sprite", good, False))
    grey = good.copy()
    grey[0, 20] = (128, 128, 128)
    cases.append(("grey mask pixel", grey, True))
    leak = good.copy()
    leak[0, 0] = (30, 30, 30)
    cases.append(("colour under white mask", leak, True))
    hole = good.copy()
    hole[10, 10] = 0
    cases.append(("pure black solid pixel", hole, True))
    empty = np.zeros((20, 40, 3), np.int32)
    empty[:, 20:] = 255
    cases.append(("empty cell", empty, True))
    bad = []
    for label, arr, faulty in cases:
        rep = Report()
        print(f"-- fixture: {label} (expect {'failure' if faulty else 'pass'})")
        check_masked(rep, label, arr, box_i, box_m)
        if bool(rep.failed) != faulty:
            bad.append(label)

    def frame(view=(150, 95, 630, 505), skip_mark=None):
        """A plain frame: grey wall, the view and the glass cut out, dark-light-dark
        scale marks and a red low zone over the glass."""
        f = np.zeros((600, 1600, 3), np.int32)
        f[:, :800] = 60
        f[:, 800:] = 0

        def cut(box):
            x0, y0, x1, y1 = box
            f[y0:y1, x0:x1] = 0
            f[y0:y1, 800 + x0:800 + x1] = 255
        cut(view)
        cut((16, 256, 100, 426))
        for v in range(SCALE_STEP, BAR_FULL, SCALE_STEP):
            y = BAR_FLOOR - v
            if v != skip_mark:
                f[y - 1:y + 2, 86:100] = (20, 20, 20)
                f[y, 86:100] = (200, 200, 200)
                f[y - 1:y + 2, 886:900] = 0
        f[396:426, 16:24] = (230, 40, 40)
        f[396:426, 816:824] = 0
        return {"ImRamka.bmp": f}

    frame_cases = [
        ("frame with a small view, a gauge and backings", frame(), False),
        ("frame whose view reaches x 100", frame(view=(100, 95, 630, 505)), True),
        ("frame whose view hides the hero's neighbours", frame(view=(250, 95, 630, 505)), True),
        ("gauge without the mark at 80", frame(skip_mark=80), True),
    ]
    for label, arrs, faulty in frame_cases:
        rep = Report()
        print(f"-- fixture: {label} (expect {'failure' if faulty else 'pass'})")
        check_frame_layout(rep, arrs)
        if bool(rep.failed) != faulty:
            bad.append(label)

    menu = np.full((600, 800, 3), 90, np.int32)
    buttons = np.full((221, 289, 3), 90, np.int32)
    buttons[20:30, 100:140] = 200
    for i in range(4):
        buttons[51 * i + 20:51 * i + 30, 100:140] = 200
    rep = Report()
    print("-- fixture: strips differing only at the captions (expect pass)")
    check_menu_strips(rep, menu, buttons)
    if rep.failed:
        bad.append("good menu strips")
    buttons[60, 10] = 0
    rep = Report()
    print("-- fixture: strip 1 differing at the star's place (expect failure)")
    check_menu_strips(rep, menu, buttons)
    if not rep.failed:
        bad.append("strip differing left of the caption")

    print(f"{len(cases) + len(frame_cases) + 2 - len(bad)} passed, {len(bad)} failed")
    for b in bad:
        print("self-test: fault not caught or false alarm:", b)
    return not bad


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        sys.exit(0 if self_test() else 1)
    passed, failed = 0, 0
    for language in catalogue.languages():
        print(f"-- {language}")
        rep = run_checks(args.assets, language)
        check_words(rep, language)
        passed, failed = passed + rep.passed, failed + len(rep.failed)
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
