#pragma once

#include <windows.h>

// The lock of a stand-in library, held by each exported call, and the barrier that keeps
// exceptions inside the library. Initialised and deleted by the library's DllMain.
class CLibraryLock
{
public:
    void Initialize() { InitializeCriticalSection(&m_cs); }
    void Delete() { DeleteCriticalSection(&m_cs); }

    // Runs a call under the lock; an exception gives the failure value.
    template <typename R, typename F>
    R Guard(R failure, F call)
    {
        EnterCriticalSection(&m_cs);
        R result = failure;
        try {
            result = call();
        } catch (...) {
            result = failure;
        }
        LeaveCriticalSection(&m_cs);
        return result;
    }

private:
    CRITICAL_SECTION m_cs;
};
