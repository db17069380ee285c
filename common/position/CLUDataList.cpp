#include "CLUDataList.h"

CLUDataList::CLUDataList() : m_pOwner(NULL)
{
}

void CLUDataList::ReadLoadTransfers(int hInput)
{
    if (hInput == 0)
        return;
    RemoveAll();
}

void CLUDataList::WriteLoadTransfers(int hInput)
{
}

void CLUDataList::RecalcLoadTransfers()
{
}
