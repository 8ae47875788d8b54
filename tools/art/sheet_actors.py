"""Actors of the sprite sheet: the hero, the creatures, pickups, lift, puff.
Every function returns a list of (image, solid) pairs of 60x60 arrays."""

import math

import numpy as np

import sheet_draw as sd
from sheet_draw import Canvas


def _blob(tones, rx, ry, dy=0.0):
    cv = Canvas()
    cv.shaded_ellipse(30, 40 - ry + dy, rx, ry, tones)
    return cv.down_masked()


def lit_left(fn, *args):
    """Draw art facing right with the light mirrored, then mirror it: a
    left-facing sprite that is still lit from the top left."""
    old = sd.LIGHT[0]
    sd.LIGHT[0] = -old
    try:
        frames = fn(*args)
    finally:
        sd.LIGHT[0] = old
    return [(img[:, ::-1].copy(), solid[:, ::-1].copy()) for img, solid in frames]


BODY = ["bv1", "bv2", "bv3"]
HEAD = ["bv1", "bv2", "bv3"]


def _beaver(cv, bob=0.0, near=(0.0, 0.0), far=(0.0, 0.0), arm_n=0.0, arm_f=0.0,
            tail=0.0, eye="open", look=0.0, look_y=0.0, breath=0.0, head_dy=0.0, head_dx=0.0):
    """A young beaver standing upright, facing right; feet on y = 58.
    near/far: (dx, lift) of each foot; arm_*: swing in degrees (+ forward);
    tail: raise of the tail tip in px; look: pupil shift (-1 back .. 1 fwd)."""
    by = 37 + bob
    hx, hy = 33 + head_dx, 18.5 + bob + head_dy
    # far arm (behind the body, dark)
    _limb(cv, 31, by - 5, 7, 100 - arm_f, 4.0, "bv0", "bv1")
    # far leg and foot
    _leg(cv, 26, by + 10, far, "bv0", "bv1")
    # tail: a broad flat paddle trailing behind, cross-hatched
    ty = by + 13 - tail
    tm = cv.m_poly([(21, by + 8), (12, ty - 2.5), (12, ty + 3.5), (21, by + 15)])
    tm |= cv.m_ellipse(8.5, ty, 7.5, 4.3, ang=-tail * 2.5)
    cv.paint(tm, "tl1")
    hatch = ((((cv.X + cv.Y) * 0.5) % 2.5) < 0.5) | ((((cv.X - cv.Y) * 0.5) % 2.5) < 0.5)
    cv.tint(tm & hatch, "tl0")
    cv.tint(tm & ~cv.m_ellipse(9, ty + 1.3, 7.5, 4.3, ang=-tail * 2.5) & (cv.X < 16), "tl3")
    # body
    brx, bry = 11.5 + breath * 0.6, 13.5 + breath * 0.4
    cv.shaded_ellipse(28.5, by, brx, bry, BODY)
    # belly
    bm = cv.m_ellipse(33.5, by + 2, 6.5 + breath * 0.4, 10, -8)
    cv.shade(bm, 31, by - 2, 9, 13, ["bv5", "bv4", "bv6"])
    # near leg (thigh over the body) and foot
    cv.shaded_ellipse(27.5, by + 7, 6, 6.5, BODY)
    _leg(cv, 29, by + 10, near, "bv1", "bv2")
    # head
    cv.shaded_ellipse(hx - 8, hy - 8, 3.4, 3.4, ["bv0", "bv1", "bv2"])      # ear
    cv.shaded_ellipse(hx, hy, 11.5, 10.5, HEAD, cuts=(0.2, 0.55, 0.93))
    cv.shaded_ellipse(hx - 8, hy - 8, 1.6, 1.6, ["bv0", "bv0"])             # ear hole
    # cheeks and muzzle
    cv.shade(cv.m_ellipse(hx + 8.5, hy + 4, 6.5, 5.2), hx + 6, hy + 1, 9, 8,
             ["bv5", "bv4", "bv6"])
    cv.ellipse(hx + 14.2, hy + 0.8, 2.6, 2.1, "nose")                      # nose
    cv.ellipse(hx + 13.4, hy + 0.1, 0.9, 0.7, "rt3")                       # nose shine
    cv.line([(hx + 11, hy + 5.3), (hx + 14.5, hy + 4.5)], 0.8, "bv0")       # mouth
    # buck teeth
    cv.rect(hx + 10.6, hy + 5.8, hx + 14.2, hy + 10.2, "outline")
    cv.rect(hx + 11.2, hy + 6.0, hx + 13.6, hy + 9.6, "teeth")
    cv.rect(hx + 12.2, hy + 6.0, hx + 12.6, hy + 9.6, "cw1")
    # whiskers dots
    for wx, wy in ((hx + 9.5, hy + 3), (hx + 8.5, hy + 4.6)):
        cv.ellipse(wx, wy, 0.5, 0.5, "bv0")
    # eye
    ex, ey = hx + 4.5, hy - 2.5
    if eye == "open":
        cv.ellipse(ex, ey, 2.9, 3.4, "outline")
        cv.ellipse(ex, ey, 2.2, 2.7, "eye")
        cv.ellipse(ex + 0.7 + look * 0.9, ey + 0.3 + look_y, 1.5, 1.9, "pupil")
        cv.ellipse(ex + 0.1 + look * 0.9, ey - 0.7 + look_y, 0.6, 0.6, "eye")
    elif eye == "half":
        cv.ellipse(ex, ey + 0.6, 2.9, 2.5, "outline")
        cv.ellipse(ex, ey + 1.0, 2.2, 1.6, "eye")
        cv.ellipse(ex + 0.7 + look, ey + 1.3, 1.4, 1.1, "pupil")
        cv.rect(ex - 3, ey - 3.5, ex + 3, ey - 0.2, "bv2")
    else:   # closed: a little arc
        cv.line([(ex - 2.4, ey + 0.4), (ex, ey + 1.4), (ex + 2.4, ey + 0.4)], 1.0, "outline")
    cv.line([(ex - 2.5, ey - 4.4), (ex + 2, ey - 4.9)], 0.9, "bv0")         # brow
    # near arm in front
    _limb(cv, 30.5, by - 5, 7.5, 100 - arm_n, 4.4, "bv2", "bv3", hand="bv4")


