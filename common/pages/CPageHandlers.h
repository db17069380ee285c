#pragma once

// The dialogs of the pages layer that lower layers open through a handler they are given: a
// plug-in installs them with its globals (CPlugInGlobals) and removes them when unloaded.
class CPageHandlers
{
public:
    // The variable sheet's warning about imported values whose source is gone: the dialog
    // that lets the user drop their references.
    static void Install();
    static void Remove();
};
