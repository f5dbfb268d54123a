// The card's embedded property sheet.
#include "windows/frames/EPropertySheet.h"

#include "windows/CardView.h"

#include <QEvent>
#include <QWidget>

namespace {

// The sheet takes the whole of the place its card keeps for it, whenever the card resizes it.
class FillPlace : public QObject {
public:
    // The sheet is the filter's QObject parent, so the filter is destroyed with it and m_sheet
    // cannot outlive its target.
    FillPlace(QWidget& place, QWidget& sheet) : QObject(&sheet), m_sheet(sheet) {
        place.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The place already has its new size when this event arrives. Its rect starts at 0,0,
        // which suits a child: a place of 400 by 300 puts the sheet at 0,0 with that size.
        if (event->type() == QEvent::Resize)
            m_sheet.setGeometry(static_cast<QWidget*>(watched)->rect());
        // The base returns false, so the place still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_sheet;
};

} // namespace

IMPLEMENT_DYNAMIC(EPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(EPropertySheet, CPropertySheet)
ON_WM_CREATE()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

EPropertySheet::EPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), parentWnd(pParentWnd) {}

void EPropertySheet::StyleTabControl() {
    if (CTabCtrl* tabs = GetTabControl()) {
        tabs->ModifyStyle(0, WS_CHILD | WS_TABSTOP);
        tabs->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    }
}

int EPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The style lets Tab go from the surrounding card into the sheet's controls.
    lpCreateStruct->dwExStyle |= WS_EX_CONTROLPARENT;
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1)
        return -1;
    StyleTabControl();
    return 0;
}

// The steps run in order: create, size once to the parent, then install the filter that follows
// later resizes. A failed creation leaves the parent's styles untouched.
BOOL EPropertySheet::CreateInParent(DWORD dwStyle, DWORD dwExStyle) {
    if (!Create(parentWnd, dwStyle, dwExStyle))
        return FALSE;
    CRect rect;
    // These are screen coordinates, so only the width and height are used and the sheet goes to
    // 0,0 in its parent.
    parentWnd->GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    parentWnd->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    // The pointer is not kept because the sheet owns the filter.
    if (QWidget* place = parentWnd->GetWidget(); place && GetWidget())
        new FillPlace(*place, *GetWidget());
    StyleTabControl();
    return TRUE;
}

HBRUSH EPropertySheet::OnCtlColor(CDC* pDC, CWnd*, UINT) {
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    backgroundBrush.Attach(GetStockObject(WHITE_BRUSH));
    return backgroundBrush.Detach();
}

BOOL EPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_F2)) {
        // Two windows up, where a page needs three. The key is posted, so the view acts on it
        // after this message has been handled, and the sheet still processes it as well.
        if (CWnd* view = tx::windows::CardViewAbove(this, 2))
            view->PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}
