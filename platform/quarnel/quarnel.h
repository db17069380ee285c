#pragma once

// Quarnel: the suite's RTF building and output-settings library (stand-in).

#ifdef __cplusplus
extern "C" {
#endif

// Reads or writes one output setting. pszCommand is "gets/<key>" (copies the value into
// pszBuffer, at most nSize - 1 characters and a terminator), "sets/<key>" (stores the text in
// pszBuffer; nSize 0) or the bare key "vorlage" (a read). Keys, without regard to case:
// "Lister", "Customer0" to "Customer4", "Vorlage". A setting that was never stored leaves the
// buffer as it is, so the caller's default stays; only "Lister" has a value of its own, the
// viewer "rtfview.exe" of the program folder. Answers 1 when a value was read or stored.
int Quarnel_Settings(const char* pszCommand, char* pszBuffer, int nSize);

#ifdef __cplusplus
}
#endif
