// The purchase VAT code the items list or the families list gives the records selected: the
// dialog asks for one code among the dossier's VAT rates and writes nothing itself.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <cstdint>

class CMajTvaAchatDlg : public CDialog {
public:
    enum : UINT { kTemplate = 28173, kRates = 27138 };

    CMajTvaAchatDlg(uint8_t code, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The code chosen (the code given until "OK").
    uint8_t Code() const { return m_code; }

private:
    uint8_t m_code;
    CComboBox m_rates;
};
