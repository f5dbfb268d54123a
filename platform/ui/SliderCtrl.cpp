// Sliders and their data exchange.
#include "platform/ui/SliderCtrl.h"

#include "platform/ui/DataExchange.h"

#include <QSlider>

#include <algorithm>

namespace {
// Wraps a QSlider so that moves by the user reach the parent window while changes by the program
// stay silent. The slider's valueChanged signal leads to ReportMoves, which sends the message
// unless the "txSetting" property is on. SetQuietly turns that property on around its change, so
// code here that sets a position has to go through it.
QSlider* Slider(const CWnd* wnd) {
    return wnd ? qobject_cast<QSlider*>(wnd->GetWidget()) : nullptr;
}

// Sets the position without telling the parent: only the user's moves are reported.
void SetQuietly(QSlider* slider, int pos) {
    // A property, unlike blocked signals, lets other listeners of valueChanged still hear the
    // change. setValue emits at once, so the flag is needed only around that call.
    slider->setProperty("txSetting", true);
    slider->setValue(std::clamp(pos, slider->minimum(), slider->maximum()));
    slider->setProperty("txSetting", false);
}

void ReportMoves(QSlider* slider) {
    QObject::connect(slider, &QSlider::valueChanged, slider, [slider](int pos) {
        if (slider->property("txSetting").toBool())
            return;
        // Plain Qt containers may lie between the slider and its dialog, so the search climbs to
        // the nearest ancestor with a permanent CWnd and tells that one alone.
        for (QWidget* p = slider->parentWidget(); p; p = p->parentWidget())
            if (CWnd* parent = CWnd::FromHandlePermanent(p)) {
                parent->SendMessage(WM_HSCROLL, MAKELONG(WORD(TB_THUMBPOSITION), WORD(pos)),
                                    LPARAM(CWnd::FromHandle(slider)));
                return;
            }
    });
}
} // namespace

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

QWidget* CSliderCtrl::CreateWidget(QWidget* parent) {
    return tx::ui::CreateSliderControl(parent);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL) {
    if (QSlider* s = Slider(this)) {
        const int pos = s->value();
        // setRange itself moves a value that falls outside the new range, and that must not be
        // reported as a user's move. With the slider at 80, SetRange(0, 50) leaves it at 50 and
        // sends nothing.
        s->blockSignals(true);
        s->setRange(nMin, nMax);
        s->blockSignals(false);
        SetQuietly(s, pos);
    }
}

int CSliderCtrl::GetRangeMin() const {
    const QSlider* s = Slider(this);
    return s ? s->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const {
    const QSlider* s = Slider(this);
    return s ? s->maximum() : 0;
}

int CSliderCtrl::GetPos() const {
    const QSlider* s = Slider(this);
    return s ? s->value() : 0;
}

void CSliderCtrl::SetPos(int nPos) {
    if (QSlider* s = Slider(this))
        SetQuietly(s, nPos);
}

namespace tx::ui {
QSlider* CreateSliderControl(QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 100);
    slider->setTickPosition(QSlider::NoTicks);
    ReportMoves(slider);
    return slider;
}
} // namespace tx::ui

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    QSlider* s = Slider(pDX->PrepareCtrl(nIDC));
    // Without a slider under that id, `value` keeps what it had.
    if (!s)
        return;
    if (pDX->m_bSaveAndValidate)
        value = s->value();
    else
        SetQuietly(s, value);
}
