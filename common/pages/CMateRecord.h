#pragma once

#include <afx.h>

// The materials of a position as the material dialog edits them.
struct CMateRecord
{
    CString betonGruppe;    // concrete group: a subcategory of "Beton"
    CString beton;          // concrete grade: an object of that group
    CString betonstahl;     // reinforcing-steel grade: an object of "Stahl" / "Betonstahl"
};
