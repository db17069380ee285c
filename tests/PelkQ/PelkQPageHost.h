#pragma once

#include <afxwin.h>

#include <string>

#include "CPelkQData.h"

// A top-level window under which the tests build the module's pages as the main dialog would.
class CPelkQPageHost
{
public:
    CPelkQPageHost();
    ~CPelkQPageHost();
    CPelkQPageHost(const CPelkQPageHost&) = delete;
    CPelkQPageHost& operator=(const CPelkQPageHost&) = delete;

    // Makes the page (its data set before) a shown child of the host window.
    bool Show(CDialog& page, UINT nIDTemplate);

    CWnd m_frame;
};

// Module data that counts the preview's redraws.
class CCountingPelkQData : public CPelkQData
{
public:
    virtual void RefreshPreview(int nFlags) override { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

// A value in the position's formula context.
CDouble Value(CPelkQData& data, double dValue);
std::string Str(const CString& str);
