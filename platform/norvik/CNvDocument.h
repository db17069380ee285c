#pragma once

#include <string>

class CNvElement;

// One open document: its element tree and the file it belongs to.
class CNvDocument
{
public:
    CNvDocument() : m_pRoot(nullptr), m_nHandle(0) {}
    CNvDocument(const CNvDocument&) = delete;
    CNvDocument& operator=(const CNvDocument&) = delete;

    CNvElement* m_pRoot;        // owned; freed by the library, which also frees its handles
    std::string m_strPath;      // full Windows path, "" when unnamed
    int m_nHandle;
};
