/*
 * Mounts a tmpfs on the folder with a Linux command, fills it with dd down to the room asked for,
 * and reads that room back through Windows. The destructor unmounts only what the constructor
 * mounted.
 */
#include "CFullVolume.h"

#include <windows.h>

#include "LinuxPrograms.h"

CFullVolume::CFullVolume(const std::string& strFolder)
    : m_strFolder(strFolder), m_strUnix(UnixPathOf(strFolder)), m_bMounted(false)
{
    // Without a Unix path nothing is tried, and IsMounted stays false.
    if (m_strUnix.empty())
        return;
    m_bMounted = RunLinuxCommand("mount -t tmpfs -o size=1m,mode=0777 trxfull '" + m_strUnix + "' && mountpoint -q '" +
                                 m_strUnix + "'") == 0;
}

CFullVolume::~CFullVolume()
{
    // Lazily: a process of the test that still holds a file there does not keep the volume.
    if (m_bMounted)
        RunLinuxCommand("umount -l '" + m_strUnix + "'");
}

bool CFullVolume::Fill(int nFreeKB)
{
    if (!m_bMounted)
        return false;
    const std::string strFill = m_strUnix + "/.fuellung";
    // dd appends the available kilobytes less nFreeKB in 1 KB blocks: with 1000 KB available and
    // nFreeKB 8, it writes 992 blocks.
    const int nCode = RunLinuxCommand("free=$(df -k --output=avail '" + m_strUnix + "' | tail -n 1) && dd if=/dev/zero of='" +
                                      strFill + "' bs=1k count=$((free - " + std::to_string(nFreeKB) +
                                      ")) conv=notrunc oflag=append 2>/dev/null");
    const unsigned long long nFree = FreeBytes();
    // A free room within 4096 bytes of the asked amount, either way, counts as reached.
    return nCode == 0 && nFree <= static_cast<unsigned long long>(nFreeKB) * 1024 + 4096 &&
           nFree + 4096 >= static_cast<unsigned long long>(nFreeKB) * 1024;
}

unsigned long long CFullVolume::FreeBytes() const
{
    ULARGE_INTEGER free = {};
    if (!GetDiskFreeSpaceExA((m_strFolder + "\\").c_str(), &free, nullptr, nullptr))
        return ~0ull;
    return free.QuadPart;
}
