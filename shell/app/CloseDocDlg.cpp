/*
 * Puts up a closing notice whose lifetime is that of the returned pointer: a file-wide flag
 * refuses a second notice until the destructor of the first takes its window down and clears the
 * flag.
 */
#include "shell/app/CloseDocDlg.h"

#include <QWidget>

#include <utility>

namespace {

// The notice shown, one at a time.
bool theClosingNoticeShown = false;

} // namespace

CCloseDocDlg::CCloseDocDlg(Chaine titre) : CDialog(IDD, nullptr), m_titre(std::move(titre)) {}

CCloseDocDlg::~CCloseDocDlg() {
    if (IsWindow())
        DestroyWindow();
    theClosingNoticeShown = false;
}

BOOL CCloseDocDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_titre.c_str());
    return TRUE;
}

std::unique_ptr<CCloseDocDlg> CCloseDocDlg::Montre(const Chaine& titre) {
    if (theClosingNoticeShown)
        return nullptr;
    auto notice = std::make_unique<CCloseDocDlg>(titre);
    if (!notice->Create(IDD, nullptr))
        return nullptr;
    // Set only once the window exists, so a failed creation does not block the next call.
    theClosingNoticeShown = true;
    QWidget* window = notice->GetWidget();
    window->setWindowFlags(window->windowFlags() | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->repaint();
    return notice;
}
