/*
 * Gathers how customers are to be classified and runs the classification over them. An optional
 * introduction can end the wizard by itself, which the sheet reports through
 * TermineParIntroduction; otherwise the choice page leads to one of three range pages. The choice
 * page keeps its options in its own members, updated on each click, and Choix turns them and the
 * bounds of the chosen page into one value. Classer builds that value, runs the work under a
 * progress display and leaves the count in m_compte.
 */
#include "preferences/wizards/WizStatut.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "preferences/strategy/StrategieStatuts.h"
#include "preferences/wizards/WizClassementTiers.h"
#include "resources/StringIds.h"
#include "tables/parties/CStatut.h"
#include "tables/stats/CStrat.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(CWizStatut, CPropertySheet)

namespace {

namespace ids = tx::res::ids;

enum : unsigned {
    IDC_STATUT_PAR_CLIENT = 26437,
    IDC_STATUT_PAR_FAMILLE = 26114,
    IDC_STATUT_PAR_REPR = 26439,
    IDC_STATUT_REEL = 26456,
    IDC_STATUT_PROSPECT = 27578,
    IDC_STATUT_INACTIF = 27579,
    IDC_STATUT_TEXTE_PROSPECT = 27040,
    IDC_STATUT_TEXTE_INACTIF = 27041,
    IDC_STATUT_DATE_PROSPECT = 27299,
    IDC_STATUT_DATE_INACTIF = 27300,
};
constexpr UINT kIconeClassementClients = 4010;
// The date format of the refusal: the day, month and year in figures.
constexpr int kFormatDateStatut = 229;

// The keys of the customers by code, by representative and by family.
constexpr int kCleClientsRepr = 3, kCleClientsFamille = 4;

// A range page that was not initialised gives an empty Plage, so its bounds are read only once
// they have been set up.
tx::preferences::Plage PlageStatutDe(const CPageBornes& page) {
    return page.IsInitialise() ? tx::preferences::Plage{page.Bornes().De(), page.Bornes().A()}
                               : tx::preferences::Plage{};
}

} // namespace

// ----- 4744: the introduction -----

namespace {

enum : unsigned { IDC_INTRO_IMAGE = 27675 };
// The texts of a dossier without statuses of its own, then of one whose grid is in use.
constexpr unsigned kTextesSimple[] = {27043, 27667, 27668, 27669, 27670};
constexpr unsigned kTextesGrille[] = {27671, 27672, 27673};

} // namespace

CWizStatut0::CWizStatut0() : CPageAssistant(IDD_STATUT_INTRODUCTION) {
    WithoutHelp();
}

bool CWizStatut0::IsClassificationSimple() {
    tx::stats::CStrat strategie;
    // The order of the tests matters: the two rules are looked at only after the strategy has been
    // read without a negative result. With statuses defined and one rule at 0 but the other at 1,
    // the classification is not simple.
    return tx::preferences::LibellesStatutsUtilisateur().empty() || strategie.ReadStrat() < 0 ||
           (strategie.Rec().RegleSeuils() == 0 && strategie.Rec().ReglePeriodes() == 0);
}

BOOL CWizStatut0::OnInitDialog() {
    CPageAssistant::OnInitDialog();
    const bool simple = IsClassificationSimple();
    for (unsigned id : kTextesSimple)
        Montre(id, simple);
    for (unsigned id : kTextesGrille)
        Montre(id, !simple);
    Montre(IDC_INTRO_IMAGE, true);
    return OnSetActive();
}

BOOL CWizStatut0::OnSetActive() {
    Boutons(PSWIZB_FINISH);
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetFinishText(tx::core::ResourceText(ids::kClassementAppliquer).c_str());
    return TRUE;
}

BOOL CWizStatut0::OnWizardFinish() {
    // The sheet's result alone does not tell this Finish from one on a later page; this flag does,
    // through TermineParIntroduction.
    m_termine = true;
    return CPageAssistant::OnWizardFinish();
}

// ----- 4496: the choice -----

CWizStatut1::CWizStatut1()
    : CPageChoixClassement(IDD_STATUT_CHOIX, {{IDC_STATUT_PAR_CLIENT, IDD_STATUT_CLIENTS},
                                              {IDC_STATUT_PAR_FAMILLE, IDD_STATUT_FAMILLES},
                                              {IDC_STATUT_PAR_REPR, IDD_STATUT_REPRESENTANTS}}) {}

