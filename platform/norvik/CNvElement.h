#pragma once

#include <string>
#include <vector>

class CNvDocument;

// One element of a document: name, attributes in document order and the children as a list.
// Texts are held in Windows-1252. Handles are given out only when asked for (0 = none yet).
class CNvElement
{
public:
    struct Attr
    {
        std::string strName;
        std::string strValue;
        int nHandle;
        // The value as the file wrote it where it held characters 1252 lacks (each one "?" in
        // strValue), given here by their code points ("<U+FF11>"); empty otherwise. Messages
        // quote it, so that "１５" is not shown as "??".
        std::string strWritten;
    };

    explicit CNvElement(const std::string& strName);
    CNvElement(const CNvElement&) = delete;
    CNvElement& operator=(const CNvElement&) = delete;

    int FindAttr(const char* pszName) const;                  // index, -1 when missing
    // Overwrites in place or appends; returns the attribute's index.
    int SetAttr(const std::string& strName, const std::string& strValue);
    void AppendChild(CNvElement* pChild);                     // takes ownership
    void Unlink();                                            // out of its parent's list
    int Depth() const;                                        // root = 1
    int SubtreeHeight() const;                                // leaf = 1
    // The element after this one in a walk of top's subtree (top first, children before
    // siblings); nullptr at the end. Needs no recursion.
    const CNvElement* NextInTree(const CNvElement* pTop) const;
    CNvElement* NextInTree(const CNvElement* pTop);
    // Deletes the subtree below and including pTop without recursion; handles are not touched.
    static void DeleteTree(CNvElement* pTop);

    std::string m_strName;
    std::vector<Attr> m_attrs;
    CNvElement* m_pParent;
    CNvElement* m_pFirstChild;
    CNvElement* m_pLastChild;
    CNvElement* m_pNext;
    CNvElement* m_pPrev;
    CNvDocument* m_pDoc;
    int m_nHandle;
};