def _limb(cv, x, y, length, ang, w, dark, light, hand=None):
    a = math.radians(ang)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    # outline only along the lower side and round the paw, so the arm
    # reads over the belly without looking like a cut-out
    cv.line([(x + 0.6, y + 0.7), (ex + 0.6, ey + 0.7)], w, "bv0")
    cv.ellipse(ex + 0.3, ey + 0.4, w * 0.62 + 0.5, w * 0.62 + 0.5, "outline")
    cv.line([(x, y), (ex, ey)], w, dark)
    cv.line([(x - 0.5, y - 0.6), (ex - 0.5, ey - 0.6)], w * 0.45, light)
    cv.ellipse(ex, ey, w * 0.62, w * 0.62, hand or light)


def _leg(cv, hx, hy, foot, dark, light):
    dx, lift = foot
    fx, fy = hx + dx, 58 - 1.6 - lift
    cv.line([(hx, hy), (fx - 1, fy - 1)], 5.0, dark)
    cv.line([(hx - 0.8, hy), (fx - 1.8, fy - 1.5)], 1.8, light)
    # big webbed foot, toes forward
    cv.ellipse(fx + 2.2, fy, 5.2, 2.2, "tl1", ang=-8 if lift else 0)
    cv.ellipse(fx + 1.6, fy - 0.7, 3.6, 1.1, "tl2", ang=-8 if lift else 0)


def _beaver_frames(poses):
    out = []
    for kw in poses:
        cv = Canvas()
        _beaver(cv, **kw)
        out.append(cv.down_masked())
    return out


def _walk_poses():
    poses = []
    for i in range(9):
        p = 2 * math.pi * i / 9
        def foot(ph):
            dx = -6.5 * math.cos(ph)
            lift = 3.8 * math.sin(ph) if math.sin(ph) > 0 else 0.0
            return (dx, lift)
        poses.append(dict(bob=-1.6 * abs(math.sin(p)) + 0.3,
                          near=foot(p), far=foot(p + math.pi),
                          arm_n=28 * math.cos(p), arm_f=-28 * math.cos(p),
                          tail=1.4 * math.sin(p + 1.0), look=0.6,
                          head_dy=0.4 * math.sin(2 * p)))
    return poses


