// CRichEditCtrl: the formatted-text edit over QTextEdit, with the character and paragraph
// formats of the selection (what is uniform across it is marked valid in the mask), and RTF
// or plain text streamed in and out through a caller's callback. It also serves the Chaine
// rich-text operations (IChaineRichEdit), which move the whole content as RTF.
#pragma once

#include "platform/ui/Wnd.h"

class QTextEdit;

inline constexpr DWORD CFM_BOLD = 0x00000001;
inline constexpr DWORD CFM_ITALIC = 0x00000002;
inline constexpr DWORD CFM_UNDERLINE = 0x00000004;
inline constexpr DWORD CFM_STRIKEOUT = 0x00000008;
inline constexpr DWORD CFM_CHARSET = 0x08000000;
inline constexpr DWORD CFM_FACE = 0x20000000;
inline constexpr DWORD CFM_COLOR = 0x40000000;
inline constexpr DWORD CFM_SIZE = 0x80000000;
inline constexpr DWORD CFE_BOLD = 0x0001;
inline constexpr DWORD CFE_ITALIC = 0x0002;
inline constexpr DWORD CFE_UNDERLINE = 0x0004;
inline constexpr DWORD CFE_STRIKEOUT = 0x0008;
inline constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

inline constexpr DWORD PFM_STARTINDENT = 0x00000001;
inline constexpr DWORD PFM_RIGHTINDENT = 0x00000002;
inline constexpr DWORD PFM_OFFSET = 0x00000004;
inline constexpr DWORD PFM_ALIGNMENT = 0x00000008;
inline constexpr DWORD PFM_NUMBERING = 0x00000020;
inline constexpr WORD PFA_LEFT = 1;
inline constexpr WORD PFA_RIGHT = 2;
inline constexpr WORD PFA_CENTER = 3;
inline constexpr WORD PFN_BULLET = 1;

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0; // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {}; // Windows-1252
};

struct PARAFORMAT {
    UINT cbSize = sizeof(PARAFORMAT);
    DWORD dwMask = 0;
    WORD wNumbering = 0;
    WORD wEffects = 0;
    LONG dxStartIndent = 0; // twips
    LONG dxRightIndent = 0;
    LONG dxOffset = 0;
    WORD wAlignment = 0;
};

enum : int { SF_TEXT = 0x1, SF_RTF = 0x2 };

// Reads or writes one block of the stream; returns 0 to go on.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, BYTE* pbBuff, LONG cb, LONG* pcb);
struct EDITSTREAM {
    DWORD_PTR dwCookie = 0;
    DWORD dwError = 0;
    EDITSTREAMCALLBACK pfnCallback = nullptr;
};

class CRichEditCtrl : public CWnd, public IChaineRichEdit {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    using CWnd::Invalidate;
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    BOOL SetSelectionCharFormat(const CHARFORMAT& cf);
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    BOOL SetDefaultCharFormat(const CHARFORMAT& cf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
    BOOL SetParaFormat(const PARAFORMAT& pf);
    void GetSel(long& nStartChar, long& nEndChar) const;
    void SetSel(long nStartChar, long nEndChar);
    void HideSelection(BOOL bHide, BOOL bPerm);
    void LimitText(long nChars);
    long GetLimitText() const { return m_limit; }
    long GetTextLength() const;
    BOOL CanPaste(UINT nFormat = 0) const;
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }
    // Replaces (SF_RTF or SF_TEXT) the content from the callback's blocks; returns the count of
    // characters read.
    long StreamIn(int nFormat, EDITSTREAM& es);
    // Hands the content to the callback in blocks; returns the count of bytes written.
    long StreamOut(int nFormat, EDITSTREAM& es);
    QTextEdit* GetTextEdit() const;

    // IChaineRichEdit: the whole content as RTF through StreamOut and StreamIn.
    void StreamOutRtf(const Sink& sink) override;
    void StreamInRtf(const Source& source) override;
    // Off: the control does not repaint until redraw is turned on again.
    void SetRedraw(bool redraw) override;
    void Invalidate(bool eraseBackground) override { CWnd::Invalidate(eraseBackground); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    long m_limit = 32767;
};
