// The notice shown while exchange mails are read.
#include "exchange/intercompany/VerificationMailsDlg.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CVerificationMailsDlg, CDialog)

CVerificationMailsDlg* CVerificationMailsDlg::Open() {
    auto* notice = new CVerificationMailsDlg;
    if (!notice->Create(kTemplate, nullptr)) {
        delete notice;
        return nullptr;
    }
    QWidget* window = notice->GetWidget();
    // Qt reads this attribute when the window is shown, so it has to be set before show().
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
    // Paints the notice at once instead of waiting for the message loop.
    notice->UpdateWindow();
    return notice;
}

BOOL CVerificationMailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(tx::core::ResourceText(tx::res::ids::kAppTitle).c_str());
    // Nothing to press: clicks and keys go nowhere.
    EnableWindow(FALSE);
    return TRUE;
}

BOOL CVerificationMailsDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == kMsgFin) {
        // Destroying the window leads to PostNcDestroy, which deletes this object, so no member
        // may be touched after this call.
        DestroyWindow();
        return TRUE;
    }
    return CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CVerificationMailsDlg::PostNcDestroy() {
    // The object must therefore come from new, as it does in Open.
    delete this;
}
