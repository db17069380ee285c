#pragma once

#include <string>

// A text document of the editor as rich text: 50 pages of 40 lines of text and ten formulas
// each (500 formulas; the page's variables a0..k49).
std::string MakeFiftyPageDocument();
