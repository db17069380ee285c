// The module's own elements of the position document: the materials.
#include "CPelkQData.h"

#include <norvik.h>

#include "MaterialSelection.h"

namespace
{
const char* const kMate       = "mate";

// The two material choices: element, category, group (NULL: the position's concrete group).
struct MaterialChoice
{
    const char* pszElement;
    const char* pszCategory;
    const char* pszGroup;
    CString CPelkQData::*pGroup;
    CString CPelkQData::*pSpec;
    CMaterialCopy CPelkQData::*pCopy;
};
const MaterialChoice kMaterials[] = {
    { "beton", "Beton", NULL, &CPelkQData::betonGruppe, &CPelkQData::beton, &CPelkQData::m_concreteCopy },
    { "betonstahl", "Stahl", "Betonstahl", NULL, &CPelkQData::betonstahl, &CPelkQData::m_steelCopy },
};
}

void CPelkQData::ReadModuleInput(int hInput)
{
    const int hMate = NORVIK_FindFirstChild(hInput, kMate);
    if (hMate != 0)
        ReadMaterials(hMate);
}

void CPelkQData::WriteModuleInput(int hInput)
{
    WriteMaterials(FindOrAddChild(hInput, kMate));
}

void CPelkQData::ReadMaterials(int hMate)
{
    // A material unknown on this machine is offered for the user database, except while the
    // host calculates without a window.
    const BOOL bCopyToUser = !m_bSilent;
    ReadMaterialSelection(hMate, kMaterials[0].pszElement, NULL, &betonGruppe, &beton, NULL, bCopyToUser,
                          &m_concreteCopy);
    ReadMaterialSelection(hMate, kMaterials[1].pszElement, NULL, NULL, &betonstahl, NULL, bCopyToUser, &m_steelCopy);
}

void CPelkQData::WriteMaterials(int hMate)
{
    for (const MaterialChoice& choice : kMaterials) {
        const CString strGroup = choice.pGroup != NULL ? this->*choice.pGroup : CString(choice.pszGroup);
        WriteMaterialSelection(hMate, choice.pszElement, choice.pszCategory, strGroup, this->*choice.pSpec, m_nNorm,
                               CString(), &(this->*choice.pCopy));
    }
}
