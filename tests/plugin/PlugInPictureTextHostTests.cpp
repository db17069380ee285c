// A position whose text document holds a picture of each kind, or another group Wine's rich-edit
// control reads and does not give back (an object, a field, a footnote ...): a window session of
// the host on the editor page, opened, saved and closed with nothing typed, writes back every
// word after it and the group byte for byte. Every module's test program runs it with its own
// case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>
#include <richedit.h>
#include <richole.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <norvik.h>

#include "CHeldKeys.h"
#include "CHostSession.h"
#include "CRichEditFile.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "LimitedRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "RichEditPlaces.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "RtfPreparation.h"

namespace
{
const char kHead[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                     "{\\colortbl ;\\red0\\green0\\blue0;}\\pard\\f0\\fs20 ";

std::string TextAround(const std::string& strGroup)
{
    return kHead + std::string("Vor dem Bild ") + strGroup + " nach dem Bild\\par Schluss\\par}";
}

// The text document as the file holds it.
std::string StoredText(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hVexa = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    std::string text(static_cast<size_t>(std::max(NORVIK_GetBinDataLength(hVexa, "rtfData"), 0)), '\0');
    if (!text.empty())
        NORVIK_GetBinDataN(hVexa, "rtfData", &text[0], static_cast<int>(text.size()));
    NORVIK_CloseDoc(hDoc);
    return text;
}

// A key posted to the window as the user presses it, with or without Ctrl, through the host's loop.
void KeyThroughHost(CHostSession& session, HWND hWnd, UINT vk, bool bCtrl = false)
{
    CHeldKeys held(false, bCtrl);
    const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
    ::PostMessageA(hWnd, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    ::PostMessageA(hWnd, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u));
    session.PumpUntilIdle();
}

// A click of the left button at the window's client point, through the host's loop.
void ClickThroughHost(CHostSession& session, HWND hWnd, POINT pt)
{
    const LPARAM at = MAKELPARAM(pt.x, pt.y);
    ::PostMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(hWnd, WM_LBUTTONUP, 0, at);
    session.PumpUntilIdle();
}

// The pictures the editor's control holds.
LONG PicturesOf(HWND hEditor)
{
    IRichEditOle* pOle = NULL;
    if (!::SendMessageA(hEditor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return -1;
    const LONG n = pOle->GetObjectCount();
    pOle->Release();
    return n;
}

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}
}

TEST_P(CPlugInModuleTest, AWindowSessionOnTheEditorKeepsEveryPictureAndTheTextAfterIt)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.AWindowSessionOnTheEditorKeeps*"))
        return;
    CScopedOption vexa("bVexa", 1);
    bool bPictureSaved = false;
    for (const SRtfLostGroupText& lost : RtfLostGroupTexts()) {
        SCOPED_TRACE(lost.pszName);
        CMessageBoxRecorder boxes;
        CTestFolder folder;
        const CString strPath = CopySampleWithText(module, folder, TextAround(lost.strGroup), "Bilder.kvx", true);
        {
            CHostSession session(g_ProgDB);
            ASSERT_TRUE(session.Open(strPath));
            const HWND hEditor = ShowEditorPage(session);
            ASSERT_NE(nullptr, hEditor);
            EXPECT_NE(std::string::npos, WindowText(hEditor).find("nach dem Bild")) << WindowText(hEditor);
            if (!bPictureSaved) {
                bPictureSaved = CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                        (std::string(module.pszName) + "-host-editor-picture.png").c_str());
                EXPECT_TRUE(bPictureSaved);
            }
            ASSERT_TRUE(session.Close(TRUE));
        }
        const std::string strSaved = StoredText(strPath);
        EXPECT_EQ(1, CountOf(strSaved, lost.strGroup)) << strSaved.size() << " bytes: " << strSaved.substr(0, 400);
        EXPECT_NE(std::string::npos, strSaved.find("nach dem Bild"));
        EXPECT_NE(std::string::npos, strSaved.find("Schluss"));
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }
}

