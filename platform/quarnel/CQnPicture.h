#pragma once

#include <string>

class CDocumentPictures;

// A picture file as an RTF picture group of the document, in its own form where the document's
// readers take it (CDocumentPictures): a PNG, a JPEG or an enhanced metafile as it is, a BMP drawn
// anew as the viewers draw it. Its kind is that of the file name's extension.
class CQnPicture
{
public:
    // The group of the file at its size in cm; width and height 0: the picture's own size, one
    // of them 0: the other one with the picture's proportions. False (rtf emptied) when the file
    // cannot be read, or its picture is not taken by the document's pictures (of another kind,
    // or beyond what they may take together).
    static bool ToRtf(const char* pszPath, double dWidthCm, double dHeightCm, CDocumentPictures& pictures,
                      std::string& strRtf);
};
