#!/usr/bin/python3
"""Rebuild every picture of the game into assets/, then write review images.

    /usr/bin/python3 tools/art/make_art.py [--review DIR] [--assets DIR]

The pictures with words are drawn once per catalogue lang/<code>.po into
assets/<code>/; the others go to assets/ itself.
The sprite sheet comes from sheet.py's build_sheet() when that file exists.
Review images, per language in DIR/<code>/: contact.png (every picture, the
sheet with its 60 px grid) and mock-ups of the play screen, the menu, the
ending and the end screen.
"""
import argparse
import importlib.util
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402
import screens  # noqa: E402

YELLOW = (255, 255, 0)


def load_sheet():
    path = os.path.join(HERE, "sheet.py")
    if not os.path.exists(path):
        return None
    module_spec = importlib.util.spec_from_file_location("sheet", path)
    mod = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(mod)
    return mod.build_sheet()


def masked(dst, src, img_box, mask_box, xy):
    """Blit like the game does: AND with the mask, then OR the image."""
    im = src.convert("RGB").crop(img_box)
    mk = src.convert("RGB").crop(mask_box).convert("L")
    # the mask is white where the background shows
    hole = mk.point(lambda v: 255 if v < 128 else 0)
    dst.paste(im, xy, hole)


def hud_font(size=16):
    return ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size)


def fill(text, **values):
    for k, v in values.items():
        text = text.replace("{" + k + "}", str(v))
    return text


def mock_play(p, sheet, words):
    bb = Image.new("RGB", (800, 600), (0, 0, 0))
    d = ImageDraw.Draw(bb)
    # the view: a small room of real tiles when a sheet is at hand, else a checker
    for j in range(-5, 6):
        for k in range(-4, 5):
            x, y = 370 + 60 * j, 269 + 60 * k
            if sheet is not None:
                wall = k in (-4, 1) or j in (-5, 5) or (k == -1 and j > 2)
                src = (540, 0) if wall else (600, 0)
                bb.paste(sheet.convert("RGB").crop(src + (src[0] + 60, src[1] + 60)), (x, y))
            else:
                c = (70, 64, 58) if (j + k) % 2 else (48, 44, 52)
                d.rectangle((x, y, x + 59, y + 59), fill=c)
    if sheet is not None:
        masked(bb, sheet, (0, 0, 60, 60), (0, 60, 60, 120), (370, 270))
        masked(bb, sheet, (420, 1080, 480, 1140), (420, 1140, 480, 1200), (190, 209))
        masked(bb, sheet, (0, 600, 60, 660), (0, 660, 60, 720), (550, 209))
    else:
        d.rectangle((370, 270, 429, 329), fill=(190, 120, 70))
        d.text((380, 290), "HERO", fill=(0, 0, 0))
    # energy frame, bar, frame
    masked(bb, p["Im_But.bmp"], (0, 0, 142, 204), (142, 0, 284, 204), (0, 228))
    d.rectangle((0, 426 - 120, 127, 425), fill=(255, 255, 255))
    masked(bb, p["ImRamka.bmp"], (0, 0, 800, 600), (800, 0, 1600, 600), (0, 0))
    masked(bb, p["Im_Pogr.bmp"], (0, 0, 128, 138), (128, 0, 256, 138), (640, 214))
    masked(bb, p["Im_Roja.bmp"], (0, 0, 75, 88), (75, 0, 150, 88), (93, 491))
    f = hud_font(16)
    d.text((292, 541), " 12340", font=f, fill=YELLOW)
    d.text((370, 40), fill(words["LevelSign"], level=7), font=f, fill=YELLOW)
    d.text((270, 511), " Qen", font=f, fill=YELLOW)
    d.text((350, 340), words["PauseCaption"], font=f, fill=YELLOW)
    d.text((370, 260), "40", font=f, fill=YELLOW)
    for i in range(3):
        x = 575 - 60 * i
        if sheet is not None:
            masked(bb, sheet, (180, 480, 240, 540), (180, 540, 240, 600), (x, 540))
        else:
            d.ellipse((x + 10, 550, x + 50, 590), fill=(200, 60, 60))
    return bb


