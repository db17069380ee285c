// The module's elements of the position document.
#include "CPelkQData.h"

#include <norvik.h>

#include "CPelkQPreviewDlg.h"

namespace
{
const char* const kInput      = "input";
const char* const kGeom       = "geom";
const char* const kMate       = "mate";
const char* const kBome       = "bome";
const char* const kLayer      = "bomegruppe";
const char* const kLast       = "last";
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

void CPelkQData::ReadDocument(int hDoc)
{
    ResetInput();
    CBaseData::ReadDocument(hDoc);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kInput);
    if (hInput == 0)
        return;

    const int hSteu = NORVIK_FindFirstChild(hInput, m_view.m_strElementName);
    if (hSteu != 0)
        m_view.ReadXml(hSteu);
    m_steu.ReadXml(hSteu);
    const int hGeom = NORVIK_FindFirstChild(hInput, kGeom);
    if (hGeom != 0)
        m_geom.ReadXml(hGeom);
    const int hMate = NORVIK_FindFirstChild(hInput, kMate);
    if (hMate != 0)
        ReadMaterials(hMate);
    const int hBome = NORVIK_FindFirstChild(hInput, kBome);
    if (hBome != 0) {
        m_bome.clear();
        for (int hLayer = NORVIK_FindFirstChild(hBome, kLayer); hLayer != 0;
             hLayer = NORVIK_FindNextChild(hLayer, kLayer)) {
            CBomeGruppe layer;
            layer.ReadXml(hLayer);
            m_bome.push_back(layer);
        }
    }
    const int hLast = NORVIK_FindFirstChild(hInput, kLast);
    if (hLast != 0)
        m_last.ReadXml(hLast);
    ReadPileOutputSwitches(hInput, m_ausg, m_user);
    if (m_view.lastfall == 2)
        m_view.lastfall = 0;

    UpdateVariables();
    ApplyDefaultNorm(1, 0, 12, 30);
    ApplyDefaultLkNorm(0, 3, 2, 3);
    ConfigureLoadCombinations();
    if (m_pPreviewDlg != NULL)
        m_pPreviewDlg->RestorePerspective();
}

void CPelkQData::WriteDocument(int hDoc)
{
    m_lkData.SyncEinwirkungen();
    if (m_steu.lkmanuell == 0)
        m_lkData.Generate();

    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_DeleteAllElements(hRoot, kInput);
    CBaseData::WriteDocument(hDoc);
    const int hInput = FindOrAddChild(hRoot, kInput);
    if (hInput == 0)
        return;

    const int hSteu = FindOrAddChild(hInput, m_view.m_strElementName);
    m_view.WriteXml(hSteu, true);
    m_steu.WriteXml(hSteu);
    m_geom.WriteXml(FindOrAddChild(hInput, kGeom));
    WriteMaterials(FindOrAddChild(hInput, kMate));
    const int hBome = FindOrAddChild(hInput, kBome);
    NORVIK_DeleteAllElements(hBome, kLayer);
    for (const CBomeGruppe& layer : m_bome)
        layer.WriteXml(NORVIK_AddChildElement(hBome, kLayer));
    m_last.WriteXml(FindOrAddChild(hInput, kLast));
    WritePileOutputSwitches(hInput, m_ausg, m_user);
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
