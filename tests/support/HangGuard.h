#pragma once

#include <windows.h>

// How long a test waits for a state it needs (a window shown, a program's output, a file
// made) before it gives up: a bound against a hang only, never a measure of speed. The tests
// run beside each other on busy machines of two cores.
const DWORD kHangGuardMs = 60000;
