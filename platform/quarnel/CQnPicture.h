#pragma once

#include <string>

// A picture file as an RTF picture group. Every picture goes in as an enhanced metafile
// (\emfblip), the one form that Wine's rich edit and word processors all show: an EMF file as
// it is, any picture OLE can load (BMP, JPEG, GIF, PNG) drawn into a metafile first.
class CQnPicture
{
public:
    // The group "{\pict\emfblip ...}" of the file at its size in cm; width and height 0: the
    // picture's own size, one of them 0: the other one with the picture's proportions. False
    // (rtf untouched) when the file cannot be read as a picture.
    static bool ToRtf(const char* pszPath, double dWidthCm, double dHeightCm, std::string& strRtf);
};
