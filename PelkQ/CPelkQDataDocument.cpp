// The module's own elements of the position document: the materials.
#include "CPelkQData.h"

#include <norvik.h>

#include "CPelkQPreviewDlg.h"

namespace
{
const char* const kMate       = "mate";
const char* const kObjekt     = "objekt";

// The two material choices: element, category, group (NULL: the position's concrete group).
struct MaterialChoice
{
    const char* pszElement;
    const char* pszCategory;
    const char* pszGroup;
    CString CPelkQData::*pGroup;
    CString CPelkQData::*pSpec;
};
const MaterialChoice kMaterials[] = {
    { "beton", "Beton", NULL, &CPelkQData::betonGruppe, &CPelkQData::beton },
    { "betonstahl", "Stahl", "Betonstahl", NULL, &CPelkQData::betonstahl },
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

void CPelkQData::OnInputRead()
{
    if (m_pPreviewDlg != NULL)
        m_pPreviewDlg->RestorePerspective();
}

void CPelkQData::ReadMaterials(int hMate)
{
    ClearMaterialObjects();
    for (const MaterialChoice& choice : kMaterials) {
        const int hChoice = NORVIK_FindFirstChild(hMate, choice.pszElement);
        if (hChoice == 0)
            continue;
        if (choice.pGroup != NULL)
            this->*choice.pGroup = NORVIK_GetString(hChoice, "gruppe");
        this->*choice.pSpec = NORVIK_GetString(hChoice, "spez");
        // The material's properties travel with the position until a material is chosen anew.
        const int hObjekt = NORVIK_FindFirstChild(hChoice, kObjekt);
        if (hObjekt == 0)
            continue;
        if (m_hMaterialObjects == 0)
            m_hMaterialObjects = NORVIK_CreateDoc("");
        const int hKept = NORVIK_AddChildElement(NORVIK_GetRootElement(m_hMaterialObjects), choice.pszElement);
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hKept, kObjekt), hObjekt);
    }
}

void CPelkQData::WriteMaterials(int hMate)
{
    for (const MaterialChoice& choice : kMaterials) {
        const int hChoice = FindOrAddChild(hMate, choice.pszElement);
        NORVIK_SetString(hChoice, "kategorie", choice.pszCategory);
        NORVIK_SetString(hChoice, "gruppe", choice.pGroup != NULL ? (LPCSTR)(this->*choice.pGroup) : choice.pszGroup);
        NORVIK_SetString(hChoice, "spez", this->*choice.pSpec);
        NORVIK_SetInt(hChoice, "din", m_nNorm);
        NORVIK_DeleteAllElements(hChoice, kObjekt);
        const int hKept = NORVIK_FindFirstChild(NORVIK_GetRootElement(m_hMaterialObjects), choice.pszElement);
        if (hKept != 0)
            NORVIK_CloneElementTree(NORVIK_AddChildElement(hChoice, kObjekt), NORVIK_FindFirstChild(hKept, kObjekt));
    }
}

void CPelkQData::ClearMaterialObjects()
{
    if (m_hMaterialObjects != 0)
        NORVIK_CloseDoc(m_hMaterialObjects);
    m_hMaterialObjects = 0;
}
