// The status-bar progress bar.
#include "windows/controls/ProgressBar.h"

#include "platform/ui/Frame.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QFontMetrics>
#include <QWidget>

IMPLEMENT_DYNAMIC(CProgressBar, CProgressCtrl)

CProgressBar::CProgressBar(const char* text, int sizePercent, int max) {
    Create(text, sizePercent, max);
}

// A bar that was never created leaves the pane's text alone; otherwise the idle message replaces
// the progress text.
CProgressBar::~CProgressBar() {
    if (!m_created)
        return;
    ShowWindow(SW_HIDE);
    if (CStatusBar* bar = FindStatusBar())
        bar->SetPaneText(0, tx::ui::ToCp1252(tx::ui::LoadText(AFX_IDS_IDLEMESSAGE)).c_str());
}

// Gives null when the main window is missing or is not a CFrameWnd, so callers test the result.
CStatusBar* CProgressBar::FindStatusBar() {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? frame->GetMessageBar() : nullptr;
}

BOOL CProgressBar::Create(const char* text, int sizePercent, int max) {
    CStatusBar* bar = FindStatusBar();
    if (!bar)
        return FALSE;
    // The empty rectangle is provisional: Resize computes the real place once the text and the
    // share are stored.
    if (!CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect{}, bar, 1))
        return FALSE;
    m_created = TRUE;
    // Both bounds travel in one 32-bit value, 16 bits each, so max has to fit in 65535.
    SendMessage(PBM_SETRANGE, 0, LPARAM(MAKELONG(0, WORD(max))));
    CProgressCtrl::SetStep(1);
    CProgressCtrl::SetStep(1);
    m_text = text ? text : "";
    m_sizePercent = sizePercent;
    Resize();
    return TRUE;
}

void CProgressBar::Resize() {
    CStatusBar* bar = FindStatusBar();
    if (!bar || !IsWindow())
        return;
    // isVisibleTo also accepts a bar that is hidden merely because the window around the status
    // bar is not shown yet.
    if (IsWindowVisible() || GetWidget()->isVisibleTo(bar->GetWidget())) {
        bar->SetPaneText(0, m_text.c_str());
        bar->UpdateWindow();
    }
    const QFontMetrics fm(bar->GetWidget()->font());
    const int textWidth = fm.horizontalAdvance(tx::ui::FromCp1252(m_text));
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    CRect pane;
    bar->GetItemRect(0, &pane);
    CRect r;
    // With a text of 100 pixels, a space of 4, a pane ending at 508 and a share of 50, the bar
    // runs from 108 to 308. A text wider than the pane gives a width of zero, not a negative one.
    r.left = textWidth + 2 * blank;
    r.right = std::max(r.left, r.left + (pane.right - r.left) * m_sizePercent / 100);
    r.top = pane.top + pane.Height() / 10;
    r.bottom = pane.bottom - pane.Height() / 10;
    MoveWindow(r);
}

// Showing comes first, as Resize writes the text only for a visible bar. The position and step
// calls come through here, so the layout follows a resized status bar.
void CProgressBar::Reveal() {
    ShowWindow(SW_SHOW);
    Resize();
}

void CProgressBar::SetRange(int low, int high, int step) {
    if (!m_created)
        return;
    // Unlike the position calls, setting the range does not reveal the bar.
    SendMessage(PBM_SETRANGE, 0, LPARAM(MAKELONG(WORD(low), WORD(high))));
    SendMessage(PBM_SETSTEP, WPARAM(step));
}

int CProgressBar::SetPos(int pos) {
    Reveal();
    return m_created ? int(SendMessage(PBM_SETPOS, WPARAM(pos))) : 0;
}

int CProgressBar::OffsetPos(int delta) {
    Reveal();
    return m_created ? int(SendMessage(PBM_DELTAPOS, WPARAM(delta))) : 0;
}

int CProgressBar::SetStep(int step) {
    Reveal();
    return m_created ? int(SendMessage(PBM_SETSTEP, WPARAM(step))) : 0;
}

int CProgressBar::StepIt() {
    Reveal();
    return m_created ? int(SendMessage(PBM_STEPIT)) : 0;
}
