/*
 * Builds each handle as kind << 29 | generation << 22 | (slot + 1) and checks all three parts on
 * every lookup. Freed slots are reused oldest first, each reuse with a higher generation, until
 * the generation runs out.
 */
#include "CNvHandleTable.h"

namespace {

const unsigned kSlotBits = 22;
const unsigned kSlotMask = (1u << kSlotBits) - 1;
const unsigned kGenerationBits = 7;
const unsigned kGenerations = 1u << kGenerationBits;
// The kind takes bits 29 and up; kinds below 4 keep the handle a positive int.
const unsigned kKindShift = kSlotBits + kGenerationBits;

} // namespace

// A larger request for slots is capped at kMaxSlots.
CNvHandleTable::CNvHandleTable(int nKind, unsigned nMaxSlots)
    : m_nKind(nKind), m_nMaxSlots(nMaxSlots < kMaxSlots ? nMaxSlots : kMaxSlots), m_nCount(0)
{
}

int CNvHandleTable::Add(void* p, int nAux)
{
    unsigned nSlot;
    if (!m_free.empty()) {
        nSlot = m_free.front();
        m_free.pop_front();
    } else if (m_slots.size() < m_nMaxSlots) {
        m_slots.push_back(Slot{ nullptr, 0, 0 });
        nSlot = static_cast<unsigned>(m_slots.size() - 1);
    } else {
        return 0;
    }
    Slot& slot = m_slots[nSlot];
    slot.p = p;
    slot.nAux = nAux;
    ++m_nCount;
    // The slot number is stored plus one, so no handle is 0: kind 2, generation 0, slot 0 gives
    // 0x40000001.
    return static_cast<int>((static_cast<unsigned>(m_nKind) << kKindShift) | (slot.nGeneration << kSlotBits)
                            | (nSlot + 1));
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
    // An emptied slot, or one whose generation has moved on, rejects the handle.
    return slot.p && slot.nGeneration == ((h >> kSlotBits) & (kGenerations - 1));
}

void* CNvHandleTable::Get(int nHandle) const
{
    unsigned nSlot;
    return Decode(nHandle, nSlot) ? m_slots[nSlot].p : nullptr;
}

void* CNvHandleTable::Get(int nHandle, int& nAux) const
{
    unsigned nSlot;
    if (!Decode(nHandle, nSlot))
        return nullptr;
    nAux = m_slots[nSlot].nAux;
    return m_slots[nSlot].p;
}

void CNvHandleTable::SetAux(int nHandle, int nAux)
{
    unsigned nSlot;
    if (Decode(nHandle, nSlot))
        m_slots[nSlot].nAux = nAux;
}

void CNvHandleTable::Remove(int nHandle)
{
    unsigned nSlot;
    // Unknown and stale handles are ignored, so a second Remove of the same handle changes
    // nothing.
    if (!Decode(nHandle, nSlot))
        return;
    Slot& slot = m_slots[nSlot];
    slot.p = nullptr;
    --m_nCount;
    // The last generation retires the slot: its handles never come back.
    if (++slot.nGeneration < kGenerations)
        m_free.push_back(nSlot);
}
