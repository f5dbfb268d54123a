// The entry window's tab page base.
#include "windows/frames/ETabFormView.h"

#include "platform/ui/Gdi.h"

IMPLEMENT_DYNAMIC(ETabFormView, CFormView)

BEGIN_MESSAGE_MAP(ETabFormView, tx::windows::ClipboardFormView)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

ETabFormView::ETabFormView(UINT nIDTemplate) : ClipboardFormView(nIDTemplate, false) {}

void ETabFormView::DoDataExchange(CDataExchange*) {}

void ETabFormView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
}

// White is used with or without a visual theme, unlike in ERichEditFormView. The stock brush is
// attached and detached at once, so the member never owns it and its destructor has nothing to
// delete.
HBRUSH ETabFormView::OnCtlColor(CDC* pDC, CWnd*, UINT) {
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    backgroundBrush.Attach(GetStockObject(WHITE_BRUSH));
    return backgroundBrush.Detach();
}
