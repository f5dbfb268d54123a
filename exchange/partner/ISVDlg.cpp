// The partner exchange's window.
#include "exchange/partner/ISVDlg.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "exchange/partner/ISVEngine.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"

#include <QFont>
#include <QWidget>

namespace {

// The control numbers of the window's template; they have to stay equal to those in the resource.
enum : UINT {
    IDC_ISV_LAST_FILE = 28205,
    IDC_ISV_WORK_FOLDER = 27320,
    IDC_ISV_LOG = 27321,
    IDC_ISV_INSTALL_FOLDER = 27322,
    IDC_ISV_SUSPEND = 28247,
    IDC_ISV_DOSSIER_KEY = 28246,
    IDC_ISV_OK = 28239,
    IDC_ISV_ERRORS = 28240,
    IDC_ISV_SKIPPED = 28248,
    IDC_ISV_SCANS = 28242,
    IDC_ISV_ACTIVE = 28243,
    IDC_ISV_CODE = 25271,
    IDC_ISV_MESSAGE = 25272,
    IDC_ISV_SUMMARY = 25273,
    IDC_ISV_CURRENT_LABEL = 28245,
    IDC_ISV_CURRENT_FILE = 28244,
    IDC_ISV_COUNTS_GROUP = 28250,
    IDC_ISV_LAST_GROUP = 28251,
};

Chaine IsvNumberText(long long value) {
    return Chaine().Format("%lld", value);
}

} // namespace

BEGIN_MESSAGE_MAP(CISVDlg, CDialog)
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_BN_CLICKED(IDC_ISV_LAST_FILE, OnOpenLastFile)
ON_BN_CLICKED(IDC_ISV_WORK_FOLDER, OnOpenWorkFolder)
ON_BN_CLICKED(IDC_ISV_LOG, OnShowLog)
ON_BN_CLICKED(IDC_ISV_SUSPEND, OnSuspend)
ON_BN_CLICKED(IDC_ISV_INSTALL_FOLDER, OnOpenInstallFolder)
END_MESSAGE_MAP()

CISVDlg::CISVDlg(CWnd* parent) : CDialog(IDD, parent) {}

CISVDlg::~CISVDlg() {
    // Does nothing when OnDestroy has already stopped the timer, since StopTimer then finds a zero
    // id.
    StopTimer();
}

void CISVDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ISV_LAST_FILE, m_lastFile);
    DDX_Control(pDX, IDC_ISV_WORK_FOLDER, m_workFolder);
    DDX_Control(pDX, IDC_ISV_LOG, m_log);
    DDX_Control(pDX, IDC_ISV_INSTALL_FOLDER, m_installFolder);
    DDX_Control(pDX, IDC_ISV_SUSPEND, m_suspend);
}

BOOL CISVDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CISVEngine* engine = GetISVEngine();
    // Without an engine no timer runs, and the window stays open with its figures unfilled.
    if (engine != nullptr)
        m_timer = SetTimer(kTimerId, kTimerPeriodMs);
    if (engine != nullptr)
        SetValue(IDC_ISV_DOSSIER_KEY, Chaine(std::to_string(engine->GetDossier().key).c_str()));
    for (UINT group : {IDC_ISV_COUNTS_GROUP, IDC_ISV_LAST_GROUP})
        if (CWnd* title = GetDlgItem(group); title && title->GetWidget()) {
            QFont bold("Arial");
            bold.setPixelSize(14);
            bold.setBold(true);
            title->GetWidget()->setFont(bold);
        }
    Refresh();
    return TRUE;
}

// A control absent from the template is passed over.
void CISVDlg::SetValue(UINT id, const Chaine& text) {
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text.c_str());
}

// Copies the engine's counters and messages to the window. It runs at opening and after each pass,
// when no file is in progress, so the current file is cleared and its label hidden.
void CISVDlg::Refresh() {
    if (const CISVEngine* engine = GetISVEngine()) {
        SetValue(IDC_ISV_OK, IsvNumberText(int32_t(engine->GetOkCount())));
        SetValue(IDC_ISV_ERRORS, IsvNumberText(int32_t(engine->GetErrorCount())));
        SetValue(IDC_ISV_SKIPPED, IsvNumberText(int32_t(engine->GetSkippedCount())));
        SetValue(IDC_ISV_SCANS, IsvNumberText(int32_t(engine->GetScanCount())));
        SetValue(IDC_ISV_ACTIVE, engine->GetActiveTimeText());
        SetValue(IDC_ISV_CODE, IsvNumberText(engine->GetResultCode()));
        SetValue(IDC_ISV_MESSAGE, engine->GetErrorMessage());
        SetValue(IDC_ISV_SUMMARY, engine->GetSummaryMessage());
    }
    SetValue(IDC_ISV_CURRENT_FILE, Chaine());
    if (CWnd* label = GetDlgItem(IDC_ISV_CURRENT_LABEL))
        label->ShowWindow(SW_HIDE);
    // The suspended state is held outside this window, so the box is brought back in line with it
    // here.
    if (m_suspend.GetCheck() != int(IsISVDisabled()))
        m_suspend.SetCheck(IsISVDisabled() ? 1 : 0);
}

