#pragma once

#include <string>

// The element tree below hElement as text: one line per element with its attributes in document
// order ("name attr=\"value\" ..."), children indented by two blanks; equal dumps mean equal
// content and order. Empty for no element.
std::string DumpTree(int hElement);
