"""Every picture of the game except the sprite sheet.

build_all(words) returns {file name: PIL 'P' image}, the pictures with words
(WORDED) in the language of `words`, a catalogue as catalogue.load() reads it.
All randomness is seeded, so the output is the same on every run.
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screens_beaver as bv  # noqa: E402
from screens_lib import (Canvas, mix, outline_rgba, rgb, rng, shade, side_by_side,  # noqa: E402
                         split_masked, to_p, to_p_group)
from screens_tex import (apply_light, bricks, dilate, planks, radial_light,  # noqa: E402
                         to_img)

BOLD = "DejaVuSans-Bold.ttf"
SANS = "DejaVuSans.ttf"
ROUND = "Comfortaa-Bold.ttf"

WOOD_D = rgb("#3b2516")
WOOD = rgb("#5c3a21")
WOOD_M = rgb("#8a5a33")
WOOD_L = rgb("#b9824a")
BRASS = rgb("#c89a4a")
BRASS_L = rgb("#f0d08a")
BRASS_D = rgb("#6e4e22")
AMBER = rgb("#ffd27a")
PLAQUE = rgb("#24160d")

# Menu geometry: item panel origin, band height and caption start.
MENU_ORG = 34
BAND = 51
PANEL_W, PANEL_H = 289, 204
CAPTION_X = 92
MENU_ITEMS = ["PictureNewGame", "PictureOptions", "PictureAbout", "PictureExit"]
STAR_X = 55
STAR_Y = [55, 103, 152, 198]


# --------------------------------------------------------------------------
# small shared pieces

def nail(c, x, y, r=2.2):
    c.circle(x, y, r + 0.8, fill=rgb("#1a100a"))
    c.circle(x, y, r, fill=rgb("#7c6a55"))
    c.circle(x - r * 0.35, y - r * 0.35, r * 0.45, fill=rgb("#c8b89a"))


def plaque(c, box, r=6):
    """Dark wooden board with a bevelled edge and four nails, for HUD text."""
    x0, y0, x1, y1 = box
    c.rrect((x0 - 2, y0 - 2, x1 + 2, y1 + 2), r + 2, fill=rgb("#120a05"))
    c.rrect(box, r, fill=WOOD_M)
    c.rrect((x0 + 2, y0 + 2, x1, y1), r, fill=WOOD_D)
    c.rrect((x0 + 4, y0 + 4, x1 - 3, y1 - 3), max(1, r - 3), fill=PLAQUE)
    for (nx, ny) in ((x0 + 7, y0 + 7), (x1 - 7, y0 + 7), (x0 + 7, y1 - 7), (x1 - 7, y1 - 7)):
        nail(c, nx, ny, 1.8)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0, sx=1.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        pts.append((cx + sx * r * math.cos(a), cy + r * math.sin(a)))
    return pts


def moon(c, cx, cy, r, sky):
    c.circle(cx, cy, r * 1.6, fill=mix(sky, (255, 240, 200), 0.08))
    c.circle(cx, cy, r * 1.25, fill=mix(sky, (255, 240, 200), 0.16))
    c.circle(cx, cy, r, fill=rgb("#fff3c4"))
    c.circle(cx - r * 0.3, cy + r * 0.25, r * 0.18, fill=rgb("#e8d49a"))
    c.circle(cx + r * 0.3, cy - r * 0.2, r * 0.12, fill=rgb("#e8d49a"))
    c.circle(cx + r * 0.1, cy + r * 0.45, r * 0.1, fill=rgb("#e8d49a"))


# --------------------------------------------------------------------------
# play screen: frame, energy gauge, weapon icon, face

# The view opening stays inside the band the scrolling window always covers
# (x 130-670, y 89-509): its outer ring of cells is the hidden margin, so no
# black strip shows while the level scrolls. Everything the display draws
# stands on the frame around it.
FRAME_VIEW = (146, 91, 635, 505)    # inclusive corners of the window onto the cellar
LEVEL_PLAQUE = (352, 30, 486, 66)
HUD_BOARD = (250, 511, 650, 610)     # name, score and spare lives
BADGE_HOLDER = (704, 283, 62)        # round bracket under the weapon badge (640, 214)
BURROW = (131, 553)                  # hole the face peeks out of (93, 491)
LAMPS = ((30, 546), (772, 546))

# Energy gauge, in screen pixels. The game fills a white bar x 0-127 upward
# from y 426, Energy pixels tall (170 at most), over Im_But drawn at (0, 228),
# and draws the frame after it: the frame's case hides all but the glass, and
# its scale marks stand over the bar and the empty glass alike.
GAUGE_AT = (0, 228)
GAUGE_CASE = (4, 222, 142, 442)
GAUGE_GLASS = (16, 256, 100, 426)    # x0, y0, x1, y1 exclusive
GAUGE_FLOOR = 426
GAUGE_FULL = 170
GAUGE_STEP = 10                      # a mark every 10 units, a long one every 50
GAUGE_LOW = 30                       # below this the player must hurry
LOW_RED = rgb("#e03434")
TICK_LIGHT = rgb("#bfeaff")
TICK_DARK = rgb("#101822")
GLASS_DARK = rgb("#0a1420")


def frame_opening():
    """The view opening alone (the gauge glass is cut separately)."""
    m = Image.new("L", (800, 600), 0)
    ImageDraw.Draw(m).rounded_rectangle(FRAME_VIEW, radius=18, fill=255)
    return np.array(m) > 0


def gauge_case(c, ox, oy):
    """The brass battery case around the glass, drawn with its top-left
    screen corner moved to (ox, oy)."""
    def box(b, dx0=0, dy0=0, dx1=0, dy1=0):
        return (b[0] + ox + dx0, b[1] + oy + dy0, b[2] + ox + dx1, b[3] + oy + dy1)
    case, glass = GAUGE_CASE, GAUGE_GLASS
    # the terminal on top, like a battery's
    c.rrect(box((40, case[1] - 8, 76, case[1] + 6)), 3, fill=rgb("#120a05"))
    c.rrect(box((42, case[1] - 6, 74, case[1] + 6)), 2, fill=BRASS)
    c.rect(box((44, case[1] - 4, 58, case[1] - 1)), fill=BRASS_L)
    c.rrect(box(case), 12, fill=rgb("#120a05"))
    c.rrect(box(case, 2, 2, -2, -2), 10, fill=BRASS_D)
    c.rrect(box(case, 3, 3, -4, -4), 9, fill=BRASS)
    c.rrect(box(case, 6, 6, -7, -7), 7, fill=rgb("#a67c38"))
    # a dark groove round the glass
    c.rrect(box(glass, -5, -5, 5, 5), 5, fill=rgb("#120a05"))
    c.rrect(box(glass, -3, -3, 3, 3), 3, fill=rgb("#2a1c0c"))
    # lightning bolt on the cap
    bx, by = 58 + ox, case[1] + 7 + oy
    bolt = [(bx + 6, by), (bx - 6, by + 12), (bx + 2, by + 12), (bx - 4, by + 23),
            (bx + 12, by + 9), (bx + 4, by + 9), (bx + 10, by)]
    c.poly(bolt, fill=rgb("#7cf0ff"), outline=rgb("#0d2a3a"), width=1)
    for y in (case[1] + 14, case[3] - 10):
        nail(c, case[0] + 9 + ox, y + oy, 1.8)
        nail(c, case[2] - 10 + ox, y + oy, 1.8)
    # the numbers of the scale, right of the glass
    for v in range(50, GAUGE_FULL, 50):
        y = GAUGE_FLOOR - v
        c.text((glass[2] + 20 + ox, y + oy), str(v), BOLD, 11, rgb("#2a1606"), anchor="mm")


def gauge_marks(arr, open_, ox, oy):
    """Scale marks and the low zone, pixel exact, over the glass of `arr`;
    the pixels they cover are taken out of `open_` (the see-through part)."""
    x0, _, x1, _ = GAUGE_GLASS

    def solid(ys, xs, colour):
        ys = slice(ys.start + oy, ys.stop + oy)
        xs = slice(xs.start + ox, xs.stop + ox)
        arr[ys, xs, :3] = colour
        open_[ys, xs] = False

    for v in range(GAUGE_STEP, GAUGE_FULL, GAUGE_STEP):
        y = GAUGE_FLOOR - v
        left = x1 - (30 if v % 50 == 0 else 14)
        if v == GAUGE_LOW:
            continue
        # a light line edged dark: it shows on the white bar and on the dark glass
        solid(slice(y - 1, y + 2), slice(left, x1), TICK_DARK)
        solid(slice(y, y + 1), slice(left + 1, x1), TICK_LIGHT)
    # the low zone: a red rail up the left side and a dashed red line on top
    y = GAUGE_FLOOR - GAUGE_LOW
    solid(slice(y, GAUGE_FLOOR), slice(x0, x0 + 7), LOW_RED)
    solid(slice(y, GAUGE_FLOOR), slice(x0 + 7, x0 + 8), TICK_DARK)
    for x in range(x0, x1, 10):
        solid(slice(y - 1, y + 1), slice(x, min(x + 6, x1)), LOW_RED)


def gauge_low_sign(c, ox, oy):
    """A red warning triangle beside the low zone."""
    cx, cy = GAUGE_GLASS[2] + 20 + ox, GAUGE_FLOOR - GAUGE_LOW / 2 + oy
    c.poly([(cx, cy - 11), (cx + 12, cy + 9), (cx - 12, cy + 9)], fill=rgb("#120a05"))
    c.poly([(cx, cy - 8), (cx + 9.5, cy + 7.5), (cx - 9.5, cy + 7.5)], fill=LOW_RED)
    c.rect((cx - 1.2, cy - 3, cx + 1.2, cy + 3), fill=rgb("#fff3c4"))
    c.rect((cx - 1.2, cy + 4.3, cx + 1.2, cy + 6.3), fill=rgb("#fff3c4"))


def draw_ramka():
    W, H = 800, 600
    opening = frame_opening()
    wall = bricks(W, H, 101, bw=92, bh=46, base=(66, 52, 44), mortar=(14, 10, 8), var=0.22)
    wall *= 0.8
    for (lx, ly) in LAMPS:
        wall = apply_light(wall, radial_light(W, H, lx, ly - 10, 150, 0.9), amount=0.9)
    solid = ~opening
    # bevelled wooden beam around the opening
    d2 = dilate(opening, 2)
    d5 = dilate(opening, 5)
    d11 = dilate(opening, 14)
    d13 = dilate(opening, 16)
    wood = planks(W, H, 102, ph=600, base=(96, 62, 36), grain=0.5)
    img = wall.copy()
    ring = d13 & solid
    img[ring] = np.array([20, 13, 8])
    ring = d11 & solid
    img[ring] = wood[ring]
    ring = d5 & solid
    img[ring] = wood[ring] * 1.3
    ring = dilate(opening, 6) & solid & ~d5
    img[ring] = wood[ring] * 1.6
    ring = d2 & solid
    img[ring] = np.array([14, 9, 6])
    base = to_img(img)

    c = Canvas(W, H, ss=3)
    c.im.paste(base.convert("RGBA").resize((W * 3, H * 3), Image.NEAREST))
    # level plaque on chains, on the wall above the view
    x0, y0, x1, y1 = LEVEL_PLAQUE
    for x in (x0 + 14, x1 - 14):
        for y in range(2, y0, 6):
            c.ellipse((x - 2, y, x + 2, y + 6), outline=rgb("#9a9a9a"), width=1.2)
    plaque(c, LEVEL_PLAQUE, r=5)
    # bottom: one board behind the name, the score and the spare lives, so no
    # seam runs under a text or an icon
    x0, y0, x1, y1 = HUD_BOARD
    c.rrect((x0 - 3, y0 - 3, x1 + 3, y1 + 3), 10, fill=rgb("#120a05"))
    c.rrect((x0, y0, x1, y1), 8, fill=WOOD_M)
    c.rrect((x0 + 2, y0 + 2, x1, y1), 8, fill=WOOD_D)
    c.rrect((x0 + 5, y0 + 5, x1 - 4, y1 - 4), 5, fill=PLAQUE)
    for nx in (x0 + 9, x1 - 9):
        nail(c, nx, y0 + 9, 1.8)
    # the weapon badge hangs in this round iron bracket when the hero is armed
    bx, by, br = BADGE_HOLDER
    c.circle(bx, by, br + 3, fill=rgb("#120a05"))
    c.circle(bx, by, br, fill=rgb("#3a3a42"))
    c.circle(bx, by, br - 5, fill=rgb("#24242a"))
    c.circle(bx, by, br - 9, fill=rgb("#17171c"))
    for a in range(45, 360, 90):
        nail(c, bx + (br - 3) * math.cos(math.radians(a)),
             by + (br - 3) * math.sin(math.radians(a)), 2.4)
    # burrow hole in the lower left corner, where the face peeks out
    hx, hy = BURROW
    c.ellipse((hx - 45, hy - 41, hx + 45, hy + 43), fill=rgb("#120a05"))
    c.ellipse((hx - 41, hy - 37, hx + 41, hy + 41), fill=rgb("#07060a"))
    c.ellipse((hx - 35, hy - 29, hx + 35, hy + 41), fill=rgb("#040406"))
    # wall candles in the bottom corners
    for (lx, ly) in LAMPS:
        c.rect((lx - 12, ly + 8, lx + 12, ly + 12), fill=rgb("#3a3a42"))
        c.rect((lx - 2, ly + 12, lx + 2, ly + 20), fill=rgb("#3a3a42"))
        c.rect((lx - 5, ly - 8, lx + 5, ly + 8), fill=rgb("#e8e0c8"))
        c.rect((lx - 5, ly - 8, lx - 2, ly + 8), fill=rgb("#fff8e8"))
        c.glow(lx, ly - 14, 24, (255, 190, 100), 110)
        c.ellipse((lx - 4, ly - 24, lx + 4, ly - 8), fill=rgb("#ff8a3d"))
        c.ellipse((lx - 2.5, ly - 20, lx + 2.5, ly - 9), fill=AMBER)
        c.ellipse((lx - 1, ly - 15, lx + 1, ly - 9), fill=rgb("#fff3c8"))
    gauge_case(c, 0, 0)
    gauge_low_sign(c, 0, 0)
    arr = np.array(c.down_rgb().convert("RGBA"))
    # the opening's edge pixels come from the crisp 1x rings, not the smoothed copy
    edge = dilate(opening, 3) & ~opening
    arr[edge, :3] = np.array(base)[edge]
    see_through = opening.copy()
    gx0, gy0, gx1, gy1 = GAUGE_GLASS
    see_through[gy0:gy1, gx0:gx1] = True
    gauge_marks(arr, see_through, 0, 0)
    arr[..., 3] = np.where(see_through, 0, 255)
    im, mask = split_masked(Image.fromarray(arr, "RGBA"))
    return side_by_side(im, mask)


def draw_but():
    """The energy gauge as the bar stands in it: the same brass case as the
    frame, and inside it the empty glass that shows above the bar, dark with
    a reflection, reddening toward the bottom below the low mark."""
    W, H = 142, 204
    ox, oy = -GAUGE_AT[0], -GAUGE_AT[1]
    c = Canvas(W, H, ss=4)
    gauge_case(c, ox, oy)
    gauge_low_sign(c, ox, oy)
    x0, y0, x1, y1 = GAUGE_GLASS
    g = Canvas(W, H, ss=4)
    for y in range(y0, y1):
        t = (y - y0) / (y1 - y0)
        col = mix(GLASS_DARK, rgb("#060c14"), t)
        if y >= GAUGE_FLOOR - GAUGE_LOW:
            col = mix(rgb("#2a0a10"), rgb("#4a0e16"), (y - GAUGE_FLOOR + GAUGE_LOW) / GAUGE_LOW)
        g.rect((x0 + ox, y + oy, x1 + ox, y + 1 + oy), fill=col)
    # the reflection of a glass tube: a soft stripe near the left wall
    g.rect((x0 + 12 + ox, y0 + 4 + oy, x0 + 16 + ox, y1 - 4 + oy), fill=rgb("#1e3448"))
    g.rect((x0 + 13 + ox, y0 + 10 + oy, x0 + 15 + ox, y0 + 60 + oy), fill=rgb("#3c6078"))
    c.paste(g, (0, 0))
    arr = np.array(c.down_rgba())
    gauge_marks(arr, np.zeros(arr.shape[:2], bool), ox, oy)
    img, mask = split_masked(Image.fromarray(arr, "RGBA"))
    return side_by_side(img, mask)


def draw_pogr():
    """Weapon badge: the sword the hero picked up, on a round shield."""
    W, H = 128, 138
    c = Canvas(W, H, ss=4)
    cx, cy = 64, 73
    c.circle(cx, cy, 60, fill=rgb("#3fb8ff"))
    c.circle(cx, cy, 56, fill=BRASS_D)
    c.circle(cx, cy, 53, fill=BRASS)
    c.circle(cx - 3, cy - 3, 47, fill=rgb("#e0b868"))
    c.circle(cx, cy, 45, fill=rgb("#1a2230"))
    c.circle(cx, cy, 38, fill=rgb("#233656"))
    c.circle(cx, cy, 24, fill=rgb("#2f5a8a"))
    # the sword, point to the upper right
    ang = math.radians(-45)
    ca, sa = math.cos(ang), math.sin(ang)

    def rot(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)

    def quad(x0, y0, x1, y1, col):
        c.poly([rot(x0, y0), rot(x1, y0), rot(x1, y1), rot(x0, y1)], fill=col)

    dark = rgb("#1a1010")
    # blade with a bevel: light edge on the top left, shade on the bottom right
    c.poly([rot(-8, -6.5), rot(44, -6.5), rot(56, 0), rot(44, 6.5), rot(-8, 6.5)], fill=dark)
    c.poly([rot(-6, -4.8), rot(43, -4.8), rot(53, 0), rot(43, 4.8), rot(-6, 4.8)],
           fill=rgb("#9aa4b0"))
    c.poly([rot(-6, -4.8), rot(43, -4.8), rot(53, 0), rot(-6, 0)], fill=rgb("#e4ecf4"))
    c.line([rot(-4, -0.2), rot(44, -0.2)], rgb("#6a7480"), 0.8)
    # cross guard, grip, pommel
    quad(-12, -19, -5, 19, dark)
    quad(-11, -17.5, -6, 17.5, rgb("#d8a830"))
    quad(-11, -17.5, -8.5, 17.5, rgb("#ffe080"))
    quad(-34, -4.5, -11, 4.5, dark)
    quad(-33, -3.2, -12, 3.2, rgb("#6e4020"))
    for k in range(-31, -12, 5):
        c.line([rot(k, -3), rot(k + 2.5, 3)], rgb("#3e2210"), 1)
    c.circle(*rot(-38, 0), 6.5, fill=dark)
    c.circle(*rot(-38, 0), 5, fill=rgb("#d8a830"))
    c.circle(*rot(-39.5, -1.5), 2, fill=rgb("#ffe080"))
    # sparkles on the point and around the shield
    c.poly(star_points(*rot(50, 0), 9, 2.2, n=4, rot=0), fill=rgb("#ffffff"))
    for (sx, sy, r) in ((26, 30, 5), (104, 96, 5), (30, 108, 4)):
        c.poly(star_points(sx, sy, r, r * 0.35, n=4, rot=0), fill=rgb("#eaffff"))
    im = outline_rgba(c.down_rgba(), px=1)
    img, mask = split_masked(im)
    return side_by_side(img, mask)


def draw_roja():
    """The beaver's face peeking up from the burrow hole, paws on the rim."""
    W, H = 75, 88
    c = Canvas(W, H, ss=4)
    bv.head(c, 37.5, 46, 25, look=(0.6, -0.2))
    for sx in (-1, 1):
        px = 37.5 + sx * 22
        c.ellipse((px - 11, 70, px + 11, 86), fill=bv.LINE)
        c.ellipse((px - 9.5, 71.5, px + 9.5, 84.5), fill=bv.BODY_D)
        for k in (-5, 0, 5):
            c.line([(px + k, 78), (px + k, 85)], bv.LINE, 1)
    im = outline_rgba(c.down_rgba(), px=1)
    img, mask = split_masked(im)
    return side_by_side(img, mask)


