#pragma once

#include <string>

// The installation's program folder beside the benchmark's folder ("build\bench" -> "build\install\prog").
std::string InstalledProgDir();
