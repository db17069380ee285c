#!/usr/bin/python3
# Makes a font Windows programs take for "Symbol" from the free "Standard Symbols PS" (URW
# base-35 set): the family renamed, and a symbol character map (codes 0xF020-0xF0FF, as the
# Symbol encoding of the font's metrics file places them) as the only one, so that text in the
# Symbol character set (GDI and rich edit) finds its Greek letters and signs.
# Usage: make-symbol-font.py StandardSymbolsPS.otf StandardSymbolsPS.afm output.otf
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

source, metrics, target = sys.argv[1:4]
font = TTFont(source)
glyphs = set(font.getGlyphOrder())
mapping = {}
with open(metrics, encoding="latin-1") as afm:
    for line in afm:
        fields = [f.strip() for f in line.split(";")]
        if not fields[0].startswith("C "):
            continue
        code = int(fields[0].split()[1])
        name = next((f.split()[1] for f in fields if f.startswith("N ")), None)
        if 32 <= code <= 255 and name in glyphs:
            mapping[0xF000 + code] = name

symbol = CmapSubtable.newSubtable(4)
symbol.platformID, symbol.platEncID, symbol.language = 3, 0, 0
symbol.cmap = mapping
font["cmap"].tables = [symbol]

os2 = font["OS/2"]
os2.ulCodePageRange1 = 1 << 31     # symbol character set only
os2.ulCodePageRange2 = 0
os2.usFirstCharIndex = min(mapping)
os2.usLastCharIndex = max(mapping)

names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 4, 16):
        names.setName("Symbol", record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 2 or record.nameID == 17:
        names.setName("Regular", record.nameID, record.platformID, record.platEncID, record.langID)
font.save(target)
