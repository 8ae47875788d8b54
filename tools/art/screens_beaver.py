"""The beaver as he appears on the big pictures (menu, bed, face, farewell)."""
from screens_lib import rgb

BODY_D = rgb("#7a4a26")
BODY = rgb("#9c6436")
BODY_L = rgb("#c08552")
BELLY = rgb("#d9b58a")
BELLY_D = rgb("#b8946a")
TAIL = rgb("#3d2a1e")
TAIL_L = rgb("#5a4030")
NOSE = rgb("#1a1010")
TEETH = rgb("#f2ead8")
EYE_W = rgb("#f8f8f8")
EYE_P = rgb("#101010")
LINE = rgb("#2a170c")


def head(c, cx, cy, r, eyes="open", look=(0.0, 0.0), mouth="teeth", cap=False):
    """Round beaver head centred at (cx, cy) with radius r, seen from the front."""
    lw = max(1.0, r / 14)
    # ears
    for sx in (-1, 1):
        ex, ey = cx + sx * r * 0.72, cy - r * 0.72
        c.circle(ex, ey, r * 0.27, fill=LINE)
        c.circle(ex, ey, r * 0.27 - lw, fill=BODY_D)
        c.circle(ex, ey, r * 0.13, fill=BELLY_D)
    # skull with light from the top left
    c.circle(cx, cy, r + lw, fill=LINE)
    c.circle(cx, cy, r, fill=BODY_D)
    c.circle(cx - r * 0.08, cy - r * 0.08, r * 0.9, fill=BODY)
    c.ellipse((cx - r * 0.7, cy - r * 0.85, cx - r * 0.05, cy - r * 0.3), fill=BODY_L)
    # cheeks / muzzle
    my = cy + r * 0.38
    for sx in (-1, 1):
        c.circle(cx + sx * r * 0.3, my, r * 0.38 + lw, fill=LINE)
    for sx in (-1, 1):
        c.circle(cx + sx * r * 0.3, my, r * 0.38, fill=BELLY)
    c.ellipse((cx - r * 0.5, my - r * 0.3, cx - r * 0.1, my), fill=rgb("#ead0ad"))
    # teeth
    if mouth == "teeth":
        tw, th = r * 0.17, r * 0.34
        c.rect((cx - tw - lw * 0.5, my + r * 0.12, cx + tw + lw * 0.5, my + r * 0.12 + th + lw),
               fill=LINE)
        c.rect((cx - tw + lw * 0.5, my + r * 0.12, cx - lw * 0.3, my + r * 0.12 + th), fill=TEETH)
        c.rect((cx + lw * 0.3, my + r * 0.12, cx + tw - lw * 0.5, my + r * 0.12 + th), fill=TEETH)
    elif mouth == "smile":
        c.arc((cx - r * 0.28, my - r * 0.05, cx + r * 0.28, my + r * 0.32), 20, 160, LINE, lw * 1.2)
    # nose
    c.ellipse((cx - r * 0.22, my - r * 0.28, cx + r * 0.22, my + r * 0.02), fill=NOSE)
    c.ellipse((cx - r * 0.13, my - r * 0.24, cx - r * 0.02, my - r * 0.16), fill=rgb("#6a5050"))
    # eyes
    ey = cy - r * 0.2
    for sx in (-1, 1):
        ex = cx + sx * r * 0.38
        if eyes == "open":
            c.ellipse((ex - r * 0.2 - lw, ey - r * 0.26 - lw, ex + r * 0.2 + lw, ey + r * 0.26 + lw),
                      fill=LINE)
            c.ellipse((ex - r * 0.2, ey - r * 0.26, ex + r * 0.2, ey + r * 0.26), fill=EYE_W)
            px, py = ex + look[0] * r * 0.08, ey + look[1] * r * 0.1
            c.ellipse((px - r * 0.11, py - r * 0.14, px + r * 0.11, py + r * 0.14), fill=EYE_P)
            c.circle(px - r * 0.04, py - r * 0.06, r * 0.04, fill=(255, 255, 255))
        else:
            c.arc((ex - r * 0.2, ey - r * 0.18, ex + r * 0.2, ey + r * 0.12), 20, 160, LINE,
                  lw * 1.6)
    if cap:
        # night cap flopping to the right
        c.poly([(cx - r * 0.95, cy - r * 0.45), (cx + r * 0.9, cy - r * 0.5),
                (cx + r * 1.6, cy - r * 0.05), (cx + r * 1.45, cy + r * 0.15),
                (cx + r * 0.5, cy - r * 1.25), (cx - r * 0.6, cy - r * 1.05)],
               fill=rgb("#3f6fb0"))
        c.poly([(cx + r * 0.5, cy - r * 1.25), (cx + r * 1.6, cy - r * 0.05),
                (cx + r * 1.45, cy + r * 0.15), (cx + r * 0.9, cy - r * 0.5)],
               fill=rgb("#2c4f86"))
        c.rrect((cx - r * 1.0, cy - r * 0.62, cx + r * 0.95, cy - r * 0.36), r * 0.12,
                fill=rgb("#e8e2d4"))
        c.circle(cx + r * 1.55, cy + r * 0.08, r * 0.2, fill=rgb("#e8e2d4"))


