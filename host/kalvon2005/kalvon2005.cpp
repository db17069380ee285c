// The host stand-in: opens, calculates, creates or exports positions through the plug-in
// that the program database names for them.
#include <afxwin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <norvik.h>

#include "CHostCommandLine.h"
#include "CHostSession.h"
#include "CProgDB.h"

namespace
{
const char* const kBatchVariable = "TRX_STANDIN_BATCH";
// Without umlauts: under a wrong code page they would not show as such.
const char* const kMsgCodePage =
    "Kalvon 2005 braucht die Windows-Codepage 1252 (Westeuropa), eingestellt ist %u.\n"
    "Bitte ein deutsches oder englisches Gebietsschema einstellen (unter Wine: LC_ALL=C.UTF-8).";

// Answers of the questions of an unattended run, in their order: "y" yes, "n" no.
const char* const kAnswersVariable = "TRX_STANDIN_ANSWERS";
// The line on the standard output that names the file a window session saved the position in
// after its own file could not be written (scripts/run.sh reads it).
const char* const kSavedElsewhere = "Gespeichert unter: %s\n";
// The lines that say what the saved position holds: a result calculated from the input saved,
// and the result document of that result (scripts/run.sh reports only such a result).
const char* const kSavedOwnResult = "Gespeichert mit dem Ergebnis der gespeicherten Eingabe.\n";
const char* const kSavedOwnDocument = "Ergebnisdokument dieses Ergebnisses: %s\n";

// After a window session: the file the position was saved in when the user chose another name,
// and what the saved position holds.
void ReportSaved(const CHostSession& session)
{
    if (!session.GetSavedElsewhere().IsEmpty())
        printf(kSavedElsewhere, static_cast<LPCSTR>(session.GetSavedElsewhere()));
    if (session.SavedWithOwnResult())
        printf("%s", kSavedOwnResult);
    if (session.SavedWithOwnDocument())
        printf(kSavedOwnDocument, static_cast<LPCSTR>(session.GetSavedDocument()));
    fflush(stdout);
}

// Unattended runs: every box is written to the error output; a question takes the next answer
// of TRX_STANDIN_ANSWERS while there is one. Every other box is answered by nobody: its default
// button stands for the answer, and no answer of it is kept as the user's.
int BatchMessageBox(HWND, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    static size_t s_nAnswered = 0;
    fprintf(stderr, "%s: %s\n", lpszCaption != NULL ? lpszCaption : "", lpszText != NULL ? lpszText : "");
    fflush(stderr);
    const UINT nButtons = nType & MB_TYPEMASK;
    if (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) {
        const char* pszAnswers = getenv(kAnswersVariable);
        if (pszAnswers != NULL && s_nAnswered < strlen(pszAnswers))
            return pszAnswers[s_nAnswered++] == 'n' ? IDNO : IDYES;
    }
    return 0;
}
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const char* pszBatch = getenv(kBatchVariable);
    const bool bBatch = pszBatch != NULL && strcmp(pszBatch, "1") == 0;
    if (bBatch) {
        AfxSetMessageBoxFunc(&BatchMessageBox);
        AfxSetUnattended(TRUE);
    }
    // Texts, documents and the plug-ins' files are Windows-1252 throughout.
    if (GetACP() != 1252) {
        CString strText;
        strText.Format(kMsgCodePage, GetACP());
        AfxMessageBox(strText, MB_OK | MB_ICONSTOP);
        return 1;
    }

    CHostCommandLine cmd;
    if (!cmd.Parse(__argc - 1, __argv + 1)) {
        AfxMessageBox(CHostCommandLine::GetUsage(), MB_OK | MB_ICONINFORMATION);
        return 2;
    }

    CProgDB db;
    CHostSession session(db);
    switch (cmd.m_mode) {
    case CHostCommandLine::modeOpen:
        if (!session.Open(cmd.m_strPath, bBatch ? FALSE : TRUE))
            return 1;
        if (bBatch) {
            // Unattended: the whole session without a user, the position saved on close.
            session.PumpUntilIdle();
            const int nExit = session.Close(TRUE) ? 0 : 1;
            ReportSaved(session);
            return nExit;
        }
        {
            const int nExit = session.Run();
            ReportSaved(session);
            return nExit;
        }
    case CHostCommandLine::modeCalc:
        return session.CalculatePosition(cmd.m_strPath);
    case CHostCommandLine::modeNew:
        return session.CreatePosition(cmd.m_strProgName, cmd.m_strModuleName, cmd.m_strTarget);
    case CHostCommandLine::modeExport:
        return session.ExportPosition(cmd.m_strPath, cmd.m_strProgName, cmd.m_strModuleName,
                                      cmd.m_strTarget);
    default:
        return 2;
    }
}
