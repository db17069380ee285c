/*
 * Keeps one module-wide font cache in raw static storage that is built and torn down explicitly,
 * and hands out CFont objects keyed by face, italic, underline, height and weight. GetFont looks
 * the key up and, on a miss, creates and stores the font. The Set*Font helpers read a control's
 * current font, change one field and go through GetFont, so every variant is cached too. Fonts are
 * deleted only when the cache is destroyed.
 */
#include "CFontCache.h"

#include <new>

namespace {

// Raw storage rather than a static object, so the cache is constructed and destroyed only in
// BuildGlobal and DestroyGlobal, never during static initialisation or exit.
alignas(CFontCache) unsigned char g_fontCacheStorage[sizeof(CFontCache)];
bool g_bFontCacheBuilt = false;

}  // namespace

// Bound before any object lives in the storage, so it may be used only after BuildGlobal.
CFontCache& g_FontCache = *reinterpret_cast<CFontCache*>(g_fontCacheStorage);

void CFontCache::BuildGlobal()
{
    if (g_bFontCacheBuilt)
        return;
    new (g_fontCacheStorage) CFontCache();
    g_bFontCacheBuilt = true;
}

void CFontCache::DestroyGlobal()
{
    if (!g_bFontCacheBuilt)
        return;
    g_bFontCacheBuilt = false;
    reinterpret_cast<CFontCache*>(g_fontCacheStorage)->~CFontCache();
}

CFontCache::CFontCache() : m_fonts(10)
{
}

CFontCache::~CFontCache()
{
    POSITION pos = m_fonts.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* pFont = NULL;
        m_fonts.GetNextAssoc(pos, strKey, pFont);
        delete static_cast<CFont*>(pFont);
    }
    m_fonts.RemoveAll();
}

CFont* CFontCache::GetFont(const char* pszFace, int nItalic, int nUnderline, int nHeight, int nWeight)
{
    // A null face is keyed and created as an empty name; with italic 0, underline 0, height -12
    // and weight 700 the key is "-0-0--12-700".
    const char* pszName = pszFace != NULL ? pszFace : "";
    CString strKey;
    strKey.Format("%s-%d-%d-%d-%d", pszName, nItalic, nUnderline, nHeight, nWeight);
    void* pCached = NULL;
    if (m_fonts.Lookup(strKey, pCached))
        return static_cast<CFont*>(pCached);
    CFont* pFont = new CFont;
    if (!pFont->CreateFont(nHeight, 0, 0, 0, nWeight, static_cast<BYTE>(nItalic), static_cast<BYTE>(nUnderline), FALSE,
                           ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, pszName)) {
        // A failed font is not cached, so the next request tries again.
        delete pFont;
        return NULL;
    }
    m_fonts.SetAt(strKey, pFont);
    return pFont;
}

void CFontCache::SetVariant(CWnd* pControl, void (*pfnChange)(LOGFONTA& lf))
{
    if (pControl == NULL || !::IsWindow(pControl->GetSafeHwnd()))
        return;
    HFONT hFont = reinterpret_cast<HFONT>(pControl->SendMessage(WM_GETFONT));
    LOGFONTA lf;
    // A control using the system default font gives NULL here and keeps its font.
    if (hFont == NULL || ::GetObjectA(hFont, sizeof lf, &lf) != sizeof lf)
        return;
    pfnChange(lf);
    CFont* pFont = GetFont(lf.lfFaceName, lf.lfItalic, lf.lfUnderline, lf.lfHeight, lf.lfWeight);
    if (pFont != NULL)
        pControl->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), TRUE);
}

void CFontCache::SetBoldFont(CWnd* pControl)
{
    SetVariant(pControl, [](LOGFONTA& lf) { lf.lfWeight = FW_BOLD; });
}

void CFontCache::SetDoubleHeightFont(CWnd* pControl)
{
    SetVariant(pControl, [](LOGFONTA& lf) { lf.lfHeight *= 2; });
}

void CFontCache::SetItalicFont(CWnd* pControl)
{
    SetVariant(pControl, [](LOGFONTA& lf) { lf.lfItalic = 1; });
}

void CFontCache::SetNormalFont(CWnd* pControl)
{
    SetVariant(pControl, [](LOGFONTA& lf) { lf.lfWeight = FW_NORMAL; });
}
