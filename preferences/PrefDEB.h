// The goods declaration page: the default regime, credit-note regime, transaction nature,
// delivery terms with their number (0 to 2) and transport of one flow at a time (arrivals or
// dispatches), and the declarant's approval and next declaration numbers. The sheet's OK checks
// the regimes and numbers of both flows and shows the flow it refuses.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"

#include <array>

class CNewPrefDEB : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefDEB)
public:
    enum : UINT {
        IDD = 4360,
        kIntroduction = 25597,
        kExpedition = 25604,
        kRegime = 25813,
        kRegimeAvoirs = 26374,
        kNature = 25812,
        kConditions = 25687,
        kConditionNumber = 25690,
        kConditionSpin = 26782,
        kTransport = 25694,
        kHabilitation = 25695,
        kNextDeclaration = 25696
    };

    explicit CNewPrefDEB(unsigned char* company) : PrefPage(IDD, company) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnIntroduction();
    void OnExpedition();
    bool IsModified() const { return m_modified; }
    // Shows the flow and puts the focus on one of its fields (the sheet's refusal).
    void ShowFlow(bool dispatch, UINT focus);

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    DECLARE_MESSAGE_MAP()

private:
    // Binds the flow's fields to its block of the record.
    void BindFlow(bool dispatch);

    CSpinButtonCtrl m_spin;
    std::array<EEdit*, 6> m_flowEdits = {};
    bool m_modified = false;
};