# --------------------------------------------------------------------------
# menu

def star_frame(i):
    """One 25x25 frame of the spinning star: frame 0 faces the viewer,
    frames 1..13 turn it once about its upright axis (front, back, front)."""
    c = Canvas(25, 25, ss=8)
    a = 0.0 if i == 0 else 2 * math.pi * (i - 1) / 13.0
    cs = math.cos(a)
    sx = max(0.3, abs(cs))
    front = cs >= 0
    lit = 0.6 + 0.4 * abs(cs)
    body = shade(rgb("#ffb347") if front else rgb("#ff8a3d"), lit)
    core = shade(rgb("#ffd27a") if front else rgb("#ffb347"), lit)
    # the highlight slides across the face as it turns
    hx = 12.5 - 3.0 * math.sin(a) * sx
    c.poly(star_points(12.5, 13, 12.2, 5.4, sx=sx), fill=rgb("#3a2206"))
    c.poly(star_points(12.5, 13, 10.4, 4.4, sx=sx), fill=body)
    c.poly(star_points(12.5, 12.6, 7.0, 3.0, sx=sx), fill=core)
    c.circle(hx, 11, 1.7 * max(0.5, sx), fill=mix(core, (255, 255, 255), 0.4 + 0.5 * lit))
    return c.down_rgba()


