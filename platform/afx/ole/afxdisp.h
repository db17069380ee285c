#pragma once

// Automation: method calls on controls, by a window object or on a dispatch interface.
#include "COleControlSite.h"
#include "COleDispatchDriver.h"
