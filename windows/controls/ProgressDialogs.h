// The ready-made progress dialogs: checking (4646), its web-shop variant with its own icon,
// invoice generation (4647) and document printing (4644, with a Cancel button).
#pragma once

#include "windows/controls/ProgressDlg.h"

#include <memory>

enum : UINT {
    IDD_PROGRESS_CLIENT = 4646,
    IDD_PROGRESS_FACTURE = 4647,
    IDD_PROGRESS_PRINT = 4644,
    IDC_PROGRESS_CLIENT_ICON = 25758,
    IDC_PROGRESS_PRINT_ICON = 25415,
    IDI_PROGRESS_WEBSHOP = 4678,
    IDI_PROGRESS_SUPPRESSION = 4349,
};

class CProgressClient : public CProgressDlg {
    DECLARE_DYNAMIC(CProgressClient)
public:
    // `templateId`: a layout of the checking dialog's controls (the icon, the two lines, the bar).
    explicit CProgressClient(UINT templateId = IDD_PROGRESS_CLIENT)
        : CProgressDlg(templateId, TRUE) {}
    void DoDataExchange(CDataExchange* pDX) override;
    CStatic m_icon;
};

// The checking dialog showing an icon of its own, released with the window.
class CProgressClientIcon : public CProgressClient {
    DECLARE_DYNAMIC(CProgressClientIcon)
public:
    explicit CProgressClientIcon(UINT icon, UINT templateId = IDD_PROGRESS_CLIENT)
        : CProgressClient(templateId), m_iconId(icon) {}
    ~CProgressClientIcon() override;
    BOOL Create(CWnd* parent) override;
    HICON m_hIcon = nullptr;

private:
    UINT m_iconId;
};

class CProgressClientOxatis : public CProgressClientIcon {
    DECLARE_DYNAMIC(CProgressClientOxatis)
public:
    CProgressClientOxatis() : CProgressClientIcon(IDI_PROGRESS_WEBSHOP) {}
};

// The window deleting a document opens (titled by the caller, its own icon).
std::unique_ptr<IProgressDlg> OuvreProgressionSuppression(const char* caption);
// Makes it the one the document operations open, and lets them pass the windows their messages.
void InstalleProgressionDocuments();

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
