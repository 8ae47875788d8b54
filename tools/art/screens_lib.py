"""Drawing helpers shared by the screen pictures.

Everything is drawn supersampled in RGB(A) and brought down to an 8-bit
palette at the end.  Masked pictures keep hard edges: coverage is cut at 50 %.
"""
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont, features

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/comfortaa"]

# A solid pixel of a masked picture is never pure black (that means "hole").
NEAR_BLACK = (5, 5, 5)
OUTLINE = (20, 12, 8)


def font(name, size):
    for d in FONT_DIRS:
        p = os.path.join(d, name)
        if os.path.exists(p):
            return ImageFont.truetype(p, size)
    raise FileNotFoundError(name)


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


class Canvas:
    """An RGBA drawing surface at `ss` times the target size.

    Coordinates given to the methods are target pixels (floats allowed), so
    the drawing code reads in the picture's own units.
    """

    def __init__(self, w, h, ss=4, bg=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        if len(bg) == 3:
            bg = bg + (255,)
        self.im = Image.new("RGBA", (w * ss, h * ss), bg)
        self.d = ImageDraw.Draw(self.im)

    def _p(self, pts):
        s = self.ss
        return [(x * s, y * s) for x, y in pts]

    def _b(self, box):
        s = self.ss
        x0, y0, x1, y1 = box
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    @staticmethod
    def _c(c):
        return c if c is None or len(c) == 4 else tuple(c) + (255,)

    def rect(self, box, fill=None, outline=None, width=1):
        self.d.rectangle(self._b(box), fill=self._c(fill), outline=self._c(outline),
                         width=int(width * self.ss))

    def rrect(self, box, r, fill=None, outline=None, width=1):
        self.d.rounded_rectangle(self._b(box), radius=r * self.ss, fill=self._c(fill),
                                 outline=self._c(outline), width=int(width * self.ss))

    def ellipse(self, box, fill=None, outline=None, width=1):
        if fill is not None and len(fill) == 4 and fill[3] < 255:
            lay = self.layer()
            lay.d.ellipse(lay._b(box), fill=fill)
            self.im.alpha_composite(lay.im)
            fill = None
        self.d.ellipse(self._b(box), fill=self._c(fill), outline=self._c(outline),
                       width=int(width * self.ss))

    def circle(self, cx, cy, r, fill=None, outline=None, width=1):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def poly(self, pts, fill=None, outline=None, width=1):
        if fill is not None and len(fill) == 4 and fill[3] < 255:
            # drawing writes alpha as is; blend see-through fills via a layer
            lay = self.layer()
            lay.d.polygon(lay._p(pts), fill=fill)
            self.im.alpha_composite(lay.im)
            fill = None
        if fill is not None:
            self.d.polygon(self._p(pts), fill=self._c(fill))
        if outline is not None:
            self.line(list(pts) + [pts[0]], outline, width)

    def line(self, pts, fill, width=1):
        self.d.line(self._p(pts), fill=self._c(fill), width=max(1, int(width * self.ss)),
                    joint="curve")

    def arc(self, box, a0, a1, fill, width=1):
        self.d.arc(self._b(box), a0, a1, fill=self._c(fill), width=max(1, int(width * self.ss)))

    def chord(self, box, a0, a1, fill):
        self.d.chord(self._b(box), a0, a1, fill=self._c(fill))

    def pieslice(self, box, a0, a1, fill):
        self.d.pieslice(self._b(box), a0, a1, fill=self._c(fill))

    def text(self, xy, s, fnt_name, size, fill, stroke=0, stroke_fill=OUTLINE, anchor="la",
             shadow=None):
        f = font(fnt_name, int(size * self.ss))
        x, y = xy[0] * self.ss, xy[1] * self.ss
        if shadow:
            dx, dy, sc = shadow
            self.d.text((x + dx * self.ss, y + dy * self.ss), s, font=f, fill=self._c(sc),
                        anchor=anchor, stroke_width=int(stroke * self.ss),
                        stroke_fill=self._c(sc))
        self.d.text((x, y), s, font=f, fill=self._c(fill), anchor=anchor,
                    stroke_width=int(stroke * self.ss), stroke_fill=self._c(stroke_fill))

    def text_width(self, s, fnt_name, size):
        f = font(fnt_name, int(size * self.ss))
        return f.getlength(s) / self.ss

    def glow(self, cx, cy, r, color, alpha=110):
        """Soft round light of radius about r around (cx, cy)."""
        s = self.ss
        R = int(2 * r * s)
        m = Image.new("L", (2 * R, 2 * R), 0)
        ImageDraw.Draw(m).ellipse((R - r * s, R - r * s, R + r * s, R + r * s), fill=alpha)
        m = m.filter(ImageFilter.GaussianBlur(r * s / 2))
        g = Image.new("RGBA", m.size, tuple(color) + (0,))
        g.putalpha(m)
        self.im.alpha_composite(g, (int(cx * s) - R, int(cy * s) - R))

    def layer(self):
        """A blank transparent canvas of the same size, for clipped drawing."""
        return Canvas(self.w, self.h, self.ss)

    def paste_clipped(self, layer, clip):
        """Composite `layer` only where `clip` (another layer) is drawn."""
        a = np.minimum(np.array(layer.im.getchannel("A")), np.array(clip.im.getchannel("A")))
        im = layer.im.copy()
        im.putalpha(Image.fromarray(a, "L"))
        self.im.alpha_composite(im)

    def paste(self, other, xy):
        """Composite another Canvas (same ss) over this one at target xy."""
        self.im.alpha_composite(other.im, (int(xy[0] * self.ss), int(xy[1] * self.ss)))

    def down_rgb(self, bg=(0, 0, 0)):
        """Smooth reduction for opaque pictures."""
        base = Image.new("RGBA", self.im.size, bg + (255,))
        base.alpha_composite(self.im)
        return base.convert("RGB").resize((self.w, self.h), Image.LANCZOS)

    def down_rgba(self):
        """Reduction for masked pictures: colours averaged over covered
        samples only, coverage cut hard at 50 %."""
        pm = self.im.convert("RGBa").resize((self.w, self.h), Image.BOX)
        out = pm.convert("RGBA")
        a = np.array(out)
        a[..., 3] = np.where(a[..., 3] >= 128, 255, 0)
        return Image.fromarray(a, "RGBA")


def outline_rgba(im, color=OUTLINE, px=1):
    """Grow a hard-edged RGBA sprite by `px` pixels of dark outline."""
    a = np.array(im)
    solid = a[..., 3] > 0
    m = Image.fromarray((solid * 255).astype(np.uint8), "L")
    grown = np.array(m.filter(ImageFilter.MaxFilter(2 * px + 1))) > 0
    ring = grown & ~solid
    a[ring, :3] = color
    a[ring, 3] = 255
    return Image.fromarray(a, "RGBA")


def split_masked(im):
    """Hard RGBA -> (image RGB black where hole, mask RGB black/white)."""
    a = np.array(im.convert("RGBA"))
    solid = a[..., 3] >= 128
    img = a[..., :3].copy()
    # solid pixels must never be pure black
    dark = solid & (img.max(axis=2) < 5)
    img[dark] = NEAR_BLACK
    img[~solid] = 0
    mask = np.where(solid[..., None], 0, 255).astype(np.uint8).repeat(3, axis=2)
    return Image.fromarray(img, "RGB"), Image.fromarray(mask, "RGB")


def side_by_side(im, mask):
    w, h = im.size
    out = Image.new("RGB", (w * 2, h))
    out.paste(im, (0, 0))
    out.paste(mask, (w, 0))
    return out


def noise(w, h, seed, scale=1.0, octaves=3):
    """Smooth value noise in 0..1, deterministic for a seed."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w), np.float32)
    amp, tot = 1.0, 0.0
    for o in range(octaves):
        cell = max(1, int(32 * scale / (2 ** o)))
        gw, gh = w // cell + 2, h // cell + 2
        g = rng.random((gh, gw)).astype(np.float32)
        gi = Image.fromarray((g * 255).astype(np.uint8), "L").resize(
            (gw * cell, gh * cell), Image.BICUBIC)
        out += amp * (np.array(gi, np.float32)[:h, :w] / 255.0)
        tot += amp
        amp *= 0.5
    return out / tot


def to_p_group(images):
    """Quantise RGB pictures to one shared 256-colour palette.

    Index 0 is pure black and index 1 pure white; they are used only by
    pixels that are exactly black or white, so masks stay exact and a
    solid pixel never turns into a hole.
    """
    images = [im.convert("RGB") for im in images]
    W = max(im.width for im in images)
    H = sum(im.height for im in images)
    strip = Image.new("RGB", (W, H))
    y = 0
    for im in images:
        strip.paste(im, (0, y))
        y += im.height
    # libimagequant keeps small bright details (the beaver, captions) from
    # being swallowed by the large dark areas
    if features.check("libimagequant"):
        q = strip.convert("RGBA").quantize(colors=254, method=Image.Quantize.LIBIMAGEQUANT,
                                           dither=Image.Dither.NONE)
    else:  # a PIL built without it: coarser, but still valid pictures
        q = strip.quantize(colors=254, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.NONE)
    pal = q.getpalette()[:254 * 3]
    pal += [8, 8, 8] * (254 - len(pal) // 3)
    pal = np.array(pal, np.int32).reshape(-1, 3)
    pal[(pal == 0).all(axis=1)] = (6, 6, 6)
    pal[(pal == 255).all(axis=1)] = (250, 250, 250)
    full = np.vstack([[0, 0, 0], [255, 255, 255], pal]).astype(np.int32)
    palimg = Image.new("P", (1, 1))
    palimg.putpalette(full.astype(np.uint8).flatten().tolist())
    out = []
    for im in images:
        arr = np.array(im, np.int32)
        idx = np.array(im.quantize(palette=palimg, dither=Image.Dither.NONE), np.uint8)
        black = (arr == 0).all(axis=2)
        white = (arr == 255).all(axis=2)
        bad = ((idx == 0) & ~black) | ((idx == 1) & ~white)
        if bad.any():
            px = arr[bad]
            d = ((px[:, None, :] - full[None, 2:, :]) ** 2).sum(axis=2)
            idx[bad] = (d.argmin(axis=1) + 2).astype(np.uint8)
        idx[black] = 0
        idx[white] = 1
        p = Image.fromarray(idx, "P")
        p.putpalette(full.astype(np.uint8).flatten().tolist())
        out.append(p)
    return out


def to_p(im):
    return to_p_group([im])[0]


def rng(seed):
    return random.Random(seed)
