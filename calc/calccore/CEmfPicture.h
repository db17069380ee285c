#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Pictures for the result document in the one form it embeds: an enhanced metafile. The
// sketches the plug-in saves are EMF (2D) or bitmap files (3D); a bitmap is drawn into a
// metafile first.
class CEmfPicture
{
public:
    // The metafile bytes of an EMF or BMP file; false (bytes untouched) when the file is missing,
    // too large or not a well-formed picture of either kind.
    static bool LoadFile(const std::string& strPath, std::vector<unsigned char>& emf);

    static bool IsEmf(const std::vector<unsigned char>& bytes);
    // Clears the parts of font records that only carry what happened to be in memory when the
    // metafile was recorded (the face name after its end, the extended font description), so
    // that the same drawing gives the same bytes.
    static void ClearFontRecordTails(std::vector<unsigned char>& emf);
    static bool BitmapToEmf(const std::vector<unsigned char>& bmp, std::vector<unsigned char>& emf);

    // Starts a metafile of nWidth x nHeight logical units of nUnitsPer01Mm hundredths of a
    // millimetre each; NULL on failure. EndDrawing closes it and gives its bytes (empty on
    // failure), font record tails cleared.
    static HDC BeginDrawing(int nWidth, int nHeight, int nUnitsPer01Mm);
    static std::vector<unsigned char> EndDrawing(HDC hdc);
};
