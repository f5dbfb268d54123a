/*
 * Leads the user from a choice of items to supplier orders, through a wizard whose path depends on
 * the boxes checked on its first page. That page is asked again at each Next and Back of the range
 * pages, so a changed choice changes the path at once. Nothing is computed until Finish on the
 * options page, which gathers the ranges and the options, starts the run behind a progress window
 * and then shows the orders. The pages share the sheet: it holds the warehouse, the edit controls
 * of the bounds and the pages themselves. Started over a list of shortages, the sheet holds the
 * options page alone, and the choice page then has no window to read.
 */
#include "stock/replenishment/CWizReappro.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Collection.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "resources/StringIds.h"
#include "stock/prices/TextesDico.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNAMIC(CWizReappro, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned {
    IDC_REAPPRO_ARTICLES = 25539,
    IDC_REAPPRO_FAMILLES = 25537,
    IDC_REAPPRO_FOURNISSEURS = 25538,
    IDC_REAPPRO_COLLECTIONS = 25541,
    IDC_REAPPRO_DEPOTS = 26241,
    IDC_REAPPRO_GROUPE_DEPOT = 28073,
    IDC_REAPPRO_CMD_TOUTES = 25528,
    IDC_REAPPRO_CMD_CLIENTS = 25529,
    IDC_REAPPRO_CMD_FOURN = 25530,
    IDC_REAPPRO_STOCK_ACTUEL = 25531,
    IDC_REAPPRO_VENTES = 27519,
    IDC_REAPPRO_PERIODE = 25379,
    IDC_REAPPRO_DU = 25265,
    IDC_REAPPRO_AU = 25267,
    IDC_REAPPRO_SOMMEIL = 27517,
    IDC_REAPPRO_NON_FACTURABLES = 26540,
    IDC_REAPPRO_DATE = 26841,
};
constexpr UINT kIconeReappro = 4667;
constexpr UINT kResultatReappro = 4262;

// The range pages with the box of the choice page that leads to each, in page order.
constexpr std::array<std::pair<UINT, unsigned>, 4> kPagesReappro{{
    {IDD_REAPPRO_ARTICLES, IDC_REAPPRO_ARTICLES},
    {IDD_REAPPRO_FAMILLES, IDC_REAPPRO_FAMILLES},
    {IDD_REAPPRO_FOURNISSEURS, IDC_REAPPRO_FOURNISSEURS},
    {IDD_REAPPRO_COLLECTIONS, IDC_REAPPRO_COLLECTIONS},
}};

// The text of control `id` with each "%s" replaced by the collections' name.
void FormateCollectionsReappro(CWnd& page, unsigned id) {
    const std::string nom = tx::stock::TexteTable(tx::rec::Collection::kTable, false);
    std::string text = page.GetDlgItemText(int(id)).c_str();
    // The passes are counted before the loop, so it ends even if the name itself holds a "%".
    // Counting each "%" may give more passes than there are "%s"; a pass that finds none leaves
    // the text as it is.
    for (size_t n = std::count(text.begin(), text.end(), '%'); n > 0; --n)
        text = tx::stock::Formate(text, nom);
    page.SetDlgItemText(int(id), text.c_str());
}

// The checked range page after (or before) `depuis`; 0 when none.
UINT PageCocheeApres(const std::vector<UINT>& pages, UINT depuis) {
    // Works because the page numbers rise in page order, as kPagesReappro lists them. With 4238
    // and 4712 checked, 4239 leads to 4712, and 4712 leads to 0. A new range page needs a number
    // that keeps this order.
    const auto it = std::find_if(pages.begin(), pages.end(), [&](UINT p) { return p > depuis; });
    return it != pages.end() ? *it : 0;
}
UINT PageCocheeAvant(const std::vector<UINT>& pages, UINT depuis) {
    // Searched from the end to get the nearest earlier page: with 4238 and 4712 checked, 4712
    // leads back to 4238.
    const auto it = std::find_if(pages.rbegin(), pages.rend(), [&](UINT p) { return p < depuis; });
    return it != pages.rend() ? *it : 0;
}

