#pragma once

#include <windows.h>

#include <string>

// Writes a file whole, so that a failure or a crash on the way leaves the old file: the one
// routine behind saving documents (NORVIK) and the files of the modules (WriteFileReplacing);
// the appending to a trace and the removal of files whose names the program makes, neither of
// which follows a link.
class CFileReplacer
{
public:
    // What a write does where the name is a symbolic link.
    enum LinkMode
    {
        // The linked file gets the content and the link stays: a file the user named (a position).
        kWriteThroughLink,
        // The link itself gives way to the new file, and what it leads to is neither written nor
        // removed: a file whose name the program makes (result documents, pictures, conversions,
        // temporary and macro files), which someone else may have put a link under.
        kReplaceLink,
    };

    // What a write in place that failed leaves to be told.
    struct Outcome
    {
        // The copy holding the file's last whole content, when the file is torn; "" otherwise.
        std::string strOldCopy;
        // The folder in which the copy of the old content could not be made ("" when the
        // temporary folder has no name), and the system's error: no write in place without it.
        std::string strCopyFolder;
        DWORD dwCopyError = 0;
    };

    // Writes the bytes to a new file beside the target (path in the ANSI code page) and, once
    // every byte is on the disk, puts it in the target's place by one rename, so that the name
    // never goes missing: another program opening it meanwhile finds the old file or the new
    // one, each whole, and is never refused for the write (the new file lets others read it
    // from the start). A target that another program holds open for a read is replaced once it
    // lets go: the rename waits up to two seconds for that (Wine renames onto no file held open,
    // whatever its sharing) and then fails with ERROR_SHARING_VIOLATION. The target keeps its
    // hidden, system, archive and not-indexed attributes; its access rights are a new file's.
    // The target is written over in place where no new file can be made beside it (a folder
    // whose files may be written but in which none may be created), and with kWriteThroughLink
    // also where it has further hard links (which a new file would leave with the old content);
    // with kReplaceLink a linked name, symbolic or hard, is never written over in place: it is
    // replaced, or not written at all. Before a write in place the old content is copied into the
    // temporary folder ("<name>.alt-xxxxxxxx<ext>", readable by its owner only; no write in place
    // without it) and it is written back when the new one cannot be written; the copy goes once
    // the target is whole again. When even the write-back fails, the file is torn: the copy stays
    // and the outcome names it, and a later write of the same torn file (in this module) copies
    // nothing but writes back, and names, that first copy, which still holds the last whole
    // content.
    // Nothing but this write's own new file is ever removed, and that only while it is still
    // the file this write made (never through a link put in its place): a file that a crash
    // of an earlier write left beside the target stays.
    // False, and the target as it was (short of a failed write-back), when it cannot be
    // written; a read-only target or a folder is never replaced (the last error is then
    // ERROR_ACCESS_DENIED).
    static bool Write(const char* pszPath, const std::string& data, Outcome& outcome,
                      LinkMode links = kWriteThroughLink);
    // The same where only the copy of a torn file is asked for (pstrOldCopy may be NULL).
    static bool Write(const char* pszPath, const std::string& data, std::string* pstrOldCopy = NULL,
                      LinkMode links = kWriteThroughLink);

    // Appends the bytes to the file of that name (path in the ANSI code page), made when there
    // is none; its earlier content stays, and writers in several processes may append at once.
    // A link under the name (symbolic, one that leads nowhere, or a further name of a file) is
    // never written through: a new file holding these bytes alone takes its place, and what it
    // leads to stays as it was. False, with the system's error, when nothing was written (a
    // folder or a read-only file under the name, a missing folder, a file another program holds
    // without sharing).
    static bool Append(const char* pszPath, const std::string& data);

    // Removes the file of that name (path in the ANSI code page). A symbolic link goes itself and
    // what it leads to stays: a new file of this call's own takes the link's place and is then
    // removed. A file that another program reads without letting it be deleted is removed once
    // it lets go, waited for as Write's rename waits. A folder, a read-only file and a name that
    // shows nothing (missing, or a link that leads nowhere) stay; false then, with the system's
    // error.
    static bool Remove(const char* pszPath);

    // Keeps the file of that name (path in the ANSI code page) under a second name beside it, a
    // further link of the same file ("<name>.~" and eight hex digits): no byte is copied, so a
    // full disk keeps it too, and what replaces or removes the name later leaves it whole. Where
    // no second name may be made beside it (a folder in which no file may be created), or where
    // another program holds the file without letting it be deleted (a viewer keeping it open:
    // the second name could not go while it does), its content is copied into the temporary
    // folder instead ("<name>.alt-xxxxxxxx<ext>", its owner's access only). Only a file of its own is kept, not a folder nor a link. False,
    // *pstrKept "", when there is no such file or it cannot be kept (the last error then says
    // why).
    static bool Keep(const char* pszPath, std::string* pstrKept);
    // Puts the name back as it was before Keep: the kept file in its place by one rename of the
    // file itself (where the name still is the kept file, its second name goes; a link swapped in
    // under the second name is not put back, and what it leads to is not moved), a copy's content written back
    // (Write, kReplaceLink) and the copy removed; with no file kept ("") the name is emptied of a
    // file made since (a file of its own, never what a link leads to). The rename, and the
    // removal of a name, wait for a reader of the name as Write's rename does. False, with the
    // system's error, when that fails: what was kept then stays.
    static bool PutBack(const char* pszPath, const std::string& strKept);
    // Lets the kept file go: its second name is removed (the copy, where it is one), a
    // read-only file's too, and the file keeps its attributes under its other names. While
    // another program reads the file without letting it be deleted, the removal waits for it as
    // Write's rename does. False, with the system's error, when it stays.
    static bool Discard(const std::string& strKept);
    // Whether the name (path in the ANSI code page) is a symbolic link to a file or a folder,
    // which Keep does not keep; *pstrLeadsTo then holds the full path of what it leads to. False,
    // *pstrLeadsTo "", for a file or folder of its own (a further name of a file too) and for a
    // name that shows nothing (Wine shows a link that leads nowhere as nothing at all).
    static bool IsLink(const char* pszPath, std::string* pstrLeadsTo);
    // Whether the name (path in the ANSI code page) is a symbolic link that leads nowhere (to
    // nothing, or round a ring of links back to itself), which Wine shows as nothing at all: a name nothing opens under, and under which no file can be
    // made either. The file the test makes where nothing stands goes again at once.
    static bool LeadsNowhere(const char* pszPath);

    // Replaces the function that writes Write's blocks, to the target and to the copy of its old
    // content alike (tests: a disk that fills up); NULL restores WriteFile. Each module that
    // links this library has its own.
    typedef BOOL(WINAPI* PFNWRITEFILE)(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten,
                                       LPOVERLAPPED pOverlapped);
    static void SetWriteHook(PFNWRITEFILE pfnWrite);

private:
    // PutBack of a content copied by Keep.
    static bool PutBackCopy(const char* pszPath, const std::string& strCopy);
};
