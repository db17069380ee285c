#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <richedit.h>
#include <richole.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CRtfStreamBuffer.h"

// The rich-edit control ("RICHEDIT50W") of the document editor: RTF in and out of the whole text
// or the selection, character and paragraph formats, tables, search and replace, zoom, the
// formatting keys and the free text template. Embedded objects get their storage from an OLE
// callback; they are never activated.
class COleRichEditCtrl : public CRichEditCtrl
{
public:
    class CRtfTableRow;
    class IExRichEditOleCallback;

    COleRichEditCtrl();
    virtual ~COleRichEditCtrl();

    // The whole content, or the selection, as RTF into buf (one chunk), with every group the
    // control holds as a picture put back (LostGroupPictures.h). A selection that takes part of
    // a table is first widened to whole tables, as the control writes a part of a row as a row
    // of its own; the widened selection stays. FALSE, buf empty, when the control does not give
    // the text back whole: the stream failed, or its RTF ends early or lacks a picture it holds
    // (Wine's control ends it before a device-independent bitmap and says nothing).
    BOOL StreamOut(CRtfStreamBuffer& buf, BOOL bSelection);
    // StreamOut for a command that works on the text or the selection: FALSE with a message
    // when the control does not give it back whole (the command then changes nothing).
    BOOL StreamOutForCommand(CRtfStreamBuffer& buf, BOOL bSelection);
    // The RTF of buf replaces the whole content or the selection; a buffer without exactly
    // one chunk loads the free text template instead. Text that is not RTF is read as plain
    // text. The groups the control would lose go in as pictures that hold them. A whole text,
    // its placeholders resolved, begins the undo history.
    void StreamIn(CRtfStreamBuffer& buf, BOOL bSelection);
    // Sets the control up and loads "Vorlagen\Freie Textvorlage.rtf" of the data folder; a
    // missing template raises the class library's file error (the settings stay).
    void LoadFreeTemplate();
    LRESULT LoadRtfResource(UINT nID, LPCSTR lpszType);
    // Replaces the selection by RTF (recognised by "{\rtf") or plain text; refused (FALSE) like
    // a text that MayInsert refuses. The groups the control would lose go in as pictures that
    // hold them.
    BOOL ReplaceSelRtf(const CString& text);
    // FALSE, with a message, when a text to be inserted (RTF or plain) holds more than a position
    // reads (FindExceededRtfTextBound): the position could not read it back once saved, and the
    // control would stall on a long paragraph. Pasting, a text block and the document import
    // ask this. bPutBackHeld: counted with the groups its pictures hold, as a paste takes them.
    BOOL MayInsert(const char* pText, int nLength, bool bPutBackHeld = false);
    // Inserts a table at the caret; at a caret inside a paragraph the paragraph is broken
    // first. Refused (FALSE, a message) inside a table.
    BOOL InsertTable(int nRows, int nCols, const int* widths, const CStringArray& texts);
    // Inserts the table document (RTF with table rows) the same way.
    BOOL InsertTableRtf(const CString& tableRtf);

    BOOL HasSelection(long& start, long& end) const;
    void SelectRange(long start, long end);
    void Redo();
    int GetZoomPercent() const;
    void SetZoomPercent(int nPercent);