def _stand_poses():
    still = dict(near=(2.5, 0), far=(-3.0, 0), arm_n=-15, arm_f=-25)
    return [
        dict(still, breath=0.0),
        dict(still, breath=1.0, bob=-0.5),
        dict(still, breath=1.0, bob=-0.5, eye="closed"),
        dict(still, breath=0.5, tail=4.0, arm_n=-5),
        dict(still, breath=0.0, look=-1.6, head_dx=-1.0, arm_n=-20),
        dict(still, breath=0.5, look=1.0, look_y=-1.0, head_dy=-1.0, arm_n=10),
    ]


def hero_walk(left=False):
    if left:
        return lit_left(hero_walk)
    return _beaver_frames(_walk_poses())


def hero_stand():
    return _beaver_frames(_stand_poses())


def _frames(n, draw):
    out = []
    for i in range(n):
        cv = Canvas()
        draw(cv, i, 2 * math.pi * i / n)
        out.append(cv.down_masked())
    return out


def rat(left=False):
    """Kind 1: a grey cellar rat, facing right. 6 frames of a trot."""
    if left:
        return lit_left(rat)

    def d(cv, i, p):
        bob = -1.0 * abs(math.sin(p))
        by = 45 + bob
        # tail: a long pink whip that waves
        pts = []
        for k in range(12):
            t = k / 11
            x = 17 - 16 * t
            y = by + 2 - 10 * t + 3.0 * math.sin(p + t * 4.0) * t
            pts.append((x, y))
        cv.line(pts, 1.8, "pk1")
        cv.line(pts[:4], 2.4, "pk1")
        # far legs (darker)
        for ph, x in ((p + math.pi, 22), (p, 38)):
            fx = x + 4 * math.cos(ph)
            lift = max(0.0, math.sin(ph)) * 2.5
            cv.line([(x, by + 3), (fx, 56.5 - lift)], 2.6, "rt0")
        # body
        cv.shaded_ellipse(29, by, 14.5, 8.5, ["rt1", "rt2", "rt3", "rt4"])
        cv.tint(cv.m_ellipse(31, by + 6, 11, 3.5), "rt3")           # pale belly
        # head: pointed snout
        hx = 45
        cv.shaded_ellipse(hx - 2, by - 3, 7.5, 6.5, ["rt1", "rt2", "rt3", "rt4"])
        cv.shade(cv.m_poly([(hx - 2, by - 8), (hx + 11, by - 1), (hx + 10, by + 1.5),
                            (hx - 3, by + 3)]), hx, by - 3, 12, 7, ["rt1", "rt2", "rt3"])
        cv.ellipse(hx + 10.5, by - 0.5, 1.8, 1.6, "pk2")                # nose
        # ear
        cv.shaded_ellipse(hx - 5, by - 9.5, 4.2, 4.6, ["rt1", "rt2", "rt3"])
        cv.ellipse(hx - 4.6, by - 9.2, 2.6, 3.0, "pk1")
        # eye: mean red glint
        cv.ellipse(hx + 2, by - 4, 1.9, 1.7, "dg1")
        cv.ellipse(hx + 2.3, by - 4.3, 0.9, 0.8, "dg4")
        # whiskers
        for dy in (-1.5, 1.0):
            cv.line([(hx + 7, by + 0.5), (hx + 13, by + dy * 1.8)], 0.6, "rt4")
        # near legs
        for ph, x in ((p, 24), (p + math.pi, 40)):
            fx = x + 4 * math.cos(ph)
            lift = max(0.0, math.sin(ph)) * 2.5
            cv.line([(x, by + 3), (fx, 56.5 - lift)], 3.0, "rt2")
            cv.ellipse(fx + 1, 57 - lift, 2.2, 1.2, "pk1")
    return _frames(6, d)


