#pragma once

#include <afx.h>

// Keeps the current folder and makes it current again when the guard goes out of scope;
// file dialogs of the class library change it behind the caller's back.
struct CCurrentDirGuard
{
    CString m_strSaved;

    CCurrentDirGuard();
    ~CCurrentDirGuard();

    CCurrentDirGuard(const CCurrentDirGuard&) = delete;
    CCurrentDirGuard& operator=(const CCurrentDirGuard&) = delete;
};