def draw_zv():
    out = Image.new("RGB", (350, 50))
    for i in range(14):
        img, mask = split_masked(star_frame(i))
        out.paste(img, (25 * i, 0))
        out.paste(mask, (25 * i, 25))
    return out


def menu_panel(words, highlight=None):
    """The item board, 289 x 204: four planks, one caption on each.
    highlight: index of the caption drawn lit, or None."""
    items = [words[k] for k in MENU_ITEMS]
    arr = planks(PANEL_W, PANEL_H, 201, ph=BAND, base=(88, 56, 32), grain=0.45)
    c = Canvas(PANEL_W, PANEL_H, ss=3, bg=(0, 0, 0, 0))
    base = to_img(arr).convert("RGBA")
    c.im = base.resize((PANEL_W * 3, PANEL_H * 3), Image.NEAREST)
    c.d = ImageDraw.Draw(c.im)
    c.rect((0, 0, PANEL_W, 3), fill=rgb("#120a05"))
    c.rect((0, 0, 3, PANEL_H), fill=rgb("#120a05"))
    c.rect((PANEL_W - 3, 0, PANEL_W, PANEL_H), fill=rgb("#120a05"))
    c.rect((0, PANEL_H - 3, PANEL_W, PANEL_H), fill=rgb("#120a05"))
    for i in range(4):
        y0 = BAND * i
        # recessed star socket where the star is drawn
        sy = STAR_Y[i] + 12.5 - MENU_ORG
        c.circle(STAR_X + 12.5 - MENU_ORG, sy, 15, fill=rgb("#2e1c10"))
        c.circle(STAR_X + 12.5 - MENU_ORG, sy, 13, fill=rgb("#1a0f08"))
        nail(c, PANEL_W - 14, y0 + 25.5, 2.2)
        cap_y = y0 + 25.5
        if highlight == i:
            # soft warm glow on the plank behind the lit caption, kept off
            # the star's socket and the plank seams
            w = c.text_width(items[i], BOLD, 25)
            ss = c.ss
            m = Image.new("L", c.im.size, 0)
            ImageDraw.Draw(m).ellipse(((CAPTION_X - MENU_ORG - 6) * ss, (cap_y - 9) * ss,
                                       (CAPTION_X - MENU_ORG + w + 6) * ss, (cap_y + 9) * ss),
                                      fill=255)
            m = m.filter(ImageFilter.GaussianBlur(5 * ss))
            ma = np.array(m)
            ma[:, :52 * ss] = 0
            ma[:int((y0 + 4) * ss)] = 0
            ma[int((y0 + BAND - 4) * ss):] = 0
            glow = Image.new("RGBA", c.im.size, (255, 196, 100, 0))
            glow.putalpha(Image.fromarray(ma, "L"))
            c.im.alpha_composite(glow)
            c.text((CAPTION_X - MENU_ORG + 1, cap_y + 2), items[i], BOLD, 25,
                   rgb("#1a0c04"), stroke=3, stroke_fill=rgb("#1a0c04"), anchor="lm")
            c.text((CAPTION_X - MENU_ORG, cap_y), items[i], BOLD, 25, rgb("#fff0b0"),
                   stroke=2, stroke_fill=rgb("#c05a10"), anchor="lm")
        else:
            c.text((CAPTION_X - MENU_ORG + 1, cap_y + 2), items[i], BOLD, 25,
                   rgb("#120a05"), stroke=2, stroke_fill=rgb("#120a05"), anchor="lm")
            c.text((CAPTION_X - MENU_ORG, cap_y), items[i], BOLD, 25, rgb("#e6d3aa"),
                   stroke=1.5, stroke_fill=rgb("#2a170c"), anchor="lm")
    return c.down_rgb()


