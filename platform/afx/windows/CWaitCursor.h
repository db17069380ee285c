#pragma once

#include "TrxAfxApi.h"

// Shows the wait cursor for its lifetime (application-wide, no window needed).
class TRXAFX_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
