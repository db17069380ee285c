#pragma once

#include <string>
#include <vector>

// The causes a result records of its warning, in their order, each as "art", followed by its
// "lastfaelle" and its "grenzzustand" where it has them: "keine_kombination 2 3 GZT".
std::vector<std::string> ResultCauses(int hResult);
