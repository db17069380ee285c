/*
 * Finds the folder of the module that holds this code, and that folder's parent, from the module's
 * own file path. An empty string stands for any failure.
 */
#include "CModuleFolder.h"

#include <windows.h>

std::string CModuleFolder::ProgramFolder()
{
    HMODULE hModule = nullptr;
    // The address of this function picks the DLL that contains it rather than the process's
    // program. The unchanged reference count means nothing has to be freed afterwards.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&CModuleFolder::ProgramFolder), &hModule))
        return std::string();
    char szPath[MAX_PATH];
    const DWORD n = GetModuleFileNameA(hModule, szPath, MAX_PATH);
    // A result of MAX_PATH means the path was cut short, so it is refused.
    if (n == 0 || n >= MAX_PATH)
        return std::string();
    std::string str(szPath, n);
    const size_t nSlash = str.find_last_of("\\/");
    return nSlash == std::string::npos ? std::string() : str.substr(0, nSlash);
}

std::string CModuleFolder::InstallFolder()
{
    const std::string strProgram = ProgramFolder();
    const size_t nSlash = strProgram.find_last_of("\\/");
    // Drops the last component of the program folder: "X\bin" gives "X". An empty program folder
    // gives an empty result.
    return nSlash == std::string::npos ? std::string() : strProgram.substr(0, nSlash);
}
