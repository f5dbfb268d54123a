// "Général" of the due-date schedules: the period of the due dates, whether settled due dates
// print ("&Non réglées" or "To&utes") and whether third parties without a balance print
// ("Différent de &zéro" or "In&différent"), the order and the model. Its orders begin with the
// due date's side, then its third party while the selection prints, then its currency while
// amounts are not all in the dossier's currency.
#pragma once

#include "print/payments/PaymentRangePages.h"

class COptionEcheancier : public COptionPeriodeFixe {
    DECLARE_DYNCREATE(COptionEcheancier)
public:
    static constexpr UINT kTemplate = 4332;
    enum : UINT {
        IDC_NON_REGLEES = 27601,
        IDC_TOUTES = 27602,
        IDC_SOLDE_NON_NUL = 27603,
        IDC_INDIFFERENT = 27604,
    };
    static constexpr uint32_t kSideVariable = 50617, kPartyVariable = 50607,
                              kCurrencyVariable = 50621;
    COptionEcheancier()
        : COptionPeriodeFixe(kTemplate, {{kSideVariable}, kPartyVariable, kCurrencyVariable}) {}

    bool UnsettledOnly() const { return m_nonReglees.GetCheck() != 0; }
    bool NonZeroBalanceOnly() const { return m_soldeNonNul.GetCheck() != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CButton m_nonReglees, m_toutes, m_soldeNonNul, m_indifferent;
};
