#!/usr/bin/env python3
"""Writes the finished files the kit's build tests embed or refuse into the
folder it is given: a click the host can play, and a wave, two bitmaps and a
text the host cannot use. Run at configure time, so add_gauge_module() finds
the click it embeds."""
import math
import struct
import sys


def wave(format_tag, rate, bits, data):
    """A RIFF/WAVE of one "fmt " chunk and one "data" chunk, mono."""
    fmt = struct.pack("<HHIIHH", format_tag, 1, rate, rate * bits // 8, bits // 8, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def bitmap_header(bits, compression, image_bytes, palette_entries):
    """An 8 x 8 BMP's headers and palette."""
    offset = 14 + 40 + palette_entries * 4
    info = struct.pack("<IiiHHIIiiII", 40, 8, 8, 1, bits, compression, image_bytes, 2835, 2835, palette_entries, 0)
    return b"BM" + struct.pack("<IHHI", offset + image_bytes, 0, 0, offset) + info + bytes(palette_entries * 4)


def main(folder):
    # A short click: 220 samples of a decaying 1 kHz tone, 16-bit at 11025 Hz.
    click = b"".join(struct.pack("<h", round(12000 * math.sin(2 * math.pi * 1000 * i / 11025) * math.exp(-i / 40)))
                     for i in range(220))
    files = {
        "click.wav": wave(1, 11025, 16, click),
        # Twenty silent 32-bit float samples: format tag 3, which the host does not play.
        "float.wav": wave(3, 11025, 32, bytes(80)),
        # 8-bit compressed with RLE8: each row one run of 8, then the end of the picture.
        "rle.bmp": bitmap_header(8, 1, 18, 256) + b"".join(bytes([8, row]) for row in range(8)) + bytes([0, 1]),
        # 24-bit whose pixels stop after 40 of their 192 bytes.
        "truncated.bmp": bitmap_header(24, 0, 192, 0) + bytes([0x80] * 40),
        "not_a_bitmap.bmp": b"A text file, not a bitmap.\n",
    }
    for name, data in files.items():
        with open(f"{folder}/{name}", "wb") as out:
            out.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_files.py FOLDER")
    main(sys.argv[1])
