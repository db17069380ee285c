#pragma once

#include <string>

// Folders of the module (DLL or program) this code is linked into: a stand-in finds the
// installation tree from where it lies itself, whatever program loaded it.
class CModuleFolder
{
public:
    // The folder of the module, without a trailing "\" ("" when unknown).
    static std::string ProgramFolder();
    // Its parent: the installation folder.
    static std::string InstallFolder();
};
