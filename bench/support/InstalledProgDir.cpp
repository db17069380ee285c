/*
 * Derives the program folder from this executable's path by going up two levels and appending
 * install\prog.
 */
#include "InstalledProgDir.h"

#include <windows.h>

std::string InstalledProgDir()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string strPath(szPath);
    strPath = strPath.substr(0, strPath.find_last_of('\\'));
    // The first substr removes the file name and this one removes the executable's folder, leaving
    // its parent.
    return strPath.substr(0, strPath.find_last_of('\\')) + "\\install\\prog";
}
