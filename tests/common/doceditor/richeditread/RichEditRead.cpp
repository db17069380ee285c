// richeditread <rtf file> <text file>: streams the RTF file as it is into a rich-edit control
// (RICHEDIT50W) of its own, writes the number of embedded objects (pictures) on a line and
// then the text the control shows (Windows-1252) into the text file, and streams the content
// out again; ends with 0 when all this was done, with 1 when the files cannot be read or
// written. A control that ends the program shows as another exit code.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "CRichEditProbe.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 1;
    FILE* pIn = fopen(argv[1], "rb");
    if (pIn == nullptr)
        return 1;
    std::string strRtf;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pIn)) > 0)
        strRtf.append(buffer, n);
    fclose(pIn);

    // Pictures are objects of the control: they need OLE.
    OleInitialize(nullptr);
    CRichEditProbe control;
    if (!control.IsValid())
        return 1;
    control.LoadRtf(strRtf);
    const std::string strText = std::to_string(control.ObjectCount()) + "\n" + control.Text();
    FILE* pOut = fopen(argv[2], "wb");
    if (pOut == nullptr)
        return 1;
    const bool bWritten = fwrite(strText.data(), 1, strText.size(), pOut) == strText.size();
    fclose(pOut);
    // The editor saves what the control writes.
    control.SaveRtf();
    return bWritten ? 0 : 1;
}