def spider(left=False):
    """Kind 2: a big purple cellar spider, facing right. 8 frames."""
    if left:
        return lit_left(spider)

    def d(cv, i, p):
        bob = -0.8 * abs(math.sin(2 * p))
        by = 40 + bob

        def leg(x0, y0, reach, ph, col, w):
            fx = x0 + reach + 3.0 * math.cos(ph)
            lift = max(0.0, math.sin(ph)) * 3.0
            kx = x0 + reach * 0.7
            ky = y0 - 13 - lift * 0.7 + abs(reach) * 0.15
            cv.line([(x0, y0), (kx, ky), (fx, 57 - lift)], w, col)
        # far legs
        for k, (reach, off) in enumerate(((-20, 0.0), (-10, 1.6), (8, 3.2), (18, 4.8))):
            leg(34 + k * 0.6, by + 1, reach, p + off + math.pi, "sp1", 1.7)
        # abdomen behind, thorax in front
        cv.shaded_ellipse(21, by - 7, 10, 8.5, ["sp1", "sp2", "sp3", "sp4"])
        cv.tint(cv.m_ellipse(20, by - 9, 2.0, 4.0, ang=-20), "dg3")     # red mark
        cv.tint(cv.m_ellipse(20, by - 9, 0.9, 2.4, ang=-20), "dg4")
        cv.shaded_ellipse(35, by, 6.5, 5.5, ["sp1", "sp2", "sp3"])
        # eyes
        for ex, ey in ((39.5, by - 2.2), (41, by - 0.2), (37.5, by - 3.3)):
            cv.ellipse(ex, ey, 1.1, 1.1, "dg3")
        cv.ellipse(39.2, by - 2.6, 0.5, 0.5, "dg5")
        # fangs
        cv.line([(40, by + 3), (41.5, by + 6)], 1.3, "sp0")
        # near legs
        for k, (reach, off) in enumerate(((-22, 0.8), (-12, 2.4), (9, 4.0), (20, 5.6))):
            leg(35 + k * 0.6, by + 2, reach, p + off, "sp3", 2.0)
    return _frames(8, d)


def roach(left=False):
    """Kind 3: a fast shiny cockroach, facing right. 6 pictures; the game
    plays them 0 1 2 3 4 5 4 5, so even and odd frames alternate tripods."""
    if left:
        return lit_left(roach)

    def d(cv, i, p):
        tri = i % 2
        by = 49 - (0.5 if tri else 0)
        ant = [0.0, 2.0, -1.5, 1.0, 2.5, -2.0][i]
        # antennae
        cv.line([(46, by - 5), (52, by - 14 + ant), (57, by - 16 + ant * 1.5)], 0.9, "ck1")
        cv.line([(45, by - 5), (49, by - 16 - ant), (52, by - 21 - ant)], 0.9, "ck1")
        # legs: two tripods alternating
        bases = [(22, 0), (31, 1), (40, 0)]
        for n, (bx, grp) in enumerate(bases):
            fwd = (grp == tri)
            sw = 3.5 if fwd else -3.5
            for side, col, w in ((0, "ck0", 1.5), (1, "ck1", 1.8)):
                s2 = sw if side else -sw
                fx = bx + (n - 1) * 6 + s2
                cv.line([(bx, by + 1), (bx + (n - 1) * 3 + s2 * 0.5, by - 3 + side),
                         (fx, 57.5)], w, col)
        # body: long flat oval with wing split
        cv.shaded_ellipse(31, by - 3, 16, 6.5, ["ck1", "ck2", "ck3", "ck4"])
        cv.line([(17, by - 3), (40, by - 4)], 0.7, "ck0")
        # head and pronotum
        cv.shaded_ellipse(45, by - 3, 5, 4.5, ["ck0", "ck1", "ck2"])
        cv.ellipse(47, by - 4.5, 1.2, 1.2, "lt4")
        cv.ellipse(47.3, by - 4.8, 0.5, 0.5, "eye")
    return _frames(6, d)


