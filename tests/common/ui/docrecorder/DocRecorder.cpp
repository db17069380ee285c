// docrecorder: stands in for the viewer and the converters in the output tests. Logs how it
// was started (TRX_STANDIN_LOG, under its own file name) and, when TRX_RECORDER_OUTPUT names a
// file, writes a small PDF there as a converter would.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CStandinProgram.h"

int main()
{
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    const std::string strExe(szExe);
    CStandinProgram::SetLogFile(getenv("TRX_STANDIN_LOG"));
    CStandinProgram program(strExe.substr(strExe.rfind('\\') + 1).c_str());
    program.LogStart();
    const char* pszOutput = getenv("TRX_RECORDER_OUTPUT");
    if (pszOutput != nullptr && *pszOutput != '\0') {
        if (FILE* pFile = fopen(pszOutput, "wb")) {
            fputs("%PDF-1.4\n%neu\n", pFile);
            fclose(pFile);
        }
    }
    return 0;
}
