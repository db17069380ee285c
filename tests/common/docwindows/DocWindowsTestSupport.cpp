/*
 * Provides the setup and helpers for the editor window tests: a global environment and functions
 * that move RTF text into and out of a rich edit control through a one-chunk stream buffer. The
 * environment is registered during static initialization. It points the program folder at the
 * installation beside the test program, then builds the global settings and font cache before the
 * tests run. RoundTrip chains SetChunkText, StreamIn, StreamOut and ChunkText.
 */
#include "DocWindowsTestSupport.h"

#include "CFontCache.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "SystemFolders.h"

namespace
{
std::string TestProgramDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    const std::string strPath(szPath);
    // Drops the file name, so "C:\a\tests\t.exe" gives "C:\a\tests".
    return strPath.substr(0, strPath.find_last_of('\\'));
}

// A namespace-scope initializer registers the environment before main runs, so gtest calls its
// SetUp before the first test.
testing::Environment* const s_environment = testing::AddGlobalTestEnvironment(new CDocWindowsEnvironment);
}

std::string InstallDir()
{
    const std::string strTests = TestProgramDir();
    // Goes one folder up from the test program's folder, so "C:\a\tests" becomes "C:\a\install".
    return strTests.substr(0, strTests.find_last_of('\\')) + "\\install";
}

void CDocWindowsEnvironment::SetUp()
{
    SetProgDirOverride((InstallDir() + "\\prog").c_str());
    AfxInitRichEdit2();
    CRegSettings::BuildGlobal();
    CFontCache::BuildGlobal();
}

void CDocWindowsEnvironment::TearDown()
{
    // Undoes SetUp in reverse order and clears the override last.
    CFontCache::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    SetProgDirOverride(NULL);
}

std::string ChunkText(const CRtfStreamBuffer& buffer)
{
    // An empty buffer gives an empty string; only the first chunk is read.
    if (buffer.GetCount() < 1)
        return std::string();
    return std::string(buffer.GetChunk(0), static_cast<size_t>(buffer.GetChunkSize(0)));
}

void SetChunkText(CRtfStreamBuffer& buffer, const std::string& text)
{
    // Clearing first leaves exactly one chunk, holding the text.
    buffer.RemoveAll();
    buffer.AppendCopy(text.data(), static_cast<int>(text.size()));
}

std::string RoundTrip(COleRichEditCtrl& ctrl, const std::string& rtf)
{
    CRtfStreamBuffer buffer;
    SetChunkText(buffer, rtf);
    ctrl.StreamIn(buffer, FALSE);
    ctrl.StreamOut(buffer, FALSE);
    return ChunkText(buffer);
}

std::string PlainText(const COleRichEditCtrl& ctrl)
{
    return std::string(ctrl.GetTextRange(0, -1));
}

SParaAt ParaFormatAt(COleRichEditCtrl& ctrl, long pos)
{
    // An empty selection at pos makes GetParaFormat report that paragraph's format.
    ctrl.SelectRange(pos, pos);
    DWORD mask = 0;
    WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
    short tabCount = 0;
    LONG tabs[32] = {};
    LONG startIndent = 0, offset = 0, rightIndent = 0, before = 0, spacing = 0, after = 0;
    BYTE rule = 0;
    SHORT style = 0;
    ctrl.GetParaFormat(mask, alignment, tabCount, tabs, numbering, numberingStyle, numberingTab, startIndent, offset,
                       rightIndent, before, rule, spacing, after, style);
    return SParaAt{ alignment, startIndent, style };
}

void ClickControl(CWnd* pDlg, UINT nId)
{
    CWnd* pCtrl = pDlg->GetDlgItem(nId);
    ASSERT_NE(nullptr, pCtrl);
    CRect rc;
    pCtrl->GetClientRect(&rc);
    // The click lands at the centre of the control's client rectangle, in client coordinates.
    CMessageDriver::Click(pCtrl->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
}