def bat(left=False):
    """Kind 4: a bat flapping across the gaps, facing right. 5 frames."""
    if left:
        return lit_left(bat)

    def d(cv, i, p):
        flap = [1.0, 0.4, -0.4, -0.9, 0.2][i]       # wing raise, -1..1
        by = 28 + [0, 1, 2, 1, 0][i]
        bx = 30
        th = math.radians(48 * flap)
        for xs, col, bone in ((-1, "bt1", "bt2"), (1, "bt2", "bt3")):
            sx, sy = bx + xs * 3, by - 2
            ex, ey = sx + xs * 10 * math.cos(th), sy - 10 * math.sin(th)
            tips = []
            for da, ln in ((12, 15), (-22, 13), (-58, 11)):
                a2 = th + math.radians(da)
                tips.append((ex + xs * ln * math.cos(a2), ey - ln * math.sin(a2)))
            body = (bx + xs * 2, by + 5)
            poly = [(sx, sy), (ex, ey)]
            prev = tips[0]
            poly.append(prev)
            for nxt in tips[1:] + [body]:
                mx, my = (prev[0] + nxt[0]) / 2, (prev[1] + nxt[1]) / 2
                # scallop: pull the edge between two fingers towards the elbow
                poly.append((mx + (ex - mx) * 0.3, my + (ey - my) * 0.3))
                poly.append(nxt)
                prev = nxt
            cv.poly(poly, col)
            cv.line([(sx, sy), (ex, ey)], 1.4, bone)
            for tx, ty in tips:
                cv.line([(ex, ey), (tx, ty)], 0.9, bone)
        cv.shaded_ellipse(bx, by + 1, 6, 7.5, ["bt1", "bt2", "bt3"])
        # head with ears, facing right
        cv.shaded_ellipse(bx + 5, by - 5, 4.5, 4.2, ["bt1", "bt2", "bt3"])
        cv.poly([(bx + 2.5, by - 8), (bx + 2, by - 14), (bx + 5.5, by - 9)], "bt2")
        cv.poly([(bx + 6, by - 8.5), (bx + 8, by - 14), (bx + 9, by - 7.5)], "bt2")
        cv.ellipse(bx + 7.5, by - 5.5, 1.3, 1.3, "dg3")
        cv.ellipse(bx + 7.8, by - 5.8, 0.5, 0.5, "lt5")
        cv.line([(bx + 7.8, by - 1.5), (bx + 8.3, by + 0.5)], 0.8, "teeth")
        # feet
        cv.line([(bx - 2, by + 8), (bx - 3, by + 11)], 1.0, "bt1")
        cv.line([(bx + 2, by + 8), (bx + 2, by + 11)], 1.0, "bt1")
    return _frames(5, d)


def ghost(left=False):
    """Kind 5: a cellar ghost that drifts through lifts, facing right.
    8 frames: it bobs and its hem ripples."""
    if left:
        return lit_left(ghost)

    def d(cv, i, p):
        by = 22 + 2.0 * math.sin(p)
        cx = 30
        # body: round head, wavy hem trailing back
        hem = []
        for k in range(9):
            t = k / 8
            x = cx + 14 - 30 * t
            y = by + 28 + 3 * math.sin(p * 2 + t * 9) - 4 * t
            hem.append((x, y))
        body = [(cx + 14, by + 2), (cx + 15, by + 16)] + hem + [(cx - 16, by + 14),
                                                                 (cx - 12, by + 2)]
        m = cv.m_poly(body) | cv.m_ellipse(cx + 1, by + 2, 14, 14)
        # a wispy tail behind
        m |= cv.m_ellipse(cx - 14, by + 20 + 2 * math.sin(p + 1), 5, 4)
        cv.shade(m, cx, by + 6, 20, 24, ["gh2", "gh3", "gh4", "gh5"],
                 cuts=(0.1, 0.45, 0.85))
        # face: dark eyes and an O mouth, looking right
        for ex in (cx + 4, cx + 11):
            cv.ellipse(ex, by, 2.3, 3.3, "gh0")
            cv.ellipse(ex + 0.8, by - 1, 0.8, 1.0, "mg3")
        o = 1.5 + 0.6 * math.sin(p)
        cv.ellipse(cx + 8.5, by + 8, 2.0, o + 0.8, "gh0")
        # little arm
        cv.shaded_ellipse(cx + 14 + math.sin(p), by + 13, 3.2, 2.4, ["gh2", "gh3", "gh4"])
    return _frames(8, d)