def barrel(c, x0, y0, x1, y1):
    w = x1 - x0
    c.ellipse((x0 - 2, y0 - 2, x1 + 2, y1 + 2), fill=rgb("#120a05"))
    c.rrect((x0, y0, x1, y1), w * 0.3, fill=WOOD)
    c.rrect((x0 + w * 0.12, y0 + 2, x0 + w * 0.45, y1 - 2), w * 0.15, fill=WOOD_M)
    for t in (0.18, 0.82):
        y = y0 + (y1 - y0) * t
        c.rect((x0 + 1, y - 3, x1 - 1, y + 3), fill=rgb("#3a3a40"))
        c.rect((x0 + 1, y - 3, x1 - 1, y - 1.5), fill=rgb("#6a6a72"))
    for k in range(1, 5):
        x = x0 + w * k / 5
        c.line([(x, y0 + 4), (x, y1 - 4)], rgb("#2e1c10"), 1)


def stairs(c, top_x, top_y, bottom_y, n, run):
    """Side view of a wooden staircase climbing to the right."""
    rise = (bottom_y - top_y) / n
    prof = [(top_x - n * run, bottom_y)]
    for k in range(n):
        x = top_x - (n - k) * run
        y = bottom_y - (k + 1) * rise
        prof += [(x, y), (x + run, y)]
    prof += [(800, top_y), (800, bottom_y)]
    c.poly(prof, fill=rgb("#1c120c"))
    for k in range(n):
        x = top_x - (n - k) * run
        y = bottom_y - (k + 1) * rise
        c.rect((x, y, x + run + 2, y + rise), fill=rgb("#3b2a1e"))
        c.rect((x, y, x + run + 2, y + 5), fill=rgb("#7a5432"))
        c.rect((x, y + rise - 3, x + run + 2, y + rise), fill=rgb("#24170e"))
    # handrail: posts on every other step, the rail through their tops
    tops = []
    for k in range(0, n + 1, 2):
        x = top_x - (n - k) * run + run * 0.5
        y = bottom_y - (k + 1) * rise
        tops.append((x, y - 58))
        if k < n:
            c.rect((x - 3.5, y - 58, x + 3.5, y), fill=rgb("#120a05"))
            c.rect((x - 2, y - 58, x + 2, y), fill=rgb("#6e4a2c"))
    c.line([tops[0], tops[-1]], rgb("#120a05"), 7)
    c.line([tops[0], tops[-1]], rgb("#6e4a2c"), 4)


