/*
 * Preview dialog of this module. The base class gets its help texts and its edit and print
 * bitmaps, and SetData hands the host's untyped data pointer to it as CPelkData.
 */
#include "CPelkPreviewDlg.h"

#include "CPelkData.h"
#include "PelkResource.h"

namespace
{
const CPilePreviewDlg::CModuleTexts kTexts = {
    "kalvon_i_pelk", "PelkPreview",
    { "Pelk3DDlg.rtf", "Pelk2DDlg.rtf", "PelkRtfVorschau.rtf", "PelkResuDlg.rtf" },
    IDB_PELK_PREVIEW_EDIT, IDB_PELK_PREVIEW_PRINT,
};
}

CPelkPreviewDlg::CPelkPreviewDlg() : CPilePreviewDlg(kTexts)
{
}

void CPelkPreviewDlg::SetData(void* pData)
{
    // The host passes the data as void*, so the cast relies on it being the module's CPelkData.
    SetPileData(static_cast<CPelkData*>(pData));
}
