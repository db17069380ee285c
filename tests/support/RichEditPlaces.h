#pragma once

#include <windows.h>

// Where a rich-edit control shows the picture at cp, for tests that click it or look at it: from
// its left as wide and as high as the picture is, from the top of its line (client coordinates).
// Empty when no picture stands there.
RECT RichEditPicturePlace(HWND hEdit, long cp);
// The middle of a place.
POINT MiddleOf(const RECT& rc);
