// The print dialogs of the remittance windows' slips and cheque letters: the copies (0 to 99, what
// the edit holds goes into the job at once when the spin moves it, and when the dialog is
// confirmed) and the model; the preview button's menu sends the slip to the printer or a PDF.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/DlgPrintDefault.h"

#include <cstdint>

class CDlgPrintRemiseFenetre : public CDlgPrintDefault {
public:
    enum : UINT { kCopies = 25289, kCopiesSpin = 26782 };

    CDlgPrintRemiseFenetre(tx::print::SPrintOption& job, UINT templateId, uint32_t tableNumber);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSpinCopies(NMHDR* header, LRESULT* result);
    // The copies edit (wParam) read into the job when its number differs.
    LRESULT OnCopiesChanged(WPARAM id, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    int m_copies = 1;
    CSpinButtonCtrl m_copiesSpin;
};

// "Impression du bordereau de remise en banque", over the customers.
class CPrintRemiseBqDlg : public CDlgPrintRemiseFenetre {
public:
    static constexpr UINT kTemplate = 4196;
    explicit CPrintRemiseBqDlg(tx::print::SPrintOption& job);
};

// "Impression du bordereau de remise de virements", over the suppliers.
class CPrintRemiseVirDlg : public CDlgPrintRemiseFenetre {
public:
    static constexpr UINT kTemplate = 4380;
    explicit CPrintRemiseVirDlg(tx::print::SPrintOption& job);
};

// "Impression de lettre-chèque", over the suppliers.
class CPrintLettreCheque : public CDlgPrintRemiseFenetre {
public:
    static constexpr UINT kTemplate = 4383;
    explicit CPrintLettreCheque(tx::print::SPrintOption& job);
};
