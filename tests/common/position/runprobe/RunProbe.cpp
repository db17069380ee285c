// runprobe <exit code> [file]: writes its own command line into the file, then ends with the
// given exit code.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    if (argc > 2) {
        if (FILE* pFile = fopen(argv[2], "wb")) {
            fputs(GetCommandLineA(), pFile);
            fclose(pFile);
        }
    }
    return argc > 1 ? atoi(argv[1]) : 0;
}
