/*
 * Caches source judgements for one reading pass, keyed by the path in capitals. Judge reads the
 * file's size and last write time first. When a stored judgement has the same stamp, that
 * judgement is returned; otherwise JudgeSourceResult runs and its result replaces the stored one.
 * A path that is empty or whose attributes cannot be read is never stored.
 */
#include "CSourceJudgements.h"

namespace
{
// Two stamps match only when both halves of the size and the last write time are equal, so a file
// rewritten with the same length still counts as changed.
bool SameStamp(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b)
{
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}
}

SourceResult CSourceJudgements::Judge(const CString& strPath, int hSourceRoot)
{
    WIN32_FILE_ATTRIBUTE_DATA stamp = {};
    // A file whose stamp cannot be read is judged every time.
    if (strPath.IsEmpty() || !GetFileAttributesExA(strPath, GetFileExInfoStandard, &stamp))
        return JudgeSourceResult(hSourceRoot);
    // Windows paths ignore case, so "C:\Pos\A.kvx" and "c:\pos\a.kvx" share one judgement.
    CString strKey(strPath);
    strKey.MakeUpper();
    const std::string key(static_cast<LPCSTR>(strKey));
    const auto found = m_judged.find(key);
    if (found != m_judged.end() && SameStamp(found->second.stamp, stamp))
        return found->second.result;
    const SourceResult result = JudgeSourceResult(hSourceRoot);
    // A changed file's new judgement and stamp overwrite the old ones, so it is judged again only
    // after it changes once more.
    m_judged[key] = Judged{ stamp, result };
    return result;
}