def menu_scene(words):
    W, H = 800, 600
    img = bricks(W, H, 301, base=(46, 50, 64))
    # floor
    img[478:600] = planks(W, 122, 302, ph=22, base=(60, 44, 32), grain=0.4)
    light = radial_light(W, H, 400, 400, 360, 1.0)
    img = img * (0.55 + 0.45 * np.clip(light[..., None] * 2.2, 0, 1))
    img = apply_light(img, light, amount=1.0)
    door_glow = radial_light(W, H, 740, 250, 170, 0.8)
    img = apply_light(img, door_glow, color=(255, 220, 150), amount=0.9)
    # keep the record line calm: fade the bottom to near black
    t = np.clip((np.arange(H) - 505) / 40.0, 0, 1)[:, None, None]
    img = img * (1 - 0.85 * t)
    base = to_img(img)
    c = Canvas(W, H, ss=3)
    c.im.paste(base.convert("RGBA").resize((W * 3, H * 3), Image.BILINEAR))
    c.d = ImageDraw.Draw(c.im)
    # the door at the top of the stairs, light falling in
    c.rect((680, 172, 790, 302), fill=rgb("#120a05"))
    c.rect((686, 178, 784, 302), fill=rgb("#ffc070"))
    c.rect((696, 178, 784, 302), fill=rgb("#ffe6b0"))
    c.poly([(686, 178), (660, 188), (660, 310), (686, 302)], fill=WOOD)
    c.poly([(686, 178), (672, 183), (672, 306), (686, 302)], fill=WOOD_M)
    stairs(c, 680, 302, 480, 5, 46)
    # shelf with jars and barrels on the left
    c.rect((40, 318, 300, 328), fill=WOOD_D)
    c.rect((40, 318, 300, 321), fill=WOOD_M)
    for k, col in enumerate(("#5a8a5a", "#8a5a7a", "#aa7a3a", "#4a6a9a", "#7a9a4a",
                             "#9a4a3a")):
        x = 54 + k * 40
        hgt = 30 + (k * 7) % 12
        c.rrect((x, 318 - hgt, x + 26, 318), 5, fill=shade(rgb(col), 0.8))
        c.rrect((x + 4, 318 - hgt + 4, x + 10, 314), 2, fill=rgb(col))
        c.rect((x + 6, 318 - hgt - 6, x + 20, 318 - hgt), fill=rgb("#3a2a1a"))
    # a small barred window high on the wall, moonlight outside
    c.rect((376, 188, 462, 246), fill=rgb("#120a05"))
    c.rect((380, 192, 458, 242), fill=rgb("#0e1a36"))
    g = c.layer()
    moon(g, 420, 211, 6, rgb("#0e1a36"))
    clip = c.layer()
    clip.rect((380, 192, 458, 242), fill=(255, 255, 255))
    c.paste_clipped(g, clip)
    for x in (396, 412, 428, 444):
        c.rect((x - 2, 192, x + 2, 242), fill=rgb("#2a2a30"))
        c.rect((x - 2, 192, x - 0.5, 242), fill=rgb("#5a5a64"))
    c.rect((372, 242, 466, 250), fill=rgb("#3a3a42"))
    barrel(c, 60, 392, 150, 486)
    barrel(c, 160, 404, 240, 486)
    barrel(c, 108, 320 + 10, 188, 396)
    # the beaver with his lantern at the foot of the stairs
    bv.standing(c, 420, 492, 170, lantern=lambda cc, x, y: bv.candle_lantern(cc, x, y, 1.6))
    # title, with a little warm light behind it
    for gx in (470, 556, 642):
        c.glow(gx, 88, 70, (255, 170, 80), 60)
    c.text((556, 84), "Tarvik", ROUND, 92, AMBER, stroke=5, stroke_fill=rgb("#2a1206"),
           anchor="mm", shadow=(4, 5, rgb("#050308")))
    c.text((556, 150), words["PictureSubtitle"], ROUND, 24, rgb("#e6d3aa"), stroke=2,
           stroke_fill=rgb("#120a05"), anchor="mm")
    return c.down_rgb()


