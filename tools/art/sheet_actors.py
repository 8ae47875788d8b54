"""Actors of the sprite sheet: the hero, the creatures, pickups, lift, puff.
Every function returns a list of (image, solid) pairs of 60x60 arrays."""

import math

from sheet_draw import Canvas


def _blob(tones, rx, ry, dy=0.0):
    cv = Canvas()
    cv.shaded_ellipse(30, 40 - ry + dy, rx, ry, tones)
    return cv.down_masked()


def hero_walk():
    return [_blob(["bv1", "bv2", "bv3"], 16, 18, (i % 2)) for i in range(9)]


def hero_stand():
    return [_blob(["bv1", "bv2", "bv3"], 16, 18) for i in range(6)]


def rat():
    return [_blob(["rt1", "rt2", "rt3"], 20, 9, i % 2) for i in range(6)]


def spider():
    return [_blob(["sp1", "sp2", "sp3"], 12, 10, i % 2) for i in range(8)]


def roach():
    return [_blob(["ck1", "ck2", "ck3"], 18, 7, i % 2) for i in range(6)]


def bat():
    return [_blob(["bt1", "bt2", "bt3"], 22, 6, -20 + 2 * i) for i in range(5)]


def ghost():
    return [_blob(["gh2", "gh3", "gh4"], 15, 20, i % 3) for i in range(8)]


def snail():
    return [_blob(["sl1", "sl2", "sl3"], 20, 10, 0) for i in range(6)]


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
