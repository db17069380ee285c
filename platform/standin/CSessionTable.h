#pragma once

#include <climits>
#include <map>
#include <memory>

// The open sessions of a stand-in library by their int handles. Handles count up from 1 and
// are not given again while their session is open; 0 is never one.
template <typename T>
class CSessionTable
{
public:
    // Takes the session over; answers its handle.
    int Add(std::unique_ptr<T> pSession)
    {
        do
            m_nLastHandle = m_nLastHandle == INT_MAX ? 1 : m_nLastHandle + 1;
        while (m_sessions.count(m_nLastHandle) != 0);
        m_sessions[m_nLastHandle] = std::move(pSession);
        return m_nLastHandle;
    }
    // nullptr for a handle that names no open session.
    T* Find(int hSession) const
    {
        const auto it = m_sessions.find(hSession);
        return it == m_sessions.end() ? nullptr : it->second.get();
    }
    // false when there was no such session.
    bool Remove(int hSession) { return m_sessions.erase(hSession) != 0; }

private:
    std::map<int, std::unique_ptr<T>> m_sessions;
    int m_nLastHandle = 0;
};
