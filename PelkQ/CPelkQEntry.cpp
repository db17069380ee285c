#include "CPelkQEntry.h"

#include <afxwin.h>

#include "CPelkQData.h"

CPelkQEntry::CPelkQEntry()
    : CPlugInEntry("CPelkQDlg", { { "PELKQ", "G1", NULL } }, true)
{
}

CBaseData* CPelkQEntry::NewData()
{
    return new CPelkQData;
}

// The plug-in's only export.
extern "C" __declspec(dllexport) INT_PTR interfaceFunc(int hParamDoc)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CPelkQEntry entry;
    return entry.Dispatch(hParamDoc);
}
