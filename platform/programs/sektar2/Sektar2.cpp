// Sektar2.exe: the suite's cross-section editor. Started with the path of a profile database
// ("<folder>\userProfil.vfx"), it shows the database's folders and profiles. Unattended
// (TRX_STANDIN_BATCH=1) it logs what the database holds and ends: 0 when the database could be
// read, 1 when not.
#include <windows.h>

#include <string>
#include <vector>

#include "CProgramWindow.h"
#include "CStandinProgram.h"

#include <dorn.h>

namespace {

// Texts the user sees.
const char* const kTitle = "TR-SEKTAR Querschnittseditor";
// Shown unless exactly one non-empty argument is given.
const char* const kUsage = "Aufruf: Sektar2.exe \"<Profildatenbank>\"";
const char* const kCannotOpen = "Die Profildatenbank \"%s\" kann nicht geöffnet werden.";
// Path, then profile count, then folder count, the order Format passes them.
const char* const kSummary = "\"%s\": %d Profile in %d Ordnern.";
const char* const kDatabase = "Profildatenbank: ";
const char* const kClose = "Schließen";
// Brackets set folder lines apart from profile lines in the list.
const char* const kFolderMark = "[%s]";

const char* const kWindowClass = "TrxSektar";
enum { IdLabel = 100, IdList = 101, IdClose = IDCANCEL };
const int kMargin = 8;
const int kButtonWidth = 90;
const int kRowHeight = 24;
// The name buffer handed to the library's member enumeration.
const size_t kNameSize = 260;

// The buffer is the text plus 200 bytes, so the fixed text and both numbers must fit in those 200
// bytes; snprintf cuts off anything longer.
std::string Format(const char* pszFormat, const std::string& strText, int n1 = 0, int n2 = 0)
{
    std::vector<char> buffer(strText.size() + 200);
    snprintf(buffer.data(), buffer.size(), pszFormat, strText.c_str(), n1, n2);
    return buffer.data();
}

// The tree of the database as indented lines; counts profiles and folders. The folder's members
// are read completely before a sub-folder is entered, as the library enumerates one folder at a
// time.
void ReadFolder(int hDb, const std::string& strFolder, int nDepth, std::vector<std::string>& lines, int& nProfiles,
                int& nFolders)
{
    // Kind 0 is a profile, any other non-negative kind a folder, and a negative kind ends the
    // enumeration.
    std::vector<std::pair<int, std::string>> members;
    char szName[kNameSize] = "";
    for (int nKind = DORN_DB_GetFirstFolderMember(hDb, strFolder.c_str(), szName); nKind >= 0;
         nKind = DORN_DB_GetNextFolderMember(hDb, szName))
        members.emplace_back(nKind, szName);
    // Four spaces per level: depth 2 gives 8 spaces.
    const std::string strIndent(static_cast<size_t>(nDepth) * 4, ' ');
    for (const auto& member : members) {
        if (member.first == 0) {
            lines.push_back(strIndent + member.second);
            ++nProfiles;
            continue;
        }
        lines.push_back(strIndent + Format(kFolderMark, member.second));
        ++nFolders;
        // The root is "", so a top folder "A" is entered as "\A" and its sub-folder "B" as "\A\B";
        // the recursion goes as deep as the folders nest.
        ReadFolder(hDb, strFolder + "\\" + member.second, nDepth + 1, lines, nProfiles, nFolders);
    }
}

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        const int cx = LOWORD(lParam), cy = HIWORD(lParam);
        // nBottom is the top of the Close button. For a client height of 380: nBottom = 348, the
        // list starts at 32 and is 308 high, ending 8 pixels above the button.
        const int nBottom = cy - kMargin - kRowHeight;
        MoveWindow(GetDlgItem(hWnd, IdLabel), kMargin, kMargin, cx - 2 * kMargin, kRowHeight - 4, TRUE);
        MoveWindow(GetDlgItem(hWnd, IdList), kMargin, kMargin + kRowHeight, cx - 2 * kMargin,
                   nBottom - 2 * kMargin - kRowHeight, TRUE);
        MoveWindow(GetDlgItem(hWnd, IdClose), cx - kMargin - kButtonWidth, nBottom, kButtonWidth, kRowHeight, TRUE);
        return 0;
    }
    case WM_COMMAND:
        // The Close button's command ends the program through WM_DESTROY.
        if (LOWORD(wParam) == IdClose) {
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

int RunWindow(HINSTANCE hInstance, int nShowCommand, const std::string& strPath, const std::vector<std::string>& lines)
{
    // Exit code 1 when the window cannot be created.
    HWND hWnd = CProgramWindow::Create(hInstance, kWindowClass, &WindowProc, kTitle, 520, 380);
    if (!hWnd)
        return 1;
    CProgramWindow::MakeChild("STATIC", (kDatabase + strPath).c_str(), SS_LEFT | SS_PATHELLIPSIS, IdLabel, hWnd);
    HWND hList = CProgramWindow::MakeChild("LISTBOX", "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP, IdList, hWnd,
                                           WS_EX_CLIENTEDGE);
    // Lines are added in tree order, so the indentation shows the nesting.
    for (const std::string& strLine : lines)
        SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(strLine.c_str()));
    CProgramWindow::MakeChild("BUTTON", kClose, BS_DEFPUSHBUTTON | WS_TABSTOP, IdClose, hWnd);
    CProgramWindow::Run(hWnd, nShowCommand);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nShowCommand)
{
    CStandinProgram program("Sektar2.exe");
    program.LogStart();
    const std::vector<std::string> args = CStandinProgram::Arguments();
    if (args.size() != 1 || args[0].empty()) {
        program.Report(kUsage, MB_ICONERROR);
        return 1;
    }
    const std::string& strPath = args[0];
    // A negative handle means the database could not be opened.
    const int hDb = DORN_DB_Open(strPath.c_str(), DORN_OPEN_READ);
    if (hDb < 0) {
        program.Report(Format(kCannotOpen, strPath), MB_ICONERROR);
        return 1;
    }
    std::vector<std::string> lines;
    int nProfiles = 0, nFolders = 0;
    ReadFolder(hDb, "", 0, lines, nProfiles, nFolders);
    // The database is closed before the window opens, so it is not held while the user looks at
    // the list.
    DORN_DB_Close(hDb);
    program.Log(Format(kSummary, strPath, nProfiles, nFolders));
    // The summary is logged in both modes; the batch run ends here with 0.
    return program.IsBatch() ? 0 : RunWindow(hInstance, nShowCommand, strPath, lines);
}
