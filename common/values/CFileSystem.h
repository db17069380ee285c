#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

// The 16-bit memory call of this name is a macro in the Windows headers; the member below
// would otherwise be replaced by a number.
#ifdef GetFreeSpace
#undef GetFreeSpace
#endif

// File and folder operations on Windows paths: existence and status, lists with wildcard
// patterns and attribute filters, copies, removal, comparison, drives and disk space.
// The list operations answer a new CStringList that the caller deletes.
class CFileSystem : public CObject
{
public:
    // Read-only, hidden, system, archive and normal: the mask of "every file".
    static const DWORD kAllFiles = 0xA7;
    static const DWORD kFolders = FILE_ATTRIBUTE_DIRECTORY;

    CFileSystem();
    virtual ~CFileSystem();

    CFileSystem(const CFileSystem&) = delete;
    CFileSystem& operator=(const CFileSystem&) = delete;

    // Operations the program uses.
    BOOL FileExists(const CString& strPath);
    // Entries matching the pattern ("C:\p\*.kvx"), each with the pattern's folder in front;
    // mask 0 takes files and folders alike. "." and ".." never appear.
    CStringList* GetFileList(const CString& strPattern, DWORD dwMask);
    // Last modification time in seconds since 1970 (UTC); FALSE when there is no status.
    BOOL GetModifiedTime(const CString& strPath, __time64_t& tTime);
    // Extension of the file name part, lower-case, without the dot; empty when there is none.
    CString GetFileExtension(const CString& strPath);
    // Ascending exchange sort in place; equal texts keep their order.
    void SortStringList(CStringList* pList, BOOL bCaseSensitive);

    // Paths.
    CString JoinPath(const CString& strFolder, const CString& strName);
    CString GetFolderPart(const CString& strPath, BOOL bWithDrive);
    CString GetFileName(const CString& strPath);
    CString GetNameWithoutExtension(const CString& strPath);
    // "file.txt" with "doc" or ".doc" gives "file.doc"; "file" gives "file.doc".
    CString ChangeExtension(const CString& strPath, const CString& strExtension);
    CString GetDrive(const CString& strPath);
    CString GetFullPath(const CString& strPath);

    // Status.
    BOOL FolderExists(const CString& strFolder);
    BOOL PathExists(const CString& strPath);
    BOOL GetFileStatus(const CString& strPath, CFileStatus& status);
    // Low 32 bits of the file size.
    BOOL GetFileLength(const CString& strPath, DWORD& dwLength);
    BOOL GetCreationTime(const CString& strPath, __time64_t& tTime);
    BOOL GetAccessTime(const CString& strPath, __time64_t& tTime);
    BOOL GetAttributes(const CString& strPath, BYTE& byAttributes);
    BOOL SetModifiedTime(const CString& strPath, __time64_t tTime);

    // Lists and searches.
    CStringList* GetFolderList(const CString& strFolder, BOOL bFullPath);
    CStringList* GetFileListTree(const CString& strPattern, DWORD dwMask, BOOL bRecursive,
                                 CStringList* pList = NULL);
    // One step of the object's search: an empty pattern continues it. FALSE and an empty
    // name at its end; TRUE and an empty name when the mask rejects the entry.
    BOOL FindEntry(CString& strName, const CString& strPattern, DWORD dwMask);
    // The next entry the mask accepts as a new text the caller deletes; NULL at the end.
    CString* FindNextEntry(const CString& strPattern, DWORD dwMask);

    // Copies, moves, removal.
    BOOL CopySingleFile(const CString& strSource, const CString& strTarget);
    BOOL CopyFiles(const CString& strPattern, const CString& strTargetFolder, BOOL bContinueOnError,
                   DWORD dwMask);
    BOOL CopyFolderTree(const CString& strTargetFolder, const CString& strSourceFolder);
    BOOL RemoveFile(const CString& strPath);
    BOOL DeleteFiles(const CString& strPattern, DWORD dwMask);
    BOOL DeleteFolder(const CString& strFolder, BOOL bWithContents);
    BOOL RenameFile(const CString& strOldPath, const CString& strNewPath);
    BOOL MoveSingleFile(const CString& strOldPath, const CString& strNewPath);

    // Comparison.
    BOOL CompareFiles(const CString& strPathA, const CString& strPathB, DWORD dwBlockSize);
    BOOL CompareFolders(const CString& strPatternA, const CString& strPatternB, BOOL bRecursive,
                        BOOL bCompareContents, DWORD dwMask);
    BOOL CloseFile(CFile* pFile);

    // Folders. Both answer TRUE when the folder exists afterwards.
    BOOL CreateFolder(const CString& strPath);
    BOOL CreateFolderPath(const CString& strPath);
    // TRUE when no new file can be created in the folder; existing files are never touched.
    BOOL IsWriteProtected(const CString& strFolder);
    ULONGLONG GetFolderSize(const CString& strFolder, const CString& strPattern, BOOL bRecursive);
    BOOL SetCurrentFolder(const CString& strPath);
    BOOL ChangeDirectory(const CString& strPath);
    CString GetCurrentFolderOf(const CString& strFolder);

    // Drives.
    CString GetCurrentDriveRoot();
    BOOL ChangeDrive(char chDrive);
    BOOL IsDrive(const CString& strPath);
    CStringList* GetDriveList();
    UINT GetDriveKind(const CString& strRoot);
    // Bytes, -1 on failure.
    LONGLONG GetFreeSpace(const CString& strRoot);
    LONGLONG GetDiskSize(const CString& strRoot);
    CString GetVolumeLabel(const CString& strRoot);

    // Adds every text of the list to a combo box or list box window.
    void FillComboBox(HWND hComboBox, CStringList* pList);
    void FillListBox(HWND hListBox, CStringList* pList);

private:
    void EndSearch();

    WIN32_FIND_DATAA m_findData;
    HANDLE m_hSearch;
    int m_nMaxNameLength;
};
