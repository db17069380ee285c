#pragma once

// The benchmarks' laterally loaded pile: 30 m long (or 60 m in 10 layers with bLong), 1.2 m
// diameter, in 5 soil layers, with 5 load cases combined into 10 load combinations and every
// output switch on. A new document named pszPath; the caller closes it.
int BuildBenchPosition(const char* pszPath, bool bLong = false);
