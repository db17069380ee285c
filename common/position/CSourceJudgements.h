#pragma once

#include <afx.h>

#include <windows.h>

#include <map>
#include <string>

#include "SourceResults.h"

// The judgements of the sources of one pass of reading (the imported values of a variable sheet,
// the load transfers of a position): each source file is judged once while it stays as it was,
// not once for every value or load taken from it. A pass lasts one reading; the next reads anew.
class CSourceJudgements
{
public:
    CSourceJudgements() = default;
    CSourceJudgements(const CSourceJudgements&) = delete;
    CSourceJudgements& operator=(const CSourceJudgements&) = delete;

    // The judgement of the source at that path (as it was opened), whose root is given: the one
    // made before in this pass while the file's size and last write are the same, else made now.
    SourceResult Judge(const CString& strPath, int hSourceRoot);

private:
    struct Judged
    {
        WIN32_FILE_ATTRIBUTE_DATA stamp;
        SourceResult result;
    };
    std::map<std::string, Judged> m_judged;     // by the path in capitals
};
