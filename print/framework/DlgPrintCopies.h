// CDlgPrintCopies: the single-page print dialog of a window's one record (a remittance slip, a
// cheque letter, a goods declaration): the number of copies (0 to 99; what the edit holds goes
// into the job at once when the spin moves it, and when the dialog is confirmed) beside the
// model; the preview button's menu sends the record to the printer or a PDF.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/DlgPrintDefault.h"

#include <cstdint>

class CDlgPrintCopies : public CDlgPrintDefault {
public:
    enum : UINT { kCopies = 25289, kCopiesSpin = 26782 };

    CDlgPrintCopies(tx::print::SPrintOption& job, UINT templateId, uint32_t tableNumber);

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
