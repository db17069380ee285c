/*
 * Maps characters written for the Symbol font to Unicode code points. Letters go through two
 * 26-entry tables and a few high codes through a switch; anything else gives 0.
 */
#include "SymbolFont.h"

namespace
{
const int kUpper[26] = { 913, 914, 935, 916, 917, 934, 915, 919, 921, 977, 922, 923, 924,
                         925, 927, 928, 920, 929, 931, 932, 933, 962, 937, 926, 936, 918 };
const int kLower[26] = { 945, 946, 967, 948, 949, 966, 947, 951, 953, 966, 954, 955, 956,
                         957, 959, 960, 952, 961, 963, 964, 965, 982, 969, 958, 968, 950 };
}

int SymbolFontLetterToUnicode(char c)
{
    // The range checks keep the index within 0..25; 'C', for example, reads entry 2.
    if (c >= 'A' && c <= 'Z')
        return kUpper[c - 'A'];
    if (c >= 'a' && c <= 'z')
        return kLower[c - 'a'];
    return 0;
}

int SymbolFontSignToUnicode(unsigned char c)
{
    switch (c) {
    case 0xA3: return 8804;     // less or equal
    case 0xB3: return 8805;     // greater or equal
    case 0xB1: return 177;      // plus-minus
    case 0xB4: return 215;      // times
    case 0xB9: return 8800;     // not equal
    case 0xBB: return 8776;     // almost equal
    default: return 0;
    }
}
