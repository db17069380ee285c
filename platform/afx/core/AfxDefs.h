#pragma once

// Basic declarations of the class library shared by every class: iteration positions,
// declared-only types and the debugging macros the program code writes.
#include <windows.h>

#include "TrxAfxApi.h"

// Opaque iterator of the lists and maps; NULL means "none" or "past the end".
struct AFX_POSITION_TAG;
typedef AFX_POSITION_TAG* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// Declared so that CObject has the Serialize and Dump slots; the library has no archives.
class CArchive;
class CDumpContext;

// Debugging checks the program code writes: they check nothing; VERIFY evaluates its
// expression.
#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(cls, p) ((void)0)
#define TRACE(...) ((void)0)
#define UNUSED_ALWAYS(x) ((void)(x))
#define DEBUG_NEW new
