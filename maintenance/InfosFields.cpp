// The identity record's fields on a page (see InfosFields.h).
#include "maintenance/InfosFields.h"

#include "core/NumberText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "windows/controls/CountryCombo.h"

#include <string>

namespace tx::maintenance {

// Moves the identity record between sInfos and the controls of a page. Most fields travel through
// tables pairing a control id with a record field, which ShowInfosFields and ReadInfosFields walk
// in opposite directions. The capital and the VAT number need their own pair, ShowIdentification
// and ReadIdentification, because one is formatted and the other is spread over three controls.
// CInfosPage ties a table to a wizard page: it shows the record when the page opens and writes the
// controls back in Ecrit.
Chaine CapitalText(double capital) {
    return GroupThousands(FormatNumber(capital, 2, 20, ",", false), " ");
}

void ShowInfosFields(CWnd& page, const sInfos& infos, const InfosFields& fields) {
    for (const auto& [id, field] : fields) {
        page.SetDlgItemText(int(id), infos.Text(field).c_str());
        // Typing stops one character short of the field's size.
        if (CWnd* control = page.GetDlgItem(int(id)))
            control->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(field.size - 1));
    }
}

void ReadInfosFields(CWnd& page, sInfos& infos, const InfosFields& fields) {
    for (const auto& [id, field] : fields)
        infos.SetText(field, Chaine(page.GetDlgItemText(int(id)).c_str()));
}

void FillInfosCombo(CComboBox& combo, const std::vector<Chaine>& texts) {
    // The text already in the edit part is saved and put back, so filling the choices does not
    // lose the value shown from the record.
    const std::string typed = combo.GetWindowText();
    for (const Chaine& text : texts)
        combo.AddString(text.c_str());
    combo.SetWindowText(typed.c_str());
}

std::vector<Chaine> SplitInfosTexts(const Chaine& list) {
    std::vector<Chaine> texts;
    for (int i = 0; i < list.FieldCount(';'); ++i)
        texts.push_back(list.Field(';', i));
    return texts;
}

// A code that matches no row leaves the selection as it was.
void SelectCountry(CNIIComboPays& pays, const std::string& code) {
    for (int item = 0; item < pays.GetCount(); ++item)
        if (std::string(pays.GetColumnText(item, 0).c_str()) == code)
            pays.SetCurSel(item);
}

void ShowIdentification(CWnd& page, CNIIComboPays& pays, const TvaIntraControls& ids,
                        const sInfos& infos) {
    const double capital = infos.Capital();
    // A capital of zero leaves the control untouched instead of showing a zero amount.
    if (capital != 0)
        page.SetDlgItemText(int(ids.capital), CapitalText(capital).c_str());
    if (CWnd* key = page.GetDlgItem(int(ids.cle)))
        key->SendMessage(tx::ui::EM_LIMITTEXT, 2);
    // Two letters of country, two of key, then the SIREN.
    const std::string vat = infos.Text(infos::kTvaIntra).c_str();
    // The cuts below need at least the two country letters; a shorter text would make substr(2, 2)
    // throw.
    if (vat.size() < 2)
        return;
    SelectCountry(pays, vat.substr(0, 2));
    page.SetDlgItemText(int(ids.cle), vat.substr(2, 2).c_str());
    // "FR12345678901" splits into FR, 12 and 345678901. The length test is needed because
    // substr(4) throws on a text of fewer than four characters.
    page.SetDlgItemText(int(ids.siren), vat.size() > 4 ? vat.substr(4).c_str() : "");
}

void ReadIdentification(CWnd& page, CNIIComboPays& pays, const TvaIntraControls& ids,
                        sInfos& infos) {
    const std::string capital = page.GetDlgItemText(int(ids.capital));
    infos.SetCapital(ParseDecimal(capital.c_str(), nullptr));
    const int country = pays.GetCurSel();
    // With no country selected the capital has been stored, but the record keeps its previous VAT
    // number.
    if (country < 0)
        return;
    const std::string key = page.GetDlgItemText(int(ids.cle));
    const std::string siren = page.GetDlgItemText(int(ids.siren));
    // A country alone is no number.
    Chaine vat;
    // The key is padded or cut to exactly two characters: "7" becomes "7 ", so the SIREN still
    // starts at position 4 when ShowIdentification splits the number again. With both parts empty,
    // `vat` stays empty and clears the stored number.
    if (!key.empty() || !siren.empty())
        vat.Format("%s%-2.2s%s", pays.GetColumnText(country, 0).c_str(), key.c_str(),
                   siren.c_str());
    infos.SetText(infos::kTvaIntra, vat);
}

// The capitals are written back into the controls, so a later ReadInfosFields picks them up.
void UpperCaseTexts(CWnd& page, std::initializer_list<UINT> ids) {
    for (const UINT id : ids) {
        Chaine text(page.GetDlgItemText(int(id)).c_str());
        page.SetDlgItemText(int(id), text.MakeUpper().c_str());
    }
}

InfosFields IdentificationFields() {
    using Ids = IdentificationIds;
    return {{Ids::kActivites, infos::kActivites},
            {Ids::kNaf, infos::kNaf},
            {Ids::kSiret, infos::kSiret},
            {Ids::kStatut, infos::kStatut},
            {Ids::kVilleRcs, infos::kVilleRcs}};
}

InfosFields AdresseFields() {
    return {{26816, infos::kTitre},      {26793, infos::kRaisonSociale}, {25125, infos::kAdresse},
            {26822, infos::kCodePostal}, {26872, infos::kVille},         {25127, infos::kPays},
            {26824, infos::kTelephone},  {25216, infos::kFax},           {25218, infos::kSiteWeb}};
}

// Ids 26816, 26824 and 25216 also appear in AdresseFields with other record fields, so the two
// tables must serve different pages.
InfosFields ContactFields() {
    return {{26816, infos::kContactTitre},
            {26825, infos::kContactNom},
            {25133, infos::kContactFonction},
            {26824, infos::kContactTelephone},
            {25216, infos::kContactFax},
            {25217, infos::kContactEmail},
            {26827, infos::kNotes}};
}

} // namespace tx::maintenance

CInfosPage::CInfosPage(sInfos& infos, UINT templateId, UINT title, UINT subtitle, UINT comboId,
                       tx::maintenance::InfosFields fields)
    : CPageAssistant(templateId, title, subtitle), m_infos(infos), m_comboId(comboId),
      m_fields(std::move(fields)) {}

void CInfosPage::DoDataExchange(CDataExchange* pDX) {
    CPageAssistant::DoDataExchange(pDX);
    // A combo id of 0 means the page has none; m_combo then stays unbound, which is why FillCombo
    // makes the same test.
    if (m_comboId != 0)
        DDX_Control(pDX, int(m_comboId), m_combo);
}

BOOL CInfosPage::OnInitDialog() {
    CPageAssistant::OnInitDialog();
    tx::maintenance::ShowInfosFields(*this, m_infos, m_fields);
    return TRUE;
}

// Writes into the record passed in, while OnInitDialog shows the one given to the constructor.
void CInfosPage::Ecrit(sInfos& infos) {
    tx::maintenance::ReadInfosFields(*this, infos, m_fields);
}

void CInfosPage::FillCombo(const std::vector<Chaine>& texts) {
    if (m_comboId != 0)
        tx::maintenance::FillInfosCombo(m_combo, texts);
}
