// Velpra.exe: the suite's PDF tool. Converts the RTF document named on its command line into a
// PDF file of the same name beside it; the output functions wait for it.
#include <windows.h>

#include "COfficeConverter.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return RunConverterProgram("Velpra.exe", "pdf", false);
}
