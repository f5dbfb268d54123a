// The parameter page of the customer classification: simplified or advanced mode, the turnover
// minima and the periods, and the status each cell of their grid gives, over the sheet's working
// copy of the strategy record.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"

#include <array>

class CStratTiers;

class CStratDef : public PrefPage {
    DECLARE_DYNAMIC(CStratDef)
public:
    enum : UINT {
        IDD = 4494,
        kSimplifiee = 27578,
        kAvancee = 26540,
        kTexteProspect = 27040,
        kTexteInactif = 27041,
        kTexteAvancee = 28045,
        kSeparateur = 27042,
        kRegleSeuils = 26441,
        kReglePeriodes = 26440,
        kStatutDefaut = 26282,
        kTexteStatutDefaut = 7462,
    };
    static constexpr std::array<UINT, 4> kSeuils{26363, 26376, 26381, 26383};
    static constexpr std::array<UINT, 4> kMois{26020, 26025, 26027, 26028};
    static constexpr std::array<UINT, 4> kSpins{26782, 25708, 26786, 26789};
    static constexpr std::array<UINT, 4> kDebutsPeriodes{26433, 26434, 26436, 26438};
    // Row by row: a row per period, a column per turnover minimum.
    static constexpr std::array<UINT, 16> kCellules{26243, 26251, 26254, 26258, 26262, 26266,
                                                    26268, 26270, 26272, 26275, 26277, 26279,
                                                    26281, 26283, 26285, 26286};

    CStratDef(CStratTiers& sheet, unsigned char* strategie);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CComboBox& Cellule(int index) { return m_combos[size_t(index)]; }
    CComboBox& StatutDefaut() { return m_combos[kCellules.size()]; }
    EEdit* Mois(int periode) { return m_mois[size_t(periode)]; }
    EEdit* Seuil(int colonne) { return m_seuils[size_t(colonne)]; }

protected:
    void OnCompanyFieldChanged(CWnd& control) override;

private:
    void RemplitCombos();
    void AfficheDebutPeriode(int periode);
    // What the mode and the two criteria allow, the sheet's OK included.
    void ActiveControles();
    void Active(UINT id, bool enable);
    void ChoisitMode(UINT box);

    CStratTiers& m_sheet;
    std::array<CComboBox, 17> m_combos;
    std::array<CSpinButtonCtrl, 4> m_spins;
    std::array<EEdit*, 4> m_mois{};
    std::array<EEdit*, 4> m_seuils{};
};
