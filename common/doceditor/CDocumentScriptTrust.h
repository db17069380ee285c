#pragma once

#include <afx.h>

// Whether a position's own script may run. Positions are files people send each other, so the
// script of one runs only when the user allowed it: in a window the user is asked once per
// file and script text (the answer is kept under the settings with the SHA-256 digest of the
// script's bytes, a changed script asks again; an answer nobody chose, in a run without a user,
// is not kept); without a window only the setting "bDocumentHooks" of section "Vexa" (default
// 0) allows it. The maker's and the user's macro files are not concerned.
class CDocumentScriptTrust
{
public:
    // bWindow: the position is opened in a window, so the user may be asked. An empty script
    // is allowed.
    static BOOL IsAllowed(const CString& strPath, const CString& strScript, BOOL bWindow);
    // Keeps the answer for that file and script (the user confirming a script he edited).
    static void Remember(const CString& strPath, const CString& strScript, BOOL bAllowed);

    // Sessions of documents whose own script was left out: a script function that a formula
    // calls there and that the macro files lack gets the warning kNotActivated.
    static void SetWithheld(int hScript, BOOL bWithheld);
    static BOOL IsWithheld(int hScript);

    // The question asked in a window; the box's buttons read "Makros aktivieren" (IDYES) and
    // "Makros deaktivieren" (IDNO, the default).
    static const char* const kQuestion;
    static const char* const kNotActivated;

private:
    // *pbChosen: whether someone chose the answer.
    static BOOL Ask(const CString& strPath, BOOL* pbChosen);
};
