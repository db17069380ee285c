#pragma once

#include <string>

class CNvElement;

// One open document: its element tree and the file it belongs to.
class CNvDocument
{
public:
    CNvDocument() : m_pRoot(nullptr), m_nHandle(0), m_bWatchNumbers(false), m_bBadNumber(false) {}
    CNvDocument(const CNvDocument&) = delete;
    CNvDocument& operator=(const CNvDocument&) = delete;

    CNvElement* m_pRoot;        // owned; freed by the library, which also frees its handles
    std::string m_strPath;      // full Windows path, "" when unnamed
    int m_nHandle;
    // While watched, the first number attribute read whose text is no number is noted: its
    // element's path from the root, its name and its text.
    bool m_bWatchNumbers;
    bool m_bBadNumber;
    std::string m_strBadElement;
    std::string m_strBadAttr;
    std::string m_strBadText;
};
