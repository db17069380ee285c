#pragma once

#include <windows.h>

#include <string>

// The macro editor: a modal window with the error text above the script, the caret at the
// error's place, OK and "Abbrechen".
class CMkEditorDlg
{
public:
    // Control ids, for tests that drive the window.
    enum { IDC_ERROR = 100, IDC_SCRIPT = 101 };
    static constexpr const char* kCaption = "Makro bearbeiten";

    // true with the edited text on OK; false on Cancel (or when the window cannot be made).
    // nLine from 1, nColumn from 0; -1: no place.
    static bool Edit(HWND hWndOwner, const std::string& strText, const std::string& strError, int nLine,
                     int nColumn, std::string& strResult);
};
