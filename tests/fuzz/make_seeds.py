#!/usr/bin/env python3
"""Writes the fuzz seeds that are pictures into the seeds folder of the target
named, at configure time, so no picture is committed: make_seeds.py NAME FOLDER.
A target it knows nothing of gets nothing."""
import math
import struct
import sys


def bmp(width, height, bits, palette, rows):
    """An uncompressed BMP; `rows` bottom first, each padded to four bytes."""
    stride = (width * bits // 8 + 3) & ~3
    pixels = b"".join(row.ljust(stride, b"\0") for row in rows)
    offset = 14 + 40 + len(palette) * 4
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, len(palette), 0)
    colours = b"".join(struct.pack("<BBBx", b, g, r) for r, g, b in palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + colours + pixels


def lamp_8bit():
    """A 10 x 10 green lamp in 37 shades: brightest at its middle, black outside."""
    palette = [(0, 0, 0)] + [(round(16 + 180 * i / 35), round(130 + 120 * i / 35), round(16 + 170 * i / 35) * (i > 28))
                             for i in range(36)]
    rows = []
    for y in range(10):
        row = bytearray()
        for x in range(10):
            d = math.hypot(x - 4.5, y - 4.5)
            row.append(0 if d > 4.6 else max(1, 36 - round(d * 7.5)))
        rows.append(bytes(row))
    return bmp(10, 10, 8, palette, rows)


def lamp_24bit():
    """A 3 x 3 unlit lamp in 24-bit colour."""
    return bmp(3, 3, 24, [], [bytes(9)] * 3)


SEEDS = {"bitmap": {"lamp-8bit.bmp": lamp_8bit, "lamp-24bit.bmp": lamp_24bit}}


def main(name, folder):
    for file_name, make in SEEDS.get(name, {}).items():
        with open(f"{folder}/{file_name}", "wb") as out:
            out.write(make())


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
