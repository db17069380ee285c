#include "PagesTestSupport.h"

#include <windows.h>

#include <string.h>

#include <quarnel.h>
#include <tolvex.h>

#include "CRegSettings.h"

void CPagesTest::SetUpTestSuite()
{
    CRegSettings::BuildGlobal();
}

void CPagesTest::TearDownTestSuite()
{
    CRegSettings::DestroyGlobal();
}

std::string PagesFixtureFolder()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string strPath(szPath);
    return strPath.substr(0, strPath.find_last_of('\\')) + "\\pages_fixture";
}

CQuarnelCalls::CQuarnelCalls()
{
    Quarnel_SetTestHook(&Record, this);
}

CQuarnelCalls::~CQuarnelCalls()
{
    Quarnel_SetTestHook(NULL, NULL);
}

std::string CQuarnelCalls::Text() const
{
    std::string out;
    for (const std::string& call : m_calls)
        out += call + "\n";
    return out;
}

void CQuarnelCalls::Record(const char* pszCall, void* pContext)
{
    static_cast<CQuarnelCalls*>(pContext)->m_calls.push_back(pszCall);
}

CTolvexCalls::CTolvexCalls()
{
    TOLVEX_SetTestHook(&Record, this);
}

CTolvexCalls::~CTolvexCalls()
{
    TOLVEX_SetTestHook(NULL, NULL);
}

std::string CTolvexCalls::Text(std::initializer_list<const char*> prefixes) const
{
    std::string out;
    for (const std::string& call : m_calls) {
        for (const char* pszPrefix : prefixes) {
            if (call.compare(0, strlen(pszPrefix), pszPrefix) == 0) {
                out += call + "\n";
                break;
            }
        }
    }
    return out;
}

void CTolvexCalls::Record(int hSession, const char* pszCall, void* pContext)
{
    static_cast<CTolvexCalls*>(pContext)->m_calls.push_back(pszCall);
}
