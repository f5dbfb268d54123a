/*
 * Runs a wizard whose pages all work on the one set of choices held by the sheet. Each click
 * writes straight into those choices, and each page then names the template of the page to go to,
 * so the range pages are visited only when a range was asked for. The bounds are the exception:
 * they stay in the range pages until Choix() copies them into a full set for the summary and the
 * update. Nothing is changed in the periodic invoices until the sheet closes through Finish.
 */
#include "doclists/periodic/MajFactPeriodiqueWizard.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CMajFactPeriodique, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Ids are unique only within a page's template: 28138 is the "yes" radio on the first two pages
// and "all families" on the range page, so a handler must test ids for its own page only.
enum : unsigned {
    IDC_OUI = 28138,
    IDC_NON = 26554,
    IDC_CLIENTS = 25933,
    IDC_FAMILLES = 26114,
    IDC_TOUS_CLIENTS = 27048,
    IDC_TOUTES_FAMILLES = 28138,
    IDC_APPLIQUER_CLIENTS = 25728,
    IDC_RECAP1 = 27074,
    IDC_RECAP2 = 27076,
    IDC_RECAP3 = 27077,
    IDC_RECAP4 = 27078,
};

// The high word of wParam is the notification code, the low word the control's id.
bool Clicked(WPARAM wParam) {
    return HIWORD(wParam) == BN_CLICKED;
}

} // namespace

// ----- The pages of two choices: the operation, the activation, the target -----

CWizChoixFP::CWizChoixFP(CMajFactPeriodique& sheet, UINT templateId, UINT title, UINT subtitle,
                         bool& choice, UINT yes, UINT no, UINT back, UINT next)
    : CPageMajFP(sheet, templateId, title, subtitle), m_choice(choice), m_yes(yes), m_no(no),
      m_back(back), m_next(next) {}

// The radios are set from the stored choice at each activation, so a page shown again after Back
// or Next still matches the sheet.
BOOL CWizChoixFP::OnSetActive() {
    CocheSeul({m_yes, m_no}, m_choice ? m_yes : m_no);
    // A zero m_back marks the first page, which gets no Back button.
    Boutons(m_back != 0 ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_NEXT);
    return TRUE;
}

BOOL CWizChoixFP::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (!Clicked(wParam) || (id != m_yes && id != m_no))
        return CPageMajFP::OnCommand(wParam, lParam);
    // m_choice is a reference into the sheet's choices, so the click is stored at once and nothing
    // has to be read back when the page is left.
    m_choice = id == m_yes;
    CocheSeul({m_yes, m_no}, id);
    return TRUE;
}

// ----- 4750: all or a range -----

CWizSelectFP2::CWizSelectFP2(CMajFactPeriodique& sheet)
    : CPageMajFP(sheet, IDD_MAJFP_PORTEE, ids::kMajFPDonneesTitre, ids::kMajFPDonneesSousTitre) {}

// Redraws the page from the choices alone. The family range radio is never hidden, because
// customers can also be limited by their family's code; the customer range radio is shown for
// customers only.
void CWizSelectFP2::Affiche() {
    const tx::doclists::MajFactPeriodiqueChoix& c = m_sheet.m_choix;
    Montre(IDC_TOUS_CLIENTS, c.clients);
    Montre(IDC_CLIENTS, c.clients);
    Montre(IDC_TOUTES_FAMILLES, !c.clients);
    Montre(IDC_APPLIQUER_CLIENTS, !c.clients);
    const unsigned tous = c.clients ? IDC_TOUS_CLIENTS : IDC_TOUTES_FAMILLES;
    // One radio is checked out of the four. With no range flag set, it is the "all" radio of the
    // current target, the other one being hidden.
    CocheSeul({IDC_TOUS_CLIENTS, IDC_CLIENTS, IDC_TOUTES_FAMILLES, IDC_FAMILLES},
              c.plageClients    ? IDC_CLIENTS
              : c.plageFamilles ? IDC_FAMILLES
                                : tous);
    Coche(IDC_APPLIQUER_CLIENTS, c.appliquerClients);
}

