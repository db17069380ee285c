#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Reads back what an enhanced metafile (a recorded picture or printed page) draws.
class CMetafileProbe
{
public:
    // The texts the picture draws, in order (Windows-1252).
    static std::vector<std::string> Texts(HENHMETAFILE hPicture);
};
