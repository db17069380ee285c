#pragma once

// The benchmarks' laterally loaded pile: 30 m long, 1.2 m diameter, in 5 soil layers, with
// 5 load cases combined into 10 load combinations and every output switch on. A new document
// named pszPath; the caller closes it.
int BuildBenchPosition(const char* pszPath);