TEST_P(CPlugInModuleTest, AWindowSessionKeepsAPictureThatClaimsToHoldAGroupAsItIs)
{
    // A metafile made elsewhere in the form the editor holds a group in: the session neither
    // shows nor saves what it claims to hold, and writes the picture back as it was.
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.AWindowSessionKeepsAPicture*"))
        return;
    CScopedOption vexa("bVexa", 1);
    const std::string strForged = RtfEmfPictureWithComment("TRX-RTF-Gruppe 1\n\\par Eingeschmuggelt\\par ");
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithText(module, folder, TextAround(strForged), "Bilder.kvx", true);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        EXPECT_NE(std::string::npos, WindowText(hEditor).find("nach dem Bild")) << WindowText(hEditor);
        EXPECT_EQ(std::string::npos, WindowText(hEditor).find("Eingeschmuggelt")) << WindowText(hEditor);
        ASSERT_TRUE(session.Close(TRUE));
    }
    const std::string strSaved = StoredText(strPath);
    EXPECT_EQ(1, CountOf(strSaved, strForged)) << strSaved.size() << " bytes: " << strSaved.substr(0, 400);
    EXPECT_EQ(std::string::npos, strSaved.find("Eingeschmuggelt"));
    EXPECT_NE(std::string::npos, strSaved.find("Schluss"));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, MetafilesWineCannotConvertReachTheResultDocumentWholeAndItsViewersShowTheText)
{
    // A Windows metafile whose bitmap record is of odd length, written into the result document,
    // ended the viewer and the preview's box that opened it (Wine's control converting it).
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.MetafilesWineCannotConvert*"))
        return;
    CScopedOption vexa("bVexa", 1);
    std::vector<std::string> groups;
    for (const SRtfLostGroupText& hostile : RtfHostileMetafileTexts()) {
        if (std::string(hostile.pszName).find("20000") == std::string::npos)
            groups.push_back(hostile.strGroup);
    }
    std::string strGroups;
    for (const std::string& strGroup : groups)
        strGroups += strGroup + " ";
    CTestFolder folder;
    const CString strPath = CopySampleWithText(module, folder, TextAround(strGroups), "Bilder.kvx", true);
    std::string output;
    EXPECT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output)) << output;
    const std::string strResult = CTestFolder::ReadFile(folder.Path("Bilder.rtf"));
    for (const std::string& strGroup : groups)
        EXPECT_EQ(1, CountOf(strResult, strGroup.substr(strGroup.find('\n')))) << strResult.substr(0, 400);
    EXPECT_NE(std::string::npos, strResult.find("nach dem Bild")) << output << strResult.size();
    // The control of the viewer and of the preview shows the whole text.
    const HWND hParent = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hParent);
    const HWND hViewer = CRichEditFile::CreateViewer(hParent, 1, 0);
    CRichEditFile::Place(hViewer, 600, 400);
    EXPECT_TRUE(CRichEditFile::LoadRtf(hViewer, folder.Path("Bilder.rtf").c_str()));
    ::UpdateWindow(hViewer);
    const std::string strShown = WindowText(hViewer);
    EXPECT_NE(std::string::npos, strShown.find("nach dem Bild")) << strShown;
    EXPECT_NE(std::string::npos, strShown.find("Schluss")) << strShown;
    ::DestroyWindow(hParent);
}

