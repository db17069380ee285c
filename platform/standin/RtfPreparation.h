#pragma once

#include <string>
#include <vector>

#include "RtfPictures.h"

// RTF that reaches a rich-edit control comes from files other people made; Wine's control ends
// the program or stalls on some of it. Every control of the system (the document editor, the
// document import's preview, the preview's rich-text box and the document viewer) and the result
// document get their RTF through these routines.

// The rich-edit control reads RTF groups nested at most this deep (the document's own group
// included); deeper text ends the program.
const int kMaxRtfGroupDepth = 31;
// The RTF format's own limits: longer control words overflow the control's reader.
const int kMaxRtfWordLetters = 32;
const int kMaxRtfParameterDigits = 10;
// Positions in twips (22 inches, the widest page): the control indexes with tab positions and
// writes negative or larger ones back into a crash.
const int kMaxRtfTwips = 31680;
// The control takes at most this many borders in a table row's definition, and as many cells.
const int kMaxTableCells = 63;
// Table levels ("\itapN") the control is given at most: it makes a paragraph for every level,
// and stalls on millions of them.
const int kMaxTableNesting = 100;
// The control lays a stretch of text without a paragraph, line or cell end or tab out in time
// that grows with the square of its length (MeasureRtfTextStretches): a viewer breaks longer
// stretches for the display.
const int kRtfViewerLineCharacters = 1000;

// The memory the pictures a viewer shows may take together, as RtfPictureBytes counts a bitmap:
// some 40 million pixels, which Wine took 10 to 18 s to make.
const long long kMaxShownPictureBytes = 650LL * 1024 * 1024;
// What each picture a viewer shows counts besides its bitmap: its drawing and the control's
// object for it take time whatever its size.
const long long kShownPictureBytes = 32LL * 1024;
// The largest font a viewer shows, in half points: 200 points, some four characters a line.
// Three paragraphs of 10,000 characters at -1638 half points took the viewer 39 s.
const int kMaxViewerFontHalfPoints = 400;
// What a viewer shows in place of a picture beyond them, as RTF.
const char* const kPictureNotShown = "[Bild zu gro\\'df f\\'fcr die Anzeige]";

// RTF as the control can take it:
// - a "\pard" after every "\row" that a "\trowd" or "\pard" does not follow (a paragraph right
//   after a table row hangs the control or loses its text);
// - groups nested deeper than kMaxRtfGroupDepth dissolved into their parent (their text stays);
// - control words of more than kMaxRtfWordLetters letters or with a parameter of more than
//   kMaxRtfParameterDigits digits dropped with their parameter;
// - tab positions ("\tx", "\tb") clamped to 0 .. kMaxRtfTwips, indents, spacings and cell borders
//   to -kMaxRtfTwips .. kMaxRtfTwips, other parameters to the range of an int;
// - adjacent groups of equal character format whose text changes no format merged into one
//   ("{\b a}{\b b}" is "{\b ab}"): the control pays for every group many times over. A group
//   whose Unicode character ("\u") still waits for its replacement characters when it ends is
//   not merged with the next: they would be skipped as that replacement.
std::string RepairRtf(const char* rtf, int nLength);

// Table rows as the control reads them without ending the program, stalling or losing text
// (for text that is RTF, as the control reads rows: see RtfPreparation.cpp):
// - a row of more cells than its definition has borders gets borders for the others (text
//   after its last cell being one more) before its row end, 2000 twips apart or closer where
//   the page would not hold them; beyond kMaxTableCells cells, the cells join the last one the
//   control takes, separated by tabs;
// - "\itapN" takes at most kMaxTableNesting levels;
// - the next row of a table that text follows its row before begins right after that row,
//   the text in its first cell; after the last row of a table that text follows, the table
//   ends;
// - rows left open end where the document ends.
// Cell and row ends outside rows, and borders that fall or lie off the page, are left as they
// are: the control takes them.
std::string RepairTableRows(const char* rtf, int nLength);

// What a control that gives its text back (the document editor) reads: RepairRtf and
// RepairTableRows.
std::string PrepareRtfForControl(const char* rtf, int nLength);

