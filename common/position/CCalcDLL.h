#pragma once

#include <windows.h>

// A module's calculation or output routine: takes the position document and a flag (1: write
// the result document as well); its result is not used. The calculation libraries export
// their routines with this signature.
typedef void (*CALCROUTINE)(int hDoc, int nFlag);

// Binds one calculation or output routine that a program entry names, for one call: loads the
// library from the program folder, finds the routine, calls it under a guard and frees the
// library again. A routine "inside the host" (library "kalvon2005.exe") is one the host program
// exports under that name. Every failure is told to the user in a message box.
class CCalcDLL
{
public:
    // Loads the library and looks the routine up; a missing library or routine is reported at once.
    CCalcDLL(const char* pszLibrary, const char* pszRoutine);
    virtual ~CCalcDLL();

    CCalcDLL(const CCalcDLL&) = delete;
    CCalcDLL& operator=(const CCalcDLL&) = delete;

    // Calls the routine with the document and the flag. Without a routine, or when the routine
    // throws, the user is told and the call returns normally.
    void Call(int hDoc, int nFlag);

    // Whether a routine was found.
    bool HasRoutine() const { return m_pfnRoutine != NULL; }

private:
    HMODULE m_hLibrary;         // NULL when no library was loaded (also for a host routine)
    CALCROUTINE m_pfnRoutine;   // NULL when none was found
};
