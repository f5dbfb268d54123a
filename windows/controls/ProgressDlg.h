// The progress interface that long operations receive, and its dialog. The operation drives
// the dialog from the user-interface thread; with the pump flag set, each progress call lets
// pending messages through so the dialog's Cancel (button or Escape) is seen, and the
// operation polls IsCancelled. The dialog disables its owner while it exists.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class IProgressDlg {
public:
    virtual ~IProgressDlg() = default;
    // Whether the user asked to stop since the last call.
    virtual BOOL IsCancelled() = 0;
    virtual BOOL CheckCancel(int unused) = 0;
    virtual LRESULT SetRange(int low, int high) = 0;
    virtual LRESULT SetStep(int step) = 0;
    virtual LRESULT SetPos(int pos) = 0;
    virtual LRESULT OffsetPos(int delta) = 0;
    virtual LRESULT StepIt() = 0;
    virtual LRESULT ShowProgressBar(BOOL show, int max) = 0;
};

// Control ids of the progress templates.
enum : int {
    IDC_PROGRESS_BAR = 4572,
    IDC_PROGRESS_OPERATION = 25271,
    IDC_PROGRESS_DETAIL = 25233,
    IDC_PROGRESS_ITEM = 27254,
};

class CProgressDlg : public CDialog, public virtual IProgressDlg {
    DECLARE_DYNAMIC(CProgressDlg)
public:
    CProgressDlg(UINT templateId, BOOL pump);
    ~CProgressDlg() override;

    BOOL IsCancelled() override;
    BOOL CheckCancel(int unused) override;
    LRESULT SetRange(int low, int high) override;
    LRESULT SetStep(int step) override;
    LRESULT SetPos(int pos) override;
    LRESULT OffsetPos(int delta) override;
    LRESULT StepIt() override;
    LRESULT ShowProgressBar(BOOL show, int max) override;

    // Modeless, over `parent` (the main window when null), which is disabled meanwhile.
    virtual BOOL Create(CWnd* parent);
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override { m_cancelled = TRUE; }

    void SetCaption(const char* text);
    void SetOperationText(const char* text, BOOL pump = TRUE);
    void SetDetailText(const char* text, BOOL pump = TRUE);
    void HideOperationText(BOOL hide);
    void SetItemText(const char* text);

    CProgressCtrl m_progress;

protected:
    // Lets pending messages through when the dialog pumps.
    void Pump();
    void SetControlText(int id, const char* text, BOOL pump);

    BOOL m_pump;
    BOOL m_cancelled = FALSE;
    int m_low = 0;
    int m_high = 100;
    int m_step = 10;
    int m_stepCounter = 0;
    int m_rangeDivisor = 1;
    CWnd* m_owner = nullptr;
    BOOL m_ownerDisabled = FALSE;
};
