// Starting of outside programs: exit codes, long command lines, and programs that are not
// where they must be.
#include "ProcessStart.h"

#include <afx.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "HangGuard.h"
#include "SystemFolders.h"

namespace {

// Reads the whole file in 4096-byte pieces; a file that cannot be opened gives an empty string,
// which the tests take to mean the probe never wrote it.
std::string ReadFile(const std::string& path)
{
    std::string data;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
            data.append(buf, n);
        fclose(f);
    }
    return data;
}

std::string SystemText(DWORD dwError)
{
    char* pszText = nullptr;
    // Returns the system's message text for the code, allocated by FormatMessageA and freed here;
    // if no text is found, the result is empty.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL,
                   dwError, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPSTR>(&pszText), 0, NULL);
    std::string text = pszText ? pszText : "";
    LocalFree(pszText);
    return text;
}

// Deletes depth-first, files and subfolders before the folder itself, because RemoveDirectoryA
// removes only an empty folder.
void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..")
                continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(folder + "\\" + name);
            else
                DeleteFileA((folder + "\\" + name).c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(folder.c_str());
}

// A fixture installation "<tmp>\inst" with the probe program in its program folder, and a
// project folder that holds a program of the same kind, which must never be started.
class ProcessStartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        char szTemp[MAX_PATH + 1] = {};
        GetTempPathA(MAX_PATH, szTemp);
        m_root = std::string(szTemp) + "runtest_" + std::to_string(GetCurrentProcessId());
        // A folder left by an earlier run with the same process id is removed before the tree is
        // built again.
        RemoveTree(m_root);
        CreateDirectoryA(m_root.c_str(), NULL);
        CreateDirectoryA(Path("inst").c_str(), NULL);
        CreateDirectoryA(Path("inst\\prog").c_str(), NULL);
        CreateDirectoryA(Path("Projekt Ordner").c_str(), NULL);

        char szExe[MAX_PATH] = {};
        GetModuleFileNameA(NULL, szExe, MAX_PATH);
        std::string probe(szExe);
        probe = probe.substr(0, probe.rfind('\\')) + "\\runprobe.exe";
        // The probe is copied into the program folder, where it must be found, and into the
        // project folder as projektprobe.exe; that folder becomes the current directory below, so
        // a search there would find the copy.
        ASSERT_TRUE(CopyFileA(probe.c_str(), Path("inst\\prog\\runprobe.exe").c_str(), FALSE)) << probe;
        ASSERT_TRUE(CopyFileA(probe.c_str(), Path("Projekt Ordner\\projektprobe.exe").c_str(), FALSE));

        SetProgDirOverride(Path("inst\\prog").c_str());
        GetCurrentDirectoryA(MAX_PATH, m_szSavedDir);
        SetCurrentDirectoryA(Path("Projekt Ordner").c_str());
    }

    void TearDown() override
    {
        // The current directory is restored first, because Windows will not remove a folder that
        // is a process's current directory.
        SetCurrentDirectoryA(m_szSavedDir);
        SetProgDirOverride(NULL);
        RemoveTree(m_root);
    }

    std::string Path(const std::string& relative) const { return m_root + "\\" + relative; }

    std::string m_root;
    char m_szSavedDir[MAX_PATH] = {};
    CMessageBoxRecorder m_boxes;
};

TEST_F(ProcessStartTest, ReturnsTheProgramsExitCode)
{
    struct Case { const char* commandLine; DWORD exitCode; const char* why; };
    const Case cases[] = {
        { "runprobe.exe 7", 7, "non-zero exit code" },
        { "runprobe.exe 0", 0, "zero exit code" },
        { "runprobe 300", 300, "name without extension" },
        { "  \"runprobe.exe\" 12", 12, "quoted program name" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.exitCode, RunProgramAndWait(c.commandLine, SW_HIDE));
    }
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}