    void GetCharFormat(DWORD& mask, DWORD& effects, COLORREF& colour, COLORREF& backColour, CString& face,
                       LONG& height, BOOL bDefault) const;
    void GetParaFormat(DWORD& mask, WORD& alignment, short& tabCount, LONG tabs[32], WORD& numbering,
                       WORD& numberingStyle, WORD& numberingTab, LONG& startIndent, LONG& offset,
                       LONG& rightIndent, LONG& spaceBefore, BYTE& lineSpacingRule, LONG& lineSpacing,
                       LONG& spaceAfter, SHORT& style) const;
    void SetCharEffects(DWORD mask, DWORD effects, BOOL bDefault);
    // "Symbol" is set together with the symbol character set.
    void SetFaceName(LPCSTR face, BOOL bDefault);
    void SetTextHeight(LONG twips, BOOL bDefault);
    void SetTextColour(COLORREF colour, BOOL bDefault);
    void SetBackColour(COLORREF colour, BOOL bDefault);
    void SetAlignment(WORD alignment);
    void SetIndent(LONG startIndent, LONG offset);
    void SetNumbering(WORD numbering, WORD style, WORD tab);
    void SetLineSpacing(BYTE rule);
    void SetTabStops(short count, const LONG tabs[32]);
    // 1 normal, 2 to 10 heading 1 to 9 (bold), for the whole paragraphs of the selection.
    void SetParagraphStyle(int n);
    // Replaces the selection by the character c of the Symbol font.
    void InsertSymbolChar(unsigned char c);
    // Gives the caret (an empty selection) the format and keeps it there: what is typed or
    // inserted at this place takes it, even after the selection was set elsewhere and back, until
    // the text changes; a face or size the user sets there is kept instead. The control itself
    // forgets a caret's format whenever the selection is set, and then takes the format of the
    // character before the caret.
    void KeepCaretFormat(const CHARFORMAT2A& cf);
    // Sets the kept format again while the caret stands where it was kept.
    void RestoreCaretFormat();

    BOOL FindNextText(LPCSTR text, BOOL bCase, BOOL bWord, BOOL bDirection, BOOL bSilent);
    void ReplaceText(LPCSTR text, LPCSTR replacement, BOOL bCase, BOOL bWord, BOOL bDirection, BOOL bAsk,
                     BOOL bAll);

    void ChangeTableColumnWidths(const CArray<int>& oldRight, const CArray<int>& newRight);
    void NormalizeSelectedTable();

    // Called after every stream-in, told whether the control's whole text came from a stream
    // without a dollar sign, with which every placeholder begins; nothing here.
    virtual void ResolvePlaceholders(bool bNoDollarSign);

    // The plain text between two character positions (end -1: to the end), in Windows-1252.
    CString GetTextRange(long start, long end) const;
    // TRUE when the paragraph at the character position belongs to a table.
    BOOL IsInTable(long pos) const;

