#pragma once

#include <afx.h>

#include <vector>

#include "StringPair.h"

// The parameter document of one host command: a NORVIK document whose root carries "action",
// "numOfParams" and optionally "NotImplementedWarning", with one "param" child per argument.
// The caller creates it, passes its handle to the receiver's entry routine and closes it.
// Host and plug-ins share one process, heap and class library, so "value" may carry addresses;
// it is written pointer-sized (same decimal text as a plain integer).

// The host's tip routine ("TYPE_SHOWRTFTIP"): takes the name of a tip file.
typedef void (*TYPE_SHOWRTFTIP)(const char* pszTipFile);

// The host's list of (program code, module code) pairs ("vecExportToStruct*").
typedef std::vector<StringPair> vecExportToStruct;

// The entry routine of a plug-in ("interfaceFunc"): the parameter document in, the answer out
// (a dialog address, a document handle, or 1/0).
typedef INT_PTR (*INTERFACEFUNC)(int hDoc);

// Reader side (the receiver).

// The root's "action" text; empty when the document has no root element.
CString GetCommandAction(int hDoc);

// The root's "numOfParams"; 0 when the document has no root element or the attribute is missing.
int GetCommandParamCount(int hDoc);

// The "type" and "value" of the "param" child numbered nIndex. Both outputs stay untouched when
// the document has no root or no such child: the caller initialises them.
void GetCommandParam(int hDoc, long nIndex, CString& strType, INT_PTR& nValue);

// Writer side (the host).

// A new document named "dummy" with "action" set and, when bWarn is non-zero,
// "NotImplementedWarning" = 1. 0 when the document library cannot create one.
int CreateCommandDoc(const char* pszAction, BOOL bWarn);

// Appends a "param" numbered with the current "numOfParams" and counts it. Does nothing for a
// document without a root element.
void AddCommandParam(int hDoc, const char* pszType, INT_PTR nValue);
