#pragma once

// The Greek letters that the Symbol font draws at the Latin positions "A".."Z" and "a".."z"
// ("g" is gamma), as Unicode code points; 0 for every other character. Texts written for the
// Symbol font are shown with these, since not every viewer has a font in the Symbol font's
// encoding (under Wine "Symbol" comes out as boxes). The phi symbol "j" is given as the plain
// phi, which every text font has.
int SymbolFontLetterToUnicode(char c);
// The signs the Symbol font draws at its codes above 127 that the documents use (0xA3 "less
// or equal", 0xB3 "greater or equal", 0xB1, 0xB4, 0xB9, 0xBB), as Unicode code points; 0 for
// every other code.
int SymbolFontSignToUnicode(unsigned char c);
