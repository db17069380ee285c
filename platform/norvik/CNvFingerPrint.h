#pragma once

class CNvElement;

// 16-byte fingerprints (MD5): of an element over a canonical walk of its subtree, so equal
// content gives equal bytes whatever the document, and of a file over its bytes.
class CNvFingerPrint
{
public:
    static bool OfElement(const CNvElement* pElem, unsigned char digest[16]);
    static bool OfFile(const char* pszPath, unsigned char digest[16]);
    // Called when the library is unloaded; callers run under the library's lock.
    static void ReleaseProvider();
};
