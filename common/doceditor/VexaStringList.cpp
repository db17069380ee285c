#include "VexaStringList.h"

#include <new>

namespace
{
// Built by the start-up sequence, not by a static constructor: the module's state of the class
// library is set up only then.
alignas(CStringList) unsigned char g_listStorage[sizeof(CStringList)];
bool g_bListBuilt = false;
}

CStringList& g_VexaStringList = *reinterpret_cast<CStringList*>(g_listStorage);

void BuildVexaStringList()
{
    if (g_bListBuilt)
        return;
    new (g_listStorage) CStringList();
    g_bListBuilt = true;
}

void DestroyVexaStringList()
{
    if (!g_bListBuilt)
        return;
    g_bListBuilt = false;
    g_VexaStringList.RemoveAll();
    g_VexaStringList.~CStringList();
}

bool IsVexaStringListBuilt()
{
    return g_bListBuilt;
}
