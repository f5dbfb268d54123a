/*
 * Asks for a VAT change on item families in a three-page wizard, then runs it. The pages share the
 * sheet's m_choix: the first and last pages store their answers there when the user moves on,
 * while the family bounds stay in the range page until Choix copies them. The range page is
 * skipped in both directions when all families are chosen. Run shows a warning first, and starts
 * the update only after Finish, on its own copy of the choice.
 */
#include "preferences/wizards/WizMajFamArticles.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "preferences/wizards/ProgressionLots.h"
#include "resources/StringIds.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/TitleStyle.h"

IMPLEMENT_DYNAMIC(CWizMajFamArticles, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned {
    IDC_MAJFAM_TOUTES = 27308,
    IDC_MAJFAM_TARIFS = 27045,
    IDC_MAJFAM_TVA_ACTUELLE = 26241,
    IDC_MAJFAM_TITRE_DE = 25989,
    IDC_MAJFAM_TITRE_A = 25985,
    IDC_MAJFAM_NOUVELLE_TVA = 26238,
    IDC_MAJFAM_ARTICLES = 28149,
    IDC_MAJFAM_PRIX_HT = 28138,
    IDC_MAJFAM_PRIX_TTC = 26554,
};
constexpr UINT kIconeMajFamilles = 4027;

} // namespace

// ----- 4818: the families, the price list and the current code -----

CWizMajFamArticles2::CWizMajFamArticles2(CWizMajFamArticles& sheet)
    : CPageDeFeuille(sheet, IDD_MAJFAM_CHOIX, ids::kMajFamillesChoixTitre,
                     ids::kMajFamillesChoixSousTitre) {}

BOOL CWizMajFamArticles2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    Coche(IDC_MAJFAM_TOUTES, m_sheet.m_choix.toutesFamilles);
    m_tva.SubclassDlgItem(IDC_MAJFAM_TVA_ACTUELLE, this);
    tx::windows::Remplit(m_tva, tx::windows::ChoixTva());
    // The entry for all codes is added after the codes themselves and selected through the index
    // AddString returns. OnWizardNext recognises it by its last place, so nothing may be added
    // after it.
    m_tva.SetCurSel(m_tva.AddString(ResourceText(ids::kTvaTous).c_str()));
    m_tarifs.SubclassDlgItem(IDC_MAJFAM_TARIFS, this);
    m_tarifs.ResetContent();
    // The entry for all price lists comes first so that an index is directly the value of tarif:
    // index 0 means all five, index 2 price list 2.
    m_tarifs.AddString(ResourceText(ids::kMajTarifsTous).c_str());
    const ChoiceList tarifs = tx::windows::ChoixTarifs();
    for (const ChoiceList::Item& item : tarifs.Items())
        m_tarifs.AddString(item.text.c_str());
    // Starts on the first price list rather than on all of them.
    m_tarifs.SetCurSel(1);
    return TRUE;
}

bool CWizMajFamArticles2::ToutesFamilles() const {
    return Coche(IDC_MAJFAM_TOUTES);
}

BOOL CWizMajFamArticles2::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

BOOL CWizMajFamArticles2::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_MAJFAM_TOUTES && HIWORD(wParam) == BN_CLICKED) {
        // The flag follows the box by flipping at each click, from the common value set in
        // OnInitDialog. The route through the pages reads the box itself, through ToutesFamilles.
        m_sheet.m_choix.toutesFamilles = !m_sheet.m_choix.toutesFamilles;
        return TRUE;
    }
    return CPageDeFeuille::OnCommand(wParam, lParam);
}

LRESULT CWizMajFamArticles2::OnWizardNext() {
    tx::preferences::ChoixMajFamilles& c = m_sheet.m_choix;
    const int tva = m_tva.GetCurSel();
    // With four codes listed, indexes 0 to 3 are codes and index 4 means every current code.
    c.toutCodeActuel = tva == m_tva.GetCount() - 1;
    // The condition covers both tests, so item data is read only for a selected code. The 0 stored
    // for all codes is ignored by the update, which looks at toutCodeActuel first.
    c.codeActuel = c.toutCodeActuel || tva < 0 ? 0 : uint8_t(m_tva.GetItemData(tva));
    // GetCurSel gives -1 when nothing is selected; it is raised to 0, which means all five price
    // lists.
    c.tarif = std::max(0, m_tarifs.GetCurSel());
    return ToutesFamilles() ? IDD_MAJFAM_TVA : IDD_MAJFAM_BORNES;
}

// ----- 4821: the bounds of the families -----

CWizMajFamArticles5::CWizMajFamArticles5(CWizMajFamArticles& sheet)
    : CPageDeFeuille(sheet, IDD_MAJFAM_BORNES, ids::kMajFamillesBornesTitre,
                     ids::kMajFamillesBornesSousTitre,
                     tx::windows::BornesPaire{sheet.m_familleDe, sheet.m_familleA, 25535, 25536,
                                              25335, 25336, tx::windows::kFamilles}) {}

BOOL CWizMajFamArticles5::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    tx::windows::StyleTitles(*this, {IDC_MAJFAM_TITRE_DE, IDC_MAJFAM_TITRE_A});
    return TRUE;
}

LRESULT CWizMajFamArticles5::OnWizardNext() {
    // The bounds are checked before leaving: -1 keeps the wizard on this page until they are
    // accepted.
    return Bornes().Verifie(*this) ? LRESULT(IDD_MAJFAM_TVA) : LRESULT(-1);
}

