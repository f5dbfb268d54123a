// Form views built from their dialog template.
#include "platform/ui/FormView.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StdControls.h"

#include <QWidget>

// Builds a view's controls from a dialog template, joins it to its document, and fills the
// controls on the first update.
IMPLEMENT_DYNAMIC(CFormView, CScrollView)

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {
    m_nIDHelp = nIDTemplate;
}

BOOL CFormView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!pParent || IsWindow())
        return FALSE;
    QWidget* w = CreateWidget(pParent->GetWidget());
    Attach(w, true);
    SetDlgCtrlID(0xE900);
    if (const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(m_nIDTemplate)) {
        const QSize size = tx::ui::BuildDialogControls(*tpl, w);
        m_totalSize = {size.width(), size.height()};
    }
    // Joined before WM_CREATE is sent, so its handler can already reach the document.
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    CREATESTRUCT cs{0, 0, w->width(), w->height(), WS_CHILD | WS_VISIBLE, 0};
    // A handler refuses creation with -1; the view is then destroyed, and its destructor leaves
    // the document.
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    w->show();
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    // Controls take the members' values before the base class calls OnUpdate.
    UpdateData(FALSE);
    ApplyControlColors();
    CScrollView::OnInitialUpdate();
}