def mock_menu(p, hover, words):
    bb = p["ImMenu.bmp"].convert("RGB")
    strip = p["ImButtons.bmp"].convert("RGB").crop((0, 51 * hover, 289, 51 * (hover + 1)))
    bb.paste(strip, (34, 34 + 51 * hover))
    ys = [55, 103, 152, 198]
    masked(bb, p["ImZv.bmp"], (25 * 5, 0, 25 * 6, 25), (25 * 5, 25, 25 * 6, 50),
           (55, ys[hover]))
    d = ImageDraw.Draw(bb)
    f = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 21)
    s = fill(words["RecordLine"], name="Qen", level=3, score=1520)
    w = d.textlength(s, font=f)
    d.text((400 - int(w) // 2, 548), s, font=f, fill=(0, 255, 0))
    return bb


def mock_outro(p, text_pos, buka_frame, end=False):
    bb = Image.new("RGB", (800, 600), (0, 0, 0))
    bb.paste(p["Im_Z2.bmp"].convert("RGB"), (250, 44))
    bb.paste(p["Im_Luna.bmp"].convert("RGB"), (500, 44))
    bb.paste(p["Im_Bober.bmp"].convert("RGB"), (150, 215))
    if buka_frame is None:
        txt = p["Im_Text.bmp"].convert("RGB")
        top = max(0, text_pos)
        win = txt.crop((0, top, 400, min(700, text_pos + 215)))
        bb.paste(win, (200, 385 + (top - text_pos)))
    else:
        cell = p["Im_Buka.bmp"].convert("RGB").crop((165 * buka_frame, 0,
                                                     165 * buka_frame + 165, 210))
        bb.paste(cell, (300, 385))
    if end:
        bb.paste(p["Im_End.bmp"].convert("RGB"), (155, 0))
    return bb


def contact(p, sheet):
    items = list(p.items())
    if sheet is not None:
        items.append(("ImSprite.bmp", sheet))
    pad = 16
    width = 1660
    rows, x, y, rowh = [], pad, pad, 0
    f = hud_font(13)
    for name, im in items:
        w, h = im.size
        w = max(w, int(f.getlength(f"{name} {w}x{h}")))
        if x + w > width - pad:
            x, y = pad, y + rowh + 30
            rowh = 0
        rows.append((name, im, x, y))
        x += w + pad
        rowh = max(rowh, h)
    H = y + rowh + 40
    out = Image.new("RGB", (width, H), (96, 40, 110))
    d = ImageDraw.Draw(out)
    f = hud_font(13)
    for name, im, x, y in rows:
        out.paste(im.convert("RGB"), (x, y + 16))
        d.text((x, y), f"{name} {im.size[0]}x{im.size[1]}", font=f, fill=(255, 255, 255))
        if name == "ImSprite.bmp":
            for gx in range(0, im.size[0] + 1, 60):
                d.line((x + gx, y + 16, x + gx, y + 16 + im.size[1]), fill=(255, 0, 255))
            for gy in range(0, im.size[1] + 1, 60):
                d.line((x, y + 16 + gy, x + im.size[0], y + 16 + gy), fill=(255, 0, 255))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--review", default="/tmp/art", help="folder for review PNGs")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"), help="output folder")
    ap.add_argument("--sheet-bmp", help="an ImSprite.bmp to use in the mock-ups when "
                    "sheet.py is not here (the file is only read)")
    args = ap.parse_args()
    os.makedirs(args.assets, exist_ok=True)
    os.makedirs(args.review, exist_ok=True)

    sheet = load_sheet()
    if sheet is not None:
        sheet.save(os.path.join(args.assets, "ImSprite.bmp"))
    if sheet is None and args.sheet_bmp:
        sheet = Image.open(args.sheet_bmp)
    written = 0
    for code in catalogue.languages():
        words = catalogue.load(code)
        pics = screens.build_all(words)
        os.makedirs(os.path.join(args.assets, code), exist_ok=True)
        for name, im in pics.items():
            if name in screens.WORDED:
                im.save(os.path.join(args.assets, code, name))
                written += 1
            elif code == catalogue.REFERENCE:
                im.save(os.path.join(args.assets, name))
                written += 1

        review = os.path.join(args.review, code)
        os.makedirs(review, exist_ok=True)
        contact(pics, sheet).save(os.path.join(review, "contact.png"))
        mock_play(pics, sheet, words).save(os.path.join(review, "play.png"))
        for i in range(4):
            mock_menu(pics, i, words).save(os.path.join(review, f"menu{i}.png"))
        mock_outro(pics, 60, None).save(os.path.join(review, "ending.png"))
        mock_outro(pics, 0, 3).save(os.path.join(review, "ending_eyes.png"))
        mock_outro(pics, 0, 6, end=True).save(os.path.join(review, "end_screen.png"))
        pics["Farewell.bmp"].convert("RGB").save(os.path.join(review, "farewell.png"))
    print(f"wrote {written + (sheet is not None)} pictures to {args.assets}")
    print(f"review images in {args.review}/<language>")

if __name__ == "__main__":
    main()
