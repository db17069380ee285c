#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CSimpleGrid.h"
#include "CVexaSubData.h"
#include "DocWindowsResource.h"

// "Eingabeparameter": asks for the input values of a document before it is calculated, one
// line per value with its description and its number with the unit. OK writes the numbers into
// the values; Cancel leaves them.
class CVexaDlgInputVal : public CDialog
{
    DECLARE_DYNAMIC(CVexaDlgInputVal)

public:
    typedef CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&> CValueList;

    explicit CVexaDlgInputVal(CWnd* pParent = NULL);
    virtual ~CVexaDlgInputVal();

    CVexaDlgInputVal(const CVexaDlgInputVal&) = delete;
    CVexaDlgInputVal& operator=(const CVexaDlgInputVal&) = delete;

    enum { IDD = IDD_VEXA_DLGINPUTVAL };

    // Shows the dialog on the values (e.g. a sub-document's input values); IDOK when the user
    // confirmed, and only then are the values changed.
    static INT_PTR AskValues(CWnd* pParent, CValueList& values);

    // The display format of a value with that unit: "%.2lf [unit]", the unit taken as text.
    static CString MakeValueFormat(const CString& strUnit);

    CSimpleGrid m_grid;
    CValueList* m_pInputValues;     // set before DoModal; not owned

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
};
