// The user's window on the partner exchange: its counters and the outcome of the last request,
// the suspension of the module, and links to its folders, its log and the last response. While
// it is open a 50 ms timer drives the engine, one request a step.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "windows/controls/GenericControls.h"

class CISVDlg : public CDialog {
public:
    static constexpr UINT IDD = 28128;
    static constexpr UINT_PTR kTimerId = 58424;
    static constexpr UINT kTimerPeriodMs = 50;

    explicit CISVDlg(CWnd* parent = nullptr);
    ~CISVDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Shows the engine's state.
    void Refresh();

protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnOpenLastFile();
    void OnOpenWorkFolder();
    void OnShowLog();
    void OnSuspend();
    void OnOpenInstallFolder();
    DECLARE_MESSAGE_MAP()

private:
    void StopTimer();
    void SetValue(UINT id, const Chaine& text);
    void OpenPath(const Chaine& path);

    GURLButton m_lastFile, m_workFolder, m_log, m_installFolder;
    CButton m_suspend;
    UINT_PTR m_timer = 0;
};