def snail(left=False):
    """Kind 6: a big snail with a spiral shell, facing right. 6 frames of
    stretch and pull."""
    if left:
        return lit_left(snail)

    def d(cv, i, p):
        st = math.sin(p)            # stretch -1..1
        # foot: long slimy body along the floor
        fx0, fx1 = 8 - st * 1.5, 52 + st * 2.5
        cv.shade(cv.m_poly([(fx0, 57), (fx0 + 6, 49), (fx1 - 8, 47 - st * 0.5),
                            (fx1 - 2, 42), (fx1 + 2, 46), (fx1, 57.5)]),
                 30, 46, 26, 12, ["sl1", "sl2", "sl3", "sl4"])
        # head and eye stalks
        hx = fx1 - 3
        cv.shaded_ellipse(hx, 45, 5, 5, ["sl1", "sl2", "sl3"])
        for k, (dx, h) in enumerate(((1.0, 14), (4.5, 12))):
            wob = math.sin(p + k * 1.3) * 1.6
            tx, ty = hx + dx + wob, 44 - h
            cv.line([(hx + dx * 0.5, 43), (tx, ty)], 1.6, "sl2" if k else "sl1")
            cv.ellipse(tx, ty, 2.0, 2.0, "sl3")
            cv.ellipse(tx + 0.6, ty, 1.0, 1.0, "pupil")
        # shell: spiral, sits back on the foot
        sx, sy = 25 + st * 0.5, 34
        cv.shaded_ellipse(sx, sy, 13, 12.5, ["sh0", "sh1", "sh2", "sh3"])
        pts = []
        for k in range(60):
            a = k / 59 * 4.2 * math.pi
            r = 11 * (1 - k / 66)
            pts.append((sx + 1 + r * math.cos(a + 1.2), sy + 1 + r * math.sin(a + 1.2)))
        cv.line(pts[::-1][:50], 1.2, "sh0")
    return _frames(6, d)


def puff():
    """Kind 7: the puff of smoke a destroyed creature leaves, 5 frames."""
    rng = np.random.default_rng(77)
    blobs = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.3, 1.0), rng.uniform(0.6, 1.0))
             for _ in range(12)]

    def d(cv, i, p):
        spread = [6, 12, 16, 19, 21][i]
        size = [7.5, 10.0, 11.0, 9.0, 6.0][i]
        rise = [0, 1, 3, 5, 8][i]
        cx, cy = 30, 38 - rise
        if i == 0:   # the pop: a bright burst inside the first cloud
            for k in range(8):
                a = k * math.pi / 4
                cv.line([(cx, cy), (cx + 15 * math.cos(a), cy + 15 * math.sin(a))],
                        2.0, "lt4")
        for k, (a, r, sz) in enumerate(blobs):
            if i >= 3 and k % 3 == 0:
                continue   # the cloud breaks up
            if i == 4 and k % 2 == 0:
                continue
            bx = cx + math.cos(a) * r * spread
            by = cy + math.sin(a) * r * spread * 0.8
            rad = size * sz
            cv.shaded_ellipse(bx, by, rad, rad, ["sm1", "sm2", "sm3", "sm4"])
        if i == 0:
            cv.shaded_ellipse(cx, cy, 4, 4, ["lt3", "lt4", "lt5"])
        if i == 1:
            cv.ellipse(cx - 1, cy - 1, 2.5, 2.5, "lt4")
    return _frames(5, d)


def lift():
    """Kind 20: a wooden platform on a geared post; its top is the cell's
    top edge, where the hero's feet are. 3 frames: the gear turns a third
    of a tooth per frame and a lamp blinks."""
    def d(cv, i, p):
        # post from the plank down into the gear
        cv.rect(26, 8, 34, 30, "mt1")
        cv.rect(27, 8, 29, 30, "mt3")
        cv.rect(32.5, 8, 34, 30, "mt0")
        # struts
        cv.line([(6, 9), (27, 26)], 2.4, "mt1")
        cv.line([(54, 9), (33, 26)], 2.4, "mt1")
        cv.line([(6, 8.5), (26, 25.5)], 0.9, "mt3")
        # gear, 8 teeth
        gx, gy, rot = 30, 30, i * (360 / 8) / 3
        teeth = cv.m_ellipse(gx, gy, 10, 10)
        for k in range(8):
            a = math.radians(rot + k * 45)
            tx, ty = gx + 11.5 * math.cos(a), gy + 11.5 * math.sin(a)
            teeth |= cv.m_ellipse(tx, ty, 2.6, 2.6)
        cv.shade(teeth, gx, gy, 13, 13, ["mt1", "mt2", "mt3", "mt4"])
        cv.shaded_ellipse(gx, gy, 5.5, 5.5, ["mt0", "mt1", "mt2"])
        for k in range(4):
            a = math.radians(rot + k * 90 + 22)
            cv.ellipse(gx + 7.5 * math.cos(a), gy + 7.5 * math.sin(a), 1.3, 1.3, "mt0")
        cv.ellipse(gx, gy, 2, 2, "mt4")
        # plank: three boards with iron bands, top at y 1
        cv.rect(1, 1, 59, 10, "wd2")
        cv.rect(1, 1, 59, 3, "wd4")
        cv.rect(1, 3, 59, 4, "wd3")
        cv.rect(1, 9, 59, 10, "wd1")
        for x in (20, 40):
            cv.rect(x, 1.5, x + 0.8, 9, "wd1")
        for x in (3, 51):
            cv.rect(x, 1, x + 6, 10, "mt2")
            cv.rect(x, 1, x + 6, 2.5, "mt4")
            cv.ellipse(x + 3, 6, 1.1, 1.1, "mt0")
        # signal lamp on the post
        cv.ellipse(30, 14, 2.2, 2.2, ["lt4", "dg3", "lt2"][i])
    return _frames(3, d)


