// Dialogs from templates, modal through the runner or modeless.
#include "platform/ui/Dialog.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

namespace {

// Escape and the close box become the Cancel command, as the dialog manager does.
class DialogWidget : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override {
        if (CWnd* wnd = CWnd::FromHandlePermanent(this))
            wnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
    void accept() override {
        if (CWnd* wnd = CWnd::FromHandlePermanent(this))
            wnd->SendMessage(WM_COMMAND, IDOK, 0);
    }
};

} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

// The close box is the Cancel command, as for the dialog manager: the dialog ends (a modal one
// leaves its loop) instead of its window going from under it.
#define ON_CLOSE_BOX_CANCELS()                                                                     \
    {                                                                                              \
        WM_CLOSE, 0, 0, 0, tx::ui::MapKind::Message,                                               \
            TX_THUNK(self->SendMessage(WM_COMMAND, IDCANCEL, 0); return 0;)                        \
    }                                                                                              \
    ,

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOKCommand)
ON_COMMAND(IDCANCEL, OnCancelCommand)
ON_CLOSE_BOX_CANCELS()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate) {
    m_nIDHelp = nIDTemplate;
}

QWidget* CDialog::CreateWidget(QWidget* parent) {
    auto* dlg = new DialogWidget(parent);
    return dlg;
}

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool modal) {
    if (IsWindow())
        return FALSE;
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    QWidget* parent = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    QWidget* w = CreateWidget(parent);
    Attach(w, true);
    if (const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(m_nIDTemplate)) {
        w->setWindowTitle(tx::ui::FromCp1252(tpl->caption ? tpl->caption : ""));
        tx::ui::BuildDialogControls(*tpl, w);
    }
    if (auto* dlg = qobject_cast<QDialog*>(w))
        dlg->setModal(modal);
    CREATESTRUCT cs{0, 0, w->width(), w->height(), 0, 0};
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    m_ended = false;
    OnInitDialog();
    ApplyControlColors();
    return IsWindow();
}

int CDialog::DoModal() {
    m_modal = true;
    m_nModalResult = -1;
    if (!CreateFromTemplate(m_pParentWnd, true)) {
        m_modal = false;
        return -1;
    }
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = m_nIDTemplate;
    request.text = GetWindowText();
    request.window = this;
    const int answer = tx::ui::RunModal(request, [this] {
        if (m_ended)
            return m_nModalResult;
        QEventLoop loop;
        m_loop = &loop;
        tx::ui::FitToScreen(GetWidget());
        GetWidget()->show();
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
        return m_nModalResult;
    });
    if (!m_ended && IsWindow()) {
        // A scripted answer: the dialog ends as if the user had pressed that button.
        if (answer == IDOK)
            OnOK();
        else if (answer == IDCANCEL)
            OnCancel();
        if (!m_ended)
            EndDialog(answer);
    }
    const int result = m_nModalResult;
    // The window it was opened over takes the keyboard back, as the dialog manager gives it,
    // whichever window the window manager would have chosen.
    QWidget* parent = IsWindow() ? GetWidget()->parentWidget() : nullptr;
    const QPointer<QWidget> owner = parent != nullptr ? parent->window() : nullptr;
    DestroyWindow();
    if (owner != nullptr && owner->isVisible())
        owner->activateWindow();
    m_modal = false;
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (nIDTemplate)
        m_nIDTemplate = m_nIDHelp = nIDTemplate;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    if (!CreateFromTemplate(m_pParentWnd, false))
        return FALSE;
    const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(m_nIDTemplate);
    if (tpl && (tpl->style & tx::ui::DS_VISIBLE)) {
        // Sized as a modal one is: its whole title shows while it stays open.
        tx::ui::FitToScreen(GetWidget());
        GetWidget()->show();
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_ended = true;
    if (m_loop)
        static_cast<QEventLoop*>(m_loop)->quit();
    else if (!m_modal)
        ShowWindow(SW_HIDE);
}
