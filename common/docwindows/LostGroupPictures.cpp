/*
 * Carries RTF groups that the rich-edit control would drop through it inside enhanced-metafile
 * pictures, and recovers them afterwards. HoldLostGroupsInPictures replaces each group that
 * FindRtfGroupsTheControlLoses reports with a picture. That picture's metafile draws a captioned
 * box and stores the group's bytes in a GDI comment beginning with kHeldGroup. PutBackLostGroups
 * scans the control's output for pictures, finds the comment with HeldGroup, and splices the
 * stored bytes back in place of the picture and any \*\shppict wrapper. HeldGroupName reads the
 * same comment from a metafile handle to name the box.
 */
#include "LostGroupPictures.h"

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "ByteOrder.h"
#include "HeldGroupBoxes.h"
#include "RtfPictures.h"
#include "RtfPreparation.h"

namespace
{
// What begins the comment of a picture that holds a group; the group's bytes follow.
const char kHeldGroup[] = "TRX-RTF-Gruppe 1\n";
// The terminating NUL is excluded, so the tag is written and compared without it.
const size_t kHeldGroupLength = sizeof kHeldGroup - 1;
const DWORD kCommentRecord = 70;   // EMR_GDICOMMENT

const int kTwipsPerPixel = 15;
const int kBoxFontPixels = 11;

// The metafile of a box of that size (twips) naming the group, with its bytes; empty when GDI
// cannot make it.
std::string BoxPicture(const char* pszWhat, long long nWidth, long long nHeight, const char* pGroup, size_t nGroup)
{
    // The metafile frame is in hundredths of a millimetre: 1440 twips, one inch, gives 2540, and
    // the division truncates.
    const RECT frame = { 0, 0, static_cast<LONG>(nWidth * 2540 / 1440), static_cast<LONG>(nHeight * 2540 / 1440) };
    HDC hDC = ::CreateEnhMetaFileA(NULL, NULL, &frame, NULL);
    if (hDC == NULL)
        return std::string();
    // Pixel size at 15 twips each: a box 3000 twips wide is drawn 200 pixels wide.
    const RECT box = { 0, 0, static_cast<LONG>(nWidth / kTwipsPerPixel), static_cast<LONG>(nHeight / kTwipsPerPixel) };
    DrawHeldGroupBox(hDC, box, HeldGroupCaption(pszWhat).c_str(), kBoxFontPixels);
    std::string comment(kHeldGroup, kHeldGroupLength);
    comment.append(pGroup, nGroup);
    // The comment must be written before CloseEnhMetaFile to land in the metafile. If it fails,
    // 275 discards the picture, since a box without the group's bytes would lose the group.
    const BOOL bComment = ::GdiComment(hDC, static_cast<UINT>(comment.size()), reinterpret_cast<const BYTE*>(comment.data()));
    HENHMETAFILE hMeta = ::CloseEnhMetaFile(hDC);
    if (hMeta == NULL)
        return std::string();
    // The first call with size 0 returns the needed byte count, and the second call fills the
    // buffer.
    std::string bits(::GetEnhMetaFileBits(hMeta, 0, NULL), '\0');
    if (!bits.empty())
        ::GetEnhMetaFileBits(hMeta, static_cast<UINT>(bits.size()), reinterpret_cast<BYTE*>(&bits[0]));
    ::DeleteEnhMetaFile(hMeta);
    return bComment ? bits : std::string();
}

// The group an enhanced metafile holds; false when it holds none.
bool HeldGroup(const std::string& metafile, std::string& strGroup)
{
    size_t nAt = 0;
    // Each record needs 12 bytes read: its type, its size, and, for a comment record, the data
    // length.
    while (nAt + 12 <= metafile.size()) {
        const unsigned long nType = Little32(metafile, nAt);
        const unsigned long nSize = Little32(metafile, nAt + 4);
        // A size below 8 or past the end means malformed data. Stopping here also prevents an
        // endless loop on a size of 0.
        if (nSize < 8 || nSize > metafile.size() - nAt)
            return false;
        if (nType == kCommentRecord) {
            // The stored length is clipped to what follows the 12-byte header: a record of 40
            // bytes yields at most 28 bytes, whatever the length field says.
            const size_t nData = std::min<size_t>(Little32(metafile, nAt + 8), nSize - 12);
            if (nData >= kHeldGroupLength && metafile.compare(nAt + 12, kHeldGroupLength, kHeldGroup) == 0) {
                strGroup.assign(metafile, nAt + 12 + kHeldGroupLength, nData - kHeldGroupLength);
                return true;
            }
        }
        nAt += nSize;
    }
    return false;
}

bool IsLineBreak(char c)
{
    // Blanks count here too, so the skip over the control's line breaks also passes spaces.
    return c == '\r' || c == '\n' || c == ' ';
}

// Whether the text at nAt (backwards from there) ends in pszText.
bool EndsWith(const char* rtf, int nAt, const char* pszText)
{
    const int n = static_cast<int>(strlen(pszText));
    // The check nAt >= n keeps the comparison from reading before the buffer's start.
    return nAt >= n && strncmp(rtf + nAt - n, pszText, static_cast<size_t>(n)) == 0;
}
}

