#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets, each a starting point the
fuzzer mutates: for the levels, edit scripts that play a sound level, damage
its headers and cells or cut it short; for the record, sound and damaged files.

    python3 fuzz/make_corpus.py      # rewrites fuzz/corpus/levels and fuzz/corpus/record
"""
import pathlib
import struct

GRID = 90
HERE = pathlib.Path(__file__).resolve().parent


def le32(value):
    return struct.pack("<i", value)


# Commands of the level edit scripts (see levels_fuzz.cpp).
FILE_HEADER, LEVEL_HEADER, CELL, CELLS, RAW, CUT, KEYS = range(7)
TILE, KIND, DIRECTION, PACE, PICKUP, LIFT, START = range(7)
RIGHT, LEFT, UP, DOWN, PAUSE, SKIP, ESCAPE, ENTER = (1 << bit for bit in range(8))
# The first byte: one or two levels, whether every level is set up before
# play, and whether as after a death.
ONE_LEVEL, TWO_LEVELS, ONE_SET_UP, TWO_SET_UP = b"\x00", b"\x01", b"\x02", b"\x03"
TWO_SET_UP_AFTER_DEATH = b"\x07"
LEVEL_SIZE = 12 + GRID * GRID * 25


def cell(level, x, y, field, value):
    return bytes([CELL, level, x, y, field]) + le32(value)


def cells(level, x, y, w, h, field, value):
    return bytes([CELLS, level, x, y, w, h, field]) + le32(value)


def keys(ticks, held):
    """Holds the keys for `ticks` ticks (1 to 16 a command)."""
    out = b""
    while ticks > 0:
        step = min(ticks, 16)
        out += bytes([KEYS, step - 1, held])
        ticks -= step
    return out


def level_count(value):
    return bytes([FILE_HEADER, 1]) + le32(value)


def level_header(level, which, value):
    return bytes([LEVEL_HEADER, level, which]) + le32(value)


def cut(length):
    return bytes([CUT]) + le32(length)


def raw(offset, value):
    return bytes([RAW]) + le32(offset) + le32(value)


def record_file(name, level, score):
    return le32(len(name) + 1) + name + b"\0" + le32(level) + le32(score)


def main():
    levels = {
        "one_level": ONE_LEVEL,
        "two_levels": TWO_LEVELS,
        "two_levels_set_up": TWO_SET_UP,
        "two_levels_set_up_after_death": TWO_SET_UP_AFTER_DEATH,
        # Along the upper floor, down a lift, along the lower one.
        "walk_and_ride": ONE_LEVEL + keys(40, RIGHT) + keys(20, DOWN) + keys(30, LEFT),
        "walk_into_a_creature": ONE_LEVEL + keys(90, RIGHT),
        "pause_and_leave": ONE_LEVEL + keys(3, RIGHT) + keys(1, PAUSE) + keys(2, RIGHT) + keys(1, PAUSE)
        + keys(1, ESCAPE) + keys(1, ENTER) + keys(4, RIGHT),
        "skip_to_the_end": TWO_LEVELS + keys(3, SKIP) + keys(40, 0) + keys(1, ESCAPE),
        # More lifts, pickups and creatures than there are slots, and header
        # counts beyond them.
        "crowded_level": ONE_SET_UP + cells(0, 0, 0, 2, 89, LIFT, 0) + cells(0, 0, 0, 2, 89, KIND, 1)
        + cells(0, 0, 0, 2, 89, PICKUP, 2) + level_header(0, 1, 999) + level_header(0, 2, -7) + keys(8, RIGHT),
        "odd_pickup_codes": ONE_SET_UP + b"".join(cell(0, 43 + i, 42, PICKUP, code) for i, code in
                                                 enumerate([5, 83, 1280, 2**31 - 21, 2**31 - 1])) + keys(40, RIGHT),
        "odd_creatures": ONE_LEVEL + cell(0, 45, 42, KIND, 2**31 - 1) + cell(0, 45, 42, PACE, -3)
        + cell(0, 47, 42, KIND, 99) + cell(0, 47, 42, PACE, 2**31 - 1) + keys(40, RIGHT),
        "no_start_cell": ONE_LEVEL + cell(0, 42, 42, START, 1) + keys(10, RIGHT),
        "start_on_the_edge": ONE_LEVEL + cell(0, 42, 42, START, 1) + cell(0, 89, 0, START, 0)
        + cell(0, 89, 0, TILE, ord("0")) + keys(10, UP) + keys(10, RIGHT),
        "lift_at_the_top": ONE_LEVEL + cell(0, 42, 42, START, 1) + cell(0, 5, 0, START, 0)
        + cell(0, 5, 0, LIFT, 0) + keys(30, UP),
        "count_above_store": ONE_LEVEL + level_count(111),
        "count_zero": ONE_LEVEL + level_count(0),
        "count_negative": ONE_LEVEL + level_count(-1),
        "count_beyond_the_file": ONE_LEVEL + level_count(2),
        "empty": ONE_LEVEL + cut(0),
        "header_only": ONE_LEVEL + cut(8),
        "cut_in_a_cell": ONE_LEVEL + cut(8 + 12 + 25 * 7 + 3),
        "cut_in_the_second_level": TWO_LEVELS + cut(8 + LEVEL_SIZE + 100),
        # Found by the fuzzer, after earlier inputs had left creatures in the
        # slots past the level's count: a creature whose offset stays near the
        # top of the 32-bit range while it is in view.
        "huge_creature_offset": bytes.fromhex("00060f01060f01060701060f0806350308060f0206dadad8dadadadadadadadadadadadadadadadadadadadadadadadadadadada0d04"),
        "raw_bytes": TWO_SET_UP + raw(8 + 12 + 25 * 4000 + 1, -1) + raw(8 + LEVEL_SIZE + 4, 2**31 - 1)
        + keys(5, SKIP),
    }
    records = {
        "qen": record_file(b"Qen", 0, 10),
        "cyrillic": record_file("Константин".encode("cp1251"), 4, 900),
        "long_name": le32(26) + b"A" * 25 + b"\0" + le32(3) + le32(99),
        "no_zero": le32(4) + b"Abcd" + le32(3) + le32(99),
        "n_zero": le32(0) + le32(3) + le32(99),
        "n_negative": le32(-5) + le32(3) + le32(99),
        "short": le32(4) + b"Bob\0" + le32(3),
        "name_cut_short": le32(10) + b"Bob",
        "empty": b"",
    }
    for folder, files in (("levels", levels), ("record", records)):
        target = HERE / "corpus" / folder
        target.mkdir(parents=True, exist_ok=True)
        for old in target.iterdir():
            old.unlink()
        for name, data in files.items():
            (target / name).write_bytes(data)


if __name__ == "__main__":
    main()