void InformeReappro(uint32_t message, size_t commandes) {
    ::TaskMessageBox(nullptr, Chaine().FormatRes(message, int(commandes)), kTaskOk, nullptr,
                     TaskIcon::Information, 0);
}

} // namespace

// ----- 4236: the items and the warehouse -----

CWizReappro1::CWizReappro1(CWizReappro& sheet) : CPageDeFeuille(sheet, IDD_REAPPRO_CHOIX) {}

BOOL CWizReappro1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    Coche(kTous, true);
    FormateCollectionsReappro(*this, IDC_REAPPRO_COLLECTIONS);
    const bool plusieursDepots = AppTables::Get().PlusieursDepots();
    // The combo is attached where there are several warehouses; elsewhere it has no window, which
    // OnKillActive tests before reading it.
    if (plusieursDepots && m_depots.SubclassDlgItem(IDC_REAPPRO_DEPOTS, this)) {
        ChoiceList depots;
        CDepot::FillComboDepots(depots, m_sheet.m_depot.c_str(), false, Chaine(), false);
        tx::windows::Remplit(m_depots, depots);
        m_depots.SetCurSel(depots.GetCurSel());
    }
    Montre(IDC_REAPPRO_DEPOTS, plusieursDepots);
    Montre(IDC_REAPPRO_GROUPE_DEPOT, plusieursDepots);
    return TRUE;
}

std::vector<UINT> CWizReappro1::PagesCochees() const {
    std::vector<UINT> pages;
    // The page has no window when the sheet was built over shortages, or before it is first shown.
    // Its boxes cannot be read then, and callers get an empty list.
    if (!IsWindow())
        return pages;
    for (const auto& [page, box] : kPagesReappro)
        if (Coche(box))
            pages.push_back(page);
    return pages;
}

void CWizReappro1::UpdateNextButton(bool force) {
    Boutons(PSWIZB_BACK | (force || !PagesCochees().empty() ? DWORD(PSWIZB_NEXT) : DWORD(0)));
}

void CWizReappro1::EnableSelection(bool on) {
    for (const auto& [page, box] : kPagesReappro)
        Active(box, on);
    // Next is forced when all items are taken, since no range is needed; with a selection it waits
    // for a checked box.
    UpdateNextButton(!on);
}

BOOL CWizReappro1::OnSetActive() {
    // Set again at each return to the page, because the wizard buttons belong to the sheet and the
    // options page replaces Next with Finish.
    UpdateNextButton(TousLesArticles());
    return TRUE;
}

BOOL CWizReappro1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    switch (id) {
    case kTous:
    case kSelection:
        CocheSeul({kTous, kSelection}, id);
        EnableSelection(id == kSelection);
        return TRUE;
    case IDC_REAPPRO_ARTICLES:
    case IDC_REAPPRO_FAMILLES:
    case IDC_REAPPRO_FOURNISSEURS:
    case IDC_REAPPRO_COLLECTIONS:
        UpdateNextButton(false);
        return TRUE;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
}

// The combo has no entry for every warehouse: entry i is the list's warehouse i + 1.
BOOL CWizReappro1::OnKillActive() {
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // No choice in the combo (-1), or an entry past the end of the list, leaves the sheet's
    // warehouse as it was. The first entry, 0, gives the second element of the list. The code is
    // stored on leaving the page, so that Options() finds it in the sheet.
    if (AppTables::Get().PlusieursDepots() && m_depots.IsWindow())
        if (const int choix = m_depots.GetCurSel(); choix >= 0 && size_t(choix) + 1 < depots.size())
            m_sheet.m_depot = depots[size_t(choix) + 1].code.c_str();
    return CPageDeFeuille::OnKillActive();
}

