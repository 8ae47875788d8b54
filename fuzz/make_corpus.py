#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: a few sound data files and a few
damaged ones, each a starting point the fuzzer mutates.

    python3 fuzz/make_corpus.py      # rewrites fuzz/corpus/levels and fuzz/corpus/record
"""
import pathlib
import struct

GRID = 90
HERE = pathlib.Path(__file__).resolve().parent


def le32(value):
    return struct.pack("<i", value)


class Level:
    def __init__(self, fill=b"S"):
        # cells[x][y]: tile, creature kind, direction, pace, pickup, lift, start
        self.cells = [[[fill, 0, 0, 0, 0, 1, 1] for _ in range(GRID)] for _ in range(GRID)]
        self.bonus_count = None
        self.enemy_count = None

    def rows(self, left, top, rows):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                cell = self.cells[left + dx][top + dy]
                cell[0] = b"0" if ch in "@=" else ch.encode()
                if ch == "@":
                    cell[6] = 0
                if ch == "=":
                    cell[5] = 0
        return self

    def record(self):
        pickups = sum(c[4] > 0 for column in self.cells for c in column)
        creatures = sum(c[1] > 0 for column in self.cells for c in column)
        out = [le32(0), le32(self.bonus_count if self.bonus_count is not None else pickups),
               le32(self.enemy_count if self.enemy_count is not None else creatures)]
        for column in self.cells:
            for tile, kind, direction, pace, pickup, lift, start in column:
                out.append(tile + struct.pack("<iiiiii", kind, direction, pace, pickup, lift, start))
        return b"".join(out)


def level_file(levels, count=None):
    return le32(0) + le32(len(levels) if count is None else count) + b"".join(l.record() for l in levels)


def small_level():
    level = Level()
    level.rows(10, 10, ["SSSSSSSSSS",
                        "S0@0B0L0ES",
                        "SSS=SSGsSS",
                        "S0000000XS",
                        "SSSSSSSSSS"])
    level.cells[14][11][4] = 2          # a points pickup
    level.cells[15][11][4] = 4          # the weapon
    level.cells[12][13][1:4] = [1, 5, 2]  # a creature walking right
    return level


def crowded_level():
    # More lifts, pickups and creatures than there are slots, and header
    # counts beyond them.
    level = Level(b"0")
    for x in range(3):
        for y in range(GRID):
            level.cells[x][y][1:6] = [1, x, 2, 1 + y % 4, 0]
    level.bonus_count = 999
    level.enemy_count = -7
    return level


def odd_pickup_level():
    # Pickup codes past 4, up to the largest integer.
    level = Level(b"0")
    for y, code in enumerate([5, 83, 1280, 2**31 - 21, 2**31 - 1]):
        level.cells[7][y][4] = code
    return level


def record_file(name, level, score):
    return le32(len(name) + 1) + name + b"\0" + le32(level) + le32(score)


def main():
    one = level_file([small_level()])
    levels = {
        "small_level": one,
        "crowded_level": level_file([crowded_level()]),
        "odd_pickup_codes": level_file([odd_pickup_level()]),
        "empty": b"",
        "header_only": le32(0) + le32(1),
        "count_above_store": le32(0) + le32(111),
        "count_zero": le32(0) + le32(0),
        "cut_in_a_cell": one[:8 + 12 + 25 * 7 + 3],
    }
    records = {
        "qen": record_file(b"Qen", 0, 10),
        "cyrillic": record_file("Константин".encode("cp1251"), 4, 900),
        "long_name": le32(26) + b"A" * 25 + b"\0" + le32(3) + le32(99),
        "no_zero": le32(4) + b"Abcd" + le32(3) + le32(99),
        "n_zero": le32(0) + le32(3) + le32(99),
        "n_negative": le32(-5) + le32(3) + le32(99),
        "short": le32(4) + b"Bob\0" + le32(3),
        "empty": b"",
    }
    for folder, files in (("levels", levels), ("record", records)):
        target = HERE / "corpus" / folder
        target.mkdir(parents=True, exist_ok=True)
        for name, data in files.items():
            (target / name).write_bytes(data)


if __name__ == "__main__":
    main()
