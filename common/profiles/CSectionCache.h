#pragma once

#include <afx.h>

// The open section cache document ("….v2.vfb") of one database file: handles 0 until obtained.
struct CSectionCache
{
    int nDb = -1;        // the database whose file named the document
    int hDoc = 0;
    int hRoot = 0;
    int hInfo = 0;
    CString strPath;
    // The document could not be opened: its database's profiles come from the library until
    // the catalogue is read again.
    bool bNoDocument = false;

    // Closes the document; the record forgets it.
    void Close();
};
