"""Actors of the sprite sheet: the hero, the creatures, pickups, lift, puff.
Every function returns a list of (image, solid) pairs of 60x60 arrays."""

import math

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
            tail=0.0, eye="open", look=0.0, breath=0.0, head_dy=0.0, head_dx=0.0):
    """A young beaver standing upright, facing right; feet on y = 58.
    near/far: (dx, lift) of each foot; arm_*: swing in degrees (+ forward);
    tail: raise of the tail tip in px; look: pupil shift (-1 back .. 1 fwd)."""
    by = 37 + bob
    hx, hy = 33 + head_dx, 18.5 + bob + head_dy
    # far arm (behind the body, dark)
    _limb(cv, 31, by - 5, 7, 100 - arm_f, 4.0, "bv0", "bv1")
    # far leg and foot
    _leg(cv, 26, by + 10, far, "bv0", "bv1")
    # tail: flat paddle trailing behind, cross-hatched
    tp = [(19, by + 8), (12, by + 10 - tail * 0.4), (3, by + 9 - tail),
          (1.5, by + 13 - tail), (5, by + 16 - tail * 0.7), (14, by + 16 - tail * 0.2),
          (21, by + 14)]
    tm = cv.m_poly(tp)
    cv.paint(tm, "tl1")
    hatch = ((((cv.X + cv.Y) * 0.5) % 3.0) < 0.55) | ((((cv.X - cv.Y) * 0.5) % 3.0) < 0.55)
    cv.tint(tm & hatch, "tl0")
    cv.tint(tm & cv.m_poly([(5, by + 10.5 - tail), (13, by + 11.5 - tail * 0.4),
                            (12, by + 12.5 - tail * 0.4), (4, by + 12 - tail)]), "tl3")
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
        cv.ellipse(ex + 0.7 + look * 0.9, ey + 0.3, 1.5, 1.9, "pupil")
        cv.ellipse(ex + 0.1 + look * 0.9, ey - 0.7, 0.6, 0.6, "eye")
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
    import math as _m
    a = _m.radians(ang)
    ex, ey = x + length * _m.cos(a), y + length * _m.sin(a)
    cv.line([(x, y), (ex, ey)], w + 1.2, "outline")
    cv.ellipse(ex, ey, w * 0.62 + 0.6, w * 0.62 + 0.6, "outline")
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
        dict(still, breath=0.5, look=1.2, head_dy=-1.0, eye="half"),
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
            kx = x0 + reach * 0.55
            ky = y0 - 11 - lift * 0.5
            cv.line([(x0, y0), (kx, ky), (fx, 57 - lift)], w, col)
        # far legs
        for k, (reach, off) in enumerate(((-14, 0.0), (-6, 1.6), (7, 3.2), (15, 4.8))):
            leg(33 + k * 0.5, by + 1, reach, p + off + math.pi, "sp0", 1.7)
        # abdomen behind, thorax in front
        cv.shaded_ellipse(24, by - 4, 11.5, 10, ["sp1", "sp2", "sp3", "sp4"])
        cv.tint(cv.m_ellipse(24, by - 6, 2.2, 4.5), "dg3")            # red mark
        cv.tint(cv.m_ellipse(24, by - 6, 1.0, 2.8), "dg4")
        cv.shaded_ellipse(37, by + 1, 6.5, 5.5, ["sp1", "sp2", "sp3"])
        # eyes
        for ex, ey in ((41.5, by - 1.2), (43, by + 0.8), (39.5, by - 2.5)):
            cv.ellipse(ex, ey, 1.1, 1.1, "dg3")
        cv.ellipse(41.2, by - 1.6, 0.5, 0.5, "dg5")
        # fangs
        cv.line([(42, by + 4), (43.5, by + 7)], 1.3, "sp0")
        # near legs
        for k, (reach, off) in enumerate(((-16, 0.8), (-8, 2.4), (8, 4.0), (17, 5.6))):
            leg(35 + k * 0.5, by + 2, reach, p + off, "sp2", 2.0)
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
        flap = [1.0, 0.35, -0.5, -1.0, 0.1][i]       # wing tip height
        by = 28 + [0, 1, 2, 1, 0][i]
        bx = 30
        tip = by - 16 * flap
        for side, col in ((0, "bt1"), (1, "bt2")):
            xs = -1 if side == 0 else 1
            sx = bx + xs * 3
            w = [(sx, by - 3), (bx + xs * 12, tip + 2 - 4 * flap * 0.3),
                 (bx + xs * 25, tip), (bx + xs * 21, tip + 6 + 2 * abs(flap)),
                 (bx + xs * 16, by + 2 - 4 * flap), (bx + xs * 11, by + 3 - 2 * flap),
                 (sx, by + 4)]
            cv.poly(w, col)
            cv.line([(sx, by - 2), (bx + xs * 12, tip + 2 - 1.2 * flap),
                     (bx + xs * 25, tip)], 1.2, "bt3")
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
    return [_blob(["sm2", "sm3", "sm4"], 6 + 4 * i, 6 + 4 * i, -20 + 3 * i) for i in range(5)]


def lift():
    out = []
    for i in range(3):
        cv = Canvas()
        cv.rect(1, 1, 59, 10, "wd3")
        cv.ellipse(30, 20, 6 + i, 6, "mt2")
        out.append(cv.down_masked())
    return out


def energy():
    return [_blob(["mg1", "mg2", "mg3"], 10 + i, 12, -10) for i in range(4)]


def points():
    return [_blob(["au2", "au3", "au4"], 12 - 4 * i, 12, -10) for i in range(3)]


def life():
    return [_blob(["dg2", "dg3", "dg4"], 10 + i % 3, 10 + i % 3, -10) for i in range(8)]


def weapon():
    return [_blob(["mt2", "mt3", "mt4"], 5, 16, -6 + i) for i in range(3)]
