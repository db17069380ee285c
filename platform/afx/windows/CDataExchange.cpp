/*
 * Moves values between a dialog's controls and variables; m_bSaveAndValidate chooses the
 * direction. Each DDX_ function finds its control through PrepareCtrl or PrepareEditCtrl. These
 * record it as the last control, so Fail can focus it and, for edits, select its text before
 * raising the user exception. A missing control is reported once per dialog class and id, and its
 * exchange is skipped. Text that does not parse shows a box and calls Fail.
 */
#include "CDataExchange.h"

#include "AfxDecimal.h"
#include "CWnd.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace {

// Texts of the data exchange (user-visible, German).
const char* const kNeedInteger = "Bitte eine ganze Zahl eingeben.";
const char* const kNeedNumber = "Bitte eine Zahl eingeben.";
const char* const kMissingItem = "Programmfehler: Das Dialogelement %d fehlt in \"%s\".";

// A missing item is a programming error; pages exchange repeatedly, so it is told once.
void ReportMissingItem(CWnd* pDlgWnd, int nIDC)
{
    // The set is keyed by runtime class name and id, so the same id missing from two dialog
    // classes is reported twice. The mutex guards it across threads.
    static std::mutex lock;
    static std::set<std::pair<std::string, int>>* reported = new std::set<std::pair<std::string, int>>;
    const std::string strClass = pDlgWnd->GetRuntimeClass()->m_lpszClassName;
    {
        std::lock_guard<std::mutex> guard(lock);
        // A failed insert means this class and id were already reported. The lock is released
        // before the box, so the box never runs while the lock is held.
        if (!reported->insert(std::make_pair(strClass, nIDC)).second)
            return;
    }
    CString strText;
    strText.Format(kMissingItem, nIDC, strClass.c_str());
    AfxMessageBox(strText, MB_OK | MB_ICONERROR);
}

CString WindowText(HWND hWnd)
{
    CString str;
    // GetBufferSetLength reserves nLen characters plus the terminator, which is why nLen + 1 is
    // passed. ReleaseBuffer then trims to the text actually copied.
    const int nLen = ::GetWindowTextLengthA(hWnd);
    ::GetWindowTextA(hWnd, str.GetBufferSetLength(nLen), nLen + 1);
    str.ReleaseBuffer();
    return str;
}

// Sets the text only when it differs: no needless EN_CHANGE, no flicker.
void SetTextIfDifferent(HWND hWnd, const char* pszText)
{
    if (WindowText(hWnd) != pszText)
        ::SetWindowTextA(hWnd, pszText);
}

// The text without surrounding blanks.
std::string Trimmed(HWND hWnd)
{
    std::string text = static_cast<const char*>(WindowText(hWnd));
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // For example, "  12 \r\n" gives first 2 and last 3, so substr(2, 2) is "12". A text of only
    // blanks yields an empty string, which the parsers reject.
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Whole text as an integer in [minValue, maxValue]; false when it is not.
bool ParseInteger(const std::string& text, long long minValue, long long maxValue, long long& value)
{
    if (text.empty())
        return false;
    // strtoll sets errno only on overflow, so it is cleared first to tell an overflow from a
    // leftover value.
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    // Rejects an overflow, text with no digits, trailing characters such as "12a", and values
    // outside the caller's range. For UINT, "-1" falls below 0 and "4294967296" exceeds UINT_MAX.
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < minValue || parsed > maxValue)
        return false;
    value = parsed;
    return true;
}

