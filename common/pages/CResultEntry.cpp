/*
 * Appends result entries; an entry without text takes the text of the entry before it.
 */
#include "CResultEntry.h"

#include <utility>

void AppendResultEntry(std::vector<CResultEntry>& entries, CResultEntry entry)
{
    if (entry.text.IsEmpty() && !entries.empty())
        entry.text = entries.back().text;
    entries.push_back(std::move(entry));
}
