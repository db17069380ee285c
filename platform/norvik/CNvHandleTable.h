#pragma once

#include <deque>
#include <vector>

// Hands out int handles for objects of one kind: slot number, a generation counter and the
// kind in one positive int. A removed handle never finds the slot's next object: a slot whose
// generation would come round again is retired for good, so a stale handle behaves as 0 and
// never reaches another object or freed memory. The price is a limit on the handles a process
// can be given in its lifetime (the slots times the generations, some 500 million per kind).
class CNvHandleTable
{
public:
    static const unsigned kMaxSlots = (1u << 22) - 1;   // objects alive at once

    explicit CNvHandleTable(int nKind, unsigned nMaxSlots = kMaxSlots);
    CNvHandleTable(const CNvHandleTable&) = delete;
    CNvHandleTable& operator=(const CNvHandleTable&) = delete;

    // 0 when every slot is taken or retired.
    int Add(void* p, int nAux = 0);
    void* Get(int nHandle) const;       // nullptr for 0, stale or foreign handles
    // nAux: a number kept with the object (an attribute's index).
    void* Get(int nHandle, int& nAux) const;
    void SetAux(int nHandle, int nAux);
    void Remove(int nHandle);
    int Count() const { return m_nCount; }

private:
    struct Slot
    {
        void* p;
        int nAux;
        unsigned nGeneration;
    };
    bool Decode(int nHandle, unsigned& nSlot) const;

    int m_nKind;
    unsigned m_nMaxSlots;
    int m_nCount;
    std::vector<Slot> m_slots;
    std::deque<unsigned> m_free;        // oldest freed first
};