def energy():
    """Kind 21: an energy orb with a lightning bolt; 4 frames of pulse and
    sparkle."""
    def d(cv, i, p):
        cx, cy = 30, 32
        glow = [14.5, 16, 14.5, 13][i]
        cv.ellipse(cx, cy, glow, glow, "mg1")
        cv.shaded_ellipse(cx, cy, 12.5, 12.5, ["mg1", "mg2", "mg3", "mg4"],
                          cuts=(0.1, 0.5, 0.85))
        bolt = [(cx + 2, cy - 11), (cx - 6, cy + 1), (cx - 0.5, cy + 1),
                (cx - 3, cy + 11), (cx + 6, cy - 2), (cx + 0.5, cy - 2), (cx + 4, cy - 11)]
        cv.poly(bolt, "lt3")
        cv.poly([(cx + 2, cy - 10), (cx - 4.5, cy), (cx - 1.5, cy), (cx + 2.8, cy - 10)], "lt5")
        for k in range(2):
            a = p + k * math.pi
            sx, sy = cx + 17 * math.cos(a), cy + 17 * math.sin(a)
            r = 3.5
            cv.poly([(sx, sy - r), (sx + 1, sy - 1), (sx + r, sy), (sx + 1, sy + 1),
                     (sx, sy + r), (sx - 1, sy + 1), (sx - r, sy), (sx - 1, sy - 1)], "mg4")
    return _frames(4, d)


def points():
    """Kind 22: a gold coin turning (the game plays 0 1 2 1 0)."""
    def d(cv, i, p):
        cx, cy = 30, 32
        rx = [13, 8.5, 3.0][i]
        if i < 2:
            cv.shaded_ellipse(cx + (1.5 if i else 2), cy, rx, 13, ["au0", "au1", "au1"])
            cv.shaded_ellipse(cx, cy, rx, 13, ["au1", "au2", "au3", "au4"])
            cv.shaded_ellipse(cx, cy, rx * 0.72, 9.5, ["au3", "au2", "au2"])
            # an embossed star, squeezed with the coin
            sq = rx / 13
            pts = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                r = 6 if k % 2 == 0 else 2.6
                pts.append((cx + r * math.cos(a) * sq, cy + r * math.sin(a)))
            cv.poly(pts, "au4")
            cv.line([(cx - rx * 0.55, cy - 8), (cx - rx * 0.75, cy - 3)], 1.1, "au4")
        else:
            cv.rect(cx - 3, cy - 13, cx + 3, cy + 13, "au2")
            cv.rect(cx - 3, cy - 13, cx - 1, cy + 13, "au4")
            cv.rect(cx + 1.5, cy - 13, cx + 3, cy + 13, "au1")
        # glints
        g = [(cx - 8, cy - 12), (cx + 5, cy - 14), (cx + 1, cy - 15)][i]
        cv.poly([(g[0], g[1] - 4), (g[0] + 1, g[1] - 1), (g[0] + 4, g[1]), (g[0] + 1, g[1] + 1),
                 (g[0], g[1] + 4), (g[0] - 1, g[1] + 1), (g[0] - 4, g[1]), (g[0] - 1, g[1] - 1)],
                "lt5")
    return _frames(3, d)


