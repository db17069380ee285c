#pragma once

#include <oaidl.h>

class CWnd;

// Binds one window object at a time to a test double's dispatch interface, without a window;
// the binding ends with Detach or with the double.
class FakeGraphBinding
{
public:
    explicit FakeGraphBinding(IDispatch* pDispatch) : m_pDispatch(pDispatch), m_pWnd(nullptr) {}
    ~FakeGraphBinding() { Detach(); }
    FakeGraphBinding(const FakeGraphBinding&) = delete;
    FakeGraphBinding& operator=(const FakeGraphBinding&) = delete;

    void Attach(CWnd& wnd, int cx, int cy);
    void Detach();
    void SetClientSize(int cx, int cy);

private:
    IDispatch* m_pDispatch;
    CWnd* m_pWnd;
};
