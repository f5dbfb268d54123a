// CWinApp: the application object. It starts and ends the program (InitInstance, Run,
// ExitInstance), owns the document manager and the main window, gives every key message its
// PreTranslateMessage pass, answers the commands no window took, and shares idle time between
// idle tasks through OnIdle(count): after each burst of input, timer or posted messages,
// OnIdle runs with 0, 1, 2... for as long as it asks for more.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <string>
#include <vector>

class CCommandLineInfo;
class CDocManager;
class CDocTemplate;
class CDocument;
class CWnd;
class QApplication;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs the event loop until the program quits, then ExitInstance.
    virtual int Run();
    // Idle work; `lCount` counts the calls since the last message. Returns whether more idle
    // time is wanted. The base refreshes the main window's bars at count 0.
    virtual BOOL OnIdle(LONG lCount);
    // Each time the event loop is about to wait for the next event, before the idle work.
    virtual void OnBeforeWait() {}
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    // Context help for a topic; the program's application object shows it.
    virtual void WinHelpInternal(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    void AddDocTemplate(CDocTemplate* pTemplate);
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    void OnFileNew();

    // The arguments the program was started with, without its own name.
    void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    const std::vector<std::string>& GetCommandLine() const { return m_arguments; }
    // Reads the arguments into `rCmdInfo`.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Does what the shell command asks: a new document, or opening the named file. Returns
    // false when the program must end (the file cannot be opened, or registering was asked,
    // which this platform has no use for).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // One idle pass as the event loop runs it when it has nothing else to do.
    void DoIdleProcessing();
    // A message that ends an idle period arrived (input, timer, posted message).
    void ResetIdle();
    LONG IdleCount() const { return m_lIdleCount; }

    CWnd* m_pMainWnd = nullptr;
    CDocManager* m_pDocManager = nullptr;
    std::string m_pszAppName;

    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string> m_arguments;
    LONG m_lIdleCount = 0;
    bool m_bIdle = true;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Creates the toolkit application when none exists and runs the application object:
// InitInstance, then Run (or ExitInstance when InitInstance fails).
int AfxWinMain(int argc, char** argv);
