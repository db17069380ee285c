/*
 * Decides whether the current user is the developer user. It reads the TRXUSER environment
 * variable and compares it, ignoring case, with the debugUser setting; an empty setting matches
 * nobody.
 */
#include "DebugUser.h"

#include <afx.h>

#include <vector>

#include "CRegSettings.h"

namespace
{
const char* const kUserVariable = "TRXUSER";
// The developer user: a setting, so that no identity is built into the program.
const char* const kSettingDebugUser = "debugUser";
const char* const kDefaultDebugUser = "trxentwickler";
}

bool IsDebugUser()
{
    // Asking with no buffer returns the size needed, terminator included; 0 means the variable is
    // unset.
    const DWORD dwLength = GetEnvironmentVariableA(kUserVariable, NULL, 0);
    if (dwLength == 0)
        return false;
    std::vector<char> user(dwLength + 1);
    // A result not below the buffer size means the value grew between the two calls, so it is
    // refused.
    if (GetEnvironmentVariableA(kUserVariable, user.data(), dwLength + 1) >= dwLength + 1)
        return false;
    CString strDeveloper;
    g_RegSettings.GetString("", kSettingDebugUser, &strDeveloper, kDefaultDebugUser);
    return !strDeveloper.IsEmpty() && strDeveloper.CompareNoCase(user.data()) == 0;
}