def draw_menu(words):
    scene = menu_scene(words)
    panel = menu_panel(words, None)
    menu = scene.copy()
    # board shadow
    sh = Image.new("RGB", (PANEL_W + 8, PANEL_H + 8), (8, 8, 10))
    menu.paste(sh, (MENU_ORG + 4, MENU_ORG + 4))
    menu.paste(panel, (MENU_ORG, MENU_ORG))
    buttons = Image.new("RGB", (289, 221), (8, 6, 4))
    for i in range(4):
        lit = menu_panel(words, i)
        strip = lit.crop((0, BAND * i, PANEL_W, BAND * (i + 1)))
        buttons.paste(strip, (0, BAND * i))
    return menu, buttons


# --------------------------------------------------------------------------
# ending scene

def draw_bober():
    W, H = 300, 165
    c = Canvas(W, H, ss=4, bg=(0, 0, 0))
    # bedside table with a candle
    c.rect((4, 104, 54, 163), fill=rgb("#2a170c"))
    c.rect((6, 106, 52, 161), fill=WOOD)
    c.rect((4, 102, 56, 110), fill=WOOD_M)
    c.rect((11, 118, 47, 150), fill=WOOD_D)
    c.circle(29, 134, 2.5, fill=BRASS)
    c.ellipse((17, 96, 41, 104), fill=rgb("#6e5a3a"))
    c.rect((24, 74, 34, 100), fill=rgb("#e8e0c8"))
    c.rect((24, 74, 27, 100), fill=rgb("#fff8e8"))
    c.glow(29, 68, 14, (255, 190, 100), 110)
    c.ellipse((26, 60, 32, 75), fill=rgb("#ff8a3d"))
    c.ellipse((27, 64, 31, 75), fill=AMBER)
    # head board with a carved round window
    c.rrect((58, 26, 88, 164), 12, fill=rgb("#2a170c"))
    c.rrect((60, 28, 86, 162), 11, fill=WOOD_M)
    c.rect((67, 40, 79, 158), fill=WOOD)
    c.circle(73, 46, 8, fill=rgb("#2a170c"))
    c.circle(73, 46, 6, fill=WOOD_L)
    # foot board
    c.rrect((278, 78, 298, 164), 8, fill=rgb("#2a170c"))
    c.rrect((280, 80, 296, 162), 7, fill=WOOD_M)
    c.rect((285, 90, 291, 158), fill=WOOD)
    # mattress and sheet
    c.rect((86, 112, 280, 150), fill=rgb("#cfc8ba"))
    c.rect((86, 112, 280, 140), fill=rgb("#ece6da"))
    # pillow
    c.ellipse((86, 76, 180, 124), fill=rgb("#b8b4ac"))
    c.ellipse((88, 76, 176, 120), fill=rgb("#f4f0e8"))
    # the sleeping beaver, head on the pillow
    bv.head(c, 132, 76, 30, eyes="closed", mouth="smile", cap=True)
    # blanket with the shape of a sleeping body
    c.poly([(154, 108), (176, 92), (214, 84), (250, 90), (280, 102), (280, 152), (154, 152)],
           fill=rgb("#8e1f3a"))
    c.poly([(154, 108), (176, 92), (214, 84), (250, 90), (280, 102), (280, 110), (214, 96),
            (176, 104), (154, 118)], fill=rgb("#b83a50"))
    for x in range(184, 280, 22):
        c.line([(x, 98), (x - 5, 152)], rgb("#6e1830"), 1.2)
    for y in (120, 136):
        c.line([(158, y), (280, y)], rgb("#6e1830"), 1.2)
    # turned-down sheet and a paw on top
    c.poly([(150, 104), (166, 96), (170, 152), (150, 152)], fill=rgb("#f4f0e8"))
    c.ellipse((168, 94, 188, 108), fill=bv.LINE)
    c.ellipse((169.5, 95.5, 186.5, 106.5), fill=bv.BODY)
    c.rect((86, 148, 280, 152), fill=rgb("#5e1226"))
    # bed legs
    c.rect((90, 152, 97, 164), fill=WOOD_D)
    c.rect((270, 152, 277, 164), fill=WOOD_D)
    return c.down_rgb()


def draw_luna():
    W, H = 75, 165
    c = Canvas(W, H, ss=4, bg=(0, 0, 0))
    sky = rgb("#142040")
    # frame and panes; the top 18 rows stay black for the end caption
    c.rrect((4, 24, 71, 150), 4, fill=WOOD_D)
    c.rrect((7, 27, 68, 147), 3, fill=WOOD_M)
    c.rect((12, 32, 63, 142), fill=sky)
    g = Canvas(W, H, ss=4)
    for i in range(110):
        g.rect((12, 32 + i, 63, 33 + i), fill=mix(rgb("#0b1430"), rgb("#24386a"), i / 110))
    c.paste(g, (0, 0))
    moon(c, 42, 58, 11, rgb("#1a2850"))
    for (x, y) in ((20, 44), (56, 90), (24, 104), (48, 122), (18, 76)):
        c.poly(star_points(x, y, 2.4, 0.8, n=4, rot=0), fill=rgb("#dfe8ff"))
    c.rect((35.5, 32, 39.5, 142), fill=WOOD_M)
    c.rect((12, 85, 63, 89), fill=WOOD_M)
    # sill
    c.rect((2, 146, 73, 154), fill=WOOD_L)
    c.rect((2, 152, 73, 156), fill=WOOD_D)
    # curtains
    c.poly([(4, 25), (22, 25), (14, 80), (18, 140), (4, 142)], fill=rgb("#3a4f7a"))
    c.poly([(71, 25), (53, 25), (61, 80), (57, 140), (71, 142)], fill=rgb("#3a4f7a"))
    c.line([(9, 26), (9, 138)], rgb("#2a3a5c"), 1.5)
    c.line([(66, 26), (66, 138)], rgb("#2a3a5c"), 1.5)
    c.rect((2, 22, 73, 26), fill=rgb("#7c6a55"))
    return c.down_rgb()