void CISVDlg::OnTimer(UINT_PTR nIDEvent) {
    CISVEngine* engine = GetISVEngine();
    // When the engine is busy the timer is left running, and the next tick tries again.
    if (nIDEvent != kTimerId || engine == nullptr || !engine->IsIdle())
        return;
    // Stopped for the length of the pass: if messages are handled during it, a tick could
    // otherwise start a second pass inside the first. Restarting at the end makes the period count
    // from the end of one pass to the next try.
    StopTimer();
    if (CWnd* label = GetDlgItem(IDC_ISV_CURRENT_LABEL))
        label->ShowWindow(SW_SHOW);
    // The engine calls back with the name of the file it is working on, and an empty name hides
    // the field. The function captures this window, so it must not be called once the window is
    // gone.
    engine->OnIdle([this](const Chaine& name) {
        if (CWnd* current = GetDlgItem(IDC_ISV_CURRENT_FILE)) {
            current->SetWindowText(name.c_str());
            current->ShowWindow(name.IsEmpty() ? SW_HIDE : SW_SHOW);
        }
    });
    if (CWnd* label = GetDlgItem(IDC_ISV_CURRENT_LABEL))
        label->ShowWindow(SW_HIDE);
    // The new results are shown before the timer is set again.
    Refresh();
    m_timer = SetTimer(kTimerId, kTimerPeriodMs);
}

void CISVDlg::StopTimer() {
    // The timer can only be killed while the window exists. The id is cleared in both cases, which
    // makes a repeated call harmless.
    if (m_timer != 0 && GetWidget() != nullptr)
        KillTimer(m_timer);
    m_timer = 0;
}

void CISVDlg::OnDestroy() {
    // Done before the base class handles the destruction, while the window is still there to
    // release its timer.
    StopTimer();
    CDialog::OnDestroy();
}

HBRUSH CISVDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const CISVEngine* engine = GetISVEngine();
    // A null window gives 0, which matches none of the three result fields, so the default brush
    // is returned.
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (engine == nullptr || (id != IDC_ISV_CODE && id != IDC_ISV_MESSAGE && id != IDC_ISV_SUMMARY))
        return brush;
    // An error code outranks successes: code 5 with 3 files done shows red, code 0 with 3 done
    // shows green, and code 0 with none done keeps the default colour.
    if (engine->GetResultCode() != 0)
        pDC->SetTextColor(RGB(255, 0, 0));
    else if (engine->GetOkCount() != 0)
        pDC->SetTextColor(RGB(0, 128, 0));
    return brush;
}

void CISVDlg::OnSuspend() {
    // The new state is the opposite of the stored one, not of what the box shows; the box is then
    // set to match.
    const bool disabled = !IsISVDisabled();
    m_suspend.SetCheck(disabled ? 1 : 0);
    SetISVDisabled(disabled);
}

void CISVDlg::OpenPath(const Chaine& path) {
    ShellOpenFile(tx::core::NativePath(path).c_str(), this);
}

void CISVDlg::OnOpenLastFile() {
    // The response name is resolved against the output folder. Without an engine the button does
    // nothing, like the work folder and log buttons.
    if (const CISVEngine* engine = GetISVEngine())
        OpenPath(engine->GetOutFolder().GetResolvedPath(engine->GetResponseName()));
}

void CISVDlg::OnOpenWorkFolder() {
    if (const CISVEngine* engine = GetISVEngine())
        OpenPath(engine->GetRootFolder());
}

void CISVDlg::OnShowLog() {
    if (const CISVEngine* engine = GetISVEngine())
        OpenPath(engine->GetLogPath());
}

void CISVDlg::OnOpenInstallFolder() {
    // Needs no engine. The dedicated subfolder is opened when it exists beside the program,
    // otherwise the program's own folder.
    const Chaine own = CombinePath(GetModuleDirectory(), "TarlenOmbrix");
    OpenPath(own.DirectoryExists() ? own : GetModuleDirectory());
}
