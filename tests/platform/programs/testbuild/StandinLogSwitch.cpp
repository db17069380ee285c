// The tests' build of a program logs into the file TRX_STANDIN_LOG names, set before the
// program's own code runs.
#include <cstdlib>

#include "CStandinProgram.h"

namespace {

const bool g_bLogNamed = [] {
    CStandinProgram::SetLogFile(getenv("TRX_STANDIN_LOG"));
    return true;
}();

}  // namespace
