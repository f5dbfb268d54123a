/*
 * Fills the general preferences page from two sources, the company record and the user's settings,
 * and writes both back in SaveOptions. The combos carry their values as item data: a country
 * number, a scale in metres, or an index into m_codesBanques. Nothing reaches the record or the
 * settings while the user edits; SaveOptions reads the controls, so it needs OnInitDialog to have
 * filled them first.
 */
#include "preferences/PrefGeneral.h"

#include "core/ResourceText.h"
#include "dossier/UserSettings.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CBanque.h"
#include "tables/reference/CPays.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(CNewPrefGeneral, PrefPage)

using tx::rec::Societe;

namespace {

namespace ids = tx::res::ids;

struct GeneralScale {
    uint32_t text;
    int metres;
};

// The metres are what the setting stores and what each combo entry carries; the text is for
// display.
const GeneralScale kGeneralScales[] = {
    {ids::kPrefEchelle25m, 25},    {ids::kPrefEchelle50m, 50},   {ids::kPrefEchelle100m, 100},
    {ids::kPrefEchelle250m, 250},  {ids::kPrefEchelle500m, 500}, {ids::kPrefEchelle1Km, 1000},
    {ids::kPrefEchelle2Km5, 2500}, {ids::kPrefEchelle5Km, 5000},
};

} // namespace

ERegValue CNewPrefGeneral::ScaleSetting() {
    return ERegValue(ERegKey(kRegAppUser, "Rurozezi"), "GeolocScale");
}

BOOL CNewPrefGeneral::OnInitDialog() {
    PrefPage::OnInitDialog();
    // Societe gives access to the page's record and does not hold a separate copy, which is why
    // the setters called on a local one in SaveOptions change the dossier.
    const Societe company = Company();
    tx::windows::CreateInPlaceOf(m_pays, *this, kPays);
    ChoiceList countries;
    CPays::FillListePays(countries, company.PaysDefaut());
    FillCombo(m_pays, countries);
    SelectComboData(m_pays, company.PaysDefaut());
    tx::windows::CreateInPlaceOf(m_options, *this, kOptionTree);
    auto* root = m_options.AddGroup(kRoot, tx::core::ResourceText(ids::kOptPiecesGenerales).c_str(),
                                    nullptr, TRUE, nullptr);
    // Two record fields are stored in the negative sense, PdfSansCryptage and ISVDesactive: 0
    // there means a ticked box. SaveOptions makes the same inversion, and the two must stay in
    // step.
    const struct {
        UINT id;
        uint32_t text;
        bool checked;
    } options[] = {
        {kClientServeur, ids::kPrefModeClientServeur,
         tx::dossier::ClientServerModeSetting().Get(0) != 0},
        {kSauvegarderImprimante, ids::kPrefSauvegarderImprimante,
         tx::dossier::SavePrinterListSetting().Get(0) != 0},
        {kCryptagePdf, ids::kPrefCryptagePdf, company.PdfSansCryptage() == 0},
        {kEchangeTiers, ids::kPrefOmbrix, company.ISVDesactive() == 0},
        {kProposerSauvegarde, ids::kPrefProposerSauvegarde,
         tx::dossier::BackupProposalSetting().GetBool(false)},
    };
    for (const auto& o : options) {
        m_options.AddCheckItem(o.id, tx::core::ResourceText(o.text).c_str(), root, -1, -1, nullptr,
                               CCheckOptionTreeCtrl::kCheckBox);
        m_options.SetCheck(o.id, o.checked);
    }
    tx::windows::CreateInPlaceOf(m_echelles, *this, kEchelle);
    FillEchelles();
    tx::windows::CreateInPlaceOf(m_banques, *this, kBanque);
    FillBanques(company.BanqueDefaut());
    MarkShown();
    return TRUE;
}

void CNewPrefGeneral::FillEchelles() {
    const int stored = ScaleSetting().Get(kDefaultScale);
    // The data is attached at the index AddString returns, so it stays with its text wherever the
    // combo places the entry.
    for (const GeneralScale& s : kGeneralScales)
        m_echelles.SetItemData(m_echelles.AddString(tx::core::ResourceText(s.text).c_str()),
                               DWORD_PTR(s.metres));
    // A scale that is not one of the list shows the first.
    if (!SelectComboData(m_echelles, stored))
        m_echelles.SetCurSel(0);
}

void CNewPrefGeneral::FillBanques(std::string_view choisie) {
    m_banques.SetItemData(m_banques.AddString(""), 0);
    // Entry 0 of the codes is the empty one, matching the blank line. The item data of each bank
    // is the size of the vector just before its code is appended, that is, the index the code will
    // get: the first bank gets 1, the second 2.
    m_codesBanques.assign(1, std::string());
    CBanque banques;
    for (int32_t pos = banques.GetFirst(); pos >= 0; pos = banques.GetNext()) {
        const tx::rec::Banque b = banques.Rec();
        // A bank without a name is listed under its code.
        const std::string nom(b.NomBanque().empty() ? b.CodeBanque() : b.NomBanque());
        m_banques.SetItemData(m_banques.AddString(nom.c_str()), DWORD_PTR(m_codesBanques.size()));
        m_codesBanques.emplace_back(b.CodeBanque());
    }
    // A default bank deleted since shows none.
    SelectComboData(m_banques, 0);
    // The search compares codes, not displayed names. An empty `choisie` matches entry 0 and keeps
    // the blank line selected.
    for (size_t i = 0; i < m_codesBanques.size(); ++i)
        if (m_codesBanques[i] == choisie)
            SelectComboData(m_banques, int(i));
}

void CNewPrefGeneral::SaveOptions() {
    Societe company = Company();
    // A combo without a selection gives a negative index; the stored country is then left as it
    // is. The bank and the scale follow the same rule.
    if (const int country = m_pays.GetCurSel(); country >= 0)
        company.SetPaysDefaut(int16_t(m_pays.GetItemData(country)));
    // The item data leads back to the code through m_codesBanques; the blank line gives an empty
    // code, which clears the default bank.
    if (const int banque = m_banques.GetCurSel(); banque >= 0)
        company.SetBanqueDefaut(m_codesBanques[size_t(m_banques.GetItemData(banque))]);
    tx::dossier::ClientServerModeSetting().Set(m_options.GetCheck(kClientServeur) ? 1 : 0);
    tx::dossier::SavePrinterListSetting().Set(m_options.GetCheck(kSauvegarderImprimante) ? 1 : 0);
    company.SetPdfSansCryptage(m_options.GetCheck(kCryptagePdf) ? 0 : 1);
    company.SetISVDesactive(m_options.GetCheck(kEchangeTiers) ? 0 : 1);
    tx::dossier::BackupProposalSetting().SetBool(m_options.GetCheck(kProposerSauvegarde));
    if (const int scale = m_echelles.GetCurSel(); scale >= 0)
        ScaleSetting().Set(int(m_echelles.GetItemData(scale)));
}
