// Makrel: the suite's script engine for document macros (VBScript). A session holds the macros
// loaded into it (macro files and document scripts) and runs statements that call them.
//
// Sessions are int handles, 0 = none; many may be open at once. Every call but
// MAKREL_StartSession takes the session first; a bad session changes nothing (doubles answer
// 0, texts ""). Texts are Windows-1252 and stay valid until the next call into the session.
//
// Loading runs no code: MAKREL_LoadMacroFile and MAKREL_AddMacro take procedure definitions
// (Sub, Function, Property, Class) and the declarations "Option Explicit", "Dim", "Public",
// "Private" and "Const" with plain values; every other statement outside a procedure is left
// out and reported as the step's error. The text is read as the engine reads it (CR, LF and
// CR LF end lines and comments); a text whose blocks do not pair up is refused whole, its
// error naming the line, and the engine receives nothing of it. The engine shows no window of
// its own (MsgBox and InputBox answer at once).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// A new session with no macros; 0 when the script engine cannot be started.
int         MAKREL_StartSession(void);
int         MAKREL_EndSession(int hSession);
// Drops every macro loaded into the session.
int         MAKREL_ClearSession(int hSession);

// Adds the procedures of a macro file (Windows-1252 text). A missing or unreadable file is an
// error of this step. 1 when everything was taken.
int         MAKREL_LoadMacroFile(int hSession, const char* pszPath);
// Adds the procedures of a script text. A syntax error adds nothing of the text.
int         MAKREL_AddMacro(int hSession, const char* pszText);

// The error of the session's last step, "" when it succeeded; *pnLine 1-based, *pnColumn
// 0-based (-1 both when the error has no place). Either pointer may be NULL.
const char* MAKREL_GetLastError(int hSession, int* pnLine, int* pnColumn);

// Opens the macro editor on the text, showing the error text and placing the caret at line
// (1-based) and column (0-based; -1: none). Answers the edited text, or the text unchanged when
// the user cancels.
const char* MAKREL_EditMacro(int hSession, const char* pszText, const char* pszError, int nLine,
                             int nColumn);

// Evaluates a statement such as "Verdoppeln( 1.5, 2)" or "OnInitDocument( \"Pos1\", \"C:\\P\")".
// A numeric result (or a string that reads as a number) is answered, with an empty string
// result; any other string result answers 0 and is kept for MAKREL_GetStrResult. A failure
// (an undefined procedure too) answers 0 and is kept for MAKREL_GetLastError; nothing is shown.
double      MAKREL_Execute(int hSession, const char* pszStatement);
// The string result of the last MAKREL_Execute; "" for numeric results and failures.
const char* MAKREL_GetStrResult(int hSession);

// Test support: with a recorder installed, the editor opens no window and answers the text
// unchanged; the recorder receives every call of the library as a line such as
// "EditMacro(\"text\", \"error\", 3, 0)". NULL removes it.
typedef void (*MAKREL_TESTHOOK)(int hSession, const char* pszCall, void* pContext);
void        MAKREL_SetTestHook(MAKREL_TESTHOOK pfnHook, void* pContext);

#ifdef __cplusplus
}
#endif
