// The operations of the material handler that change or export the databases: the material
// editor's start, the copy of a position's material into the user database, the text report.
#include "CMateHandler.h"

#include <string.h>

#include <norvik.h>
#include <stoffel.h>
#include <tervan.h>

#include "AfxMessageBox.h"
#include "CFingerPrint.h"
#include "FileHelpers.h"
#include "ProcessStart.h"
#include "SystemFolders.h"

namespace
{
// Element and attribute names as they appear in the material databases.
const char* const kName = "Name";
const char* const kShortName = "Kurzname";
const char* const kProperty = "Eigenschaft";
const char* const kObject = "Objekt";

const char* const kEditorProgram = "kostrin.exe";
// Message-box texts. In kAskNew, kAskCopy and kCopied the four %s take category, subcategory, norm
// and object name in that order; the two save warnings put the database path first.
const char* const kQuoteRefused =
    "Der Materialname \"%s\" enthält ein Anführungszeichen und kann nicht an den Materialeditor übergeben werden.";
const char* const kAskNew =
    "Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\nwurde nicht gefunden! Soll dieser\nin der "
    "Benutzerdatenbank angelegt werden?";
const char* const kAskCopy =
    "Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\nwurde mitunterschiedlichen Werten gefunden.\nSoll eine "
    "Kopie in der Benutzerdatenbank angelegt werden?";
const char* const kCopied = "'%s / %s / %s /%s' übertragen.";
const char* const kNotSaved =
    "Die Benutzer-Materialdatenbank \"%s\" kann nicht gespeichert werden. Der Eintrag\n\n%s / %s / %s / %s\n\nsteht "
    "nur bis zum Ende der Sitzung zur Verfügung.";
const char* const kNotSavedWhy =
    "Die Benutzer-Materialdatenbank \"%s\" kann nicht gespeichert werden (%s). Der Eintrag\n\n%s / %s / %s / "
    "%s\n\nsteht nur bis zum Ende der Sitzung zur Verfügung.";
const char* const kUnreadable =
    "Die Benutzer-Materialdatenbank kann nicht gelesen werden (leer, unvollständig oder mit ungültigen Werten) und "
    "wird nicht überschrieben. Der Eintrag\n\n%s / %s / %s / %s\n\nbleibt der Position erhalten und steht nur bis "
    "zum Ende der Sitzung zur Verfügung.";

// When TERVAN_Translate gives NULL, the text itself is returned, so an untranslated name still
// shows.
CString TranslateMaterial(const char* pszText)
{
    const char* pszTranslated = TERVAN_Translate("TRX Eingabe", "mate", "Kostrin", pszText);
    return CString(pszTranslated != NULL ? pszTranslated : pszText);
}

// The file name of a document without folder and without the part from the last ".".
CString FileTitleOf(int hElement)
{
    CString strPath = NORVIK_GetCompleteFileName(NORVIK_GetDocument(hElement));
    strPath = strPath.Mid(strPath.ReverseFind('\\') + 1);
    strPath = strPath.Mid(strPath.ReverseFind('/') + 1);
    // Example: "C:\proj\pos12.trx" leaves "pos12.trx" after the backslash step. The slash step
    // finds none, because ReverseFind gives -1 and Mid(0) keeps the whole string. The last dot at
    // index 5 then gives "pos12". "a.b.c" keeps "a.b", and a name without a dot stays whole.
    const int nDot = strPath.ReverseFind('.');
    return nDot >= 0 ? strPath.Left(nDot) : strPath;
}

// NULL counts as holding no quotation mark.
bool HasQuote(const char* psz)
{
    return psz != NULL && strchr(psz, '"') != NULL;
}

// Saves the user database after a confirmed copy and tells the user what became of it.
void SaveConfirmedCopy(int hUserRoot, const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                       const CString& strName)
{
    CString strText;
    // Success gives an information box. Failure gives a warning with the database path, and the
    // system's reason is added only when one was found.
    if (CMateObj::SaveDocumentOf(hUserRoot)) {
        strText.Format(kCopied, pszCategory, pszSubcategory, pszNorm, (LPCSTR)strName);
        AfxMessageBox(strText, MB_OK | MB_ICONINFORMATION);
    } else {
        // Why, as the system said it; where no copy of the old content could be made, the
        // database was not written in place, and that error is the copy's.
        const CString strPath = NORVIK_GetCompleteFileName(NORVIK_GetDocument(hUserRoot));
        // The reason is only looked up for a known path and when NORVIK_GetSaveCopyError answers
        // 0. An empty answer from SaveFailureReason also falls back to the message without a
        // reason.
        const CString strReason = !strPath.IsEmpty() && NORVIK_GetSaveCopyError() == 0
                                      ? SaveFailureReason(strPath, NORVIK_GetSaveError())
                                      : CString();
        if (strReason.IsEmpty())
            strText.Format(kNotSaved, (LPCSTR)strPath, pszCategory, pszSubcategory, pszNorm, (LPCSTR)strName);
        else
            strText.Format(kNotSavedWhy, (LPCSTR)strPath, (LPCSTR)strReason, pszCategory, pszSubcategory, pszNorm,
                           (LPCSTR)strName);
        AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
    }
}
}

