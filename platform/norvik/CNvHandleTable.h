#pragma once

#include <deque>
#include <vector>

// Hands out int handles for objects of one kind: slot number, a generation counter and the
// kind in one positive int. A removed handle never finds the slot's next object, so a stale
// handle behaves as 0 and never reaches freed memory.
class CNvHandleTable
{
public:
    explicit CNvHandleTable(int nKind);
    CNvHandleTable(const CNvHandleTable&) = delete;
    CNvHandleTable& operator=(const CNvHandleTable&) = delete;

    int Add(void* p);                   // 0 when the table is full
    void* Get(int nHandle) const;       // nullptr for 0, stale or foreign handles
    void Remove(int nHandle);
    int Count() const { return m_nCount; }

private:
    struct Slot
    {
        void* p;
        unsigned nGeneration;
    };
    bool Decode(int nHandle, unsigned& nSlot) const;

    int m_nKind;
    int m_nCount;
    std::vector<Slot> m_slots;
    std::deque<unsigned> m_free;        // oldest freed first, so a slot comes back as late as possible
};
