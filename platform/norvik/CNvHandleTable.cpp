#include "CNvHandleTable.h"

#include <cstddef>

namespace {

const unsigned kSlotBits = 22;
const unsigned kSlotMask = (1u << kSlotBits) - 1;
const unsigned kGenerationBits = 7;
const unsigned kGenerationMask = (1u << kGenerationBits) - 1;
const unsigned kKindShift = kSlotBits + kGenerationBits;
const size_t kMaxSlots = kSlotMask;                 // slot numbers 1..kSlotMask
const size_t kFreeReserve = 4096;                   // freed slots wait this long before reuse

} // namespace

CNvHandleTable::CNvHandleTable(int nKind)
    : m_nKind(nKind), m_nCount(0)
{
}

int CNvHandleTable::Add(void* p)
{
    unsigned nSlot;
    if (m_free.size() > kFreeReserve || (m_slots.size() >= kMaxSlots && !m_free.empty())) {
        nSlot = m_free.front();
        m_free.pop_front();
    } else if (m_slots.size() < kMaxSlots) {
        m_slots.push_back(Slot{ nullptr, 0 });
        nSlot = static_cast<unsigned>(m_slots.size() - 1);
    } else {
        return 0;
    }
    Slot& slot = m_slots[nSlot];
    slot.p = p;
    ++m_nCount;
    return static_cast<int>((static_cast<unsigned>(m_nKind) << kKindShift)
                            | ((slot.nGeneration & kGenerationMask) << kSlotBits) | (nSlot + 1));
}

bool CNvHandleTable::Decode(int nHandle, unsigned& nSlot) const
{
    if (nHandle <= 0)
        return false;
    const unsigned h = static_cast<unsigned>(nHandle);
    if ((h >> kKindShift) != static_cast<unsigned>(m_nKind))
        return false;
    const unsigned nNumber = h & kSlotMask;
    if (nNumber == 0 || nNumber > m_slots.size())
        return false;
    nSlot = nNumber - 1;
    const Slot& slot = m_slots[nSlot];
    return slot.p && (slot.nGeneration & kGenerationMask) == ((h >> kSlotBits) & kGenerationMask);
}

void* CNvHandleTable::Get(int nHandle) const
{
    unsigned nSlot;
    return Decode(nHandle, nSlot) ? m_slots[nSlot].p : nullptr;
}

void CNvHandleTable::Remove(int nHandle)
{
    unsigned nSlot;
    if (!Decode(nHandle, nSlot))
        return;
    Slot& slot = m_slots[nSlot];
    slot.p = nullptr;
    ++slot.nGeneration;
    --m_nCount;
    m_free.push_back(nSlot);
}
