// The tests' build of a converter runs the LibreOffice program TRX_SOFFICE names (a Linux
// path), set before the program's own code runs.
#include <cstdlib>

#include "COfficeConverter.h"

namespace {

const bool g_bOfficeNamed = [] {
    COfficeConverter::SetOfficeProgram(getenv("TRX_SOFFICE"));
    return true;
}();

}  // namespace