BOOL CWizSelectFP2::OnSetActive() {
    // A range of customer codes has no meaning for families, so it is dropped if the user went
    // back and changed the target. A family range suits both targets and is kept.
    if (!m_sheet.m_choix.clients)
        m_sheet.m_choix.plageClients = false;
    Affiche();
    Boutons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

BOOL CWizSelectFP2::OnCommand(WPARAM wParam, LPARAM lParam) {
    tx::doclists::MajFactPeriodiqueChoix& c = m_sheet.m_choix;
    const UINT id = LOWORD(wParam);
    if (!Clicked(wParam))
        return CPageMajFP::OnCommand(wParam, lParam);
    if (id == IDC_TOUS_CLIENTS || id == IDC_TOUTES_FAMILLES) {
        // "All" is not stored as such: it is the state where both range flags are false.
        c.plageClients = c.plageFamilles = false;
    } else if (id == IDC_CLIENTS || id == IDC_FAMILLES) {
        // The two flags are set together so that at most one is true. The navigation and the
        // summary rely on this when they test one flag before the other.
        c.plageClients = id == IDC_CLIENTS;
        c.plageFamilles = id == IDC_FAMILLES;
    } else if (id == IDC_APPLIQUER_CLIENTS) {
        // The choice is flipped here and the box is then checked from it by Affiche, so the
        // control's own state is not consulted.
        c.appliquerClients = !c.appliquerClients;
    } else {
        return CPageMajFP::OnCommand(wParam, lParam);
    }
    Affiche();
    return TRUE;
}

LRESULT CWizSelectFP2::OnWizardNext() {
    // Returning a template id makes the wizard jump to that page. Without a range, both bounds
    // pages are skipped and the summary comes next.
    if (m_sheet.m_choix.plageClients)
        return IDD_MAJFP_CLIENTS;
    return m_sheet.m_choix.plageFamilles ? IDD_MAJFP_FAMILLES : IDD_MAJFP_RECAP;
}

// ----- 4748 and 4749: the bounds -----

CWizBornesFP::CWizBornesFP(CMajFactPeriodique& sheet, UINT templateId, UINT subtitle,
                           const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, templateId, ids::kMajFPSelectionTitre, subtitle, bornes) {}

LRESULT CWizBornesFP::OnWizardNext() {
    // Returning -1 keeps the wizard on this page until the bounds pass the check.
    return m_bornes.Verifie(*this) ? LRESULT(IDD_MAJFP_RECAP) : -1;
}

LRESULT CWizBornesFP::OnWizardBack() {
    if (GetTemplateId() == IDD_MAJFP_FAMILLES && !m_sheet.m_choix.clients)
        return IDD_MAJFP_PORTEE;
    return IDD_MAJFP_CIBLE;
}

// ----- 4751: the summary -----

CWizFinishFP::CWizFinishFP(CMajFactPeriodique& sheet)
    : CPageMajFP(sheet, IDD_MAJFP_RECAP, ids::kMajFPRecapTitre, ids::kMajFPRecapSousTitre) {}

BOOL CWizFinishFP::OnSetActive() {
    // Choix() is needed here rather than m_choix, whose bounds are not filled in by the pages.
    const tx::doclists::MajFactPeriodiqueChoix c = m_sheet.Choix();
    Chaine operation = ResourceText(ids::kMajFPLigneOperation);
    if (c.actualiserPrix)
        operation += Chaine("\"") + ResourceText(ids::kMajFPActualiserPrix) + Chaine("\"");
    else
        operation += ResourceText(ids::kMajFPAppliquerPromos);
    // The option to include the customers counts only when the target is families, so the customer
    // target is tested first.
    const Chaine cible = ResourceText(c.clients            ? ids::kMajFPClients
                                      : c.appliquerClients ? ids::kMajFPFamillesEtClients
                                                           : ids::kMajFPFamilles);
    Chaine portee;
    if (c.plageClients || c.plageFamilles) {
        // One flag is enough to pick both the wording and the pair of bounds, since a customer
        // range and a family range are never set together.
        const bool clients = c.plageClients;
        portee = ResourceText(clients ? ids::kMajFPClientsAyant : ids::kMajFPFamillesAyant) +
                 ResourceText(ids::kMajFPCodeEntre) +
                 Chaine((clients ? c.clientDe : c.familleDe).c_str()) + Chaine("' ") +
                 ResourceText(ids::kMajFPEt) + Chaine((clients ? c.clientA : c.familleA).c_str()) +
                 Chaine("'");
    } else {
        portee = ResourceText(c.clients ? ids::kMajFPTousClients : ids::kMajFPToutesFamilles);
    }
    SetDlgItemText(int(IDC_RECAP1), operation.c_str());
    SetDlgItemText(int(IDC_RECAP2),
                   ResourceText(c.activer ? ids::kMajFPActiver : ids::kMajFPDesactiver).c_str());
    SetDlgItemText(int(IDC_RECAP3), cible.c_str());
    SetDlgItemDataText(int(IDC_RECAP4), portee.c_str());
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT CWizFinishFP::OnWizardBack() {
    const tx::doclists::MajFactPeriodiqueChoix& c = m_sheet.m_choix;
    // Back returns to the bounds page when a range was given, so the bounds can be corrected.
    if (c.plageFamilles)
        return IDD_MAJFP_FAMILLES;
    if (c.plageClients)
        return IDD_MAJFP_CLIENTS;
    return c.clients ? IDD_MAJFP_CIBLE : IDD_MAJFP_PORTEE;
}

// ----- The sheet -----

CMajFactPeriodique::CMajFactPeriodique(CWnd* parent)
    : CPropertySheet(kCaption, parent, 0),
      m_operation(*this, IDD_MAJFP_OPERATION, 0, 0, m_choix.actualiserPrix, IDC_OUI, IDC_NON, 0,
                  IDD_MAJFP_OPTION),
      m_option(*this, IDD_MAJFP_OPTION, ids::kMajFPOptionTitre, 0, m_choix.activer, IDC_OUI,
               IDC_NON, IDD_MAJFP_OPERATION, IDD_MAJFP_CIBLE),
      m_cible(*this, IDD_MAJFP_CIBLE, ids::kMajFPDonneesTitre, ids::kMajFPDonneesSousTitre,
              m_choix.clients, IDC_CLIENTS, IDC_FAMILLES, IDD_MAJFP_OPTION, IDD_MAJFP_PORTEE),
      m_portee(*this),
      m_clients(*this, IDD_MAJFP_CLIENTS, ids::kMajFPClientsSousTitre,
                {m_clientDe, m_clientA, 26399, 26402, 25275, 26450, tx::windows::kClients}),
      m_familles(
          *this, IDD_MAJFP_FAMILLES, ids::kMajFPFamillesSousTitre,
          {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamillesClients}),
      m_recap(*this) {
    // The pages were built with references to the sheet and its choices, so m_choix must stay
    // declared before them in the class. The first page added is the one the wizard opens on.
    SetWizardMode();
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_operation, &m_option, &m_cible, &m_portee, &m_clients, &m_familles, &m_recap})
        AddPage(page);
}

// Works on a copy, so it can be called for the summary and again after Finish without altering the
// sheet. Bounds are read only for the range in use; the others stay as m_choix has them, even if
// something was typed before the user changed his mind.
tx::doclists::MajFactPeriodiqueChoix CMajFactPeriodique::Choix() const {
    tx::doclists::MajFactPeriodiqueChoix choix = m_choix;
    if (choix.plageClients) {
        choix.clientDe = m_clients.m_bornes.De();
        choix.clientA = m_clients.m_bornes.A();
    }
    if (choix.plageFamilles) {
        choix.familleDe = m_familles.m_bornes.De();
        choix.familleA = m_familles.m_bornes.A();
    }
    return choix;
}

namespace tx::doclists {

void RunMajFactPeriodique(CWnd* parent) {
    CMajFactPeriodique wizard(parent);
    // In wizard mode DoModal returns ID_WIZFINISH only when Finish was accepted; after Cancel the
    // update is not run.
    if (wizard.DoModal() == int(ID_WIZFINISH))
        AppliquerMajFactPeriodique(wizard.Choix());
}

} // namespace tx::doclists