def draw_z(phase):
    """Snore letters: phase 0 low and small, phase 1 risen and bigger; each
    letter tilts a little, as if drifting up."""
    W, H = 90, 165
    c = Canvas(W, H, ss=4, bg=(0, 0, 0))
    pale = rgb("#cfe8ff")
    if phase == 0:
        zs = [(20, 140, 16, 12), (42, 104, 24, -8), (66, 58, 32, 10)]
    else:
        zs = [(28, 128, 20, -10), (52, 86, 28, 12), (70, 42, 36, -6)]
    for k, (x, y, size, tilt) in enumerate(zs):
        col = mix(pale, rgb("#6a8bb0"), 0.35 * (2 - k) / 2) if phase == 0 else pale
        box = int(size * 1.8)
        z = Canvas(box, box, ss=4)
        z.text((box / 2, box / 2), "Z", BOLD, size, col, stroke=2,
               stroke_fill=rgb("#1a2a44"), anchor="mm")
        z.im = z.im.rotate(tilt, resample=Image.BICUBIC)
        c.im.alpha_composite(z.im, (int((x - box / 2) * 4), int((y - box / 2) * 4)))
    return c.down_rgb()


def fur_blob(cx, cy, rx, ry, spikes, seed, jag=0.16):
    r = rng(seed)
    pts = []
    for k in range(spikes * 2):
        a = 2 * math.pi * k / (spikes * 2)
        f = 1.0 + (jag * (0.6 + 0.8 * r.random()) if k % 2 == 0 else -jag * 0.3)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return pts


def draw_buka():
    """Seven frames of eyes opening in the dark under the bed; the furry
    shape around them comes out of the dark as they open."""
    W, H = 165, 210
    out = Image.new("RGB", (W * 7, H))
    for f in range(7):
        c = Canvas(W, H, ss=4, bg=(0, 0, 0))
        t = f / 6.0
        fur = mix((0, 0, 0), rgb("#1a1228"), t)
        c.poly(fur_blob(82.5, 122, 66, 70, 22, 7), fill=mix((0, 0, 0), rgb("#0c0814"), t))
        c.poly(fur_blob(82.5, 124, 58, 62, 20, 8), fill=fur)
        for sx in (-1, 1):
            ex, ey = 82.5 + sx * 30, 110
            h = 3 + 21 * t
            w = 21
            for g in range(4, 0, -1):
                c.ellipse((ex - w - 3 * g, ey - h - 3 * g, ex + w + 3 * g, ey + h + 3 * g),
                          fill=mix(fur, rgb("#5a5a18"), 0.12 * t * (5 - g)))
            c.ellipse((ex - w - 2, ey - h - 2, ex + w + 2, ey + h + 2), fill=rgb("#120c06"))
            c.ellipse((ex - w, ey - h, ex + w, ey + h), fill=mix(rgb("#a8a040"), rgb("#e8e060"), t))
            c.ellipse((ex - w + 5, ey - h * 0.75, ex + w - 5, ey + h * 0.75),
                      fill=mix(rgb("#c8c060"), rgb("#fff8a0"), t))
            ph = max(1.2, h * 0.85)
            c.ellipse((ex - 3.5 - 2 * t, ey - ph, ex + 3.5 + 2 * t, ey + ph), fill=rgb("#8e1f3a"))
            c.ellipse((ex - 1.5, ey - ph * 0.8, ex + 1.5, ey + ph * 0.8), fill=rgb("#2a0610"))
            if f >= 2:
                c.circle(ex - 8, ey - h * 0.45, 2.2, fill=(255, 255, 240))
            # brow: a heavy lid over the upper edge, tilted down to the middle
            c.poly([(ex - w - 4, ey - h - 8 + sx * 4), (ex + w + 4, ey - h - 8 - sx * 4),
                    (ex + w + 4, ey - h * 0.55 - sx * 3), (ex - w - 4, ey - h * 0.55 + sx * 3)],
                   fill=fur)
        if f >= 5:
            # a crooked grin of little teeth
            gy = 160 + (f - 5) * 3
            c.chord((52, gy - 16, 113, gy + 14), 10, 170, rgb("#2a0610"))
            for k in range(6):
                x = 58 + k * 9.5
                c.poly([(x, gy - 1), (x + 8, gy - 1), (x + 4, gy + 7)], fill=rgb("#d8d4c0"))
        out.paste(c.down_rgb(), (W * f, 0))
    return out


def draw_end(words):
    """The end caption: the end, good night, and how to leave (only Escape
    leaves the end screen)."""
    W, H = 495, 60
    c = Canvas(W, H, ss=4, bg=(0, 0, 0))
    big, small = 28, 21
    a = words["PictureTheEnd"]
    b = words["PictureGoodNight"]
    wa = c.text_width(a, ROUND, big)
    wb = c.text_width(b, ROUND, small)
    gap = 30
    x = (W - wa - gap - wb) / 2
    y = 19
    c.text((x, y), a, ROUND, big, AMBER, stroke=3, stroke_fill=rgb("#3a1a06"), anchor="lm",
           shadow=(2, 3, rgb("#1a0c04")))
    c.poly(star_points(x + wa + gap / 2, y, 7, 3.0), fill=rgb("#ffb347"),
           outline=rgb("#3a1a06"), width=1.2)
    c.text((x + wa + gap, y + 2), b, ROUND, small, rgb("#cfe8ff"), stroke=2.5,
           stroke_fill=rgb("#1a2a44"), anchor="lm", shadow=(2, 3, rgb("#060a14")))
    # the way out: a key cap with "Esc" on it, then where it leads
    key, rest, size = "Esc", words["PictureToMenu"], 14
    wk = c.text_width(key, BOLD, size)
    wr = c.text_width(rest, BOLD, size)
    kx = (W - wk - 12 - wr) / 2
    ky = 47
    c.rrect((kx, ky - 10, kx + wk + 12, ky + 10), 4, fill=rgb("#d8d0bc"))
    c.rrect((kx + 1, ky - 9, kx + wk + 11, ky + 7), 3, fill=rgb("#f4eedc"))
    c.text((kx + 6, ky - 1), key, BOLD, size, rgb("#2a1a0c"), anchor="lm")
    c.text((kx + wk + 12, ky), rest, BOLD, size, rgb("#e6d3aa"), stroke=2,
           stroke_fill=rgb("#120a05"), anchor="lm")
    return c.down_rgb()


