#include "CPelkQPreviewDlg.h"

#include "CPelkQData.h"

namespace
{
// Gives the preview the module's translation file and section and four RTF file names. SetData
// hands the preview the module data cast to CPelkQData.
const CPilePreviewDlg::CModuleTexts kTexts = {
    "kalvon_i_pelkq", "PelkQPreview",
    { "PelkQ3DDlg.rtf", "PelkQ2DDlg.rtf", "PelkQRtfVorschau.rtf", "PelkQResuDlg.rtf" },
    0, 0,
};
}

CPelkQPreviewDlg::CPelkQPreviewDlg() : CPilePreviewDlg(kTexts)
{
}

void CPelkQPreviewDlg::SetData(void* pData)
{
    SetPileData(static_cast<CPelkQData*>(pData));
}
