#pragma once

#include <afxwin.h>
#include <afxcoll.h>

// Creates each font the dialogs ask for once and keeps it until the module is unloaded, so
// that repeated bold labels share one font instead of each dialog making its own.
class CFontCache
{
public:
    CFontCache();
    // Deletes every cached font.
    virtual ~CFontCache();

    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;

    // The font of these five values (height in logical units, weight 100-900), created on first
    // use; NULL when the system cannot create it. The cache owns it.
    CFont* GetFont(const char* pszFace, int nItalic, int nUnderline, int nHeight, int nWeight);

    // The control gets a variant of its current font: bold, twice the height, italic or of
    // normal weight. A control without a font of its own keeps what it has.
    void SetBoldFont(CWnd* pControl);
    void SetDoubleHeightFont(CWnd* pControl);
    void SetItalicFont(CWnd* pControl);
    void SetNormalFont(CWnd* pControl);

    // The module's start-up sequence builds g_FontCache with BuildGlobal and destroys it with
    // DestroyGlobal when the module is unloaded.
    static void BuildGlobal();
    static void DestroyGlobal();

private:
    // Gives the control the cached font of its current font changed by pfnChange.
    void SetVariant(CWnd* pControl, void (*pfnChange)(LOGFONTA& lf));

    CMapStringToPtr m_fonts;   // key "face-italic-underline-height-weight" to an owned CFont
};

// The module's one font cache; valid between CFontCache::BuildGlobal and DestroyGlobal.
extern CFontCache& g_FontCache;
