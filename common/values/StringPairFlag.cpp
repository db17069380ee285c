/*
 * Builds a StringPairFlag record from two texts and a flag value.
 */
#include "StringPairFlag.h"

StringPairFlag MakeStringPairFlag(CString first, CString second, bool flag)
{
    StringPairFlag record;
    record.first = first;
    record.second = second;
    record.flag = flag;
    return record;
}