TEST_P(CPlugInModuleTest, APictureDeletedOnTheEditorPageIsUndoneAndRedoneAndSavedAsBefore)
{
    // Wine's control ends the program undoing the removal of a picture: the delete emptied its
    // undo list, and Ctrl+Z did nothing.
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.APictureDeletedOnTheEditorPage*"))
        return;
    CScopedOption vexa("bVexa", 1);
    const std::string strPng = RtfPngPicture(16, 16);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithText(module, folder, TextAround(strPng), "Bilder.kvx", true);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        const std::string strShown = WindowText(hEditor);
        ASSERT_EQ(1, PicturesOf(hEditor));
        ::SetFocus(hEditor);
        ::SendMessageA(hEditor, EM_SETSEL, 13, 14);   // the picture after "Vor dem Bild "
        KeyThroughHost(session, hEditor, VK_DELETE);
        EXPECT_EQ(0, PicturesOf(hEditor));
        EXPECT_TRUE(::SendMessageA(hEditor, EM_CANUNDO, 0, 0));
        KeyThroughHost(session, hEditor, 'Z', true);
        EXPECT_EQ(1, PicturesOf(hEditor));
        EXPECT_EQ(strShown, WindowText(hEditor));
        KeyThroughHost(session, hEditor, 'Y', true);
        EXPECT_EQ(0, PicturesOf(hEditor));
        KeyThroughHost(session, hEditor, 'Z', true);
        EXPECT_EQ(1, PicturesOf(hEditor));
        EXPECT_EQ(strShown, WindowText(hEditor));
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-host-editor-picture-undone.png").c_str()));
        ASSERT_TRUE(session.Close(TRUE));
    }
    const std::string strSaved = StoredText(strPath);
    EXPECT_EQ(1, CountOf(strSaved, strPng)) << strSaved.substr(0, 400);
    EXPECT_NE(std::string::npos, strSaved.find("Vor dem Bild "));
    EXPECT_NE(std::string::npos, strSaved.find("nach dem Bild"));
    EXPECT_NE(std::string::npos, strSaved.find("Schluss"));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, APicturesBoxClickedOnTheEditorPageIsCopiedOrCutAndPastedWithItsGroup)
{
    // Wine's control set the caret beside a box clicked: Ctrl+C copied nothing, Ctrl+V pasted
    // nothing and said nothing, and the box showed no selection.
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.APicturesBoxClickedOnTheEditorPage*"))
        return;
    CScopedOption vexa("bVexa", 1);
    const std::string strPng = RtfPngPicture(16, 16);
    const COLORREF crSelected = ::GetSysColor(COLOR_HIGHLIGHT);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    for (const SPictureClipboardKey& c : kPictureClipboardKeys) {
        SCOPED_TRACE(c.pszName);
        const CString strPath = CopySampleWithText(module, folder, TextAround(strPng), c.nKey == 'C' ? "Kopie.kvx" : "Schnitt.kvx", true);
        {
            CHostSession session(g_ProgDB);
            ASSERT_TRUE(session.Open(strPath));
            const HWND hEditor = ShowEditorPage(session);
            ASSERT_NE(nullptr, hEditor);
            ASSERT_EQ(1, PicturesOf(hEditor));
            const RECT place = RichEditPicturePlace(hEditor, 13);   // after "Vor dem Bild "
            EXPECT_EQ(0, CWindowPicture::PixelsOfColour(hEditor, place, crSelected));
            if (c.nKey == 'C') {
                EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                    (std::string(module.pszName) + "-host-editor-box-unselected.png").c_str()));
            }
            ClickThroughHost(session, hEditor, MiddleOf(place));
            DWORD nStart = 0, nEnd = 0;
            ::SendMessageA(hEditor, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
            EXPECT_EQ(13u, nStart);
            EXPECT_EQ(14u, nEnd);
            EXPECT_GT(CWindowPicture::PixelsOfColour(hEditor, place, crSelected), 40);
            if (c.nKey == 'C') {
                EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                    (std::string(module.pszName) + "-host-editor-box-selected.png").c_str()));
            }
            KeyThroughHost(session, hEditor, c.nKey, true);
            KeyThroughHost(session, hEditor, VK_END, true);
            KeyThroughHost(session, hEditor, 'V', true);
            EXPECT_EQ(c.nPicturesAfterPaste, PicturesOf(hEditor));
            ASSERT_TRUE(session.Close(TRUE));
        }
        const std::string strSaved = StoredText(strPath);
        EXPECT_EQ(c.nPicturesAfterPaste, CountOf(strSaved, strPng)) << strSaved.substr(0, 400);
        EXPECT_NE(std::string::npos, strSaved.find("nach dem Bild"));
        // The pasted picture stands after the last word.
        EXPECT_LT(strSaved.find("Schluss"), strSaved.rfind(strPng));
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }
    // Copied on one position's page, pasted on another's: the other position saves the picture,
    // also after its paste is undone and done again.
    const CString strSource = CopySampleWithText(module, folder, TextAround(strPng), "Quelle.kvx", true);
    const CString strTarget = CopySampleWithText(module, folder, kHead + std::string("Ziel\\par}"), "Ziel.kvx", true);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strSource));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        ClickThroughHost(session, hEditor, MiddleOf(RichEditPicturePlace(hEditor, 13)));
        KeyThroughHost(session, hEditor, 'C', true);
        ASSERT_TRUE(session.Close(FALSE));
    }
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strTarget));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        ::SetFocus(hEditor);
        KeyThroughHost(session, hEditor, VK_END, true);
        KeyThroughHost(session, hEditor, 'V', true);
        EXPECT_EQ(1, PicturesOf(hEditor));
        KeyThroughHost(session, hEditor, 'Z', true);
        EXPECT_EQ(0, PicturesOf(hEditor));
        KeyThroughHost(session, hEditor, 'Y', true);
        EXPECT_EQ(1, PicturesOf(hEditor));
        ASSERT_TRUE(session.Close(TRUE));
    }
    const std::string strSaved = StoredText(strTarget);
    EXPECT_EQ(1, CountOf(strSaved, strPng)) << strSaved.substr(0, 400);
    EXPECT_NE(std::string::npos, strSaved.find("Ziel"));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

