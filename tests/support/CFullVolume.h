#pragma once

#include <string>

// A folder on a volume of its own, 1 MB large, that can be filled until only a little room is
// left: a save there meets the system's own errors of a full disk through the whole real path
// (Wine's file calls on a Linux file system). A tmpfs is mounted on the folder while the object
// lives (the tests run as root) and unmounted, with what it holds, on destruction.
class CFullVolume
{
public:
    // The folder exists and is empty.
    explicit CFullVolume(const std::string& strFolder);
    ~CFullVolume();
    CFullVolume(const CFullVolume&) = delete;
    CFullVolume& operator=(const CFullVolume&) = delete;

    // False when the host does not let a file system be mounted (the folder is as it was).
    bool IsMounted() const { return m_bMounted; }
    // Fills the volume with a file of its own until nFreeKB kilobytes are left; false when it
    // cannot (not mounted, or the room left is not what was asked).
    bool Fill(int nFreeKB);
    // The room left on the volume in bytes, as Windows tells it.
    unsigned long long FreeBytes() const;

private:
    std::string m_strFolder;
    std::string m_strUnix;
    bool m_bMounted;
};
