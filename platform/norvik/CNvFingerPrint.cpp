#include "CNvFingerPrint.h"

#include "CNvElement.h"
#include "CNvFile.h"

#include <windows.h>
#include <wincrypt.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The crypto provider is acquired once: acquiring it costs milliseconds under Wine, and a
// calculation takes several fingerprints.
HCRYPTPROV g_hProv = 0;

bool Md5(const std::string& data, unsigned char digest[16])
{
    if (!g_hProv && !CryptAcquireContextA(&g_hProv, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT)) {
        g_hProv = 0;
        return false;
    }
    const HCRYPTPROV hProv = g_hProv;
    bool bOk = false;
    HCRYPTHASH hHash = 0;
    if (CryptCreateHash(hProv, CALG_MD5, 0, 0, &hHash)) {
        bOk = true;
        size_t nDone = 0;
        while (bOk && nDone < data.size()) {
            const DWORD n = static_cast<DWORD>(std::min<size_t>(data.size() - nDone, 1u << 24));
            bOk = CryptHashData(hHash, reinterpret_cast<const BYTE*>(data.data() + nDone), n, 0) != FALSE;
            nDone += n;
        }
        DWORD nLen = 16;
        BYTE result[16];
        if (bOk && CryptGetHashParam(hHash, HP_HASHVAL, result, &nLen, 0) && nLen == 16)
            std::memcpy(digest, result, 16);
        else
            bOk = false;
        CryptDestroyHash(hHash);
    }
    return bOk;
}

// Each text with its length in front, so no two different trees give the same stream.
void AppendText(std::string& out, const std::string& str)
{
    const unsigned n = static_cast<unsigned>(str.size());
    out.append(reinterpret_cast<const char*>(&n), sizeof(n));
    out += str;
}

} // namespace

bool CNvFingerPrint::OfElement(const CNvElement* pElem, unsigned char digest[16])
{
    if (!pElem)
        return false;
    std::string stream;
    // Walk without recursion; an end marker closes each element after its children.
    const CNvElement* p = pElem;
    while (p) {
        stream += 'E';
        AppendText(stream, p->m_strName);
        for (const CNvElement::Attr& attr : p->m_attrs) {
            stream += 'A';
            AppendText(stream, attr.strName);
            AppendText(stream, attr.strValue);
        }
        if (p->m_pFirstChild) {
            p = p->m_pFirstChild;
            continue;
        }
        // Leaf: close it and every ancestor whose last child this was.
        for (;;) {
            stream += 'e';
            if (p == pElem) {
                p = nullptr;
                break;
            }
            if (p->m_pNext) {
                p = p->m_pNext;
                break;
            }
            p = p->m_pParent;
        }
    }
    return Md5(stream, digest);
}

bool CNvFingerPrint::OfFile(const char* pszPath, unsigned char digest[16])
{
    std::string data;
    if (!CNvFile::ReadAll(pszPath, data))
        return false;
    return Md5(data, digest);
}

void CNvFingerPrint::ReleaseProvider()
{
    if (g_hProv)
        CryptReleaseContext(g_hProv, 0);
    g_hProv = 0;
}
