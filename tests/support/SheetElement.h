#pragma once

// Replaces the variable sheet below a position's "input" element by one of one variable.
void WriteOneVariableSheet(int hInput, const char* pszDesc, const char* pszName, double dValue, const char* pszUnit);
