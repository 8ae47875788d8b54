"""Surface textures for the screen pictures: stone, bricks, planks, skies."""
import numpy as np
from PIL import Image, ImageFilter

from screens_lib import noise


def bricks(w, h, seed, bw=56, bh=26, base=(52, 55, 66), mortar=(17, 18, 24), var=0.16,
           light=1.0):
    """Dark cellar brickwork with a bevel lit from the top left."""
    r = np.random.default_rng(seed)
    n = noise(w, h, seed + 1, scale=0.4)
    ys, xs = np.mgrid[0:h, 0:w]
    row = ys // bh
    shift = np.where(row % 2 == 1, bw // 2, 0) + (row * 7) % 11
    sx = xs + shift
    col = sx // bw
    tones = r.uniform(1 - var, 1 + var, size=(h // bh + 2, (w + 2 * bw) // bw + 3))
    t = tones[row, col]
    lx = sx % bw
    ly = ys % bh
    img = np.array(base, np.float32)[None, None, :] * (t * (0.78 + 0.44 * n) * light)[..., None]
    hl = ((lx == 2) | (ly == 2)) & ~((lx < 2) | (ly < 2))
    sh = (lx >= bw - 2) | (ly >= bh - 2)
    img[hl] *= 1.3
    img[sh] *= 0.62
    mort = (lx < 2) | (ly < 2)
    img[mort] = np.array(mortar, np.float32) * (0.8 + 0.4 * n[mort])[..., None]
    # a few cracks and damp spots
    damp = noise(w, h, seed + 7, scale=2.0, octaves=2)
    g = np.clip((damp - 0.62) * 4, 0, 1)[..., None]
    img = img * (1 - 0.35 * g) + np.array([30, 46, 36], np.float32) * 0.35 * g
    return np.clip(img, 0, 255)


def planks(w, h, seed, ph=24, base=(92, 58, 33), var=0.12, vertical=False, grain=0.35):
    """Wooden planks with stretched grain; horizontal unless `vertical`."""
    if vertical:
        return np.transpose(planks(h, w, seed, ph, base, var, False, grain), (1, 0, 2))
    r = np.random.default_rng(seed)
    gn = noise(max(8, w // 10), h, seed + 3, scale=0.12, octaves=3)
    g = np.array(Image.fromarray((gn * 255).astype(np.uint8), "L").resize((w, h), Image.BICUBIC),
                 np.float32) / 255.0
    ys, xs = np.mgrid[0:h, 0:w]
    row = ys // ph
    tones = r.uniform(1 - var, 1 + var, size=h // ph + 2)
    t = tones[row]
    ly = ys % ph
    img = np.array(base, np.float32)[None, None, :] * (t * (1 - grain / 2 + grain * g))[..., None]
    img[ly == 0] *= 0.45
    img[ly == 1] *= 1.25
    img[ly == ph - 1] *= 0.7
    return np.clip(img, 0, 255)


def vgradient(w, h, top, bottom):
    t = np.linspace(0, 1, h, dtype=np.float32)[:, None, None]
    a = np.array(top, np.float32)[None, None, :]
    b = np.array(bottom, np.float32)[None, None, :]
    return np.broadcast_to(a + (b - a) * t, (h, w, 3)).copy()


def radial_light(w, h, cx, cy, radius, strength=1.0):
    """0..1 warm light falloff around (cx, cy)."""
    ys, xs = np.mgrid[0:h, 0:w]
    d = np.sqrt((xs - cx) ** 2 + (ys - cy) ** 2) / radius
    return (np.clip(1 - d, 0, 1) ** 2 * strength).astype(np.float32)


def apply_light(img, light, color=(255, 190, 110), amount=0.8):
    c = np.array(color, np.float32)[None, None, :] / 255.0
    return np.clip(img * (1 + amount * light[..., None] * c * 1.6), 0, 255)


def dilate(mask, px):
    m = Image.fromarray((mask * 255).astype(np.uint8), "L")
    return np.array(m.filter(ImageFilter.MaxFilter(2 * px + 1))) > 0


def to_img(arr):
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")
