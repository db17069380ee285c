#pragma once

#include <windows.h>

// Interface and class ids of the script engine that MinGW's libraries lack.
extern const CLSID kClsidVBScript;
extern const IID kIidActiveScriptParse;          // the 64-bit parse interface
extern const IID kIidActiveScriptSiteUIControl;
