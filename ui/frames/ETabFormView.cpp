// The entry window's tab page base.
#include "ui/frames/ETabFormView.h"

#include "platform/ui/WinApp.h"
#include "ui/frames/CardView.h"

// Gives tab pages one message map for edit commands, their enabled state and help, with the
// clipboard work passed on to m_clipboard.
IMPLEMENT_DYNAMIC(ETabFormView, CFormView)

BEGIN_MESSAGE_MAP(ETabFormView, CFormView)
ON_WM_CTLCOLOR()
ON_COMMAND(ID_HELP, OnHelp)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCopyCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCopyCut)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePasteUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdatePasteUndo)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateSelectAll)
END_MESSAGE_MAP()

ETabFormView::ETabFormView(UINT nIDTemplate) : CFormView(nIDTemplate) {}

void ETabFormView::DoDataExchange(CDataExchange*) {}

void ETabFormView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
}

HBRUSH ETabFormView::OnCtlColor(CDC* pDC, CWnd*, UINT) {
    pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
    // Attaching and detaching at once hands out the stock brush while backgroundBrush keeps no
    // handle, so the next call can attach again.
    backgroundBrush.Attach(GetStockObject(WHITE_BRUSH));
    return backgroundBrush.Detach();
}

void ETabFormView::OnHelp() {
    // The help topic is the page's template id plus a fixed base, so pages with different
    // templates open different topics.
    if (CWinApp* app = AfxGetApp())
        app->WinHelpInternal(m_nIDTemplate + tx::windows::kHelpContextBase, HELP_CONTEXT);
}
