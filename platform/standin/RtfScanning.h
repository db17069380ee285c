#pragma once

// The characters an RTF reader tells apart, for the routines that read RTF byte by byte (the
// preparation for the controls, pictures, glyph widths, the repair of the control's tables).
// Inline: they run at every byte of a text.

// A letter of a control word's name.
inline bool IsRtfLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A digit of a control word's parameter.
inline bool IsRtfDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A blank or line end, which a reader passes over between a text's parts.
inline bool IsRtfBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

// The value of a hexadecimal digit ("\'hh", a picture's data); -1 for any other character.
inline int RtfHexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether a reader takes the text as RTF: it begins with "{\rtf" after blanks and line ends.
bool IsRtfDocument(const char* rtf, int nLength);