LRESULT CWizReappro1::OnWizardNext() {
    if (TousLesArticles())
        return IDD_REAPPRO_OPTIONS;
    const std::vector<UINT> pages = PagesCochees();
    // A page number makes the wizard jump to that page, while 0 means the next page in order. Next
    // is greyed while no box is checked, so the list normally holds at least one page here.
    return pages.empty() ? 0 : LRESULT(pages.front());
}

// ----- 4238, 4239, 4240, 4712: the bounds -----

CWizReapproBornes::CWizReapproBornes(CWizReappro& sheet, UINT templateId, UINT subtitle,
                                     const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, templateId,
                     templateId == IDD_REAPPRO_COLLECTIONS ? ids::kSommeilAutresSousTitre
                                                           : ids::kReapproSelectionCodes,
                     subtitle, bornes) {}

BOOL CWizReapproBornes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // This page alone has texts with a place for the name the dictionary gives to collections.
    if (GetTemplateId() == IDD_REAPPRO_COLLECTIONS)
        for (unsigned id : {27506u, 27505u, 25922u})
            FormateCollectionsReappro(*this, id);
    return TRUE;
}

LRESULT CWizReapproBornes::OnWizardNext() {
    // With the boxes for items and collections checked, Next goes from 4238 to 4712 and then to
    // the options page, passing over families and suppliers.
    const UINT suite = PageCocheeApres(m_sheet.m_page1.PagesCochees(), GetTemplateId());
    return suite != 0 ? suite : IDD_REAPPRO_OPTIONS;
}

LRESULT CWizReapproBornes::OnWizardBack() {
    const UINT avant = PageCocheeAvant(m_sheet.m_page1.PagesCochees(), GetTemplateId());
    return avant != 0 ? avant : IDD_REAPPRO_CHOIX;
}

tx::stock::PlageCodes CWizReapproBornes::Plage() const {
    // A page that was not initialised has no bounds to read; the default range is inactive and so
    // admits every code.
    if (!IsInitialise())
        return {};
    return {true, Bornes().De(), Bornes().A()};
}

// ----- 4237: the options and the run -----

CWizReappro2::CWizReappro2(CWizReappro& sheet)
    : CPageDeFeuille(sheet, IDD_REAPPRO_OPTIONS, ids::kReapproOptions,
                     ids::kReapproChoixTraitement) {}

BOOL CWizReappro2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    Coche(IDC_REAPPRO_CMD_TOUTES, true);
    EDate today;
    today.Today();
    m_date = today;
    // The period ends by default on the last day of the current month: on 10 February 2023, that
    // is 28 February. It is set before the controls are bound to it.
    EDate fin(today.GetLastDayOfMonth(), today.month, today.year);
    m_fin = fin;
    tx::windows::CreateInPlaceOf(m_dateCommandes, *this, IDC_REAPPRO_DATE);
    m_dateCommandes.BindDate(&m_date);
    tx::windows::CreateInPlaceOf(m_periode, *this, IDC_REAPPRO_PERIODE);
    tx::windows::CreateInPlaceOf(m_du, *this, IDC_REAPPRO_DU);
    tx::windows::CreateInPlaceOf(m_au, *this, IDC_REAPPRO_AU);
    // The sales' period is shown in months.
    m_du.InitControl();
    m_au.InitControl();
    m_du.BindDate(&m_debut);
    m_au.BindDate(&m_fin);
    // Both edits and the combo work on the same m_debut and m_fin, which are members so that they
    // last as long as the controls holding their addresses.
    m_du.SetComboPeriode(&m_periode);
    m_au.SetComboPeriode(&m_periode);
    // Comes last because it is given the two edits, which must already be created and bound.
    m_periode.Init(&m_du, &m_au, &m_debut, &m_fin, nullptr, false, sDate{}, 0);
    // The period starts disabled; a click on the sales box enables it.
    for (unsigned id : {IDC_REAPPRO_PERIODE, IDC_REAPPRO_DU, IDC_REAPPRO_AU})
        Active(id, false);
    return TRUE;
}

