/*
 * Sets the immutable attribute on the folder with a Linux command, and clears it on destruction
 * only when the lock was taken.
 */
#include "CLockedFolder.h"

#include <windows.h>

#include "LinuxPrograms.h"

namespace
{
const char kChattr[] = "Z:\\usr\\bin\\chattr";
}

CLockedFolder::CLockedFolder(const std::string& strFolder)
    : m_strFolder(strFolder), m_strUnix(UnixPathOf(strFolder)), m_bLocked(false)
{
    if (m_strUnix.empty() || GetFileAttributesA(kChattr) == INVALID_FILE_ATTRIBUTES)
        return;
    // The lock counts only when chattr succeeds and a probe file can then not be created in the
    // folder.
    m_bLocked = RunLinuxCommand("/usr/bin/chattr +i '" + m_strUnix + "'") == 0 && !CanCreateFile();
}

CLockedFolder::~CLockedFolder()
{
    if (m_bLocked)
        RunLinuxCommand("/usr/bin/chattr -i '" + m_strUnix + "'");
}

bool CLockedFolder::CanCreateFile() const
{
    const std::string strProbe = m_strFolder + "\\locked.probe";
    const HANDLE hFile = CreateFileA(strProbe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                     nullptr);
    // A probe that could be made is closed and deleted again.
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(hFile);
    DeleteFileA(strProbe.c_str());
    return true;
}
