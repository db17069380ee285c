#pragma once

#include <windows.h>

#include <string>

// The groups of a text that Wine's rich-edit control loses (FindRtfGroupsTheControlLoses:
// pictures, objects, fields, footnotes ...) go through the document editor's control as pictures
// it keeps: an enhanced metafile each, a grey box naming what the group is and as large as its
// picture is shown, that holds the group's bytes in a comment. Taking the text out of the
// control, the editor puts each group back where its picture stands, byte for byte; a picture
// copied and pasted takes its group along, and one deleted takes it away. Wine's control draws no
// picture: the editor draws the boxes itself (COleRichEditCtrl).

// The text with each such group replaced by its picture (RTF; other text as it is).
std::string HoldLostGroupsInPictures(const char* rtf, int nLength);

// The text with each picture that holds a group (as the control writes it) replaced by the group.
std::string PutBackLostGroups(const char* rtf, int nLength);

// What the box of a picture of the control says of the group it holds (HeldGroupCaption: "Bild
// (PNG): erhalten, wird gedruckt", "Feld"); empty when the metafile holds none.
std::string HeldGroupName(HENHMETAFILE hMetafile);
