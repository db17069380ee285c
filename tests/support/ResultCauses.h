#pragma once

#include <string>
#include <vector>

// The causes a result records of its warning, in their order, each as "art", followed by its
// "lastfaelle", its "grenzzustand" and its "situationen" where it has them:
// "keine_kombination 2 3 GZT", "nur_aussergewoehnlich 2 GZT brand".
std::vector<std::string> ResultCauses(int hResult);