LRESULT CWizMajFamArticles5::OnWizardBack() {
    return IDD_MAJFAM_CHOIX;
}

// ----- 4823: the new code and the items -----

CWizMajFamArticles7::CWizMajFamArticles7(CWizMajFamArticles& sheet)
    : CPageDeFeuille(sheet, IDD_MAJFAM_TVA, ids::kMajFamillesTvaTitre,
                     ids::kMajFamillesTvaSousTitre) {}

BOOL CWizMajFamArticles7::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const ChoiceList tva = tx::windows::ChoixTva();
    m_nouvelleTva.SubclassDlgItem(IDC_MAJFAM_NOUVELLE_TVA, this);
    tx::windows::Remplit(m_nouvelleTva, tva);
    // A negative index, for a code that is not in the list, falls back to the first entry.
    m_nouvelleTva.SetCurSel(
        std::max(0, tx::windows::IndexDe(tva, int32_t(m_sheet.m_choix.nouveauCode))));
    Coche(IDC_MAJFAM_ARTICLES, m_sheet.m_choix.appliquerArticles);
    Coche(IDC_MAJFAM_PRIX_HT, true);
    return TRUE;
}

BOOL CWizMajFamArticles7::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizMajFamArticles7::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_MAJFAM_ARTICLES:
        // The choice between the two price bases matters only when items are updated, so both
        // radios follow the box. MajFamilles likewise looks at prixHT only when appliquerArticles
        // is set.
        for (unsigned radio : {IDC_MAJFAM_PRIX_HT, IDC_MAJFAM_PRIX_TTC})
            Active(radio, Coche(IDC_MAJFAM_ARTICLES));
        return TRUE;
    case IDC_MAJFAM_PRIX_HT:
    case IDC_MAJFAM_PRIX_TTC:
        CocheSeul({IDC_MAJFAM_PRIX_HT, IDC_MAJFAM_PRIX_TTC}, id);
        return TRUE;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
}

LRESULT CWizMajFamArticles7::OnWizardBack() {
    // Back retraces the way in, past the range page if it was skipped. The first page has been
    // opened by then, so its box can be read.
    return m_sheet.m_page2.ToutesFamilles() ? IDD_MAJFAM_CHOIX : IDD_MAJFAM_BORNES;
}

BOOL CWizMajFamArticles7::OnWizardFinish() {
    tx::preferences::ChoixMajFamilles& c = m_sheet.m_choix;
    const int nouvelle = m_nouvelleTva.GetCurSel();
    // No selection gives code 0.
    c.nouveauCode = nouvelle < 0 ? 0 : uint8_t(m_nouvelleTva.GetItemData(nouvelle));
    c.appliquerArticles = Coche(IDC_MAJFAM_ARTICLES);
    c.prixHT = Coche(IDC_MAJFAM_PRIX_HT);
    // The answers are stored before the confirmation is asked. FALSE keeps the wizard open, and
    // another Finish stores them afresh.
    return Confirme() ? TRUE : FALSE;
}

// ----- The sheet -----

CWizMajFamArticles::CWizMajFamArticles()
    : CPropertySheet(ids::kMajFamillesTitre, nullptr, 0), m_page2(*this), m_page5(*this),
      m_page7(*this) {
    SetWizardMode();
    // The first page added is the one the wizard opens on; the pages then name their targets by
    // template number, which must belong to a page added here.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&m_page2, &m_page5, &m_page7})
        AddPage(page);
}

// Works on a copy and leaves m_choix without bounds. If the user filled in the range page, then
// went back and ticked all families, those bounds are left out.
tx::preferences::ChoixMajFamilles CWizMajFamArticles::Choix() const {
    tx::preferences::ChoixMajFamilles choix = m_choix;
    if (!choix.toutesFamilles && m_page5.IsInitialise())
        choix.familles = {m_page5.Bornes().De(), m_page5.Bornes().A()};
    return choix;
}

void CWizMajFamArticles::Run() {
    // Any answer but Yes ends here, before the wizard is built.
    if (::TaskMessageBox(nullptr, ResourceText(ids::kMajFamillesAvertissement), kTaskYes | kTaskNo,
                         nullptr, TaskIcon::Warning, 4) != kResultYes)
        return;
    tx::preferences::ChoixMajFamilles choix;
    {
        // The inner block destroys the wizard before the update starts. The choice copied out of
        // it holds its own strings, so the run needs nothing from the sheet.
        CWizMajFamArticles wizard;
        if (wizard.DoModal() != int(ID_WIZFINISH))
            return;
        choix = wizard.Choix();
    }
    const tx::preferences::BilanLots bilan = tx::preferences::AvecProgression(
        nullptr, kIconeMajFamilles, ResourceText(ids::kProcessing),
        [&choix](IProgressDlg* p) { return tx::preferences::MajFamilles(choix, p); });
    // Testing the families alone is enough, since items are written only for a family that
    // changed. The message takes the families first, then the items.
    tx::preferences::MontreBilan(
        bilan, bilan.fiches != 0 ? Chaine().FormatRes(ids::kMajFamillesTraitees, int(bilan.fiches),
                                                      int(bilan.liees))
                                 : ResourceText(ids::kMajFamillesAucune));
}
