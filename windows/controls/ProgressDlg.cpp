// The progress dialog: range scaling, counted steps, cancel by button or Escape, owner disabling.
#include "windows/controls/ProgressDlg.h"

#include "platform/ui/WinApp.h"

#include <QCoreApplication>
#include <QWidget>

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

CProgressDlg::CProgressDlg(UINT templateId, BOOL pump) : CDialog(templateId), m_pump(pump) {}

// Gives the owner its input back even when nobody closed the dialog explicitly.
CProgressDlg::~CProgressDlg() {
    DestroyWindow();
}

// Event handlers run inside this call, OnCancel among them, so the dialog's state can change
// across it.
void CProgressDlg::Pump() {
    if (m_pump && IsWindow())
        QCoreApplication::processEvents();
}

// Pumps first so that a click still waiting in the queue counts at once. Reading clears the flag:
// a cancel is reported one time, and the caller has to act on it then.
bool CProgressDlg::IsCancelled() {
    Pump();
    const bool cancelled = m_cancelled != FALSE;
    m_cancelled = FALSE;
    return cancelled;
}

BOOL CProgressDlg::CheckCancel(int) {
    return IsCancelled();
}

void CProgressDlg::SetRange(int low, int high) {
    m_low = low;
    m_high = high;
    // The bar takes 16-bit bounds: a larger range counts several steps per step of the bar.
    m_rangeDivisor = high <= 65535 ? 1 : high / 65535 + 1;
    // A high of 200000 gives a divisor of 200000 / 65535 + 1 = 4, so the bar ends at 50000.
    m_progress.SendMessage(PBM_SETRANGE, 0,
                           LPARAM(MAKELONG(WORD(low), WORD(high / m_rangeDivisor))));
}

void CProgressDlg::SetStep(int step) {
    m_step = step;
    // Calls counted under the former step must not bring the next move forward.
    m_stepCounter = 0;
    m_progress.SendMessage(PBM_SETSTEP, WPARAM(step));
}

void CProgressDlg::SetPos(int pos) {
    Pump();
    m_progress.SendMessage(PBM_SETPOS, WPARAM(pos));
}

LRESULT CProgressDlg::OffsetPos(int delta) {
    Pump();
    return m_progress.SendMessage(PBM_DELTAPOS, WPARAM(delta));
}

// With a divisor of 4, three calls are just counted and the fourth moves the bar.
void CProgressDlg::StepIt() {
    Pump();
    if (++m_stepCounter < m_rangeDivisor)
        return;
    m_stepCounter = 0;
    m_progress.SendMessage(PBM_STEPIT);
}

void CProgressDlg::ShowProgressBar(bool show, int max) {
    Pump();
    // Showing starts afresh with a new range, divisor and count; hiding leaves them as they are.
    if (show) {
        SetRange(0, max);
        SetStep(1);
    }
    m_progress.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CProgressDlg::Create(CWnd* parent) {
    CWnd* owner = parent ? parent->GetTopLevelParent() : AfxGetMainWnd();
    m_owner = owner;
    // Only an owner found enabled is disabled and remembered. With nested dialogs, closing the
    // inner one therefore does not enable a window that the outer one still holds disabled.
    if (owner && owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        m_ownerDisabled = TRUE;
    }
    if (!CDialog::Create(m_nIDTemplate, parent)) {
        // Without this, a failed creation would leave the owner disabled with no dialog on screen.
        if (m_ownerDisabled)
            owner->EnableWindow(TRUE);
        m_ownerDisabled = FALSE;
        return FALSE;
    }
    // The dialog is a window of its own: it stays usable while its owner is disabled.
    GetWidget()->setEnabled(true);
    return TRUE;
}

// The owner is enabled before the window goes, so it can become active again. Clearing the flag
// lets the destructor repeat the call without touching the owner twice.
BOOL CProgressDlg::DestroyWindow() {
    if (m_ownerDisabled && m_owner)
        m_owner->EnableWindow(TRUE);
    m_ownerDisabled = FALSE;
    return CDialog::DestroyWindow();
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // A template may come without a bar.
    if (GetDlgItem(IDC_PROGRESS_BAR))
        DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

void CProgressDlg::SetCaption(const char* text) {
    if (IsWindow())
        SetWindowText(text);
}

// A missing window or control drops the text, yet the pump still runs when asked for.
void CProgressDlg::SetControlText(int id, const char* text, BOOL pump) {
    if (CWnd* ctrl = IsWindow() ? GetDlgItem(id) : nullptr; ctrl && ctrl->IsWindow())
        ctrl->SetWindowText(text);
    if (pump)
        Pump();
}

void CProgressDlg::SetOperationText(const char* text, BOOL pump) {
    SetControlText(IDC_PROGRESS_OPERATION, text, pump);
}

void CProgressDlg::SetDetailText(const char* text, BOOL pump) {
    SetControlText(IDC_PROGRESS_DETAIL, text, pump);
}

// Neither call pumps, so no handler runs while one line is new and the other still old.
void CProgressDlg::SetTexts(const char* operation, const char* detail) {
    SetOperationText(operation, FALSE);
    SetDetailText(detail, FALSE);
}

void CProgressDlg::HideOperationText(BOOL hide) {
    if (CWnd* ctrl = IsWindow() ? GetDlgItem(IDC_PROGRESS_OPERATION) : nullptr)
        ctrl->ShowWindow(hide ? SW_HIDE : SW_SHOW);
}

void CProgressDlg::SetItemText(const char* text) {
    if (CWnd* ctrl = IsWindow() ? GetDlgItem(IDC_PROGRESS_ITEM) : nullptr)
        ctrl->SetWindowText(text);
}