// Whole text as a plain decimal number; a decimal comma is taken as a point.
bool ParseDouble(std::string text, double& value)
{
    if (text.empty())
        return false;
    // The comma becomes a point only when there is no point and exactly one comma. "3,5" becomes
    // "3.5", while "1,234,5" and "1.234,5" are passed on unchanged.
    if (text.find('.') == std::string::npos) {
        const size_t comma = text.find(',');
        if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos)
            text[comma] = '.';
    }
    double parsed = 0.0;
    BOOL bOutOfRange = FALSE;
    const char* end = AfxScanDecimal(text.c_str(), &parsed, &bOutOfRange);
    // The number counts only when the scan consumed the whole text and stayed in range.
    if (end == nullptr || *end != '\0' || bOutOfRange)
        return false;
    value = parsed;
    return true;
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long minValue,
                     long long maxValue)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseInteger(Trimmed(hWnd), minValue, maxValue, parsed)) {
            AfxMessageBox(kNeedInteger, MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        // The range passed in matches T, so the cast does not truncate a value that passed
        // parsing.
        value = static_cast<T>(parsed);
    } else {
        char szText[32];
        // Going through long long prints every T correctly; UINT 4294967295 stays positive.
        std::snprintf(szText, sizeof szText, "%lld", static_cast<long long>(value));   // as %d, %u, %ld
        SetTextIfDifferent(hWnd, szText);
    }
}

bool IsRadioButton(HWND hWnd)
{
    return (::SendMessageA(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr),
      m_bEditLastControl(FALSE)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWnd = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWnd == nullptr) {
        ReportMissingItem(m_pDlgWnd, nIDC);
        return nullptr;
    }
    // The edit flag is cleared here, so Fail never sends EM_SETSEL to a control that is not an
    // edit.
    m_hWndLastControl = hWnd;
    m_bEditLastControl = FALSE;
    return hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    if (hWnd != nullptr)
        m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    // Focus and selection move only when saving, since only validation can fail on a control.
    // EM_SETSEL with 0 and -1 selects the whole text so the user can retype it.
    if (m_bSaveAndValidate && m_hWndLastControl != nullptr) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl)
            ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // An attached wrapper is left alone, so repeated exchanges never subclass the control again.
    if (rControl.m_hWnd != nullptr)
        return;   // bound on the first exchange only
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd != nullptr)
        rControl.SubclassWindow(hWnd);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // Unlike the numeric overloads, the text is taken as it is, without trimming.
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWnd);
    else
        SetTextIfDifferent(hWnd, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        double parsed = 0.0;
        if (!ParseDouble(Trimmed(hWnd), parsed)) {
            AfxMessageBox(kNeedNumber, MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        value = parsed;
    } else {
        char szText[64];
        // %.15g keeps 15 significant digits, so 1.0 / 3 shows as "0.333333333333333" and 2.5 as
        // "2.5".
        std::snprintf(szText, sizeof szText, "%.15g", value);
        SetTextIfDifferent(hWnd, szText);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // BM_GETCHECK may also answer BST_INDETERMINATE (2) for a three-state box.
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(hWnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// Walks siblings from nIDC up to the next WS_GROUP control, numbering only radio buttons and
// skipping other controls without counting them. With three radios and the second checked, saving
// gives 1. With none checked it gives -1. Loading -1 or an index past the last radio unchecks them
// all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hFirst = pDX->PrepareCtrl(nIDC);
    if (hFirst == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    for (HWND hWnd = hFirst; hWnd != nullptr; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT)) {
        if (hWnd != hFirst && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_GROUP))
            break;   // the next group starts
        if (!IsRadioButton(hWnd))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = nIndex;
        } else {
            ::SendMessageA(hWnd, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++nIndex;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // With no selection, CB_GETCURSEL answers CB_ERR (-1). Loading -1 clears the selection.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // Saving reads the edit text, which need not be a list item. Loading first selects a list item
    // beginning with the text and writes the text directly only when no item matches.
    if (pDX->m_bSaveAndValidate) {
        value = WindowText(hWnd);
    } else if (::SendMessageA(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<const char*>(value))) == CB_ERR) {
        SetTextIfDifferent(hWnd, value);
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr)
        return;
    // Same as DDX_CBIndex for a list box: -1 stands for no selection in both directions.
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
