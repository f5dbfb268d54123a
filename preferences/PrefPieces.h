// The documents page: the yes/no and either/or options of sales, purchase and stock documents
// in an option tree, written into the company record by the sheet's OK, and the unit in which
// weights are calculated, edited in place.
#pragma once

#include "preferences/PrefPage.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/OptionTreeCtrl.h"

class CNewPrefPieces : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefPieces)
public:
    enum : UINT {
        IDD = 4369,
        kOptionTree = 25917,
        kWeightUnit = 25662,
        kStockWarning = 1104,
        kAutoTransfers = 1139,
        kForbidShortage = 1142
    };

    explicit CNewPrefPieces(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    // The options into the company record (the sheet's OK, when the page was shown).
    void SaveOptions();

    CCheckOptionTreeCtrl& Options() { return m_options; }
    // The user changed an option: the stock warning rules the two options that depend on it.
    void OnOptionChanged(UINT id);

private:
    void FillOptions();
    // The options that act on a stock shortage go with the shortage warning.
    void EnableShortageOptions(bool on);

    CCheckOptionTreeCtrl m_options;
    EComboBox m_weightUnit;
};
