// The quotes page: how many days a quote stays valid (0 to 200, with arrows) and whether a quote
// in progress may still be modified; both edited in place in the company record.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"

class CNewPrefDevis : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefDevis)
public:
    enum : UINT { IDD = 28031, kValidity = 26692, kValiditySpin = 26782, kModifiable = 28134 };
    static constexpr int kMaxValidityDays = 200;

    explicit CNewPrefDevis(unsigned char* company) : PrefPage(IDD, company) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CSpinButtonCtrl& ValiditySpin() { return m_spin; }

private:
    CSpinButtonCtrl m_spin;
};
