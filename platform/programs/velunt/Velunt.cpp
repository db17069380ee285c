// Velunt.exe: the suite's DOCX tool. Converts the RTF document named on its command line into a
// Word document of the same name beside it and says where it is.
#include <windows.h>

#include "COfficeConverter.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return RunConverterProgram("Velunt.exe", "docx", true);
}
