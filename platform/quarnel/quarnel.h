#pragma once

// Quarnel: the suite's RTF building and output-settings library (stand-in). It keeps the output
// settings and writes one RTF document at a time on the output template ("Vorlage"): the
// template's header (fonts, colours, styles, page), an optional page header, and the body built
// by the calls below. Cell and paragraph texts are RTF fragments and go in as they are (bytes
// above 127 as \'hh, line breaks as \line). Texts are Windows-1252. Calls that need an open
// document answer 0 without one.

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

// Forgets an unfinished document and the output file.
void Quarnel_Reset(void);
// The file that Quarnel_Open with an empty name writes to.
int Quarnel_SetOutputFile(const char* pszPath);
// Starts a document (an unfinished one is dropped) for the file pszName, or for the output file
// when pszName is "". pszParams: NUL-separated parts ended by an empty part (at most 1024
// characters); "Name=", "Titel=" and "Version=" parts make the page header, "nologo" and
// others change nothing. nReserved, nOption1 and nOption2 are not used. 0 when there is no file
// name.
int Quarnel_Open(const char* pszName, int nReserved, int nOption1, int nOption2, const char* pszParams);

// Opens a table of nColumns (1 to 63) columns of the given widths in cm (each > 0, at most 100);
// an open table is ended first. Every table starts with cell borders.
int Quarnel_BeginTable(int nColumns, const double* pWidthsCm);
// 0 cell borders off, 1 on, for the rows begun from now on.
int Quarnel_SetTableOption(int nOption);
// One cell; a row ends after its last cell. 0 without an open table.
int Quarnel_AddCell(const char* pszRtf);
// Fills a begun row with empty cells and ends the table; harmless without one.
int Quarnel_EndTable(void);
// One paragraph, ending an open table first: nStyle -2 heading 1, -1 heading 2, else normal.
int Quarnel_AddParagraph(int nStyle, const char* pszRtf);
// A picture paragraph of a PNG, JPEG, BMP or EMF file, its kind that of the file name's
// extension: a PNG, JPEG or EMF as it is ("\pngblip", "\jpegblip", "\emfblip"), a BMP drawn
// anew as a device-independent bitmap; size in cm (0: the picture's own, 96 pixels an inch, one
// of them 0: proportional). The pictures of a document are counted as the viewers count them,
// before any is decoded, and together within the bound of what a viewer shows. The caller may
// delete the file afterwards. 0 (nothing inserted) when the file cannot be read, is of another
// kind (a GIF), its data is not of its kind or does not hold its size as the decoder reads it,
// or it counts for more than the document's pictures before it left.
int Quarnel_InsertPicture(const char* pszFile, int nReserved, double dWidthCm, double dHeightCm);
// Appends RTF as it is, ending an open table first; of a complete document ("{\rtf ...}")
// only its body, without its header groups and its closing brace.
int Quarnel_AppendRtf(const char* pszRtf);
// Writes the document as one complete RTF file and ends it; 0 when the file cannot be written.
// The colour table is cut after the highest colour the body uses, but keeps colours 1 and 2.
int Quarnel_Close(int nReserved);

// Test support: called with each call and its arguments, e.g. "BeginTable(2, 6.00, 10.00)",
// "AddCell(\"\ql Länge\")", "Open(\"C:\x.rtf\", 0, 1, 0, {\"nologo\"})". NULL removes it.
typedef void (*QUARNEL_TESTHOOK)(const char* pszCall, void* pContext);
void Quarnel_SetTestHook(QUARNEL_TESTHOOK pfnHook, void* pContext);

#ifdef __cplusplus
}
#endif
