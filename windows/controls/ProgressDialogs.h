// The ready-made progress dialogs: checking (4646), its web-shop variant with its own icon,
// invoice generation (4647) and document printing (4644, with a Cancel button).
#pragma once

#include "windows/controls/ProgressDlg.h"

enum : UINT {
    IDD_PROGRESS_CLIENT = 4646,
    IDD_PROGRESS_FACTURE = 4647,
    IDD_PROGRESS_PRINT = 4644,
    IDC_PROGRESS_CLIENT_ICON = 25758,
    IDC_PROGRESS_PRINT_ICON = 25415,
    IDI_PROGRESS_WEBSHOP = 4678,
};

class CProgressClient : public CProgressDlg {
    DECLARE_DYNAMIC(CProgressClient)
public:
    CProgressClient() : CProgressDlg(IDD_PROGRESS_CLIENT, TRUE) {}
    void DoDataExchange(CDataExchange* pDX) override;
    CStatic m_icon;
};

class CProgressClientOxatis : public CProgressClient {
    DECLARE_DYNAMIC(CProgressClientOxatis)
public:
    ~CProgressClientOxatis() override;
    BOOL Create(CWnd* parent) override;
    HICON m_hIcon = nullptr;
};

class CProgressFacture : public CProgressDlg {
    DECLARE_DYNAMIC(CProgressFacture)
public:
    CProgressFacture() : CProgressDlg(IDD_PROGRESS_FACTURE, TRUE) {}
};

class CProgressPrintDlg : public CProgressDlg {
    DECLARE_DYNAMIC(CProgressPrintDlg)
public:
    CProgressPrintDlg(CWnd* pParent, BOOL pump);
    void DoDataExchange(CDataExchange* pDX) override;
    // Set the two lines directly, without pumping.
    void SetOperationText(const char* text);
    void SetDetailText(const char* text);

    CStatic m_icon;
    CStatic m_operation;
    CStatic m_detail;
};
