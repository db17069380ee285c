#pragma once

// The benchmarks' laterally loaded pile: 30 m long (or 60 m in 10 layers with bLong), 1.2 m
// diameter, in 5 soil layers, with 5 load cases combined into 10 load combinations and every
// output switch on. A new document named pszPath; the caller closes it.
int BuildBenchPosition(const char* pszPath, bool bLong = false);

// C30/37 and B500B, with the copies of their values the calculation reads, into "input".
void AddBenchMaterials(int hInput);

// A new document named pszPath of the program pszProgram under the code nNorm, with its "input"
// element and its control values ("steu"); the input's handle in hInput. The caller closes it.
int NewBenchPosition(const char* pszPath, const char* pszProgram, int nNorm, int& hInput);
