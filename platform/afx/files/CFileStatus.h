#pragma once

#include "AfxDefs.h"
#include "CTime.h"

// State of a file or folder as CFile::GetStatus reports it and SetStatus writes it.
struct CFileStatus
{
    CTime m_ctime;               // creation (0: unknown; SetStatus leaves it unchanged)
    CTime m_mtime;               // last write (0: SetStatus leaves all three times unchanged)
    CTime m_atime;               // last access
    ULONGLONG m_size = 0;        // bytes
    BYTE m_attribute = 0;        // read-only 1, hidden 2, system 4, folder 0x10, archive 0x20
    char m_szFullName[MAX_PATH] = "";
};
