#pragma once

#include <windows.h>

// Where a rich-edit control shows the picture at cp, for tests that click it or look at it: from
// its left as wide and as high as the picture is, from the top of its line (client coordinates).
// Empty when no picture stands there.
RECT RichEditPicturePlace(HWND hEdit, long cp);
// The middle of a place.
POINT MiddleOf(const RECT& rc);

// Ctrl+C and Ctrl+X on a picture selected alone, with the pictures a text of one picture holds
// after the paste that follows.
struct SPictureClipboardKey
{
    const char* pszName;
    UINT nKey;
    int nPicturesAfterPaste;
};
extern const SPictureClipboardKey kPictureClipboardKeys[2];