BOOL CWizReappro2::OnSetActive() {
    // Over shortages this page is the whole wizard, so there is no Back to offer.
    Boutons(m_sheet.AvecSelection() ? DWORD(PSWIZB_BACK | PSWIZB_FINISH) : DWORD(PSWIZB_FINISH));
    return TRUE;
}

BOOL CWizReappro2::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    switch (id) {
    case IDC_REAPPRO_CMD_TOUTES:
    case IDC_REAPPRO_CMD_CLIENTS:
    case IDC_REAPPRO_CMD_FOURN:
    case IDC_REAPPRO_STOCK_ACTUEL:
        CocheSeul({IDC_REAPPRO_CMD_TOUTES, IDC_REAPPRO_CMD_CLIENTS, IDC_REAPPRO_CMD_FOURN,
                   IDC_REAPPRO_STOCK_ACTUEL},
                  id);
        return TRUE;
    case IDC_REAPPRO_VENTES:
        for (unsigned control : {IDC_REAPPRO_PERIODE, IDC_REAPPRO_DU, IDC_REAPPRO_AU})
            Active(control, Coche(IDC_REAPPRO_VENTES));
        return TRUE;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
}

// The last range page checked, even while "&Tous les articles" has disabled its box.
LRESULT CWizReappro2::OnWizardBack() {
    const std::vector<UINT> pages = m_sheet.m_page1.PagesCochees();
    // With no box checked the way back is the choice page, which is also the case when all items
    // were taken without touching the boxes.
    return pages.empty() ? IDD_REAPPRO_CHOIX : pages.back();
}

tx::stock::OptionsReappro CWizReappro2::Options() const {
    tx::stock::OptionsReappro options;
    // The place of a button in this array is the value stored in `commandes`: the supplier orders'
    // button, third in the list, gives 2. Reordering the array changes what the run receives.
    const unsigned radios[] = {IDC_REAPPRO_CMD_TOUTES, IDC_REAPPRO_CMD_CLIENTS,
                               IDC_REAPPRO_CMD_FOURN, IDC_REAPPRO_STOCK_ACTUEL};
    for (int i = 0; i < 4; ++i)
        if (Coche(radios[i]))
            options.commandes = i;
    // The dates below are passed on whether or not this box is checked; this flag alone tells that
    // the sales were asked for.
    options.ventes = Coche(IDC_REAPPRO_VENTES);
    options.debut = m_debut;
    options.fin = m_fin;
    options.sommeil = Coche(IDC_REAPPRO_SOMMEIL);
    options.nonFacturables = Coche(IDC_REAPPRO_NON_FACTURABLES);
    options.dateCommandes = m_date;
    // Comes from the sheet: the warehouse set by its constructor, unless the choice page has
    // replaced it.
    options.depot = m_sheet.m_depot;
    return options;
}

// The run: a failed one says how far it went and keeps the wizard open; otherwise the orders
// written are listed (a stopped run first says it stopped) and the wizard closes.
BOOL CWizReappro2::OnWizardFinish() {
    // Returning FALSE keeps the wizard open, so a user who does not confirm can still change the
    // options.
    if (!Confirme())
        return FALSE;
    using Fin = tx::stock::CReapproTraitement::Fin;
    CProgressClientIcon progress(kIconeReappro);
    progress.Create(nullptr);
    progress.SetCaption(ResourceText(ids::kProcessing).c_str());
    progress.ShowProgressBar(false, 100);
    // Ranges and options are read at this moment, so a second Finish after a failure takes in what
    // the user has changed since.
    const Fin fin = m_traitement.Lance(m_sheet.Selection(), Options(), &progress);
    // Closed before any message or list appears, so that it does not stay on screen beside them.
    progress.DestroyWindow();
    // A reference into m_traitement, not a copy. The list dialog below borrows its address, which
    // holds because the run belongs to this page and the dialog is modal.
    const std::vector<int32_t>& commandes = m_traitement.Commandes();
    if (fin == Fin::Echouee) {
        InformeReappro(ids::kReapproEchec, commandes.size());
        return FALSE;
    }
    if (fin == Fin::Interrompue)
        InformeReappro(ids::kReapproInterrompu, commandes.size());
    // The message that no item was found is kept for a run that went to its end without an order.
    // A stopped run without orders has already had its own message and shows nothing more.
    if (!commandes.empty()) {
        CPiecesGenereesDlg resultat(nullptr, kResultatReappro);
        resultat.m_positions = &commandes;
        // Each order by its title alone; a double-click opens the orders checked.
        resultat.m_stock = true;
        resultat.m_ouvreAuDoubleClic = true;
        resultat.DoModal();
    } else if (fin == Fin::Terminee) {
        ::TaskMessageBox(nullptr, ResourceText(ids::kReapproAucunArticle), kTaskOk, nullptr,
                         TaskIcon::Information, 0);
    }
    return CPageDeFeuille::OnWizardFinish();
}

