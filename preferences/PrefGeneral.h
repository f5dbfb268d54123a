// The general page: the dossier's country and default bank (which the remittance windows
// propose), the scale of the maps and the general options (the
// user's client-server mode, printer list and backup proposal on closing, the dossier's PDF
// encryption and partner file exchange). The sheet's OK stores them whenever the page was shown.
#pragma once

#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "preferences/PrefPage.h"
#include "windows/controls/OptionTreeCtrl.h"

#include <string>
#include <string_view>
#include <vector>

class CNewPrefGeneral : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefGeneral)
public:
    enum : UINT {
        IDD = 4364,
        kRoot = 1100,
        kPays = 26864,
        kEchelle = 26235,
        kBanque = 7911,
        kOptionTree = 25917,
        kClientServeur = 1101,
        kSauvegarderImprimante = 1102,
        kCryptagePdf = 1103,
        kEchangeTiers = 1143,
        kProposerSauvegarde = 1500
    };
    static constexpr int kDefaultScale = 5000;

    explicit CNewPrefGeneral(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    // The country, the bank, the options and the scale into the record and the user's
    // settings.
    void SaveOptions();

    CComboBox& Pays() { return m_pays; }
    CComboBox& Echelles() { return m_echelles; }
    CComboBox& Banques() { return m_banques; }
    CCheckOptionTreeCtrl& Options() { return m_options; }
    // "Rurozezi"/"GeolocScale".
    static ERegValue ScaleSetting();

private:
    void FillEchelles();
    // The dossier's banks by name after an empty entry (no default bank).
    void FillBanques(std::string_view choisie);

    CComboBox m_pays;
    CComboBox m_echelles;
    CComboBox m_banques;
    std::vector<std::string> m_codesBanques;
    CCheckOptionTreeCtrl m_options;
};
