/*
 * Closes the document if one is open and resets handles, database number, path and flag.
 */
#include "CSectionCache.h"

#include <norvik.h>

void CSectionCache::Close()
{
    if (hDoc)
        NORVIK_CloseDoc(hDoc);
    hDoc = 0;
    hRoot = 0;
    hInfo = 0;
    nDb = -1;
    strPath.Empty();
    bNoDocument = false;
}