// ----- The sheet -----

CWizReappro::CWizReappro(std::optional<tx::stock::ManquesReappro> manques, const std::string& depot)
    : CPropertySheet(ids::kReapproTitre, nullptr, 0),
      m_depot(AppTables::Get().PlusieursDepots() && !depot.empty()
                  ? depot
                  : std::string(AppTables::Get().DepotDefaut().c_str())),
      m_page1(*this),
      m_articles(*this, IDD_REAPPRO_ARTICLES, ids::kReapproArticles,
                 {m_articleDe, m_articleA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, IDD_REAPPRO_FAMILLES, ids::kReapproFamilles,
                 {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_fournisseurs(*this, IDD_REAPPRO_FOURNISSEURS, ids::kReapproFournisseurs,
                     {m_fournDe, m_fournA, 25526, 25527, 25338, 25337, tx::windows::kFournisseurs}),
      m_collections(
          *this, IDD_REAPPRO_COLLECTIONS, ids::kSommeilAutresTitre,
          {m_collectionDe, m_collectionA, 27504, 27507, 27355, 27356, tx::windows::kCollections}),
      m_options(*this), m_manques(std::move(manques)) {
    SetWizardMode();
    // The pages are added in rising order of their numbers, the order the searches for the next
    // and previous page rely on. Over shortages the range pages exist as objects but are not part
    // of the sheet.
    if (AvecSelection())
        for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
                 &m_page1, &m_articles, &m_familles, &m_fournisseurs, &m_collections})
            AddPage(page);
    AddPage(&m_options);
}

tx::stock::SelectionReappro CWizReappro::Selection() const {
    tx::stock::SelectionReappro selection;
    // Tested first: with shortages the choice page was not added, so its buttons must not be
    // asked.
    if (m_manques) {
        selection.manques = m_manques;
        return selection;
    }
    // Boxes left checked from an earlier selection are ignored here; the default selection has no
    // range active.
    if (m_page1.TousLesArticles())
        return selection;
    const std::vector<UINT> cochees = m_page1.PagesCochees();
    // Goes by the boxes and not by the pages visited. If the user fills in the families' bounds,
    // goes back and clears that box, the families' range stays inactive although its page still
    // holds the bounds.
    const auto prend = [&cochees](const CWizReapproBornes& page, tx::stock::PlageCodes& plage) {
        if (std::find(cochees.begin(), cochees.end(), page.GetTemplateId()) != cochees.end())
            plage = page.Plage();
    };
    prend(m_articles, selection.articles);
    prend(m_familles, selection.familles);
    prend(m_fournisseurs, selection.fournisseurs);
    prend(m_collections, selection.collections);
    return selection;
}

void CWizReappro::Run(std::optional<tx::stock::ManquesReappro> manques, const std::string& depot) {
    // The wizard lives for this one call, and with it the run's memory of the items already
    // ordered; the next call starts afresh.
    CWizReappro wizard(std::move(manques), depot);
    wizard.DoModal();
}
