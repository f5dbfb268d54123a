// The frame's message bar over QStatusBar.
#include "platform/ui/StatusBar.h"

#include "platform/ui/Frame.h"
#include "platform/ui/Text.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

BOOL CStatusBar::Create(CFrameWnd* pParentWnd) {
    auto* main = pParentWnd ? qobject_cast<QMainWindow*>(pParentWnd->GetWidget()) : nullptr;
    if (!main || IsWindow())
        return FALSE;
    QStatusBar* bar = main->statusBar();
    m_pane = new QLabel(bar);
    bar->addWidget(m_pane, 1);
    Attach(bar, false);
    SetDlgCtrlID(0xE801);
    pParentWnd->SetMessageBar(this);
    SetPaneText(0, tx::ui::ToCp1252(tx::ui::LoadText(AFX_IDS_IDLEMESSAGE)).c_str());
    return TRUE;
}

BOOL CStatusBar::SetPaneText(int nIndex, const char* text) {
    if (nIndex != 0 || !m_pane)
        return FALSE;
    m_pane->setText(tx::ui::FromCp1252(text ? text : ""));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const {
    return nIndex == 0 && m_pane ? tx::ui::ToCp1252(m_pane->text()) : std::string();
}

void CStatusBar::GetItemRect(int nIndex, CRect* rect) const {
    if (nIndex != 0 || !m_pane) {
        *rect = {};
        return;
    }
    const QRect g = m_pane->geometry();
    *rect = {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
}
