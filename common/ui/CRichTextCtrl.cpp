/*
 * Adds RTF file handling to the rich-text box: each call builds a VT_I2 file-type argument of 0,
 * passes it to the box's load or save method, and clears it afterwards.
 */
#include "CRichTextCtrl.h"

#include <oleauto.h>

namespace {

// The file type argument of the box's file methods: RTF.
VARIANT RtfFileType()
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = 0;
    return v;
}

}  // namespace

CRichTextCtrl::~CRichTextCtrl()
{
}

void CRichTextCtrl::ShowRtfFile(const char* pszPath)
{
    VARIANT fileType = RtfFileType();
    LoadFile(pszPath, fileType);
    Invalidate(TRUE);
    // Caret and scroll are reset only after loading, so the new document is shown from its start.
    SetCaretPosition(0);
    SetScrollPosition(0);
    ::VariantClear(&fileType);
}

void CRichTextCtrl::SaveRtfFile(const char* pszPath)
{
    VARIANT fileType = RtfFileType();
    SaveFile(pszPath, fileType);
    ::VariantClear(&fileType);
}