BOOL CWizStatut1::OnInitDialog() {
    CPageChoixClassement::OnInitDialog();
    EDate today;
    today.Today();
    // Both dates start from today, shifted by -1 month for prospects and -2 for inactive
    // customers, so the defaults already stand in the order OnWizardNext asks for.
    m_prospect = today;
    m_prospect.SetNbMonths(-1);
    m_inactif = today;
    m_inactif.SetNbMonths(-2);
    // Each date edit takes the place of a control of the template and is bound to a member of this
    // page, so what is typed ends up where Choix reads it. The edit must be created before it is
    // bound.
    tx::windows::CreateInPlaceOf(m_dateProspect, *this, IDC_STATUT_DATE_PROSPECT);
    m_dateProspect.BindDate(&m_prospect);
    tx::windows::CreateInPlaceOf(m_dateInactif, *this, IDC_STATUT_DATE_INACTIF);
    m_dateInactif.BindDate(&m_inactif);
    // Both options start unticked, so their dates stay disabled until OnCommand sees the box
    // clicked.
    Active(IDC_STATUT_DATE_PROSPECT, false);
    Active(IDC_STATUT_DATE_INACTIF, false);
    // The constructor of the sheet sets this lock before the page is shown. The member is set
    // along with the box because OnCommand, which normally copies it, gets no click from a
    // disabled box.
    if (m_selectionVerrouillee) {
        Coche(IDC_STATUT_REEL, true);
        Active(IDC_STATUT_REEL, false);
        m_classementReel = true;
    }
    // Without fixesAussi the two option boxes cannot be clicked, so m_optionProspect and
    // m_optionInactif stay false and their dates are not enabled.
    if (!ModeStatuts::Societe().fixesAussi)
        for (unsigned id : {IDC_STATUT_PROSPECT, IDC_STATUT_INACTIF, IDC_STATUT_TEXTE_PROSPECT,
                            IDC_STATUT_TEXTE_INACTIF})
            Active(id, false);
    return TRUE;
}

BOOL CWizStatut1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageChoixClassement::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_STATUT_REEL:
        m_classementReel = Coche(id);
        return TRUE;
    case IDC_STATUT_PROSPECT:
        m_optionProspect = Coche(id);
        Active(IDC_STATUT_DATE_PROSPECT, m_optionProspect);
        return TRUE;
    case IDC_STATUT_INACTIF:
        m_optionInactif = Coche(id);
        Active(IDC_STATUT_DATE_INACTIF, m_optionInactif);
        return TRUE;
    default:
        return CPageChoixClassement::OnCommand(wParam, lParam);
    }
}

LRESULT CWizStatut1::OnWizardNext() {
    // The dates are compared only when both options are on, and the inactive date must be strictly
    // earlier. Inactive on 15 April with prospect on 15 May passes; the same day for both is
    // refused.
    if (m_optionProspect && m_optionInactif && !(m_inactif < m_prospect)) {
        const Chaine message = Chaine().FormatRes(
            ids::kClassementDatesOrdre, m_prospect.DateToString(kFormatDateStatut).c_str());
        ::TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
        // -1 keeps the wizard on the choice page so that the dates can be corrected.
        return -1;
    }
    return CPageChoixClassement::OnWizardNext();
}

// ----- The sheet -----

CWizStatut::CWizStatut(CWnd* parent, bool introduction, bool classementReelForce)
    : CPropertySheet(ids::kClassementClientsTitre, parent, 0),
      m_clients(IDD_STATUT_CLIENTS, IDD_STATUT_CHOIX,
                {m_clientDe, m_clientA, 26448, 26449, 25275, 26450, tx::windows::kClients}),
      m_familles(
          IDD_STATUT_FAMILLES, IDD_STATUT_CHOIX,
          {m_familleDe, m_familleA, 26451, 26452, 25233, 26453, tx::windows::kFamillesClients}),
      m_representants(IDD_STATUT_REPRESENTANTS, IDD_STATUT_CHOIX,
                      {m_reprDe, m_reprA, 26454, 26455, 25233, 26453, tx::windows::kRepresentants}),
      m_parent(parent) {
    // The choice page reads these settings when it is built on screen, so they are set before the
    // sheet is run.
    m_page1.m_selectionVerrouillee = classementReelForce;
    m_page1.m_introduction = introduction;
    SetWizardMode();
    // Without the introduction m_page0 still exists but is not added, so its m_termine stays
    // false.
    if (introduction)
        AddPage(&m_page0);
    for (CPropertyPage* page :
         std::initializer_list<CPropertyPage*>{&m_page1, &m_clients, &m_familles, &m_representants})
        AddPage(page);
}

tx::preferences::ChoixClassementClients CWizStatut::Choix() const {
    tx::preferences::ChoixClassementClients choix;
    // The page chosen decides the key, the width of its codes and the bounds, which have to go
    // together. Key 0 goes with customer codes. Any other value leaves the selection as the
    // structure creates it.
    switch (m_page1.PageChoisie()) {
    case IDD_STATUT_CLIENTS:
        choix.selection = {0, tx::windows::kClients.codeWidth, PlageStatutDe(m_clients)};
        break;
    case IDD_STATUT_FAMILLES:
        choix.selection = {kCleClientsFamille, tx::windows::kFamillesClients.codeWidth,
                           PlageStatutDe(m_familles)};
        break;
    case IDD_STATUT_REPRESENTANTS:
        choix.selection = {kCleClientsRepr, tx::windows::kRepresentants.codeWidth,
                           PlageStatutDe(m_representants)};
        break;
    default:
        break;
    }
    choix.classementReel = m_page1.m_classementReel;
    choix.optionProspect = m_page1.m_optionProspect;
    choix.optionInactif = m_page1.m_optionInactif;
    choix.prospect = m_page1.m_prospect;
    choix.inactif = m_page1.m_inactif;
    return choix;
}

void CWizStatut::Classer() {
    // The choice is taken once, before the run starts, and the callback works on that one value
    // throughout.
    const tx::preferences::ChoixClassementClients choix = Choix();
    m_compte = tx::preferences::ClasseEtMontre(
        m_parent, kIconeClassementClients, ids::kClassementClientsTraites,
        [&](IProgressDlg* p) { return tx::preferences::ClasserClients(choix, p); });
}
