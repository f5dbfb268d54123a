// The font and colour dialogs, run through the modal runner like every other modal. A test
// answers them by setting the fields the caller reads (m_lf, m_cf, the colour) and returning
// IDOK.
#pragma once

#include "platform/ui/Dialog.h"

struct LOGFONT {
    LONG lfHeight = 0; // pixels, negative for a character height
    LONG lfWeight = 400;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    char lfFaceName[32] = {}; // Windows-1252
};

enum : DWORD {
    CF_SCREENFONTS = 0x00000001,
    CF_INITTOLOGFONTSTRUCT = 0x00000040,
    CF_EFFECTS = 0x00000100,
    CF_NOFACESEL = 0x00080000,
    CF_NOSTYLESEL = 0x00100000,
    CF_NOSIZESEL = 0x00200000,
    CF_NOSCRIPTSEL = 0x00800000,
};

struct CHOOSEFONT {
    DWORD Flags = 0;
    LOGFONT* lpLogFont = nullptr;
    int iPointSize = 0; // tenths of a point
    COLORREF rgbColors = 0;
};

// Vertical pixels per inch of the screen, for point <-> pixel heights.
int ScreenPixelsPerInchY();

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    // The dialog's template id as the runner names it.
    static constexpr UINT kTemplateId = 1543;
    explicit CFontDialog(const LOGFONT* plfInitial = nullptr,
                         DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS, void* pdcPrinter = nullptr,
                         CWnd* pParentWnd = nullptr);
    int DoModal() override;

    std::string GetFaceName() const { return m_lf.lfFaceName; }
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= 600; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }

    CHOOSEFONT m_cf;
    LOGFONT m_lf;
};

class CColorDialog : public CDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    static constexpr UINT kTemplateId = 10;
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    int DoModal() override;
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }

private:
    COLORREF m_color;
};
