// desktopkeeper: joins Wine's default desktop and stays until the Wine server ends it.
// Wine closes a desktop a second after the last program on it has ended; a test program that
// starts just then gets the closing desktop's window and ends with X's "BadWindow" on its first
// window. With this program on the desktop for the whole run, the desktop never closes.
#include <windows.h>

int main()
{
    // Asking for the desktop window joins the desktop; no window of its own is made, so that no
    // broadcast waits for this program and no test finds a window it did not make.
    if (::GetDesktopWindow() == NULL)
        return 1;
    ::Sleep(INFINITE);
    return 0;
}
