#pragma once

// Exports of the class-library DLL (trxafx.dll), shared by the host, the plug-ins and the
// test programs: one heap and one set of library statics for all of them.
#ifdef TRXAFX_BUILD
#define TRXAFX_API __declspec(dllexport)
#else
#define TRXAFX_API __declspec(dllimport)
#endif