// Values go in unescaped between quotes, so a caller must reject quotation marks first, as
// StartMaterialEditor does. Example: kat="Stahl" ukat="Baustahl" norm="EN" objekt="S235", with "
// trxMode" appended when bTrxMode is set.
CString CMateHandler::EditorCommandLine(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                        const char* pszObject, BOOL bTrxMode)
{
    // By full path: the current folder is a project folder and must never supply the program.
    CString strLine;
    strLine.Format("\"%s\\%s\" kat=\"%s\" ukat=\"%s\" norm=\"%s\" objekt=\"%s\"", (LPCSTR)GetProgDir(),
                   kEditorProgram, pszCategory, pszSubcategory, pszNorm, pszObject);
    if (bTrxMode)
        strLine += " trxMode";
    return strLine;
}

// The norm is normalized and the object renamed through RenamedObject before the quote check. That
// way the check and the command line see the names actually passed, and strObject keeps the
// renamed name even when FALSE is answered. FALSE is answered only for a quotation mark; otherwise
// TRUE, whatever the editor did.
BOOL CMateHandler::StartMaterialEditor(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                       CString& strObject, BOOL bTrxMode)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    strObject = RenamedObject(pszCategory, pszSubcategory, strNorm, strObject);
    // A quotation mark would end the name early and add arguments of its own.
    for (const char* psz : { pszCategory, pszSubcategory, (const char*)strNorm, (const char*)strObject }) {
        if (HasQuote(psz)) {
            CString strText;
            strText.Format(kQuoteRefused, psz);
            AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
    }
    // Both open states are taken before closing, so they can be restored once the editor returns.
    const BOOL bStandardWasOpen = IsStandardOpen();
    const BOOL bUserWasOpen = IsUserOpen();
    const CString strLine = EditorCommandLine(pszCategory, pszSubcategory, strNorm, strObject, bTrxMode);
    // Both databases stay closed for the run. The cache key is emptied before and after it, as
    // after every change to the databases in this file.
    CloseStandard();
    CloseUser();
    m_strCacheKey.Empty();

    RunProgramAndWait(strLine, SW_SHOWNORMAL);

    // Index 0 is the standard database and 1 the user one. The standard database is reopened only
    // if it was open before, and closed if it was not open before but holds a root now.
    if (bStandardWasOpen && m_roots[0] == 0)
        m_roots[0] = STOFFEL_OpenStandard();
    else if (!bStandardWasOpen && m_roots[0] != 0)
        CloseStandard();
    m_strCacheKey.Empty();
    SetUserOpen(bUserWasOpen);
    return TRUE;
}

// Finds or creates the chain category, subcategory, norm in the chosen database and answers the
// norm element, or 0 when that database has no root. Each missing level is added with its Name
// set, so a repeated call with the same names adds nothing. Nothing is saved.
int CMateHandler::EnsureUserPath(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                 BOOL bUser)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    const int hRoot = m_roots[bUser ? 1 : 0];
    if (hRoot == 0)
        return 0;
    int hCategory = FindCategoryElement(pszCategory, bUser);
    if (hCategory == 0) {
        hCategory = NORVIK_AddChildElement(hRoot, "Kategorie");
        NORVIK_SetString(hCategory, kName, pszCategory);
    }
    int hSubcategory = NORVIK_FindFirstChildWithAttr(hCategory, kName, pszSubcategory);
    if (hSubcategory == 0) {
        hSubcategory = NORVIK_AddChildElement(hCategory, "Unterkategorie");
        NORVIK_SetString(hSubcategory, kName, pszSubcategory);
    }
    int hNorm = FindNormElement(pszCategory, pszSubcategory, strNorm, bUser);
    if (hNorm == 0) {
        hNorm = NORVIK_AddChildElement(hSubcategory, "Norm");
        NORVIK_SetString(hNorm, kName, strNorm);
    }
    return hNorm;
}

