// CSliderCtrl: a horizontal slider (a track bar) over QSlider. A slider of a dialog template
// tells its parent when the user moves it with WM_HSCROLL (wParam: TB_THUMBPOSITION in the
// low word, the position in the high word; lParam: the slider's window); a position set by
// the program sends nothing, as with the system's track bars.
#pragma once

#include "platform/ui/Wnd.h"

class CDataExchange;
class QSlider;

enum : UINT { WM_HSCROLL = 0x0114 };
enum : UINT { TB_THUMBPOSITION = 4 };

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int GetPos() const;
    // Kept within the range.
    void SetPos(int nPos);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

namespace tx::ui {
// A slider for a dialog template: range 0-100, no tick marks, reporting the user's moves.
QSlider* CreateSliderControl(QWidget* parent);
} // namespace tx::ui

// The position of slider `nIDC` to or from `value` (kept within the slider's range on filling).
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);

#define ON_WM_HSCROLL()                                                                            \
    {                                                                                              \
        WM_HSCROLL, 0, 0, 0, tx::ui::MapKind::Message,                                             \
            TX_THUNK(self->OnHScroll(LOWORD(uintptr_t(wParam)), HIWORD(uintptr_t(wParam)),         \
                                     reinterpret_cast<CWnd*>(lParam));                             \
                     return 0;)                                                                    \
    }                                                                                              \
    ,
