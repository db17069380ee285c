#pragma once

// Library-internal: the objects of one kind of handle (windows, GDI objects, device contexts,
// menus, image lists) on one thread. A permanent object is the program's own (it created,
// attached or subclassed the handle); a temporary wrapper is the library's, made on demand
// for a handle without one and numbered, so that a library entry or a modal loop can free
// exactly the wrappers made while it ran and leave its callers' wrappers alone.

#include <windows.h>

#include <unordered_map>
#include <vector>

template <class HANDLE_T, class OBJECT>
class CHandleMap
{
public:
    CHandleMap() = default;
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    OBJECT* LookupPermanent(HANDLE_T h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    OBJECT* LookupTemporary(HANDLE_T h) const
    {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second.pObject;
    }

    // The last object attached to a handle answers for it.
    void SetPermanent(HANDLE_T h, OBJECT* pObject) { m_permanent[h] = pObject; }

    // Ends the association of h with pObject; nothing when h answers another object.
    void RemovePermanent(HANDLE_T h, const OBJECT* pObject)
    {
        auto it = m_permanent.find(h);
        if (it != m_permanent.end() && it->second == pObject)
            m_permanent.erase(it);
    }

    // Takes over pObject, a new wrapper of h, with the wrapper number nSerial.
    OBJECT* AddTemporary(HANDLE_T h, OBJECT* pObject, ULONGLONG nSerial)
    {
        m_temporary[h] = Temporary{ pObject, nSerial };
        return pObject;
    }

    // Frees the wrappers numbered above nMark unless keep(h) says otherwise; release(p) lets
    // the handle go first, so that deleting the wrapper leaves the handle alone.
    template <class Keep, class Release>
    void FreeTemporaries(ULONGLONG nMark, Keep keep, Release release)
    {
        std::vector<OBJECT*> gone;
        for (auto it = m_temporary.begin(); it != m_temporary.end();) {
            if (it->second.nSerial > nMark && !keep(it->first)) {
                gone.push_back(it->second.pObject);
                it = m_temporary.erase(it);
            } else {
                ++it;
            }
        }
        for (OBJECT* pObject : gone) {
            release(pObject);
            delete pObject;
        }
    }

private:
    struct Temporary
    {
        OBJECT* pObject;
        ULONGLONG nSerial;
    };

    std::unordered_map<HANDLE_T, OBJECT*> m_permanent;
    std::unordered_map<HANDLE_T, Temporary> m_temporary;
};
