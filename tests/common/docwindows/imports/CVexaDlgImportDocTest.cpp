// The document import through the system's file dialog under Xvfb: a fixture position chosen
// in the file list shows its document in the preview; "Importieren" copies the whole document,
// after the page asked its input values, or only the part marked in the preview. Files that
// are no positions, hold no document, are of the older layout or too large are told or shown
// as the empty template; the clipboard stays as it was.
#include "CVexaDlgImportDoc.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CClipboardProbe.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CVexaSubData.h"
#include "CWindowPicture.h"
#include "CommonControlTexts.h"
#include "HangGuard.h"
#include "ImportTestSupport.h"

namespace
{
// Two paragraphs of RTF. The second holds "x = 1", which CAskingPage rewrites to "x = 5", so a
// test can tell whether the asked values reached the clipboard.
const char* const kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                         "\\pard\\f0\\fs20 Erste Zeile\\par Zweite Zeile mit x = 1\\par}";
// SetUp stores this text directly in "input" under program "Vexa", version "2.0": the older layout
// that must still be found and imported.
const char* const kOldRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dokument im alten Aufbau\\par}";

// A position document: root attributes, "input" and, below it or in it, the document text.
void WritePosition(const std::string& strPath, const char* pszProgram, const char* pszVersion, bool bInput,
                   bool bInInput, const char* pszRtf)
{
    // With bInput false the root has no "input". With bInInput true, rtfData goes on "input"
    // itself instead of on a "Vexa" child. A null pszRtf writes no rtfData at all, while "" writes
    // one of length zero; TheDocumentElementOfEveryLayout tells these cases apart.
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProgram);
    NORVIK_SetString(hRoot, "version", pszVersion);
    if (bInput) {
        const int hInput = NORVIK_AddChildElement(hRoot, "input");
        const int hElement = bInInput ? hInput : NORVIK_AddChildElement(hInput, "Vexa");
        if (pszRtf != nullptr)
            NORVIK_SetBinData(hElement, "rtfData", static_cast<int>(strlen(pszRtf)), pszRtf, 1);
    }
    // A failed save is reported, but the document is still closed below. No handle is left open
    // for the open-document count checked at the end of TheDocumentElementOfEveryLayout.
    EXPECT_NE(0, NORVIK_SaveDocAs(hDoc, strPath.c_str())) << strPath;
    NORVIK_CloseDoc(hDoc);
}

// The editor page's part: writes the asked value into the document's formula.
class CAskingPage : public IVexaAskInputValues
{
public:
    // Counts the calls and records bAlways, so tests can check whether and how the dialog asked
    // for values. A text in more than one chunk is left alone. Otherwise the first "x = 1" becomes
    // "x = 5" and the chunk list is replaced by one copy of the new text; kRtf's second paragraph
    // then reads "Zweite Zeile mit x = 5".
    void AskInputValues(BOOL bAlways, CVexaSubData* pSub) override
    {
        ++m_nCalls;
        m_bAlways = bAlways;
        if (pSub->m_rtfText.GetCount() != 1)
            return;
        std::string text(pSub->m_rtfText.GetChunk(0), pSub->m_rtfText.GetChunkSize(0));
        const size_t nAt = text.find("x = 1");
        if (nAt != std::string::npos)
            text.replace(nAt, 5, "x = 5");
        pSub->m_rtfText.RemoveAll();
        pSub->m_rtfText.AppendCopy(text.data(), static_cast<int>(text.size()));
    }

    int m_nCalls = 0;
    BOOL m_bAlways = FALSE;
};