TEST_F(ProcessStartTest, StartsTheProgramFolderCopyByFullPath)
{
    const std::string marker = Path("cmd.txt");
    EXPECT_EQ(3u, RunProgramAndWait(("runprobe.exe 3 " + marker + " Argumente").c_str(), SW_HIDE));
    // The probe writes the command line it received into the file named by its second argument;
    // the bare name must arrive as the quoted full path in the program folder, with the arguments
    // as given.
    EXPECT_EQ("\"" + Path("inst\\prog\\runprobe.exe") + "\" 3 " + marker + " Argumente", ReadFile(marker));
}

TEST_F(ProcessStartTest, CommandLineLongerThanTheOldBufferArrivesWhole)
{
    const std::string marker = Path("lang.txt");
    const std::string padding(600, 'x');
    EXPECT_EQ(4u, RunProgramAndWait(("runprobe.exe 4 " + marker + " " + padding).c_str(), SW_HIDE));
    const std::string received = ReadFile(marker);
    ASSERT_GE(received.size(), padding.size());
    // Only the tail is compared, since the received line starts with the full program path; its
    // last 600 characters must be the padding.
    EXPECT_EQ(padding, received.substr(received.size() - padding.size()));
}

TEST_F(ProcessStartTest, StartsWithoutWaiting)
{
    const std::string marker = Path("ohne.txt");
    EXPECT_TRUE(RunProgram(("runprobe.exe 0 " + marker).c_str(), SW_HIDE));
    // Polls every 50 ms, up to kHangGuardMs in all, for the probe's file, since RunProgram returns
    // without waiting.
    for (DWORD i = 0; i < kHangGuardMs / 50 && GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(marker.c_str()));
    // Gives the probe a moment to end before TearDown removes its folder.
    Sleep(200);
}

TEST_F(ProcessStartTest, RefusesAProgramOfTheCurrentFolder)
{
    const std::string marker = Path("boese.txt");
    EXPECT_EQ(0u, RunProgramAndWait(("projektprobe.exe 9 " + marker).c_str(), SW_HIDE));
    EXPECT_FALSE(RunProgram(("projektprobe.exe 9 " + marker).c_str(), SW_HIDE));
    Sleep(200);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(marker.c_str())) << "the project's program never ran";
    // One box is shown for each refused call; only the first is checked, and its text is the
    // system message for a file that was not found.
    ASSERT_EQ(2u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Error", CMessageBoxRecorder::Boxes()[0].caption);
    EXPECT_EQ(SystemText(ERROR_FILE_NOT_FOUND), CMessageBoxRecorder::Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), CMessageBoxRecorder::Boxes()[0].type);
}

TEST_F(ProcessStartTest, FullPathIsUsedAsItStands)
{
    const std::string program = Path("Projekt Ordner\\projektprobe.exe");
    EXPECT_EQ(5u, RunProgramAndWait(("\"" + program + "\" 5").c_str(), SW_HIDE));
    // Unquoted, the blank in the folder name must still be read as part of the program path.
    EXPECT_EQ(6u, RunProgramAndWait((program + " 6").c_str(), SW_HIDE)) << "unquoted, with a blank in the folder";
    EXPECT_EQ(0u, RunProgramAndWait(("\"" + Path("Projekt Ordner\\fehlt.exe") + "\" 5").c_str(), SW_HIDE));
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Error", CMessageBoxRecorder::Boxes()[0].caption);
    // An empty command line gives 0; the box count was checked before this call, so any box it
    // shows is not tested.
    EXPECT_EQ(0u, RunProgramAndWait("", SW_HIDE));
}

}  // namespace

TEST_F(ProcessStartTest, ALinuxProgramIsStartedWithoutHandlesThatAreNone)
{
    // Wine starts a Linux program and hands back no process handle and a thread "handle" of
    // some value: closing it closed whatever handle of the caller had that value (the registry
    // key of the current user once, and every setting could no longer be written).
    if (GetFileAttributesA("Z:\\bin\\true") == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no Linux file system under Z:";
    PROCESS_INFORMATION pi;
    ASSERT_TRUE(StartProcess("Z:\\bin\\true", SW_HIDE, pi));
    EXPECT_EQ(nullptr, pi.hProcess);
    EXPECT_EQ(nullptr, pi.hThread);
    EXPECT_EQ(0u, RunProgramAndWait("Z:\\bin\\true", SW_HIDE));
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}
