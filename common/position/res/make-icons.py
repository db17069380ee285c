#!/usr/bin/env python3
# Draws the small icons of the program database's image list (results tree and list, value
# import) as 16 x 16 icons with 32-bit colour and a mask, plain like the toolbars' pictures.
# Usage: make-icons.py [folder]   (writes icon<id>.ico there; default: beside this script)
import os
import struct
import sys

K = (64, 64, 64)        # outline
W = (255, 255, 255)
G = (192, 192, 192)
D = (128, 128, 128)
B = (0, 80, 192)
L = (160, 200, 240)
N = (16, 144, 16)       # green
R = (208, 32, 32)
Y = (240, 200, 48)
O = (200, 150, 60)      # folder edge, soil
S = (232, 208, 144)     # sand


class Icon:
    def __init__(self):
        self.px = [[None] * 16 for _ in range(16)]

    def put(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                border = x in (x0, x1) or y in (y0, y1)
                self.put(x, y, edge if border and edge else fill)

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.put(x, y, c)

    def vline(self, x, y0, y1, c):
        for y in range(y0, y1 + 1):
            self.put(x, y, c)

    def points(self, pts, c):
        for x, y in pts:
            self.put(x, y, c)

    def ico(self):
        # One 16 x 16 image: BITMAPINFOHEADER (double height for the mask), BGRA rows from
        # the bottom, then the AND mask (1: transparent), rows padded to 4 bytes.
        header = struct.pack("<IiiHHIIiiII", 40, 16, 32, 1, 32, 0, 0, 0, 0, 0, 0)
        colour = b""
        mask = b""
        for row in reversed(self.px):
            bits = 0
            for x, c in enumerate(row):
                colour += bytes((c[2], c[1], c[0], 255)) if c else b"\0\0\0\0"
                if c is None:
                    bits |= 0x8000 >> x
            mask += struct.pack(">H", bits) + b"\0\0"
        image = header + colour + mask
        return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 16, 16, 0, 0, 1, 32, len(image), 22) + image


def sheet(lines=K):
    # A page with a folded corner; text lines in the given colour.
    i = Icon()
    i.rect(2, 1, 13, 14, W, K)
    i.points([(10, 1), (11, 1), (12, 1), (13, 1), (12, 2), (13, 2), (13, 3)], None)
    i.points([(10, 2), (10, 3), (10, 4), (11, 4), (12, 4), (11, 2), (12, 3)], K)
    i.points([(11, 3)], G)
    i.vline(13, 4, 14, K)
    if lines:
        for y in (6, 8, 10, 12):
            i.hline(4, 11 if y != 12 else 8, y, lines)
        i.hline(4, 8, 4, lines)
    return i


def check(i, c=N):
    i.points([(7, 11), (8, 12), (9, 11), (10, 10), (11, 9), (12, 8), (13, 7), (14, 6)], c)
    i.points([(7, 12), (8, 13), (9, 12), (10, 11), (11, 10), (12, 9), (13, 8), (14, 7), (6, 10), (6, 11)], c)
    return i


def cross(i, c=R):
    for d in range(6):
        i.points([(8 + d, 8 + d), (9 + d, 8 + d), (13 - d, 8 + d), (14 - d, 8 + d)], c)
    return i


def folder(open_=False):
    i = Icon()
    i.rect(1, 3, 6, 5, Y, K)
    i.rect(1, 5, 14, 13, Y, K)
    i.hline(2, 5, 4, Y)
    if open_:
        i.rect(1, 5, 14, 13, None)
        i.rect(1, 3, 6, 5, Y, K)
        i.rect(1, 5, 12, 13, Y, K)
        for y in range(8, 14):
            i.hline(3 + (13 - y) // 2, 15 - (13 - y) // 2 - 1, y, O)
        i.hline(4, 15, 8, K)
        i.points([(3 + (13 - y) // 2, y) for y in range(8, 14)], K)
        i.points([(15 - (13 - y) // 2 - 1, y) for y in range(8, 14)], K)
        i.hline(2, 12, 13, K)
    return i


def triangle():
    i = Icon()
    for y in range(1, 15):
        half = (y - 1) // 2
        i.hline(7 - half, 8 + half, y, Y)
        i.points([(7 - half, y), (8 + half, y)], K)
    i.hline(1, 14, 14, K)
    i.rect(7, 5, 8, 9, K)
    i.rect(7, 11, 8, 12, K)
    return i


def info():
    i = Icon()
    for y in range(16):
        for x in range(16):
            r = ((x - 7.5) ** 2 + (y - 7.5) ** 2) ** 0.5
            if r <= 7.3:
                i.put(x, y, B if r > 6.3 else L)
    i.rect(7, 3, 8, 4, B)
    i.rect(7, 6, 8, 12, B)
    i.hline(6, 9, 12, B)
    return i


def bullet():
    i = Icon()
    for y in range(4, 12):
        half = 4 - abs(y - 7.5) + 0.5
        i.hline(int(8 - half), int(7 + half), y, B)
    i.points([(7, 6), (8, 6), (7, 7)], L)
    return i


def bars():
    # A result: bars of a diagram on a sheet.
    i = sheet(None)
    i.rect(4, 9, 5, 12, B)
    i.rect(7, 6, 8, 12, N)
    i.rect(10, 8, 11, 12, R)
    i.hline(3, 12, 13, K)
    return i


def sigma():
    i = sheet(None)
    i.hline(4, 11, 3, B)
    i.hline(4, 11, 12, B)
    for d in range(4):
        i.put(5 + d, 4 + d, B)
        i.put(5 + d, 11 - d, B)
    i.points([(11, 4), (11, 11), (4, 3), (4, 12)], B)
    return i


def position():
    # A position: a page with a blue title band.
    i = sheet(K)
    i.rect(3, 2, 9, 4, B)
    i.hline(3, 9, 5, W)
    return i


def pile():
    i = Icon()
    i.rect(0, 5, 15, 15, S)
    i.hline(0, 15, 5, O)
    for x, y in ((1, 8), (12, 9), (3, 12), (14, 13), (2, 15), (13, 6)):
        i.put(x, y, O)
    i.rect(6, 1, 9, 14, G, K)
    i.rect(5, 0, 10, 2, D, K)
    return i


def value():
    # An imported value: "x=" on a label.
    i = Icon()
    i.rect(0, 3, 15, 12, L, B)
    for d in range(5):
        i.points([(2 + d, 5 + d), (6 - d, 5 + d)], K)
    i.hline(8, 12, 6, K)
    i.hline(8, 12, 8, K)
    i.points([(14, 7), (13, 6), (13, 8)], B)
    return i


ICONS = {
    104: lambda: sheet(B),              # result entry
    105: lambda: check(sheet(D)),       # proof that holds
    106: lambda: sheet(K),              # text position
    107: lambda: cross(sheet(D)),       # proof that fails
    110: pile,                          # bored pile programs
    163: folder,                        # folder
    165: position,                      # position
    169: triangle,                      # warning
    173: value,                         # imported value
    174: info,                          # note
    519: bullet,                        # value row
    520: bars,                          # proof of a module
    521: lambda: folder(True),          # open folder
    530: sigma,                         # sum
}

if __name__ == "__main__":
    folder_out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for nId, draw in ICONS.items():
        with open(os.path.join(folder_out, "icon%d.ico" % nId), "wb") as f:
            f.write(draw().ico())