    // The character position of the picture whose box lies at the point (client coordinates);
    // -1: none.
    long PictureAt(CPoint point) const;
    // Selects that picture alone, as a click on its box does (the control would set the caret
    // beside it); bKeepSelection: not when the selection holds it already (the context menu).
    // FALSE when no box lies there.
    BOOL SelectPictureAt(CPoint point, bool bKeepSelection = false);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The embedded objects (pictures) the control holds.
    LONG GetObjectCount() const;
    // fn is called once: just before the control is sent the first message that may change its
    // text or formats (any but those known to leave both as they are) or a text is streamed in,
    // or by CallBeforeChange(). It replaces one still due; an empty fn cancels it. What fn reads
    // of the control then is what the control held when fn was given.
    void CallBeforeChange(std::function<void()> fn);
    // Calls the one due now, if any.
    void CallBeforeChange();

protected:
    // Wine's control ends the program when it undoes the removal of a picture (or redoes its
    // insertion): a change that takes one out, whatever it puts in its place (a paste over a
    // selected box, say), empties the control's undo buffer, and the editor keeps its own record
    // of it instead (the whole text before and after), which undo and redo take once the control
    // has nothing of its own to undo or redo; the control's own undo of an insertion (a paste)
    // that removes one is recorded so for redo. A format change tells the page whether there is
    // anything to undo. It draws no picture: after it painted, a box names each where it stands,
    // drawn selected where the selection holds it (DrawPictureBoxes). A click on a box selects
    // its picture.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The message, sent to the control, followed by the records above.
    LRESULT ChangeWithPictures(UINT message, WPARAM wParam, LPARAM lParam);
    // The characters [nFrom, nTo) the message may delete: the selection it replaces (whatever it
    // inserts there), or next to the caret where it deletes. false when it deletes none.
    bool RemovableRange(UINT message, WPARAM wParam, long& nFrom, long& nTo) const;
    // Whether the message may remove a picture: one lies in that range.
    bool MayRemovePicture(UINT message, WPARAM wParam) const;
    // Whether a picture lies within [nFrom, nTo) (nTo -1: to the end); pHeld: gets the objects
    // of all of them, each with a reference the caller releases.
    bool PicturesIn(long nFrom, long nTo, std::vector<IOleObject*>* pHeld) const;
    // Whether the control holds each of the objects still.
    bool HoldsAll(const std::vector<IOleObject*>& objects) const;
    // Tells the page, when it changed, whether there is anything to undo or redo.
    // A message that replaces the selection by what it brings (a paste, a replacement, a stream).
    static bool ReplacesSelection(UINT message, WPARAM wParam);
    void NotifyUndoState(BOOL bCouldUndo, BOOL bCouldRedo);
    // A selection that holds pictures goes onto the clipboard as the text gives it out (with
    // their groups: Wine's control put only their boxes there, or nothing for a box alone), as
    // RTF and as text: within one paragraph as it is (a box in a table's cell alone), beyond it
    // widened to whole tables. FALSE when the selection holds none (the control copies it) or
    // cannot be given out.
    BOOL CopySelectionWithPictures();
    // StreamOut; bWholeTables FALSE: a selection as it is, not widened to whole tables (only for
    // a part of one paragraph, which the control writes as it is).
    BOOL StreamOutText(CRtfStreamBuffer& buf, BOOL bSelection, bool bWholeTables);
    // Undoes or redoes the last record of a removal; FALSE when there is none.
    BOOL UndoHeldRemoval(bool bRedo);
    void DrawPictureBoxes();
    // A box of a picture in the selection drawn so (Wine's control draws none selected).
    static void DrawSelectedBox(HDC hDC, const CRect& box);
    // Whether the control shows its selection now (with the focus, or always).
    bool ShowsSelection() const;
    // Calls fn with each picture the control holds (GetObject's flags) and its box where the
    // window shows it, until fn answers false.
    void ForEachPictureBox(DWORD nFlags, const std::function<bool(const REOBJECT&, const CRect&)>& fn) const;
    // What the box of the object says (HeldGroupName): remembered by the object.
    CString PictureName(IOleObject* pObject);
    // ReplaceSelRtf; bPutBackHeld for a paste, whose pictures may hold groups of the control's
    // own text (only there are they put back, elsewhere they stay pictures).
    BOOL InsertRtf(const CString& text, bool bPutBackHeld);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // Ctrl+V and Shift+Insert paste through WM_PASTE, which asks MayInsert first.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnPaste(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    // Replaces the selection by RTF already fit for the control.
    void ReplaceSelection(const CString& text, UINT nCodePage);
    void StreamInText(const char* pText, int nLength, BOOL bSelection);
    void SetCharFormat(CHARFORMAT2A& cf, BOOL bDefault);
    void SetParaFormatOfSelection(PARAFORMAT2& pf);
    void WidenSelectionToTables();
    // Tells the parent that the format at the caret changed, as a selection change does.
    void NotifyCaretFormat();
    // Makes the window anew, empty, with the settings of the old one: the control takes minutes
    // to delete a long document with tables, but no time to be destroyed.
    void RecreateEmpty();
    CString Translate(const char* pszText) const;

    IExRichEditOleCallback* m_pCallback;
    BOOL m_bCallbackSet;
    long m_nKeptCaret;          // where the kept caret format holds; -1: none
    long m_nKeptLength;         // the text's length then
    CHARFORMAT2A m_keptFormat;
    BOOL m_bPrinterWidth;   // the line width was set by LoadFreeTemplate
    std::map<const void*, CString> m_pictureNames;   // by the object's IOleObject

    // The text (as StreamOut gives it) and selection before and after a removal of pictures.
    struct SRemoval
    {
        std::string strBefore;
        long nBeforeStart;
        long nBeforeEnd;
        std::string strAfter;
        long nAfterStart;
        long nAfterEnd;
    };
    std::vector<SRemoval> m_removalsUndone;   // what undo takes, the last one last
    std::vector<SRemoval> m_removalsRedone;   // what redo takes
    bool m_bRestoring;                         // a record's text is being put back
    bool m_bChanging;                          // ChangeWithPictures passes a message on
    std::function<void()> m_beforeChange;      // due before the next change (CallBeforeChange)
};

#include "CRtfTableRow.h"
