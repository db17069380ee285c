#pragma once

#include <string>

// A folder in which no file may be made or removed while the object lives, though its files may
// be written: the folder is made immutable on the host's file system (chattr +i), which binds
// root as well, and freed again on destruction. Wine does not enforce Windows' access lists.
class CLockedFolder
{
public:
    explicit CLockedFolder(const std::string& strFolder);
    ~CLockedFolder();
    CLockedFolder(const CLockedFolder&) = delete;
    CLockedFolder& operator=(const CLockedFolder&) = delete;

    // False when the host's file system or rights do not allow it (the folder is as it was).
    bool IsLocked() const { return m_bLocked; }

private:
    bool CanCreateFile() const;

    std::string m_strFolder;
    std::string m_strUnix;
    bool m_bLocked;
};
