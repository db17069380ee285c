#pragma once

#include <windows.h>

#include <string>

// Runs a program and waits up to the timeout (then ends it). Its exit code, 0xFFFF when it did
// not start or end; its output and error output in *pstrOutput when given.
DWORD RunCapturingOutput(const std::string& strCommandLine, DWORD dwTimeoutMs, std::string* pstrOutput);

// Runs the host program kalvon2005.exe of a program folder unattended (every box to its error
// output, answered by nobody: its default button stands) and waits up to a minute. Its exit
// code, 0xFFFF when it did not start or end; its output in *pstrOutput when given.
DWORD RunHostUnattended(const std::string& strProgDir, const std::string& strArgs, std::string* pstrOutput);
// The same with the answers of its questions ("y" yes, "n" no, in their order; later ones are
// answered by nobody).
DWORD RunHostAnswering(const std::string& strProgDir, const std::string& strArgs, const char* pszAnswers,
                       std::string* pstrOutput);