def life():
    """Kind 23: extra life, a red heart with the beaver's face; it beats and
    the beaver blinks. 8 frames (also the display's life icon)."""
    beat = [1.0, 1.1, 1.0, 1.06, 1.0, 1.0, 1.0, 1.0]
    blink = [False, False, False, False, False, True, False, False]

    def d(cv, i, p):
        k = beat[i]
        cx, cy = 30, 31
        # heart: two lobes and a point
        lobe = 8.6 * k
        m = cv.m_ellipse(cx - 7.2 * k, cy - 5 * k, lobe, lobe)
        m |= cv.m_ellipse(cx + 7.2 * k, cy - 5 * k, lobe, lobe)
        m |= cv.m_poly([(cx - 15.4 * k, cy - 2.5 * k), (cx + 15.4 * k, cy - 2.5 * k),
                        (cx, cy + 17 * k)])
        cv.shade(m, cx - 2, cy - 2, 18 * k, 19 * k, ["dg1", "dg2", "dg3", "dg4"],
                 cuts=(0.05, 0.45, 0.85))
        cv.ellipse(cx - 9 * k, cy - 8 * k, 2.8, 2.0, "dg5", ang=-30)
        # the beaver's face, front view
        fy = cy + 1
        for ex in (-6, 6):
            cv.shaded_ellipse(cx + ex, fy - 6, 2.6, 2.6, ["bv0", "bv1", "bv2"])
        cv.shaded_ellipse(cx, fy, 8, 7.5, ["bv1", "bv2", "bv3"])
        cv.ellipse(cx, fy + 3, 4.5, 3.2, "bv4")
        cv.ellipse(cx, fy + 0.8, 1.8, 1.3, "nose")
        cv.rect(cx - 1.6, fy + 3, cx + 1.6, fy + 6.5, "outline")
        cv.rect(cx - 1.2, fy + 3, cx + 1.2, fy + 6.0, "teeth")
        for ex in (-3.5, 3.5):
            if blink[i]:
                cv.line([(cx + ex - 1.4, fy - 2.2), (cx + ex + 1.4, fy - 2.2)], 0.9, "outline")
            else:
                cv.ellipse(cx + ex, fy - 2.6, 1.3, 1.6, "pupil")
                cv.ellipse(cx + ex - 0.4, fy - 3.2, 0.5, 0.5, "eye")
    return _frames(8, d)


def weapon():
    """Kind 24: a short sword; a glint runs along the blade. 3 frames."""
    def d(cv, i, p):
        # blade from the guard up to the point, diagonal
        gx, gy = 21, 41
        tx, ty = 47, 13
        cv.poly([(gx - 2, gy - 3), (tx - 2, ty + 1), (tx + 1, ty - 1), (tx - 1, ty + 2),
                 (gx + 3, gy + 2)], "mt3")
        cv.poly([(gx - 2, gy - 3), (tx - 2, ty + 1), (tx - 0.5, ty + 0.5), (gx, gy - 0.5)], "mt5")
        cv.line([(gx + 1, gy - 1), (tx - 2, ty + 2)], 0.8, "mt2")
        # guard, grip, pommel
        cv.line([(gx - 6, gy - 5), (gx + 5, gy + 6)], 3.2, "au2")
        cv.line([(gx - 6, gy - 5.6), (gx + 5, gy + 5.4)], 1.1, "au4")
        cv.line([(gx - 1, gy + 1), (gx - 7, gy + 7)], 3.4, "wd2")
        cv.line([(gx - 1.5, gy + 0.5), (gx - 7.5, gy + 6.5)], 1.0, "wd4")
        cv.shaded_ellipse(gx - 9, gy + 9, 2.8, 2.8, ["au1", "au2", "au4"])
        # glint
        t = [0.25, 0.55, 0.85][i]
        sx, sy = gx + (tx - gx) * t, gy + (ty - gy) * t - 1
        r = 5
        cv.poly([(sx, sy - r), (sx + 1, sy - 1), (sx + r, sy), (sx + 1, sy + 1),
                 (sx, sy + r), (sx - 1, sy + 1), (sx - r, sy), (sx - 1, sy - 1)], "eye")
    return _frames(3, d)
