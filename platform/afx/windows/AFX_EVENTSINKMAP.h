#pragma once

// Control events: an event sink map binds (control id, event id) to a member of the window
// that contains the control; a control delivers an event synchronously with typed arguments
// through AfxFireControlEvent.

#include <windows.h>

#include <type_traits>
#include <utility>

#include "AFX_MSGMAP.h"
#include "TrxAfxApi.h"

// Parameter type lists of the event map entries (the handler's own signature decides how the
// arguments are passed).
#ifndef VTS_I2
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_PI2 "\x42"
#define VTS_PI4 "\x43"
#define VTS_PR4 "\x44"
#define VTS_PR8 "\x45"
#endif

// One argument of an event.
struct AFX_EVENT_PARAM
{
    long long i;     // integers, BOOL
    double d;        // floating point
    const void* p;   // texts and by-reference arguments
};

template <class A>
inline AFX_EVENT_PARAM AfxMakeEventParam(A value)
{
    AFX_EVENT_PARAM param = { 0, 0.0, nullptr };
    if constexpr (std::is_pointer<A>::value)
        param.p = value;
    else if constexpr (std::is_floating_point<A>::value)
        param.d = value;
    else
        param.i = static_cast<long long>(value);
    return param;
}

template <class A>
inline A AfxEventArg(const AFX_EVENT_PARAM& param)
{
    if constexpr (std::is_pointer<A>::value)
        return static_cast<A>(const_cast<void*>(param.p));
    else if constexpr (std::is_floating_point<A>::value)
        return static_cast<A>(param.d);
    else
        return static_cast<A>(param.i);
}

typedef void (*AFX_EVENT_INVOKE)(CWnd* pTarget, AFX_PMSG pfn, const AFX_EVENT_PARAM* pParams);

// Calls a handler with its own signature from the event's arguments.
template <class F>
struct AfxEventInvoker;

template <class T, class R, class... A>
struct AfxEventInvoker<R (T::*)(A...)>
{
    static constexpr int nArgs = static_cast<int>(sizeof...(A));

    static AFX_PMSG Pmsg(R (T::*pfn)(A...)) { return AfxToPmsg(static_cast<R (CWnd::*)(A...)>(pfn)); }

    static void Invoke(CWnd* pTarget, AFX_PMSG pfn, const AFX_EVENT_PARAM* pParams)
    {
        Call(pTarget, pfn, pParams, std::index_sequence_for<A...>());
    }

private:
    template <size_t... I>
    static void Call(CWnd* pTarget, AFX_PMSG pfn, const AFX_EVENT_PARAM* pParams, std::index_sequence<I...>)
    {
        (pTarget->*AfxFromPmsg<R (CWnd::*)(A...)>(pfn))(AfxEventArg<A>(pParams[I])...);
        (void)pParams;
    }
};

// One entry of an event sink map.
struct AFX_EVENTSINKMAP_ENTRY
{
    UINT nCtlID;
    DISPID dispid;
    const char* pszParams;   // VTS_... list as written
    AFX_PMSG pfn;
    AFX_EVENT_INVOKE pfnInvoke;
    int nArgs;
};

struct AFX_EVENTSINKMAP
{
    const AFX_EVENTSINKMAP* (*pfnGetBaseMap)();
    const AFX_EVENTSINKMAP_ENTRY* lpEntries;
};

#define DECLARE_EVENTSINK_MAP()                                           \
protected:                                                                \
    static const AFX_EVENTSINKMAP* GetThisEventSinkMap();                 \
    virtual const AFX_EVENTSINKMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                                \
    const AFX_EVENTSINKMAP* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
    const AFX_EVENTSINKMAP* theClass::GetThisEventSinkMap()                                     \
    {                                                                                           \
        typedef baseClass TheBaseClass;                                                         \
        static const AFX_EVENTSINKMAP_ENTRY _eventEntries[] = {
#define ON_EVENT(theClass, id, dispid, pfnHandler, vtsParams)                                    \
    { (UINT)(id), (DISPID)(dispid), vtsParams,                                                   \
      AfxEventInvoker<decltype(&theClass::pfnHandler)>::Pmsg(&theClass::pfnHandler),             \
      &AfxEventInvoker<decltype(&theClass::pfnHandler)>::Invoke,                                 \
      AfxEventInvoker<decltype(&theClass::pfnHandler)>::nArgs },
#define END_EVENTSINK_MAP()                                                                    \
    { 0, 0, nullptr, nullptr, nullptr, -1 }                                                    \
    };                                                                                         \
    static const AFX_EVENTSINKMAP eventMap = { &TheBaseClass::GetThisEventSinkMap,            \
                                               &_eventEntries[0] };                           \
    return &eventMap;                                                                          \
    }

// Delivers an event of the control window hControl to the object of the window that contains
// it (its module made current); FALSE when no entry takes it. Never lets an exception out.
TRXAFX_API BOOL AfxDispatchControlEvent(HWND hControl, DISPID dispid, const AFX_EVENT_PARAM* pParams,
                                        int nCount);

template <class... A>
inline BOOL AfxFireControlEvent(HWND hControl, DISPID dispid, A... args)
{
    const AFX_EVENT_PARAM params[] = { AfxMakeEventParam(args)..., AFX_EVENT_PARAM{ 0, 0.0, nullptr } };
    return AfxDispatchControlEvent(hControl, dispid, params, static_cast<int>(sizeof...(A)));
}
