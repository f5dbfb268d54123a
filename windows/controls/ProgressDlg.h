// The progress dialog: the window behind the progress interface that long operations receive
// (core/AppServices.h). The operation drives the dialog from the user-interface thread; with
// the pump flag set, each progress call lets pending messages through so the dialog's Cancel
// (button or Escape) is seen, and the operation polls IsCancelled. The dialog disables its
// owner while it exists.
#pragma once

#include "core/AppServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

// Control ids of the progress templates.
enum : int {
    IDC_PROGRESS_BAR = 4572,
    IDC_PROGRESS_OPERATION = 25271,
    IDC_PROGRESS_DETAIL = 25233,
    IDC_PROGRESS_ITEM = 27254,
};

class CProgressDlg : public CDialog, public IProgressDlg {
    DECLARE_DYNAMIC(CProgressDlg)
public:
    CProgressDlg(UINT templateId, BOOL pump);
    ~CProgressDlg() override;

    bool IsCancelled() override;
    void SetRange(int low, int high) override;
    void SetStep(int step) override;
    void SetPos(int pos) override;
    void StepIt() override;
    void ShowProgressBar(bool show, int max) override;
    // IsCancelled under its other name.
    BOOL CheckCancel(int unused);
    // Processes pending messages, then moves the bar by delta.
    LRESULT OffsetPos(int delta);

    // Modeless, over `parent` (the main window when null), which is disabled meanwhile.
    virtual BOOL Create(CWnd* parent);
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override { m_cancelled = TRUE; }

    void SetCaption(const char* text) override;
    void SetTexts(const char* operation, const char* detail) override;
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