// What a control that only shows the text (the document viewer, the preview's rich-text box)
// reads: PrepareRtfForControl, and for the display only
// - stretches of text longer than kRtfViewerLineCharacters broken by a line break at a blank;
// - a hidden empty paragraph before every table that follows a paragraph (the control gives the
//   rows the spacing of the paragraph before them, a heading's say);
// - the cell borders of all tables scaled down, when the widest row is wider than nWidthTwips,
//   so that it fits (0: no width known);
// - font sizes beyond kMaxViewerFontHalfPoints (also negative ones, which the control takes at
//   their magnitude) shown at that size;
// - every picture given to the control as a bitmap laid out the way Wine's control reads it
//   (ShownPictures.h): a device-independent bitmap, a PNG and a JPEG drawn anew at its shown
//   size, any other picture, or one that cannot be drawn, as the box the document editor shows
//   for it (HeldGroupBoxes.h). Wine's control would draw a metafile, a PNG or a JPEG not at all
//   and a bitmap from the wrong bytes, and ends the program converting a metafile that draws a
//   bitmap of an odd length. A picture drawn counts as RtfPictureBytes counts it and as its
//   bitmap, a box as its bitmap, added up in the text's order within kMaxShownPictureBytes: a
//   picture that does not fit is shown as its box, a box that does not fit as kPictureNotShown.
std::string PrepareRtfForViewer(const char* rtf, int nLength, int nWidthTwips);

// A picture as the layout counts it: the how-manieth of the text the control shows (from 1).
struct SRtfPictureCost
{
    int nNumber;
    SRtfPicture picture;
    long long nBytes;         // RtfPictureBytes
};
// The pictures that count most, named where the pictures make a text too costly.
const int kMaxCostliestPictures = 3;

// The stretches of text without a paragraph, line or cell end or tab in the text as a control
// reads it after PrepareRtfForControl (of a text that is no RTF, one that does not start with
// "{\rtf", the lines cut by tabs): the characters of the longest, and the sum of the squares of
// their lengths. It follows the control's rules: only the groups the control skips are left out
// (a picture is one character), and cells and rows end only inside a table row as the control
// reads rows.
// And what the control's layout of them takes (memory, and time that grows with it): it grows
// with the lines each stretch wraps into, at the width its cell (nLineWidthTwips outside tables)
// and indents leave for its characters at their font sizes, counted as wide as the text could
// be: a long stretch in a narrow cell or a large font takes far more than at full width.
// Pictures count by the memory the control makes for them (RtfPictureBytes), each character as
// wide as the widest of its kind or as its glyph in its font where that is wider (CGlyphWidths),
// at its size as the control takes it: a negative size at its magnitude (a font that high
// without its leading), one of less than two half points as the control's default.
struct SRtfStretches
{
    int nLongest;
    long long nSquares;
    long long nLayoutBytes;   // the pictures' included
    long long nLines;         // the most lines they wrap into
    long long nPictureBytes;
    // The kMaxCostliestPictures pictures that count most, the costliest first (in the text's
    // order among equals).
    std::vector<SRtfPictureCost> costliestPictures;
};
SRtfStretches MeasureRtfTextStretches(const char* rtf, int nLength, int nLineWidthTwips);

// Groups of an RTF text that Wine's control reads and does not give back, or gives back otherwise:
// pictures of every kind (it leaves out those it cannot draw, gives metafiles back as enhanced
// metafiles, and ends its RTF before a device-independent bitmap), objects (their data), fields,
// footnotes, comments, headers and footers, drawing objects and index entries. Each unit is one
// such group, or several that only line breaks part (a picture and its copy for older readers).
struct SRtfLostGroup
{
    int nStart;              // its first "{"
    int nEnd;                // after its last "}"
    const char* pszWhat;     // what it is, for the user ("Bild (PNG)", "Feld")
    long long nGoalWidth;    // the twips its first picture is shown in, 0 for none
    long long nGoalHeight;
};
std::vector<SRtfLostGroup> FindRtfGroupsTheControlLoses(const char* rtf, int nLength);

// Whether the text is one whole RTF document: its group opens at its start and closes at its end
// (blanks and line breaks around it aside). Wine's control says nothing when it ends its RTF
// early, before a picture it cannot write.
bool IsWholeRtfDocument(const char* rtf, int nLength);
// The pictures ("\pict") of the text.
int CountRtfPictures(const char* rtf, int nLength);

// The destinations whose text the control does not show: those it skips wherever they stand,
// and those it skips only after "\*" (it does not know them).
std::vector<std::string> RtfSkippedDestinations();
std::vector<std::string> RtfUnknownDestinations();

// Position of the first occurrence of pszWhat at or after nFrom in the text, or -1.
int FindRtfText(const char* rtf, int nLength, const char* pszWhat, int nFrom);
// The next table row from nPos on: nPos after its "\trowd", nFirstCellEnd at the end of its
// first cell; false when there is none or its first cell has no end.
bool FindRtfRow(const char* rtf, int nLength, int& nPos, int& nFirstCellEnd);
// The next "\cell" that ends a cell (not the start of "\cellx"), or -1.
int FindRtfCellEnd(const char* rtf, int nLength, int nFrom);