// When GetObject finds no entry of that name, the whole object is copied into the user database. A
// found user entry with a differing property gets a renamed copy beside it. bSilent changes the
// database in memory without messages and without saving.
void CMateHandler::CopyEntryToUserFile(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                       int hObject, BOOL bSilent)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    CString strName = NORVIK_GetString(hObject, kName);
    // Without a name (or without a user database to hold it) there is nothing to take over.
    if (hObject == 0 || strName.IsEmpty() || m_roots[1] == 0)
        return;
    CMateObj obj;
    GetObject(obj, pszCategory, pszSubcategory, strNorm, strName);
    CString strText;
    // The copy already sits in memory when the user is asked. No leaves it there unsaved, and Yes
    // saves the user database.
    if (obj.IsEmpty()) {
        const int hNorm = EnsureUserPath(pszCategory, pszSubcategory, strNorm, TRUE);
        if (hNorm == 0)
            return;
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hNorm, kObject), hObject);
        m_strCacheKey.Empty();
        if (bSilent)
            return;
        // With an unreadable user database no save is offered; the user is told the entry lasts
        // only for the session.
        if (m_bUserUnreadable) {
            ReportUnreadableUser(pszCategory, pszSubcategory, strNorm, strName);
            return;
        }
        strText.Format(kAskNew, pszCategory, pszSubcategory, (LPCSTR)strNorm, (LPCSTR)strName);
        if (AfxMessageBox(strText, MB_YESNO | MB_ICONQUESTION) == IDYES)
            SaveConfirmedCopy(m_roots[1], pszCategory, pszSubcategory, strNorm, strName);
        return;
    }
    // A found entry with m_nFromUser other than 1 is left alone, whatever its values.
    if (obj.m_nFromUser != 1)
        return;
    // Only the found entry's properties are compared, each with the property of the same short
    // name in the position's object. A property missing there is compared with a fingerprint never
    // filled by FromElement. The first difference decides, and the method returns after one copy.
    for (INT_PTR i = 0; i < obj.m_properties.GetSize(); ++i) {
        const int hOwn = obj.m_properties[i];
        const int hCopy = NORVIK_FindFirstChildWithAttr(hObject, kShortName, NORVIK_GetString(hOwn, kShortName));
        CFingerPrint own;
        CFingerPrint copy;
        own.FromElement(hOwn);
        if (hCopy != 0)
            copy.FromElement(hCopy);
        if (own == copy)
            continue;
        // When silent or unreadable, the copy is made without asking. No ends the method with
        // nothing changed.
        if (!bSilent && !m_bUserUnreadable) {
            strText.Format(kAskCopy, pszCategory, pszSubcategory, (LPCSTR)strNorm, (LPCSTR)strName);
            if (AfxMessageBox(strText, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
        }
        CString strNewName;
        // Example: entry "S235" from position file "pos12.trx" becomes "S235(pos12)".
        strNewName.Format("%s(%s)", (LPCSTR)strName, (LPCSTR)FileTitleOf(hObject));
        const int hNorm = EnsureUserPath(pszCategory, pszSubcategory, strNorm, TRUE);
        if (hNorm == 0)
            return;
        // A copy taken from the same position before is replaced, not doubled.
        for (int hOld = NORVIK_FindFirstChildWithAttr(hNorm, kName, strNewName); hOld != 0;
             hOld = NORVIK_FindFirstChildWithAttr(hNorm, kName, strNewName))
            NORVIK_DeleteElement(hOld);
        // The position's object is cloned, then it and the new entry are both renamed, so the
        // position from now on names the copy rather than the differing user entry.
        const int hNew = NORVIK_AddChildElement(hNorm, kObject);
        NORVIK_CloneElementTree(hNew, hObject);
        NORVIK_SetString(hObject, kName, strNewName);
        NORVIK_SetString(hNew, kName, strNewName);
        m_strCacheKey.Empty();
        // An unreadable database gets a report instead of a save. Otherwise the save runs with its
        // outcome message, and a silent call gets neither.
        if (!bSilent && m_bUserUnreadable)
            ReportUnreadableUser(pszCategory, pszSubcategory, strNorm, strNewName);
        else if (!bSilent)
            SaveConfirmedCopy(m_roots[1], pszCategory, pszSubcategory, strNorm, strNewName);
        return;
    }
}

void CMateHandler::ReportUnreadableUser(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                        const char* pszName)
{
    CString strText;
    strText.Format(kUnreadable, pszCategory, pszSubcategory, pszNorm, pszName);
    AfxMessageBox(strText, MB_OK | MB_ICONWARNING);
}

// Each level's own properties are indented one tab deeper than its heading. Category, subcategory,
// norm and property long names pass through TranslateMaterial, object names do not. Level elements
// are found with FALSE, in the standard database, while objects go through GetObject.
BOOL CMateHandler::WriteMaterialReport(const char* pszPath)
{
    CString strText;
    CString strLine;
    CStringArray categories;
    GetCategories(categories);
    for (INT_PTR c = 0; c < categories.GetSize(); ++c) {
        const CString& strCategory = categories[c];
        strLine.Format("\nKategorie: %s\n", (LPCSTR)TranslateMaterial(strCategory));
        strText += strLine + PropertyLines(FindCategoryElement(strCategory, FALSE), "\t");
        CStringArray subcategories;
        GetSubcategories(strCategory, subcategories);
        for (INT_PTR s = 0; s < subcategories.GetSize(); ++s) {
            const CString& strSub = subcategories[s];
            strLine.Format("\n\tUnterkategorie: %s\n", (LPCSTR)TranslateMaterial(strSub));
            strText += strLine + PropertyLines(FindSubcategoryElement(strCategory, strSub, FALSE), "\t\t");
            CStringArray norms;
            GetNorms(strCategory, strSub, norms);
            for (INT_PTR n = 0; n < norms.GetSize(); ++n) {
                const CString& strNorm = norms[n];
                strLine.Format("\n\t\tNorm: %s\n", (LPCSTR)TranslateMaterial(strNorm));
                strText += strLine + PropertyLines(FindNormElement(strCategory, strSub, strNorm, FALSE), "\t\t\t");
                CStringArray objects;
                GetObjectNames(strCategory, strSub, strNorm, objects);
                for (INT_PTR o = 0; o < objects.GetSize(); ++o) {
                    strLine.Format("\n\t\t\tObjekt: %s\n", (LPCSTR)objects[o]);
                    CMateObj obj;
                    CString strObject = objects[o];
                    // An object GetObject does not find has m_hObject 0 and contributes only its
                    // heading.
                    GetObject(obj, strCategory, strSub, strNorm, strObject);
                    strText += strLine + PropertyLines(obj.m_hObject, "\t\t\t\t");
                }
            }
        }
    }
    // Written whole, as a file in text mode: a failure on the way leaves the file as it was.
    return WriteNamedFile(pszPath, TextFileBytes(strText));
}

// A NULL file does nothing.
void CMateHandler::WritePropertyLines(FILE* pFile, int hElement, const char* pszPrefix)
{
    if (pFile != NULL)
        fputs(PropertyLines(hElement, pszPrefix), pFile);
}

// Gives one line per "Eigenschaft" child in element order: prefix, short name padded to 15, unit
// right-aligned in 10 between brackets, "= " and value padded to 15, then the translated long
// name. Element 0 gives an empty string.
CString CMateHandler::PropertyLines(int hElement, const char* pszPrefix)
{
    CString strLines;
    if (hElement == 0)
        return strLines;
    for (int h = NORVIK_FindFirstChild(hElement, kProperty); h != 0; h = NORVIK_FindNextChild(h, kProperty)) {
        CString strLine;
        strLine.Format("%s%-15s\t[%10s]\t= %-15s\t%s\n", pszPrefix, NORVIK_GetString(h, kShortName),
                       NORVIK_GetString(h, "Einheit"), NORVIK_GetString(h, "Wert01"),
                       (LPCSTR)TranslateMaterial(NORVIK_GetString(h, kName)));
        strLines += strLine;
    }
    return strLines;
}
