/*
 * Rejects empty names, any backslash, slash or colon, "." and "..".
 */
#include "PlainFileName.h"

bool IsPlainFileName(const CString& strName)
{
    return !strName.IsEmpty() && strName.FindOneOf("\\/:") < 0 && strName != "." && strName != "..";
}