namespace
{
// A window session of a position whose text holds the pictures between two lines, with the
// editor on: the editor page shows the text after them, the preview's result document too, and
// the session saves every group the editor holds byte for byte; a calculation through "/calc"
// writes the text after them into the result document.
void ShowAndCalculatePictures(const PlugInModuleCase& module, const std::string& strParagraphs)
{
    CScopedOption vexa("bVexa", 1);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const std::string strText = TextAround(strParagraphs);
    std::vector<std::string> groups;
    for (const SRtfLostGroup& group : FindRtfGroupsTheControlLoses(strText.c_str(), static_cast<int>(strText.size())))
        groups.push_back(strText.substr(static_cast<size_t>(group.nStart), static_cast<size_t>(group.nEnd - group.nStart)));
    const CString strPath = CopySampleWithText(module, folder, strText, "Bilder.kvx", true);
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hEditor = ShowEditorPage(session);
        ASSERT_NE(nullptr, hEditor);
        EXPECT_NE(std::string::npos, WindowText(hEditor).find("nach dem Bild")) << WindowText(hEditor);
        const HWND hDocument = ShowPreviewDocument(session);
        ASSERT_NE(nullptr, hDocument);
        EXPECT_NE(std::string::npos, WindowText(hDocument).find("nach dem Bild")) << WindowText(hDocument).substr(0, 400);
        ASSERT_TRUE(session.Close(TRUE));
    }
    const std::string strSaved = StoredText(strPath);
    for (const std::string& strGroup : groups)
        EXPECT_NE(std::string::npos, strSaved.find(strGroup)) << strGroup.substr(0, 80);
    EXPECT_NE(std::string::npos, strSaved.find("Schluss"));
    std::string output;
    EXPECT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output)) << output;
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(folder.Path("Bilder.rtf")).find("nach dem Bild"));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
}

