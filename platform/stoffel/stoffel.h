// Stoffel: the suite's material database. It opens the maker's standard material database and
// the user's own as NORVIK documents and hands out their root elements, which callers walk and
// change with NORVIK (every module shares norvik.dll); each open call opens a document of its
// own, so two plug-ins may hold the databases at once.
//
// Files (NORVIK documents, see below):
//   standard: <installation folder>\stoffel\standard.kvx (the installation folder is the parent
//             of the folder stoffel.dll lies in);
//   user:     <user profile folder>\<file>, the user profile folder being the installation folder
//             unless HKCU "software\TRX\RuzedODI" value "userProfil" names another (every
//             "\userProfil.vfx" removed from it), the file the value "usermatdoc" there when it is
//             a plain file name, else "user.material.dat".
// Tree: root → "Kategorie" ("Name", "Prioritaet") → "Unterkategorie" → "Norm" → "Objekt"
// ("Name", "Prioritaet" optional, "default"); "Eigenschaft" ("Name", "Kurzname", "Wert01",
// "Formel", "Einheit") on any level, inherited by the levels below. Values in N/mm², kN/m³.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The root element of the standard database, or 0 when its file is missing or not well formed.
int  STOFFEL_OpenStandard(void);
// The root element of the user database; a missing file gives a new, empty document of that
// name (saved only when the caller saves it), a file that is not well formed gives 0 (it is
// never written over). The flag is ignored.
int  STOFFEL_OpenUser(int nFlag);
// Closes the document of a root element handed out here: 1, or 0 for 0, another element or a
// root closed before.
int  STOFFEL_Close(int hRoot);

// Test support: the files to open instead of the standard and the user database (NULL: the
// usual one again).
void STOFFEL_SetTestHook(const char* pszStandardPath, const char* pszUserPath);

#ifdef __cplusplus
}
#endif
