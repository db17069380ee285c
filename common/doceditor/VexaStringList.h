#pragma once

#include <afxcoll.h>

// The document editor's global string list: built empty when the module is loaded and emptied
// when it is unloaded, by the module's start-up sequence.
extern CStringList& g_VexaStringList;

void BuildVexaStringList();
void DestroyVexaStringList();
// Whether the list is built (between the two calls).
bool IsVexaStringListBuilt();
