// The advanced SEPA options of a bank.
#include "cards/parties/SepaOptionsDlg.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/payments/ModelesSepa.h"

#include <algorithm>

namespace ids = tx::res::ids;

IMPLEMENT_DYNAMIC(CSepaOptions, GDialog)

BEGIN_MESSAGE_MAP(CSepaOptions, GDialog)
ON_EN_CHANGE(CSepaOptions::kModeleMessage, OnChangeModeleMessage)
ON_EN_CHANGE(CSepaOptions::kModeleBout, OnChangeModeleBout)
ON_BN_CLICKED(CSepaOptions::kMessageCommeFichier, OnMessageCommeFichier)
END_MESSAGE_MAP()

namespace {

// The position here is also the option's index in the bank record, in m_editModeles and in
// m_modeles, so the order must not change alone.
constexpr UINT kSepaTemplateEdits[CSepaOptions::kModeles] = {
    CSepaOptions::kModeleMessage, CSepaOptions::kModeleBout, CSepaOptions::kModeleFichier};
// The priority entries, in the combo's order.
constexpr const char* kSepaPriorities[] = {"", "NORM", "HIGH"};
constexpr int kSepaTemplateLength = 63;
constexpr int kSepaCategoryLength = 4;

// A string_view need not end with a null character, so the text passes through a std::string
// before c_str().
Chaine SepaField(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

CSepaOptions::CSepaOptions(CWnd* parent, const tx::rec::Banque& banque)
    : GDialog(IDD, parent), m_banque(banque) {}

BOOL CSepaOptions::OnInitDialog() {
    GDialog::OnInitDialog();
    for (int i = 0; i < kModeles; ++i) {
        m_editModeles[i].SubclassDlgItem(kSepaTemplateEdits[i], this);
        m_editModeles[i].LimitText(kSepaTemplateLength);
        m_editModeles[i].SetWindowText(SepaField(m_banque.OptionSepa(i)).c_str());
    }
    m_editCategorie.SubclassDlgItem(kCategorie, this);
    m_editCategorie.LimitText(kSepaCategoryLength);
    m_editCategorie.SetWindowText(SepaField(m_banque.CodeSepa()).c_str());
    m_boutonMessage.SubclassDlgItem(kMessageCommeFichier, this);
    m_boutonMessage.SetCheck(m_banque.bOptionsSepa() != 0 ? 1 : 0);
    m_priorites.SubclassDlgItem(kPriorite, this);
    // The entries are added in the order of kSepaPriorities, because OnOK uses the selected
    // position as an index into that array.
    for (uint32_t texte :
         {ids::kPrioriteSepaAucune, ids::kPrioriteSepaNormale, ids::kPrioriteSepaHaute})
        m_priorites.AddString(tx::core::ResourceText(texte).c_str());
    const std::string_view priorite = m_banque.PrioriteSepa();
    // "HIGH" selects 2 and "NORM" selects 1; any other stored text selects 0, which OnOK then
    // turns into an empty priority.
    m_priorites.SetCurSel(priorite == "HIGH" ? 2 : priorite == "NORM" ? 1 : 0);
    // The handlers are called directly so that the file template's state and both examples match
    // the values just loaded.
    OnMessageCommeFichier();
    OnChangeModeleMessage();
    OnChangeModeleBout();
    return TRUE;
}

// Expands the text now in the edit, not the stored option, with the company's record and today's
// date. The company is read again at each call, thus at each change of a template; a failed read
// gives an empty example.
Chaine CSepaOptions::Exemple(UINT edit) {
    CSociete societe;
    if (societe.ReadSociete(this) < 0)
        return {};
    sDate aujourdhui{};
    aujourdhui.Today();
    return ExpandSepaTemplate(GetDlgItemText(int(edit)).c_str(), societe, aujourdhui);
}

void CSepaOptions::OnChangeModeleMessage() {
    SetDlgItemText(kExempleMessage, Exemple(kModeleMessage).c_str());
}

void CSepaOptions::OnChangeModeleBout() {
    const Chaine exemple = Exemple(kModeleBout);
    std::string texte(exemple.c_str());
    // A "$P" still present after the expansion gives way to a sample payment identifier: "AB-$P"
    // shows as "AB-" and the sample. Replacing it last keeps the sample itself from being
    // expanded.
    if (const size_t at = texte.find("$P"); at != std::string::npos)
        texte.replace(at, 2, tx::core::ResourceText(ids::kExempleIdPaiement).c_str());
    SetDlgItemText(kExempleBout, texte.c_str());
}

void CSepaOptions::OnMessageCommeFichier() {
    // Index 2 is the file template. Ticking the box disables its edit but leaves the text, which
    // OnOK still reads.
    m_editModeles[2].EnableWindow(m_boutonMessage.GetCheck() == 0);
}

void CSepaOptions::OnOK() {
    for (int i = 0; i < kModeles; ++i)
        m_modeles[i] = GetDlgItemText(int(kSepaTemplateEdits[i])).c_str();
    m_messageCommeFichier = m_boutonMessage.GetCheck() != 0;
    m_categorie = GetDlgItemText(kCategorie).substr(0, kSepaCategoryLength).c_str();
    // With nothing selected GetCurSel is negative; the clamp makes it 0, the empty priority.
    m_priorite = kSepaPriorities[std::clamp(m_priorites.GetCurSel(), 0, 2)];
    GDialog::OnOK();
}

// Writes what OnOK gathered in the members, without touching the controls, so it belongs after the
// dialog has ended with OK.
void CSepaOptions::CopieDans(tx::rec::Banque banque) const {
    for (int i = 0; i < kModeles; ++i)
        banque.SetOptionSepa(i, m_modeles[i].c_str());
    banque.SetbOptionsSepa(m_messageCommeFichier ? 1 : 0);
    banque.SetCodeSepa(m_categorie.c_str());
    SetPrioriteSepa(banque, m_priorite.c_str());
}