std::string HoldLostGroupsInPictures(const char* rtf, int nLength)
{
    // A null pointer or negative length gives an empty text, which has no groups and comes back
    // empty.
    const std::string text(rtf != nullptr ? rtf : "", rtf != nullptr ? static_cast<size_t>(std::max(nLength, 0)) : 0);
    const std::vector<SRtfLostGroup> groups = FindRtfGroupsTheControlLoses(text.data(), static_cast<int>(text.size()));
    if (groups.empty())
        return text;
    std::string out;
    out.reserve(text.size() * 2 + groups.size() * 2048);
    size_t nCopied = 0;
    for (const SRtfLostGroup& group : groups) {
        long long nWidth = 0, nHeight = 0;
        HeldGroupBoxSize(group.nGoalWidth, group.nGoalHeight, nWidth, nHeight);
        const std::string box = BoxPicture(group.pszWhat, nWidth, nHeight, text.data() + group.nStart,
                                           static_cast<size_t>(group.nEnd - group.nStart));
        // Without its picture the group stays: the control loses it, and the editor's check of
        // what comes out says so.
        if (box.empty())
            continue;
        // Copies the unchanged text between the previous group and this one.
        out.append(text, nCopied, static_cast<size_t>(group.nStart) - nCopied);
        // picw and pich are in hundredths of a millimetre, matching the metafile frame; the goal
        // sizes are in twips. A box 2880 twips wide gives picw 5080 and picwgoal 2880.
        out += "{\\pict\\emfblip\\picw" + std::to_string(nWidth * 2540 / 1440) + "\\pich" +
               std::to_string(nHeight * 2540 / 1440) + "\\picwgoal" + std::to_string(nWidth) + "\\pichgoal" +
               std::to_string(nHeight) + RtfPictureHex(box) + "\r\n}";
        nCopied = static_cast<size_t>(group.nEnd);
    }
    out.append(text, nCopied, std::string::npos);
    return out;
}

std::string PutBackLostGroups(const char* rtf, int nLength)
{
    // No text or a length of zero or less gives an empty result.
    if (rtf == nullptr || nLength <= 0)
        return std::string();
    std::string out;
    int nCopied = 0;
    for (int nPict = FindRtfText(rtf, nLength, "{\\pict", 0); nPict >= 0; nPict = FindRtfText(rtf, nLength, "{\\pict", nPict + 1)) {
        // A letter right after "{\pict" means a longer control word, not a picture group.
        if (nPict + 6 < nLength && ((rtf[nPict + 6] >= 'a' && rtf[nPict + 6] <= 'z') || (rtf[nPict + 6] >= 'A' && rtf[nPict + 6] <= 'Z')))
            continue;
        std::string data;
        // Reading starts at the backslash after the brace; data receives the picture's bytes,
        // which HeldGroup then searches.
        const SRtfPicture picture = ReadRtfPicture(rtf, nLength, nPict + 1, &data);
        std::string strGroup;
        if (picture.kind != ERtfPictureKind::EnhancedMetafile || !HeldGroup(data, strGroup))
            continue;
        // The control writes its pictures inside "{\*\shppict ...}": that goes with them.
        int nStart = nPict;
        int nEnd = picture.nEnd;
        if (EndsWith(rtf, nPict, "{\\*\\shppict")) {
            int nClose = nEnd;
            while (nClose < nLength && IsLineBreak(rtf[nClose]))
                ++nClose;
            if (nClose < nLength && rtf[nClose] == '}') {
                // "{\*\shppict" is 11 characters, so the splice starts at its brace. It ends after
                // the closing brace found past any line breaks.
                nStart = nPict - 11;
                nEnd = nClose + 1;
            }
        }
        // A picture that lies inside an already replaced span is skipped.
        if (nStart < nCopied)
            continue;
        out.append(rtf + nCopied, static_cast<size_t>(nStart - nCopied));
        out += strGroup;
        nCopied = nEnd;
        // The loop's +1 resumes the search right after the replaced span.
        nPict = nEnd - 1;
    }
    // Nothing was replaced, so the input comes back unchanged.
    if (nCopied == 0)
        return std::string(rtf, static_cast<size_t>(nLength));
    out.append(rtf + nCopied, static_cast<size_t>(nLength - nCopied));
    return out;
}

std::string HeldGroupName(HENHMETAFILE hMetafile)
{
    // A null handle gives a size of 0 and thus an empty result.
    std::string metafile(hMetafile != NULL ? ::GetEnhMetaFileBits(hMetafile, 0, NULL) : 0, '\0');
    if (metafile.empty())
        return std::string();
    ::GetEnhMetaFileBits(hMetafile, static_cast<UINT>(metafile.size()), reinterpret_cast<BYTE*>(&metafile[0]));
    std::string strGroup;
    if (!HeldGroup(metafile, strGroup))
        return std::string();
    // The group is wrapped in a minimal RTF document so FindRtfGroupsTheControlLoses can recognise
    // its kind, which then yields the caption.
    const std::string strText = "{\\rtf1 " + strGroup + "}";
    const std::vector<SRtfLostGroup> groups = FindRtfGroupsTheControlLoses(strText.data(), static_cast<int>(strText.size()));
    return groups.empty() ? std::string() : HeldGroupCaption(groups.front().pszWhat);
}
