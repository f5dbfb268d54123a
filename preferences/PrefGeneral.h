// The general page: the dossier's country, the scale of the maps and the general options (the
// user's client-server mode and printer list, the dossier's PDF encryption and partner file
// exchange). The sheet's OK stores them whenever the page was shown.
#pragma once

#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "preferences/PrefPage.h"
#include "windows/controls/OptionTreeCtrl.h"

class CNewPrefGeneral : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefGeneral)
public:
    enum : UINT {
        IDD = 4364,
        kRoot = 1100,
        kPays = 26864,
        kEchelle = 26235,
        kOptionTree = 25917,
        kClientServeur = 1101,
        kSauvegarderImprimante = 1102,
        kCryptagePdf = 1103,
        kEchangeTiers = 1143
    };
    static constexpr int kDefaultScale = 5000;

    explicit CNewPrefGeneral(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    // The country, the options and the scale into the record and the user's settings.
    void SaveOptions();

    CComboBox& Pays() { return m_pays; }
    CComboBox& Echelles() { return m_echelles; }
    CCheckOptionTreeCtrl& Options() { return m_options; }
    // "Rurozezi"/"GeolocScale".
    static ERegValue ScaleSetting();

private:
    void FillEchelles();

    CComboBox m_pays;
    CComboBox m_echelles;
    CCheckOptionTreeCtrl m_options;
};
