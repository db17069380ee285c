#pragma once

#include <afx.h>

#include <vector>

#include "CommandDoc.h"

class CBaseData;
class CPlugInInputDlg;
class CWnd;

// The host's one door into a plug-in: reads the command of a parameter document, checks the
// number and the type names of its arguments, runs the handler and answers one integer. Nothing
// is thrown out of it. A module derives its entry from this class, names its dialog class and
// its program codes, and supplies its data objects and dialogs; the handlers are common.
class CPlugInEntry
{
public:
    // A program code the module exports to ("CanExportTo" lists them in this order). The first
    // one is the module's own. pszSetModuleName: the module name an export under this code
    // writes into the target; NULL keeps the source's.
    struct ExportCode
    {
        const char* pszProgName;
        const char* pszModuleName;
        const char* pszSetModuleName;
    };

    // bExportForeignCodes: "Export" to a code the module does not list still writes the target
    // (and answers 0); otherwise nothing is written.
    CPlugInEntry(const char* pszDialogClass, const std::vector<ExportCode>& codes, bool bExportForeignCodes);
    virtual ~CPlugInEntry();

    CPlugInEntry(const CPlugInEntry&) = delete;
    CPlugInEntry& operator=(const CPlugInEntry&) = delete;

    // The whole command; the caller has switched to the module's state. 0 for any failure.
    INT_PTR Dispatch(int hParamDoc);
    // What a module's "interfaceFunc" does: makes its entry object and runs the command. Making
    // the object may fail too (out of memory): 0 then, and nothing is thrown into the host.
    template <class TEntry>
    static INT_PTR DispatchWith(int hParamDoc)
    {
        try {
            TEntry entry;
            return entry.Dispatch(hParamDoc);
        }
        catch (CException* pException) {
            pException->Delete();
        }
        catch (...) {
        }
        return 0;
    }

    // The windows the module created and handed to the host; only these are taken from the
    // host's arguments. A dialog adds itself when it is made and removes itself when deleted.
    static void RegisterWindow(CWnd* pWnd);
    static void UnregisterWindow(CWnd* pWnd);
    static bool IsModuleWindow(const CWnd* pWnd);
    static int GetWindowCount();

    // The host's tip routine, when it registered one; pages call ShowRtfTip when they show.
    static TYPE_SHOWRTFTIP GetShowRtfTip();
    static void ShowRtfTip(const char* pszTipFile);

protected:
    // A free-standing data object of the module; the caller deletes it.
    virtual CBaseData* NewData() = 0;
    // The input and preview dialogs; the base has none and answers as for a command the
    // module does not have. The preview gets the module's input dialog the host named, NULL
    // when the host named another window.
    virtual INT_PTR CreateInputDlg(CWnd* pParent);
    virtual INT_PTR CreatePreviewDlg(CWnd* pParent, CPlugInInputDlg* pInputDlg);
    // A module's input dialog made as a child of the host's window: the host owns it from here
    // and deletes it through its virtual destructor. 0 when its window could not be made.
    template <class TDlg>
    static INT_PTR MakeInputDlg(CWnd* pParent)
    {
        TDlg* pDlg = new TDlg;
        if (!pDlg->Create(TDlg::IDD, pParent)) {
            delete pDlg;
            return 0;
        }
        return reinterpret_cast<INT_PTR>(static_cast<CWnd*>(pDlg));
    }

    // Answer of a command the module does not have: 0, with the message when the host asked.
    INT_PTR NotImplemented();

private:
    struct Args
    {
        CString strType[4];
        INT_PTR nValue[4] = {};
    };
    typedef INT_PTR (CPlugInEntry::*Handler)(const Args&);
    struct Command
    {
        const char* pszName;
        int nCount;
        const char* pszTypes[4];    // NULL: the type is not compared
        Handler pfnHandler;
    };
    static const Command s_commands[];

    INT_PTR Run(int hParamDoc);
    // The module's input dialog behind a host argument; NULL for any other value.
    CPlugInInputDlg* FindInputDlg(INT_PTR nValue) const;
    // The index of the code in the module's list; -1 when it is not there (case ignored).
    int FindCode(const CString& strProgName, const CString& strModuleName) const;
    // Whether the document is a position of this module (silent: no command asking it has a window).
    bool IsOwnDocument(int hDoc) const;

    INT_PTR OnPreTranslateMessage(const Args& a);
    INT_PTR OnCreateInputDlg(const Args& a);
    INT_PTR OnCreatePreviewDlg(const Args& a);
    INT_PTR OnSetData(const Args& a);
    INT_PTR OnGetData(const Args& a);
    INT_PTR OnCreateEmptyDoc(const Args& a);
    INT_PTR OnSilentCalc(const Args& a);
    INT_PTR OnAnnotation(const Args& a);
    INT_PTR OnPosAnnotation(const Args& a);
    INT_PTR OnRegisterShowRtfTip(const Args& a);
    INT_PTR OnCanExportTo(const Args& a);
    INT_PTR OnExport(const Args& a);

    const char* m_pszDialogClass;
    std::vector<ExportCode> m_codes;
    bool m_bExportForeignCodes;
    CString m_strAction;        // of the command being run
    int m_bWarn;                // its "NotImplementedWarning"
};
