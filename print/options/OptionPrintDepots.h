// "Dépôts": every warehouse, or the range of warehouses between two chosen in the application's
// list. The page keeps the choice ("Choix Depots": 1 every warehouse, 2 the range, 0 the current
// warehouse) under its report's settings key; the print dialog reads the mode and the codes
// once the user confirmed, whether the page was shown or not.
#pragma once

#include "print/framework/PrintDefaultPage.h"

#include <cstdint>

class COptionPrintDepots : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPrintDepots)
public:
    static constexpr UINT kTemplate = 4763;
    enum : UINT {
        IDC_FIRST_DEPOT = 26241,
        IDC_LAST_DEPOT = 26242,
        IDC_CURRENT_DEPOT = 28076,
        IDC_ALL_DEPOTS_RADIO = 26554,
        IDC_SELECTED_DEPOTS = 26556,
        IDC_ALL_DEPOTS = 28075,
    };
    enum Mode : int32_t { kCurrentDepot = 0, kAllDepots = 1, kDepotRange = 2 };
    // The first and last warehouses of the file by code are the range until the user picks.
    COptionPrintDepots();

    // The report's settings key; a new name reads the mode kept under it.
    void SetRegKey(const Chaine& keyName);
    // A disabled page greys its controls and reads as every warehouse.
    void SetEnable(bool enabled);
    int32_t GetMode() const { return m_mode; }
    const Chaine& FirstCode() const { return m_firstCode; }
    const Chaine& LastCode() const { return m_lastCode; }
    const Chaine& FirstLabel() const { return m_firstLabel; }
    const Chaine& LastLabel() const { return m_lastLabel; }
    // The warehouses to print once the user confirmed: false for every warehouse; otherwise
    // the range chosen, or the current warehouse alone (mode 0).
    bool GetDepotRange(Chaine& from, Chaine& to) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnTousDepots();
    void EnableControls();
    LRESULT OnApplyDepots(WPARAM, LPARAM);
    // The warehouse of the combo's selection into `code` and `label`; unchanged without one.
    void TakeSelection(CComboBox& combo, Chaine& code, Chaine& label) const;
    DECLARE_MESSAGE_MAP()

    CComboBox m_lastCombo, m_firstCombo;
    CButton m_currentRadio, m_allRadio, m_selectedRadio, m_allCheck;
    int32_t m_mode = kAllDepots;
    Chaine m_firstLabel, m_lastLabel, m_firstCode, m_lastCode;
    bool m_enabled = true;
    Chaine m_regKey;
};
