// The ready-made progress dialogs.
#include "windows/controls/ProgressDialogs.h"

#include "documents/DocumentContext.h"
#include "documents/DossierLock.h"
#include "platform/ui/WinApp.h"

#include <QCoreApplication>

IMPLEMENT_DYNAMIC(CProgressClient, CProgressDlg)
IMPLEMENT_DYNAMIC(CProgressClientIcon, CProgressClient)
IMPLEMENT_DYNAMIC(CProgressClientOxatis, CProgressClientIcon)
IMPLEMENT_DYNAMIC(CProgressFacture, CProgressDlg)
IMPLEMENT_DYNAMIC(CProgressPrintDlg, CProgressDlg)

void CProgressClient::DoDataExchange(CDataExchange* pDX) {
    CProgressDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_CLIENT_ICON, m_icon);
}

// The icon loaded by Create belongs to this object; the handle is still null if Create failed or
// was not called.
CProgressClientIcon::~CProgressClientIcon() {
    DestroyIcon(m_hIcon);
}

BOOL CProgressClientIcon::Create(CWnd* parent) {
    if (!CProgressClient::Create(parent))
        return FALSE;
    // Loaded after the window exists, because the icon is handed to its control by message.
    m_hIcon = LoadIcon(m_iconId);
    if (CWnd* icon = GetDlgItem(IDC_PROGRESS_CLIENT_ICON))
        icon->SendMessage(STM_SETICON, WPARAM(m_hIcon), LPARAM(m_hIcon));
    return TRUE;
}

// The parent is not used here: the one given to Create decides which window is disabled.
CProgressPrintDlg::CProgressPrintDlg(CWnd*, BOOL pump) : CProgressDlg(IDD_PROGRESS_PRINT, pump) {}

void CProgressPrintDlg::DoDataExchange(CDataExchange* pDX) {
    CProgressDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROGRESS_PRINT_ICON, m_icon);
    // The two text lines are optional in the template, whereas the icon is attached without a
    // test.
    if (GetDlgItem(IDC_PROGRESS_OPERATION))
        DDX_Control(pDX, IDC_PROGRESS_OPERATION, m_operation);
    if (GetDlgItem(IDC_PROGRESS_DETAIL))
        DDX_Control(pDX, IDC_PROGRESS_DETAIL, m_detail);
}

// Hides the base method of the same name, whose pump argument defaults to TRUE, so a call through
// this type does not process messages. Before the window exists the text is dropped.
void CProgressPrintDlg::SetOperationText(const char* text) {
    if (CWnd* c = IsWindow() ? GetDlgItem(IDC_PROGRESS_OPERATION) : nullptr)
        c->SetWindowText(text);
}

void CProgressPrintDlg::SetDetailText(const char* text) {
    if (CWnd* c = IsWindow() ? GetDlgItem(IDC_PROGRESS_DETAIL) : nullptr)
        c->SetWindowText(text);
}

// Gives null when the window cannot be made, so the result needs a test. The caller owns the
// dialog, and releasing it closes the window and enables the owner again.
std::unique_ptr<IProgressDlg> OuvreProgressionSuppression(const char* caption) {
    auto window = std::make_unique<CProgressClientIcon>(IDI_PROGRESS_SUPPRESSION);
    if (!window->Create(AfxGetMainWnd()))
        return nullptr;
    // The caption has to wait for Create, since SetCaption ignores a dialog without a window.
    window->SetCaption(caption);
    return window;
}

void InstalleProgressionDocuments() {
    // Stored by address, so the function's signature has to match the hook's type.
    DocumentContext::Get().ouvreProgression = &OuvreProgressionSuppression;
    CLockDossier::SetMessagePump([] { QCoreApplication::processEvents(); });
}
