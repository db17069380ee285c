#!/usr/bin/env python3
# Draws the page button's picture (a page with its top right corner folded and a blue title
# band), 14 x 14 pixels, 24-bit, on the button face colour, as page_button.bmp beside this script.
import os
import struct

FACE = (240, 240, 240)
ROWS = [
    "..kkkkkkkk....",
    "..kbbbbbbkk...",
    "..kbbbbbbkwk..",
    "..kwwwwwwkkkk.",
    "..kwwwwwwwwwk.",
    "..kwggggggwwk.",
    "..kwwwwwwwwwk.",
    "..kwggggggwwk.",
    "..kwwwwwwwwwk.",
    "..kwggggwwwwk.",
    "..kwwwwwwwwwk.",
    "..kwggggggwwk.",
    "..kwwwwwwwwwk.",
    "..kkkkkkkkkkk.",
]
COLOURS = {".": FACE, "k": (64, 64, 64), "w": (255, 255, 255), "b": (0, 80, 192), "g": (128, 128, 128)}

width, height = len(ROWS[0]), len(ROWS)
stride = (width * 3 + 3) & ~3
pixels = b""
for row in reversed(ROWS):
    line = b"".join(bytes(reversed(COLOURS[c])) for c in row)
    pixels += line + b"\0" * (stride - len(line))
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_button.bmp"), "wb") as f:
    f.write(header + info + pixels)