def tail(c, x0, y0, x1, y1):
    """Flat scaly tail inside the box, with cross-hatching."""
    c.ellipse((x0 - 1.5, y0 - 1.5, x1 + 1.5, y1 + 1.5), fill=LINE)
    c.ellipse((x0, y0, x1, y1), fill=TAIL)
    c.ellipse((x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.1, x1 - (x1 - x0) * 0.3,
               y0 + (y1 - y0) * 0.45), fill=TAIL_L)
    step = max(4.0, (x1 - x0) / 6)
    hatch, clip = c.layer(), c.layer()
    clip.ellipse((x0 + 1, y0 + 1, x1 - 1, y1 - 1), fill=(255, 255, 255))
    k = x0 - (y1 - y0)
    while k < x1:
        hatch.line([(k, y1), (k + (y1 - y0), y0)], rgb("#2a1c12"), 1)
        hatch.line([(k, y0), (k + (y1 - y0), y1)], rgb("#2a1c12"), 1)
        k += step
    c.paste_clipped(hatch, clip)


def standing(c, cx, by, h, wave=False, lantern=None):
    """Whole beaver standing on the floor line `by`, about h pixels tall.

    `lantern` is an optional callback(c, x, y) that draws what he holds in his
    right paw (viewer's left)."""
    s = h / 100.0
    lw = max(1.0, 1.4 * s)
    # tail behind, to the viewer's right
    tail(c, cx + 14 * s, by - 18 * s, cx + 52 * s, by - 2 * s)
    # body
    c.ellipse((cx - 26 * s - lw, by - 62 * s - lw, cx + 26 * s + lw, by - 4 * s + lw), fill=LINE)
    c.ellipse((cx - 26 * s, by - 62 * s, cx + 26 * s, by - 4 * s), fill=BODY_D)
    c.ellipse((cx - 24 * s, by - 61 * s, cx + 20 * s, by - 8 * s), fill=BODY)
    c.ellipse((cx - 20 * s, by - 58 * s, cx - 4 * s, by - 36 * s), fill=BODY_L)
    c.ellipse((cx - 15 * s, by - 50 * s, cx + 15 * s, by - 8 * s), fill=BELLY)
    c.ellipse((cx - 11 * s, by - 47 * s, cx + 2 * s, by - 28 * s), fill=rgb("#e8cba2"))
    # feet
    for sx in (-1, 1):
        fx = cx + sx * 14 * s
        c.ellipse((fx - 11 * s - lw, by - 8 * s - lw, fx + 11 * s + lw, by + lw), fill=LINE)
        c.ellipse((fx - 11 * s, by - 8 * s, fx + 11 * s, by), fill=TAIL)
    # arms
    if lantern is not None:
        c.ellipse((cx - 34 * s, by - 50 * s, cx - 18 * s, by - 30 * s), fill=LINE)
        c.ellipse((cx - 33 * s, by - 49 * s, cx - 19 * s, by - 31 * s), fill=BODY_D)
        lantern(c, cx - 28 * s, by - 34 * s)
    else:
        c.ellipse((cx - 30 * s, by - 44 * s, cx - 16 * s, by - 24 * s), fill=LINE)
        c.ellipse((cx - 29 * s, by - 43 * s, cx - 17 * s, by - 25 * s), fill=BODY_D)
    if wave:
        c.line([(cx + 20 * s, by - 46 * s), (cx + 34 * s, by - 66 * s)], LINE, 11 * s)
        c.line([(cx + 20 * s, by - 46 * s), (cx + 34 * s, by - 66 * s)], BODY_D, 8 * s)
        c.circle(cx + 35 * s, by - 69 * s, 6.5 * s, fill=LINE)
        c.circle(cx + 35 * s, by - 69 * s, 5.2 * s, fill=BODY)
    else:
        c.ellipse((cx + 16 * s, by - 44 * s, cx + 30 * s, by - 24 * s), fill=LINE)
        c.ellipse((cx + 17 * s, by - 43 * s, cx + 29 * s, by - 25 * s), fill=BODY_D)
    head(c, cx, by - 78 * s, 24 * s, look=(0.4, 0.3))


def candle_lantern(c, x, y, s=1.0):
    """A small tin lantern hanging from a paw at (x, y)."""
    c.glow(x, y + 16 * s, 26 * s, (255, 200, 110), 120)
    c.line([(x, y), (x, y + 6 * s)], rgb("#3a3a3a"), 1.2 * s)
    c.rect((x - 7 * s, y + 6 * s, x + 7 * s, y + 9 * s), fill=rgb("#4a4038"))
    c.rect((x - 6 * s, y + 9 * s, x + 6 * s, y + 24 * s), fill=rgb("#ffd27a"))
    c.rect((x - 3 * s, y + 12 * s, x + 3 * s, y + 21 * s), fill=rgb("#fff3c8"))
    for dx in (-6, 0, 6):
        c.line([(x + dx * s, y + 9 * s), (x + dx * s, y + 24 * s)], rgb("#4a4038"), 1.2 * s)
    c.rect((x - 7 * s, y + 24 * s, x + 7 * s, y + 27 * s), fill=rgb("#4a4038"))