// Run by HostilePicturesCostTheEditorThePreviewAndACalculationNoMoreThanPicturesOfOnePixel, each
// in a copy of the installation and a process of its own.
// Those a position reads (the others claim sizes beyond its bounds: it says so, and leaves them
// out of the window session and the result document).
TEST_P(CPlugInModuleTest, DISABLED_HostilePicturesInAPosition)
{
    int nRead = 0;
    std::string strParagraphs;
    for (const SRtfHostilePicture& hostile : RtfHostilePictureTexts()) {
        const std::string strText = TextAround(hostile.strGroup);
        if (ExceededRtfTextBound(strText.c_str(), static_cast<int>(strText.size())).IsEmpty()) {
            strParagraphs += hostile.strGroup + "\\par ";
            ++nRead;
        }
    }
    EXPECT_LE(10, nRead);
    ShowAndCalculatePictures(GetParam(), strParagraphs);
}

TEST_P(CPlugInModuleTest, DISABLED_PicturesOfOnePixelInAPosition)
{
    std::string strParagraphs;
    for (size_t i = 0; i < RtfHostilePictureTexts().size(); ++i)
        strParagraphs += RtfPngPicture(1, 1) + "\\par ";
    ShowAndCalculatePictures(GetParam(), strParagraphs);
}

TEST_P(CPlugInModuleTest, HostilePicturesCostTheEditorThePreviewAndACalculationNoMoreThanPicturesOfOnePixel)
{
    // With the editor on, "Vorschau Ausgabe" of a position holding a BMP run-length coded in a
    // PNG's group ended the host within a second; a metafile after text of its group, or after
    // "\bin", reached the editor's control as it was.
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg || InInstallationCopy())
        return;
    const SLimitedRun measure = RunTestInInstallationCopyLimited("*DISABLED_PicturesOfOnePixelInAPosition*", kLimitedRunMegabytes, 300);
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    EXPECT_TRUE(CostsNoMoreThan(RunTestInInstallationCopyLimited("*DISABLED_HostilePicturesInAPosition*", kLimitedRunMegabytes, 300),
                                measure));
}

namespace
{
// Where the editor's control holds its pictures (character positions), in order.
std::vector<long> PicturePlaces(HWND hEditor)
{
    std::vector<long> places;
    IRichEditOle* pOle = NULL;
    if (!::SendMessageA(hEditor, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle)) || pOle == NULL)
        return places;
    for (LONG i = 0; i < pOle->GetObjectCount(); ++i) {
        REOBJECT object = {};
        object.cbStruct = sizeof object;
        if (pOle->GetObject(i, &object, REO_GETOBJ_NO_INTERFACES) == S_OK)
            places.push_back(object.cp);
    }
    pOle->Release();
    return places;
}

// The editor page's toolbar buttons of copy, paste, undo and redo.
const UINT kCopyButton = 11535, kPasteButton = 11536, kUndoButton = 11537, kRedoButton = 11538;

// The button of the page's toolbar that holds it, clicked through the host's loop.
void ClickToolBarButton(CHostSession& session, UINT nCommand)
{
    const HWND hBar = FindChildWhere(session.GetInputDlg()->m_hWnd, [nCommand](HWND hWnd) {
        char szClass[64] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        return strcmp(szClass, TOOLBARCLASSNAMEA) == 0 && ::IsWindowVisible(hWnd) &&
               ::SendMessageA(hWnd, TB_COMMANDTOINDEX, nCommand, 0) >= 0;
    });
    ASSERT_NE(nullptr, hBar);
    RECT rc = {};
    ::SendMessageA(hBar, TB_GETRECT, nCommand, reinterpret_cast<LPARAM>(&rc));
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::PostMessageA(hBar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(hBar, WM_LBUTTONUP, 0, at);
    session.PumpUntilIdle();
}
}