def text_lines(words):
    """The closing words as (line, style) pairs: "!" before a line makes it
    bold ("b"), "*" alone is a row of stars, an empty line a small gap."""
    lines = []
    for line in words["PictureEnding"].split("\n"):
        lines.append((line[1:], "b") if line.startswith("!") else (line, ""))
    return lines


def draw_text(words):
    """The closing text: white lines on black, small stars between parts."""
    W, H = 400, 700
    c = Canvas(W, H, ss=2, bg=(0, 0, 0))
    y = 72
    for s, style in text_lines(words):
        if s == "*":
            for dx in (-24, 0, 24):
                c.poly(star_points(200 + dx, y + 1, 5 if dx else 7, 1.6, n=4, rot=0),
                       fill=(255, 255, 255))
            y += 30
        elif s:
            c.text((200, y), s, BOLD if style == "b" else SANS, 19, (255, 255, 255), anchor="mm")
            y += 29
        else:
            y += 18
    return c.down_rgb()


def draw_farewell(words):
    W, H = 586, 360
    img = bricks(W, H, 501, base=(52, 55, 68))
    img[290:] = planks(W, 70, 502, ph=18, base=(54, 40, 30))
    img = apply_light(img, radial_light(W, H, 300, 230, 280, 1.0), amount=0.9)
    base = to_img(img)
    c = Canvas(W, H, ss=3)
    c.im.paste(base.convert("RGBA").resize((W * 3, H * 3), Image.BILINEAR))
    c.d = ImageDraw.Draw(c.im)
    # the open door at the top of the stairs
    c.rect((404, 112, 520, 290), fill=rgb("#120a05"))
    c.rect((410, 118, 514, 290), fill=rgb("#ffd27a"))
    c.rect((420, 118, 514, 290), fill=rgb("#fff0c0"))
    c.poly([(410, 118), (380, 128), (380, 300), (410, 290)], fill=WOOD)
    # light from the door spilling over the floor boards
    c.poly([(410, 290), (514, 290), (586, 340), (586, 360), (330, 360)], fill=(255, 210, 122, 70))
    bv.standing(c, 300, 300, 160, wave=True)
    c.text((293, 46), words["PictureGoodbye"], ROUND, 46, AMBER, stroke=4, stroke_fill=rgb("#2a1206"),
           anchor="mm", shadow=(3, 4, rgb("#050308")))
    c.text((293, 330), words["PictureComeBack"], ROUND, 20, rgb("#e6d3aa"), stroke=2,
           stroke_fill=rgb("#120a05"), anchor="mm")
    # a wooden border, like a picture hung on the cellar wall
    c.rect((0, 0, W, H), outline=rgb("#120a05"), width=7)
    c.rect((1, 1, W - 1, H - 1), outline=WOOD_M, width=4)
    c.rect((2, 2, W - 4, H - 4), outline=WOOD_L, width=1)
    return c.down_rgb()


# --------------------------------------------------------------------------

# The pictures that carry words: one set per language, in assets/<language>/.
WORDED = ["ImMenu.bmp", "ImButtons.bmp", "Im_End.bmp", "Im_Text.bmp", "Farewell.bmp"]


def fit_problems(words):
    """Every text of `words` that does not fit its place in the pictures, as
    one line each; an empty list when all fit."""
    c = Canvas(1, 1, ss=1)
    rooms = [(words[k], BOLD, 25, PANEL_W - 14 - 8 - (CAPTION_X - MENU_ORG)) for k in MENU_ITEMS]
    rooms.append((words["PictureSubtitle"], ROUND, 24, 340))
    end = (c.text_width(words["PictureTheEnd"], ROUND, 28) + 30 +
           c.text_width(words["PictureGoodNight"], ROUND, 21))
    rooms += [(words["PictureToMenu"], BOLD, 14, 495 - 80)]
    rooms += [(s, BOLD if style == "b" else SANS, 19, 390) for s, style in text_lines(words)]
    rooms += [(words["PictureGoodbye"], ROUND, 46, 560), (words["PictureComeBack"], ROUND, 20, 560)]
    problems = [f"'{text}' is {c.text_width(text, face, size):.0f} pixels wide, the place has {room}"
                for text, face, size, room in rooms if c.text_width(text, face, size) > room]
    if end > 495 - 10:
        problems.append(f"the end caption's first line is {end:.0f} pixels wide, the place has 485")
    rows = sum(30 if s == "*" else 29 if s else 18 for s, _ in text_lines(words))
    if 72 + rows > 700 - 40:
        problems.append(f"the closing words need {rows} rows, the picture has {700 - 40 - 72}")
    return problems


def build_all(words):
    problems = fit_problems(words)
    if problems:
        raise ValueError("texts too wide for their pictures:\n  " + "\n  ".join(problems))
    pics = {}
    pics["ImRamka.bmp"] = to_p(draw_ramka())
    menu, buttons = draw_menu(words)
    pics["ImMenu.bmp"], pics["ImButtons.bmp"] = to_p_group([menu, buttons])
    pics["ImZv.bmp"] = to_p(draw_zv())
    pics["Im_But.bmp"] = to_p(draw_but())
    pics["Im_Pogr.bmp"] = to_p(draw_pogr())
    pics["Im_Roja.bmp"] = to_p(draw_roja())
    scene = [draw_bober(), draw_luna(), draw_z(0), draw_z(1), draw_buka(), draw_end(words)]
    names = ["Im_Bober.bmp", "Im_Luna.bmp", "Im_Z1.bmp", "Im_Z2.bmp", "Im_Buka.bmp",
             "Im_End.bmp"]
    for n, p in zip(names, to_p_group(scene)):
        pics[n] = p
    pics["Im_Text.bmp"] = to_p(draw_text(words))
    pics["Farewell.bmp"] = to_p(draw_farewell(words))
    return pics
