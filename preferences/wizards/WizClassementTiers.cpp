/*
 * Drives two wizards that select suppliers or representatives and classify them. In each, the
 * first page picks the whole table or a range page, Choix turns the state of the pages into one
 * ChoixClassement, and Classer runs it, shows the result and keeps the count. Choix reads the
 * pages themselves, so Classer has to be called after the dialog ends but while the sheet object
 * still exists, as Run does.
 */
#include "preferences/wizards/WizClassementTiers.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "preferences/wizards/ProgressionLots.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CWizFournSommeil, CPropertySheet)
IMPLEMENT_DYNAMIC(CWizRepresentantSommeil, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::preferences::ChoixClassement;

enum : unsigned {
    IDC_CLASSEMENT_PAR_FOURN = 25516,
    IDC_CLASSEMENT_PAR_FAMILLE = 26114,
    IDC_CLASSEMENT_PAR_REPR = 26554,
};
// The icon of the suppliers' and representatives' progress window.
constexpr UINT kIconeClassementTiers = 4013;
// The key of the suppliers by family.
constexpr int kCleFournFamille = 3;

// The bounds of a range page, when it was shown.
tx::preferences::Plage PlageClassementDe(const CPageBornes& page) {
    // A range page that was never opened gives empty bounds instead of being read.
    return page.IsInitialise() ? tx::preferences::Plage{page.Bornes().De(), page.Bornes().A()}
                               : tx::preferences::Plage{};
}

// The run over the chosen records under the progress window owned by `parent`, then its count.
int32_t ClasseTiersEtMontre(CWnd* parent, const ChoixClassement& choix, UINT compteMessage) {
    return tx::preferences::ClasseEtMontre(
        parent, kIconeClassementTiers, compteMessage,
        [&](IProgressDlg* p) { return tx::preferences::ClasserTiers(choix, p); });
}

} // namespace

namespace tx::preferences {

int32_t ClasseEtMontre(CWnd* parent, UINT icon, UINT compteMessage,
                       const std::function<BilanLots(IProgressDlg*)>& classer) {
    const BilanLots bilan =
        AvecProgression(parent, icon, tx::core::ResourceText(ids::kClassementEnCours), classer);
    // Nothing changed gets a message of its own instead of a count of 0. If the user stopped the
    // run, MontreBilan puts its notice before either text.
    MontreBilan(bilan, bilan.fiches > 0 ? Chaine().FormatRes(compteMessage, long(bilan.fiches))
                                        : tx::core::ResourceText(ids::kAucuneFicheTiers));
    return bilan.fiches;
}

} // namespace tx::preferences

// ----- Suppliers -----

CWizFournSommeil::CWizFournSommeil(CWnd* parent, bool selectionVerrouillee)
    : CPropertySheet(ids::kClassementFournTitre, parent, 0),
      m_page1(IDD_CLASSEMENT_FOURN_CHOIX,
              {{IDC_CLASSEMENT_PAR_FOURN, IDD_CLASSEMENT_FOURN_CODES},
               {IDC_CLASSEMENT_PAR_FAMILLE, IDD_CLASSEMENT_FOURN_FAMILLES}},
              false),
      m_codes(IDD_CLASSEMENT_FOURN_CODES, IDD_CLASSEMENT_FOURN_CHOIX,
              {m_codeDe, m_codeA, 27066, 27068, 25275, 26450, tx::windows::kFournisseurs}),
      m_familles(IDD_CLASSEMENT_FOURN_FAMILLES, IDD_CLASSEMENT_FOURN_CHOIX,
                 {m_familleDe, m_familleA, 28166, 28167, 25233, 26453,
                  tx::windows::kFamillesFournisseurs}),
      m_parent(parent) {
    // Set before the sheet is shown, because the first page reads the flag in its OnInitDialog to
    // disable the range radios.
    m_page1.m_selectionVerrouillee = selectionVerrouillee;
    SetWizardMode();
    // The wizard opens on the first page added. The choice page then jumps by template number, so
    // a range page missing here could not be reached.
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&m_page1, &m_codes, &m_familles})
        AddPage(page);
}

// When the whole table is chosen, PageChoisie is 0 and matches neither test, so the selection
// keeps its default values.
ChoixClassement CWizFournSommeil::Choix() const {
    ChoixClassement choix;
    choix.tiers = tx::preferences::Tiers::Fournisseurs;
    choix.depuis = m_page1.Depuis();
    if (m_page1.PageChoisie() == IDD_CLASSEMENT_FOURN_CODES) {
        // Key 0 orders the suppliers by code. The width comes from the same lookup description as
        // the page's fields, so the bounds and the key agree.
        choix.selection = {0, tx::windows::kFournisseurs.codeWidth, PlageClassementDe(m_codes)};
    } else if (m_page1.PageChoisie() == IDD_CLASSEMENT_FOURN_FAMILLES) {
        choix.selection = {kCleFournFamille, tx::windows::kFamillesFournisseurs.codeWidth,
                           PlageClassementDe(m_familles)};
    }
    return choix;
}

void CWizFournSommeil::Classer() {
    // The count stays 0 until this has run, which is also what a caller finds after a cancelled
    // wizard.
    m_compte = ClasseTiersEtMontre(m_parent, Choix(), ids::kClassementFournTraites);
}

void CWizFournSommeil::Run() {
    CWizFournSommeil sheet(nullptr, false);
    // Any result other than Finish leaves without a run, so cancelling writes nothing.
    if (sheet.DoModal() == int(ID_WIZFINISH))
        sheet.Classer();
}

// ----- Representatives -----

CWizRepresentantSommeil::CWizRepresentantSommeil(CWnd* parent)
    : CPropertySheet(ids::kClassementReprTitre, parent, 0),
      m_page1(IDD_CLASSEMENT_REPR_CHOIX, {{IDC_CLASSEMENT_PAR_REPR, IDD_CLASSEMENT_REPR_CODES}},
              true),
      m_codes(IDD_CLASSEMENT_REPR_CODES, IDD_CLASSEMENT_REPR_CHOIX,
              {m_codeDe, m_codeA, 27066, 27068, 25275, 26450, tx::windows::kRepresentants}),
      m_parent(parent) {
    // The first page was built with titreDePage true, so its caption replaces the sheet's title
    // once it is initialised.
    SetWizardMode();
    AddPage(&m_page1);
    AddPage(&m_codes);
}

ChoixClassement CWizRepresentantSommeil::Choix() const {
    ChoixClassement choix;
    choix.tiers = tx::preferences::Tiers::Representants;
    choix.depuis = m_page1.Depuis();
    // Codes are the only range offered here, so one test is enough; otherwise the selection keeps
    // its default.
    if (m_page1.PageChoisie() == IDD_CLASSEMENT_REPR_CODES) {
        choix.selection = {0, tx::windows::kRepresentants.codeWidth, PlageClassementDe(m_codes)};
    }
    return choix;
}

void CWizRepresentantSommeil::Classer() {
    m_compte = ClasseTiersEtMontre(m_parent, Choix(), ids::kClassementReprTraites);
}

void CWizRepresentantSommeil::Run() {
    CWizRepresentantSommeil sheet(nullptr);
    // The sheet was given no parent, so the progress window falls to the main window.
    if (sheet.DoModal() == int(ID_WIZFINISH))
        sheet.Classer();
}
