// The documents page: the yes/no and either/or options of sales, purchase and stock documents
// in an option tree, written into the company record by the sheet's OK, and the unit in which
// weights are calculated, edited in place, and the standard texts chosen for the documents'
// footer and for the reverse-charge mention, each a lookup over the standard texts by name.
#pragma once

#include "preferences/PrefPage.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/OptionTreeCtrl.h"

class CNewPrefPieces : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefPieces)
public:
    enum : UINT {
        IDD = 4369,
        kOptionTree = 25917,
        kWeightUnit = 25662,
        kFooterText = 26514,
        kReverseChargeText = 26517,
        kStockWarning = 1104,
        kAutoTransfers = 1139,
        kForbidShortage = 1142
    };

    explicit CNewPrefPieces(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    // The options and the chosen texts into the company record (the sheet's OK, when the page
    // was shown).
    void SaveOptions();

    CCheckOptionTreeCtrl& Options() { return m_options; }
    // The user changed an option: the stock warning rules the two options that depend on it.
    void OnOptionChanged(UINT id);

private:
    // A standard text chosen by its name; the company keeps the text's number.
    struct TextChoice {
        EEditLibTextes edit;
        uint32_t offset = 0; // of the text's number in the company record
        char name[33] = {};
    };

    void FillOptions();
    void InitTextChoice(TextChoice& choice, UINT id, uint32_t offset);
    void SaveTextChoice(TextChoice& choice);
    LRESULT OnOpenList(WPARAM, LPARAM lParam);
    // The options that act on a stock shortage go with the shortage warning.
    void EnableShortageOptions(bool on);

    CCheckOptionTreeCtrl m_options;
    EComboBox m_weightUnit;
    TextChoice m_footerText, m_reverseChargeText;

    DECLARE_MESSAGE_MAP()
};
