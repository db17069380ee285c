/*
 * Builds a StringPair by copying two texts into its fields.
 */
#include "StringPair.h"

StringPair MakeStringPair(CString first, CString second)
{
    StringPair pair;
    pair.first = first;
    pair.second = second;
    return pair;
}
