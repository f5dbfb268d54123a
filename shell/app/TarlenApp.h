// The application object: start-up (single instance, settings root, command line, main
// frame), the run modes of the command-line verbs, the first dossier, the message box of the
// whole program, closing and exit.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/WinApp.h"
#include "shell/app/CommandLine.h"
#include "shell/app/SingleInstance.h"

#include <cstdint>
#include <functional>
#include <memory>

class CMainFrame;
class DossierSession;

class CTarlenApp : public CWinApp {
    DECLARE_DYNAMIC(CTarlenApp)
public:
    CTarlenApp();
    ~CTarlenApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL SaveAllModified() override;
    CDocument* OpenDocumentFile(const char* lpszFileName) override;

    // 0 when this instance may run, 1 when the program must end (the user has been told).
    int CheckSingleInstance();
    // The settings root of every key the program opens relative to the application.
    void SetRegistryRoot();
    // Whether the splash screen shows for this start; creates "Splash"/"Affichage" as 1 when
    // missing.
    bool IsSplashEnabled(const GCommandLineInfo& info) const;
    virtual BOOL CreateMainFrame();
    void ShowMainWindow();
    // Processes the command line once the frame exists: false ends the program.
    virtual BOOL RunCommandLine();
    virtual BOOL OpenStartDossier();
    // The first run's dossier: the demonstration dossier of the user's data folder, created
    // and filled when it does not exist yet, then opened.
    virtual BOOL OpenDemoDossier();
    // The user's login before a user works in a window (interactive use, and the verbs that
    // open a document window); false ends the program.
    virtual BOOL Login();

    // The framework's reading, then a start without dossier opens nothing.
    void ParseCommandLine(GCommandLineInfo& info);
    int GetRunMode() const { return m_nRunMode; }
    bool IsInteractive() const { return m_nRunMode == kRunInteractive; }
    int GetVerbCommandForRunMode() const { return GetVerbCommand(m_nRunMode); }
    // Ends a verb run with `exitCode` by closing the main window; nothing in interactive use.
    BOOL ExitCommandLineMode(int exitCode);

    // The message box of the program: `text` is the main instruction when `content` is given,
    // else the body; `buttons` the task-dialog common buttons, `icon` a task-dialog icon;
    // `defaultSel` 4 preselects No, 8 Cancel. Escape on a Yes/No question answers No.
    int TaskMessageBox(CWnd* parent, const char* text, int buttons, const char* content,
                       UINT icon, int defaultSel = 0);
    // The message box of the dossier opening: nothing shown (IDCANCEL) when `silent`.
    int OpenErrorMessageBox(bool silent, CWnd* parent, const char* text, int buttons,
                            const char* content, UINT icon, int defaultSel = 0);
    Chaine GetTitreApplication() const;

    // The dossier's document tells the application that it opened or closed.
    void OnDossierOpened(const char* path);
    // The dossier layer's side of the open dossier (created on first use).
    DossierSession& GetDossierSession();
    // Closes the dossier and its windows: 1 when closed, 0 when refused.
    int CloseDossier();
    bool IsDossierOpen() const { return m_bDossierOpen; }
    int GetMenuId() const { return m_nMenuId; }
    CMainFrame* GetMainFrame() const;
    // The dossier the last run opened ("Settings"/"LastDoc").
    static Chaine GetLastDossier();

    int m_nExitCode = 0;
    uint8_t m_nSalesKind = 23, m_nPurchaseKind = 10, m_nOpeningKind = 0, m_nStockKind = 13;
    bool m_bProposeBackup = true;

protected:
    // Whether the Shift key is held at start (the last dossier is then not reopened).
    virtual bool IsShiftHeld() const;
    void UpdateFrameTitle();
    void OnCloseDossier();
    void OnUpdateDossierCommand(CCmdUI* pCmdUI);
    void OnAppExit();
    DECLARE_MESSAGE_MAP()

private:
    int m_nRunMode = kRunInteractive;
    int m_nMenuId = 128;
    bool m_bDossierOpen = false;
    bool m_bRegistryRoot = false;
    Chaine m_strDossierPath;
    SingleInstanceGuard m_instance;
    std::unique_ptr<DossierSession> m_dossier;
};

// The one application object of the process.
CTarlenApp* TarlenApp();
