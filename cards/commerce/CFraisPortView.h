// The card of a shipping cost: its code and label, how a document's shipping cost is obtained
// (typed in each document, a percentage of the total excluding tax, or a scale of up to seven
// steps on the amount or on the weight, each step a fixed cost or a percentage), the VAT that
// applies and the sales and purchase accounts of the cost. The scale's thresholds must rise.
#pragma once

#include "cards/parties/ReferenceCard.h"

#include <array>

class EEditNoCompta;
class EButton;

class CFraisPortView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CFraisPortView)
public:
    enum : UINT {
        kCode = 26912,
        kLabel = 26916,
        kTyped = 26927,
        kPercentage = 26919,
        kScale = 26939,
        kScaleOnAmount = 26941,
        kScaleOnWeight = 26954,
        kFixedCost = 28138,
        kPercentageCost = 26554,
        kSubjectToVat = 26944,
        kVatRate = 26943,
        kOverseasVat = 27475,
        kRate = 26921,
        kRateSign = 26946,
        kWeightUnit = 26241,
        kSales = 26749,
        kPurchases = 26771,
        kNationalAccount = 26945,
        kEuAccount = 26950,
        kInternationalAccount = 26951,
    };
    static constexpr int kSteps = 7;
    static constexpr std::array<UINT, kSteps> kThresholds = {26922, 26924, 26925, 26928,
                                                             26930, 26931, 26932};
    static constexpr std::array<UINT, kSteps> kCosts = {26933, 26935, 26937, 26938,
                                                        26940, 26942, 26952};

    CFraisPortView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;

protected:
    LRESULT OnPortFieldModified(WPARAM wParam, LPARAM lParam);
    void OnModeButton(UINT id);
    void OnAccountSide(UINT id);
    void OnVatChosen();
    DECLARE_MESSAGE_MAP()

private:
    bool IsChecked(UINT id);
    void Check(UINT id, bool on);
    void Enable(UINT id, bool on);
    // The buttons of a stored mode.
    void CheckMode(int mode);
    // The mode the buttons say.
    int ModeOfButtons();
    // The sub-choices and the fields follow the buttons checked.
    void SyncButtons();
    // The VAT rate list and the overseas box follow "subject to VAT".
    void SyncVat();
    void ShowVatRate();
    // The account edits show the sales or the purchase accounts.
    void BindAccounts(bool sales);
    // The thresholds rise, a 0 ending the chain; false after telling the user.
    bool CheckThresholds();

    std::array<EEditNoCompta*, 3> m_accounts{};
    EButton* m_subjectToVat = nullptr;
    bool m_syncing = false;
};
