#pragma once

class CVexaRichEditCtrl;

// What the symbol window needs of the editor page that owns it: the editor into which its
// buttons insert, and a call when the user closes the window.
class IVexaSymbolHost
{
public:
    virtual ~IVexaSymbolHost() {}
    // The editor that receives the symbols; NULL: the buttons insert nothing.
    virtual CVexaRichEditCtrl* GetSymbolEditor() = 0;
    // The user closed the window (it is hidden, not destroyed); the window must not be
    // destroyed from this call.
    virtual void OnSymbolDlgClosed() = 0;
};