TEST_P(CPlugInModuleTest, APictureCopiedAndPastedOverAnotherPicturesBoxIsUndoneAndRedone)
{
    // A box selected with a click and a paste holding a picture over it: the control's own undo
    // of that paste puts the removed picture back, which ends Wine's control (and the host with
    // its unsaved work).
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.APictureCopiedAndPastedOverAnotherPicturesBox*"))
        return;
    CScopedOption vexa("bVexa", 1);
    const std::string strPng = RtfPngPicture(16, 16), strJpg = RtfJpegPicture(8, 8);
    const std::string strText = kHead + std::string("Vor dem Bild ") + strPng + " nach dem Bild\\par Zweites " + strJpg +
                                " Bild\\par Schluss\\par}";
    const struct
    {
        const char* pszName;
        bool bToolBar;     // copy, paste, undo and redo with the page's buttons, else with the keys
        bool bWholeText;   // the whole text copied (Ctrl+A), else the first picture's box alone
        LONG nPictures;    // after the paste
        int nPng, nJpg;    // saved after the paste was undone and done again
    } cases[] = {
        { "Strg+C, Strg+V, Strg+Z, Strg+Y", false, false, 2, 2, 0 },
        { "Kopieren, Einfügen, Rückgängig, Wiederholen", true, false, 2, 2, 0 },
        { "der ganze Text über das zweite Bild", false, true, 3, 2, 1 },
    };
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CString strPath = CopySampleWithText(module, folder, strText, "Ersetzt.kvx", true);
        {
            CHostSession session(g_ProgDB);
            ASSERT_TRUE(session.Open(strPath));
            const HWND hEditor = ShowEditorPage(session);
            ASSERT_NE(nullptr, hEditor);
            ASSERT_EQ(2, PicturesOf(hEditor));
            const std::string strLoaded = WindowText(hEditor);
            const std::vector<long> places = PicturePlaces(hEditor);
            ASSERT_EQ(2u, places.size());
            const long nJpg = places[1];
            if (c.bWholeText) {
                ::SetFocus(hEditor);
                KeyThroughHost(session, hEditor, 'A', true);
            } else {
                ClickThroughHost(session, hEditor, MiddleOf(RichEditPicturePlace(hEditor, places[0])));
            }
            if (c.bToolBar)
                ClickToolBarButton(session, kCopyButton);
            else
                KeyThroughHost(session, hEditor, 'C', true);
            CMessageDriver::PumpFor(::GetDoubleClickTime() + 50);
            ClickThroughHost(session, hEditor, MiddleOf(RichEditPicturePlace(hEditor, nJpg)));
            DWORD nStart = 0, nEnd = 0;
            ::SendMessageA(hEditor, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
            ASSERT_EQ(static_cast<DWORD>(nJpg), nStart);
            ASSERT_EQ(static_cast<DWORD>(nJpg + 1), nEnd);
            if (c.bToolBar)
                ClickToolBarButton(session, kPasteButton);
            else
                KeyThroughHost(session, hEditor, 'V', true);
            EXPECT_EQ(c.nPictures, PicturesOf(hEditor));
            const std::string strPasted = WindowText(hEditor);
            // One undo gives the second picture back, one redo the paste.
            if (c.bToolBar)
                ClickToolBarButton(session, kUndoButton);
            else
                KeyThroughHost(session, hEditor, 'Z', true);
            EXPECT_EQ(2, PicturesOf(hEditor));
            EXPECT_EQ(strLoaded, WindowText(hEditor));
            if (!c.bToolBar && !c.bWholeText) {
                EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                                    (std::string(module.pszName) + "-editor-paste-over-box-undone.png").c_str()));
            }
            if (c.bToolBar)
                ClickToolBarButton(session, kRedoButton);
            else
                KeyThroughHost(session, hEditor, 'Y', true);
            EXPECT_EQ(c.nPictures, PicturesOf(hEditor));
            EXPECT_EQ(strPasted, WindowText(hEditor));
            ASSERT_TRUE(session.Close(TRUE));
        }
        const std::string strSaved = StoredText(strPath);
        EXPECT_EQ(c.nPng, CountOf(strSaved, strPng)) << strSaved.substr(0, 400);
        EXPECT_EQ(c.nJpg, CountOf(strSaved, strJpg)) << strSaved.substr(0, 400);
        EXPECT_NE(std::string::npos, strSaved.find("Schluss"));
        EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
    }
}
