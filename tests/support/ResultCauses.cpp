/*
 * Reads a result's "ursache" children in order through the NORVIK accessors. Each becomes its
 * "art" text, followed by each of "lastfaelle", "grenzzustand" and "situationen" that is not
 * empty, with single spaces in between.
 */
#include "ResultCauses.h"

#include "norvik.h"

std::vector<std::string> ResultCauses(int hResult)
{
    std::vector<std::string> causes;
    for (int h = NORVIK_FindFirstChild(hResult, "ursache"); h != 0; h = NORVIK_FindNextChild(h, "ursache")) {
        std::string strCause = NORVIK_GetString(h, "art");
        for (const char* pszDetail : { "lastfaelle", "grenzzustand", "situationen" }) {
            const std::string strDetail = NORVIK_GetString(h, pszDetail);
            if (!strDetail.empty())
                strCause += " " + strDetail;
        }
        causes.push_back(strCause);
    }
    return causes;
}
