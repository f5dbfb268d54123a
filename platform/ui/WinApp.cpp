// The application object, its idle rotation and the hook into the toolkit's event loop.
#include "platform/ui/WinApp.h"

#include "platform/ui/AccessibleProbe.h"
#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ProgramStyle.h"
#include "platform/ui/ToolkitTranslations.h"
#include "platform/ui/TypingGuard.h"
#include "platform/ui/WndBridge.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>

namespace {
// Keeps the current application object and feeds it from the toolkit's event loop. An event filter
// starts a new idle period on input and posted messages, and the dispatcher's signal before it
// blocks runs OnBeforeWait, then OnIdle until it asks for no more. AfxWinMain provides the toolkit
// application, hands over the arguments and runs InitInstance, then Run or ExitInstance. The
// document calls are passed on to a document manager that AddDocTemplate creates with the first
// template.
CWinApp* theApp = nullptr;

// Marks the end of an idle period on the messages that count as activity.
class ActivityFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Shortcut:
            if (theApp)
                theApp->ResetIdle();
            break;
        default:
            if (event->type() == tx::ui::WndBridge::PostedMessageEvent && theApp)
                theApp->ResetIdle();
            break;
        }
        // The filter only watches: returning true would keep the event from its receiver.
        return false;
    }
};

// Called from the constructor, InitInstance, Run and AfxWinMain, because the application object
// may be built before the toolkit application exists. Calls made too early do nothing, and the
// first one after that installs the hooks.
void HookEventLoop() {
    // Once per toolkit application; the filters live as long as it does.
    static QPointer<QCoreApplication> hooked;
    if (!qApp || hooked == qApp)
        return;
    hooked = qApp;
    qApp->installEventFilter(new ActivityFilter(qApp));
    tx::ui::InstallKeyFilter();
    tx::ui::InstallProgramStyle();
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] {
            // Read at each signal and not captured, so the connection may outlive the application
            // object.
            if (theApp) {
                theApp->OnBeforeWait();
                theApp->DoIdleProcessing();
            }
        });
}
} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName ? lpszAppName : "") {
    theApp = this;
    HookEventLoop();
}

CWinApp::~CWinApp() {
    delete m_pDocManager;
    // Another application object built since may hold the pointer; it is then left alone.
    if (theApp == this)
        theApp = nullptr;
}

CWinApp* AfxGetApp() {
    return theApp;
}
CWnd* AfxGetMainWnd() {
    return theApp ? theApp->GetMainWnd() : nullptr;
}

BOOL CWinApp::InitInstance() {
    HookEventLoop();
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    HookEventLoop();
    QApplication::exec();
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
            frame->OnIdleUpdateCmdUI();
    }
    // Count 0 returns 1 and asks for one more call; count 1 returns 0 and ends the period. The
    // base thus runs twice after each activity.
    return lCount < 1;
}

void CWinApp::DoIdleProcessing() {
    // Once OnIdle wants no more, m_bIdle stays false and later passes do nothing until ResetIdle,
    // so a wake-up without activity does not repeat the idle work.
    while (m_bIdle) {
        if (!OnIdle(m_lIdleCount++))
            m_bIdle = false;
    }
}

void CWinApp::ResetIdle() {
    m_bIdle = true;
    m_lIdleCount = 0;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    // The walk begins at the window the message is for and ends with the main window.
    return CWnd::WalkPreTranslateTree(m_pMainWnd, pMsg);
}

void CWinApp::WinHelpInternal(DWORD_PTR, UINT) {}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    WinHelpInternal(dwData, nCmd);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(const char* lpszFileName) {
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::SaveAllModified() {
    // Without a document manager there is nothing to save, so the caller may go on.
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

void CWinApp::OnFileNew() {
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    ParseCommandLineArguments(m_arguments, rCmdInfo);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FileDDE:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Printing from the shell has no print path here: the document opens for the user.
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
        return FALSE;
    default:
        return TRUE;
    }
}

int AfxWinMain(int argc, char** argv) {
    // Only a toolkit application made here is deleted at the end; one that already existed stays
    // with its owner.
    QApplication* own = qApp ? nullptr : new QApplication(argc, argv);
    CWinApp* app = AfxGetApp();
    // Stays the exit code when no CWinApp object exists.
    int code = -1;
    if (app) {
        // Leaves out the program's own name; with argc 0 the range is empty.
        app->SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
        HookEventLoop();
        tx::ui::InstallToolkitTranslations();
        tx::ui::StartAccessibleProbe();
        tx::ui::WatchTyping();
        code = app->InitInstance() ? app->Run() : app->ExitInstance();
    }
    delete own;
    return code;
}
