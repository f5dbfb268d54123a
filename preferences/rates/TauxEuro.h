// The currency of the dossier: chosen from the dossier's currencies while the dossier holds no
// customer, supplier, document or item. OK writes it into the company record at once and gives
// the currency its rate of 1 to itself when it has none.
#pragma once

#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"
#include "windows/frames/GDialog.h"

class CSociete;

class CTauxEuro : public GDialog {
    DECLARE_DYNAMIC(CTauxEuro)
public:
    enum : UINT { IDD = 4044, kDevise = 25506, kImage = 25666 };

    // `dossierVide`: whether the dossier is still empty, so that its currency may change.
    CTauxEuro(CSociete& company, bool dossierVide, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    CComboBox& DeviseCombo() { return m_combo; }

private:
    CSociete& m_company;
    bool m_dossierVide;
    ChoiceList m_devises;
    CComboBox m_combo;
};
