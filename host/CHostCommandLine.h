#pragma once

#include <afx.h>

// The host's command line:
//   kalvon2005.exe <pos.kvx>                            window session, saved on close
//   kalvon2005.exe /calc <pos.kvx>                      calculate without a window and save
//   kalvon2005.exe /new <PROG> <MOD> <out.kvx>          new position of a module
//   kalvon2005.exe /export <src.kvx> <PROG> <MOD> <out.kvx>
class CHostCommandLine
{
public:
    enum Mode { modeInvalid, modeOpen, modeCalc, modeNew, modeExport };

    CHostCommandLine();

    // Reads the arguments after the program name. FALSE (mode invalid) for anything else.
    BOOL Parse(int nArgs, const char* const* ppszArgs);

    Mode m_mode;
    CString m_strPath;          // position to open or calculate, source of an export
    CString m_strProgName;
    CString m_strModuleName;
    CString m_strTarget;        // file written by /new and /export

    // The text shown when the command line is not understood.
    static const char* GetUsage();
};