// Callback for EnumChildWindows. It compares each window's class name with the wanted one,
// ignoring case. Returning FALSE on the first match stops the enumeration, so the first matching
// window in enumeration order is kept.
BOOL CALLBACK FindClass(HWND hWnd, LPARAM lParam)
{
    std::pair<const char*, HWND>* pFind = reinterpret_cast<std::pair<const char*, HWND>*>(lParam);
    char szClass[64] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (lstrcmpiA(szClass, pFind->first) == 0) {
        pFind->second = hWnd;
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows also visits grandchildren, so the class is found anywhere below hParent. The
// result is null when no window has the class.
HWND FindChildOfClass(HWND hParent, const char* pszClass)
{
    std::pair<const char*, HWND> find(pszClass, nullptr);
    ::EnumChildWindows(hParent, &FindClass, reinterpret_cast<LPARAM>(&find));
    return find.second;
}

class CVexaDlgImportDocTest : public testing::Test
{
protected:
    // Five files cover the cases the tests pick from: a position with its document in a "Vexa"
    // child, the older layout with the text in "input", a position without rtfData, a file that is
    // not XML, and a text file without the .kvx extension. The clipboard is set to "vorher" so
    // each test can check whether it was overwritten.
    void SetUp() override
    {
        WritePosition(m_folder.Path("Pfahl.kvx"), "PelkQ", "3.0", true, false, kRtf);
        WritePosition(m_folder.Path("Alt.kvx"), "Vexa", "2.0", true, true, kOldRtf);
        WritePosition(m_folder.Path("Leer.kvx"), "PelkQ", "3.0", true, false, nullptr);
        m_folder.WriteFile("Kaputt.kvx", "kein XML <<<");
        m_folder.WriteFile("Notiz.txt", "Nur ein Text");
        CClipboardProbe::SetText("vorher");
        m_strFolder = m_folder.Path();
    }

    // Runs the dialog as the page does; the script acts in the system's file dialog.
    INT_PTR Run(CVexaDlgImportDoc& dlg, const std::function<void(CVexaDlgImportDoc&, HWND)>& script)
    {
        // Only the c_str pointer of m_strFolder is stored, so the string must live until DoModal
        // returns. The script is handed to RunInSystemLoop before DoModal starts the modal loop.
        // It waits until dlg has a window and the list view exists, then receives the parent of
        // dlg's window, the system dialog whose buttons it presses.
        dlg.m_ofn.lpstrInitialDir = m_strFolder.c_str();
        dlg.m_pPage = &m_page;
        RunInSystemLoop([&] {
            CMessageDriver::PumpUntil([&] { return dlg.m_hWnd != NULL && FindList(dlg) != NULL; }, kHangGuardMs);
            ASSERT_NE(nullptr, dlg.m_hWnd);
            script(dlg, ::GetParent(dlg.m_hWnd));
        });
        return dlg.DoModal();
    }

    // The file list lives below the system dialog, the parent of dlg's window, not below dlg
    // itself.
    static HWND FindList(CVexaDlgImportDoc& dlg)
    {
        return FindChildOfClass(::GetParent(dlg.m_hWnd), "SysListView32");
    }

    // Clicks the file's entry in the system's file list; FALSE when it is not listed.
    static bool ChooseFile(CVexaDlgImportDoc& dlg, const char* pszName)
    {
        // An item matches either the full name or the name cut at the last dot, so "Pfahl.kvx"
        // matches both "Pfahl.kvx" and "Pfahl". For a name without a dot, rfind gives npos and
        // substr keeps the whole name.
        HWND hList = FindList(dlg);
        const int nCount = static_cast<int>(::SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i) {
            const std::string strText = ListViewItemText(hList, i);
            const std::string strName = pszName;
            if (lstrcmpiA(strText.c_str(), pszName) != 0 &&
                lstrcmpiA(strText.c_str(), strName.substr(0, strName.rfind('.')).c_str()) != 0)
                continue;
            ::SendMessageA(hList, LVM_ENSUREVISIBLE, static_cast<WPARAM>(i), FALSE);
            // LVM_GETITEMRECT takes the wanted part of the item from rect.left, so LVIR_LABEL must
            // be set before sending. The click then lands on the item's label.
            RECT rect = {};
            rect.left = LVIR_LABEL;
            ::SendMessageA(hList, LVM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
            ClickAt(hList, rect);
            return true;
        }
        return false;
    }

    static std::string Preview(CVexaDlgImportDoc& dlg)
    {
        // The range 0 to -1 takes the whole text of the preview.
        return Str(dlg.m_preview.GetTextRange(0, -1));
    }

    static std::string OkButtonText(HWND hSystem)
    {
        char szText[64] = "";
        ::GetWindowTextA(::GetDlgItem(hSystem, IDOK), szText, sizeof szText);
        return szText;
    }

    static void PressButton(HWND hSystem, int nId)
    {
        ClickWindow(::GetDlgItem(hSystem, nId));
    }

    CTestFolder m_folder;
    std::string m_strFolder;
    // Run hands m_page to each dialog, so its call count adds up over all dialogs of one test.
    CAskingPage m_page;
    CMessageBoxRecorder m_boxes;
};
}

TEST_F(CVexaDlgImportDocTest, AChosenPositionIsPreviewedAndImportCopiesItWithTheAskedValues)
{
    CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "TR-KALVON Positionen|*.kvx||");
    std::string strPreview;
    std::string strButton;
    const INT_PTR nResult = Run(dlg, [&](CVexaDlgImportDoc& d, HWND hSystem) {
        strButton = OkButtonText(hSystem);
        ASSERT_TRUE(ChooseFile(d, "Pfahl.kvx"));
        // The preview may still be empty when the click returns, so messages are pumped until the
        // first paragraph appears, or until the hang guard runs out.
        CMessageDriver::PumpUntil([&] { return Preview(d).find("Erste Zeile") != std::string::npos; }, kHangGuardMs);
        strPreview = Preview(d);
        EXPECT_GT(d.m_preview.GetZoomPercent(), 0);
        EXPECT_TRUE(CWindowPicture::SavePng(hSystem, "docimport_document.png", true));
        // Copying happens only when OK is pressed; until then the clipboard still holds the text
        // set in SetUp.
        EXPECT_EQ("vorher", CClipboardProbe::Text()) << "nothing copied before OK";
        PressButton(hSystem, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("Importieren", strButton);
    // The preview reads the paragraph break back as "\r". It still shows "x = 1", because values
    // are asked only on import.
    EXPECT_NE(std::string::npos, strPreview.find("Erste Zeile\rZweite Zeile mit x = 1")) << strPreview;
    EXPECT_EQ(m_folder.Path("Pfahl.kvx"), Str(dlg.m_strChosenPath));
    // One ask with bAlways TRUE, and the copied text carries the "x = 5" written by CAskingPage,
    // so the import used the asked values.
    EXPECT_EQ(1, m_page.m_nCalls);
    EXPECT_TRUE(m_page.m_bAlways);
    const std::string strCopied = CClipboardProbe::Text();
    EXPECT_NE(std::string::npos, strCopied.find("Erste Zeile")) << strCopied;
    EXPECT_NE(std::string::npos, strCopied.find("Zweite Zeile mit x = 5")) << "with the value asked: " << strCopied;
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaDlgImportDocTest, AMarkedPartIsCopiedAloneWithoutAskingValues)
{
    CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "TR-KALVON Positionen|*.kvx||");
    const INT_PTR nResult = Run(dlg, [&](CVexaDlgImportDoc& d, HWND hSystem) {
        ASSERT_TRUE(ChooseFile(d, "Pfahl.kvx"));
        ASSERT_TRUE(CMessageDriver::PumpUntil([&] { return Preview(d).find("Erste") != std::string::npos; }, kHangGuardMs));
        // The first line marked with the mouse and Shift+End.
        RECT rect = {};
        d.m_preview.GetRect(&rect);
        // A click just inside the top left of the preview's text rectangle puts the caret on the
        // first line.
        CMessageDriver::Click(d.m_preview.m_hWnd, rect.left + 2, rect.top + 4);
        // The key messages carry no modifier state, so Shift is faked by setting its high bit in
        // the thread's keyboard state around a key and restoring the saved state afterwards.
        // Shift+Home, then plain Home, leave the caret at the line start with no selection.
        // Shift+End then marks up to the end of the line, "Erste Zeile".
        BYTE keys[256];
        ::GetKeyboardState(keys);
        BYTE held[256];
        memcpy(held, keys, sizeof held);
        held[VK_SHIFT] = 0x80;
        ::SetKeyboardState(held);
        CMessageDriver::KeyPress(d.m_preview.m_hWnd, VK_HOME);
        ::SetKeyboardState(keys);
        CMessageDriver::KeyPress(d.m_preview.m_hWnd, VK_HOME);
        ::SetKeyboardState(held);
        CMessageDriver::KeyPress(d.m_preview.m_hWnd, VK_END);
        ::SetKeyboardState(keys);
        long nStart = 0, nEnd = 0;
        EXPECT_TRUE(d.m_preview.HasSelection(nStart, nEnd));
        EXPECT_EQ("Erste Zeile", Str(d.m_preview.GetTextRange(nStart, nEnd)));
        PressButton(hSystem, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    // With a part marked, only that part reaches the clipboard, as plain text, and the page is
    // never asked.
    EXPECT_EQ(0, m_page.m_nCalls) << "no values asked for a marked part";
    EXPECT_EQ("Erste Zeile", CClipboardProbe::Text());
}

TEST_F(CVexaDlgImportDocTest, FilesWithoutDocumentAreToldAndTheClipboardStaysOnCancel)
{
    CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          "TR-KALVON Positionen|*.kvx|Alle Dateien|*.*||");
    std::string strTemplate;
    std::vector<std::string> previews;
    const INT_PTR nResult = Run(dlg, [&](CVexaDlgImportDoc& d, HWND hSystem) {
        // The preview before any choice is the empty template, kept to compare against later.
        strTemplate = Preview(d);
        ASSERT_TRUE(ChooseFile(d, "Leer.kvx"));
        previews.push_back(Preview(d));
        // OK on a position without document shows a message and leaves the system dialog open, so
        // the script can go on choosing other files.
        PressButton(hSystem, IDOK);
        EXPECT_TRUE(::IsWindowVisible(hSystem)) << "the dialog stays open";
        ASSERT_TRUE(ChooseFile(d, "Kaputt.kvx"));
        previews.push_back(Preview(d));
        // Kaputt.kvx is not XML, so this OK shows the second message and the dialog stays open
        // again.
        PressButton(hSystem, IDOK);
        ASSERT_TRUE(ChooseFile(d, "Alt.kvx"));
        // Alt.kvx is read only after the pending messages are handled, so the preview shows its
        // text before it is taken.
        CMessageDriver::PumpUntilIdle();
        previews.push_back(Preview(d));
        PressButton(hSystem, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ASSERT_EQ(3u, previews.size());
    EXPECT_EQ(strTemplate, previews[0]) << "a position without document shows the free template";
    EXPECT_EQ(strTemplate, previews[1]) << "a file that is no position too";
    EXPECT_NE(std::string::npos, previews[2].find("Dokument im alten Aufbau")) << previews[2];
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(2u, texts.size());
    // The first message puts the full path of the file between blank lines.
    EXPECT_EQ("Die Position\n\n" + m_folder.Path("Leer.kvx") + "\n\nenthält kein Dokument.", texts[0]);
    EXPECT_NE(std::string::npos, texts[1].find("ist keine Position")) << texts[1];
    EXPECT_EQ("vorher", CClipboardProbe::Text());
    EXPECT_EQ(0, m_page.m_nCalls);
    // After Cancel no path is handed back, even though files were chosen and confirmed before.
    EXPECT_EQ("", Str(dlg.m_strChosenPath));
}

TEST_F(CVexaDlgImportDocTest, OlderLayoutAndPlainTextDocumentsAreImportedAsTheyAre)
{
    // A document text that is not RTF. Its braces and backslash must reach the preview and the
    // clipboard unchanged.
    WritePosition(m_folder.Path("Text.kvx"), "PelkQ", "3.0", true, false, "Text {mit} Klammern \\ und Rückstrich");
    const struct
    {
        const char* pszFile;
        const char* pszText;
    } cases[] = {
        { "Alt.kvx", "Dokument im alten Aufbau" },
        { "Text.kvx", "Text {mit} Klammern \\ und Rückstrich" },
    };
    // Each case gets a new dialog but the same m_page, so a total of two calls means values were
    // asked once per import.
    for (const auto& c : cases) {
        CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                              "TR-KALVON Positionen|*.kvx||");
        std::string strPreview;
        const INT_PTR nResult = Run(dlg, [&](CVexaDlgImportDoc& d, HWND hSystem) {
            ASSERT_TRUE(ChooseFile(d, c.pszFile));
            CMessageDriver::PumpUntilIdle();
            strPreview = Preview(d);
            PressButton(hSystem, IDOK);
        });
        EXPECT_EQ(IDOK, nResult) << c.pszFile;
        EXPECT_NE(std::string::npos, strPreview.find(c.pszText)) << strPreview;
        EXPECT_NE(std::string::npos, CClipboardProbe::Text().find(c.pszText)) << CClipboardProbe::Text();
    }
    EXPECT_EQ(2, m_page.m_nCalls);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaDlgImportDocTest, SelectOnlyRecordsThePathAndCopiesNothing)
{
    CVexaDlgImportDoc dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "TR-KALVON Positionen|*.kvx||");
    // In select-only mode the OK button reads "Auswählen". Even Leer.kvx, which has no document,
    // is accepted without a message, and only its path is recorded.
    dlg.m_bSelectOnly = TRUE;
    std::string strButton;
    const INT_PTR nResult = Run(dlg, [&](CVexaDlgImportDoc& d, HWND hSystem) {
        strButton = OkButtonText(hSystem);
        ASSERT_TRUE(ChooseFile(d, "Leer.kvx"));
        PressButton(hSystem, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("Auswählen", strButton);
    EXPECT_EQ(m_folder.Path("Leer.kvx"), Str(dlg.m_strChosenPath));
    EXPECT_EQ("vorher", CClipboardProbe::Text());
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaDlgImportDocTest, TheDocumentElementOfEveryLayout)
{
    WritePosition(m_folder.Path("Vexa21.kvx"), "Vexa", "2.1", true, false, kRtf);
    WritePosition(m_folder.Path("Vexa20Kind.kvx"), "Vexa", "2.0", true, false, kRtf);
    WritePosition(m_folder.Path("OhneInput.kvx"), "PelkQ", "3.0", false, false, nullptr);
    WritePosition(m_folder.Path("LeererText.kvx"), "PelkQ", "3.0", true, false, "");
    // One byte more than kMaxTextMegabytes megabytes of text, just beyond the text limit.
    const std::string strLongText(static_cast<size_t>(CVexaDlgImportDoc::kMaxTextMegabytes) * 1024 * 1024 + 1, 'x');
    WritePosition(m_folder.Path("LangerText.kvx"), "PelkQ", "3.0", true, false, strLongText.c_str());
    // A file beyond the limit, made without writing its bytes.
    const std::string strHuge = m_folder.Path("Riesig.kvx");
    HANDLE hFile = ::CreateFileA(strHuge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    LARGE_INTEGER size;
    // kMaxFileMegabytes plus one megabyte, a whole megabyte beyond the file limit.
    size.QuadPart = (static_cast<LONGLONG>(CVexaDlgImportDoc::kMaxFileMegabytes) + 1) * 1024 * 1024;
    ::SetFilePointerEx(hFile, size, nullptr, FILE_BEGIN);
    ::SetEndOfFile(hFile);
    ::CloseHandle(hFile);

    struct SCase
    {
        const char* pszFile;
        CVexaDlgImportDoc::EDocumentState nState;
        const char* pszElement;   // name of the element found
    };
    // Vexa 2.1 keeps its text in a "Vexa" child like PelkQ 3.0. Vexa 2.0 is found only in "input"
    // itself, so Vexa20Kind.kvx, with the text in a child, counts as NoDocument. Empty rtfData
    // also counts as no document. A missing "input", a file that does not parse and a file that
    // does not exist are each NoPosition.
    const SCase cases[] = {
        { "Pfahl.kvx", CVexaDlgImportDoc::DocumentFound, "Vexa" },
        { "Alt.kvx", CVexaDlgImportDoc::DocumentFound, "input" },
        { "Vexa21.kvx", CVexaDlgImportDoc::DocumentFound, "Vexa" },
        { "Vexa20Kind.kvx", CVexaDlgImportDoc::NoDocument, "" },
        { "Leer.kvx", CVexaDlgImportDoc::NoDocument, "" },
        { "LeererText.kvx", CVexaDlgImportDoc::NoDocument, "" },
        { "OhneInput.kvx", CVexaDlgImportDoc::NoPosition, "" },
        { "Kaputt.kvx", CVexaDlgImportDoc::NoPosition, "" },
        { "Fehlt.kvx", CVexaDlgImportDoc::NoPosition, "" },
        { "Riesig.kvx", CVexaDlgImportDoc::DocumentTooLarge, "" },
        { "LangerText.kvx", CVexaDlgImportDoc::DocumentTooLarge, "" },
    };
    for (const SCase& c : cases) {
        int hDoc = -1, hElement = -1;
        // For each state except DocumentFound, the element handed back must have an empty name and
        // hDoc must be 0.
        EXPECT_EQ(c.nState, CVexaDlgImportDoc::OpenDocumentElement(m_folder.Path(c.pszFile).c_str(), &hDoc, &hElement))
            << c.pszFile;
        EXPECT_EQ(c.pszElement, std::string(NORVIK_GetElementName(hElement))) << c.pszFile;
        EXPECT_EQ(c.nState == CVexaDlgImportDoc::DocumentFound, hDoc != 0) << c.pszFile;
        // Closing is called for each case, and the count below must then be zero.
        // OpenDocumentElement therefore has to close what it opened when it reports a failure.
        NORVIK_CloseDoc(hDoc);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount()) << "every document closed";
}
