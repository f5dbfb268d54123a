/*
 * Runs a wizard that gathers which items to put to sleep or make active, asks for confirmation,
 * then has the update run and reports its count. The choice page writes the rule into the sheet's
 * m_choix as boxes are clicked, and the kind of selection when the page is left. The range pages
 * keep no route of their own: they read the choice page's boxes each time, so Next and Back follow
 * the current ticks. Once the wizard has finished, Choix joins m_choix with the bounds, and Run
 * works on that copy after the sheet is gone.
 */
#include "preferences/wizards/WizMiseEnSommeil.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Collection.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/ESchema.h"
#include "preferences/wizards/ProgressionLots.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNAMIC(CWizMiseEnSommeil, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned {
    IDC_SOMMEIL_TOUS = 25540,
    IDC_SOMMEIL_SELECTION = 25532,
    IDC_SOMMEIL_ARTICLES = 25539,
    IDC_SOMMEIL_FAMILLES = 25537,
    IDC_SOMMEIL_FOURNISSEURS = 25538,
    IDC_SOMMEIL_COLLECTIONS = 25541,
    IDC_SOMMEIL_STOCK_NUL = 27503,
    IDC_SOMMEIL_TRAITER_SOMMEIL = 26520,
    IDC_SOMMEIL_TRAITER_NON_FACTURABLE = 26540,
};
constexpr UINT kIconeArticles = 4027;

// The range pages with the box of the choice page that leads to each, in page order.
constexpr std::array<std::pair<UINT, unsigned>, 4> kPagesSommeil{{
    {IDD_SOMMEIL_ARTICLES, IDC_SOMMEIL_ARTICLES},
    {IDD_SOMMEIL_FAMILLES, IDC_SOMMEIL_FAMILLES},
    {IDD_SOMMEIL_FOURNISSEURS, IDC_SOMMEIL_FOURNISSEURS},
    {IDD_SOMMEIL_COLLECTIONS, IDC_SOMMEIL_COLLECTIONS},
}};

// The collections' name, as the dictionary heads their table.
std::string NomCollections() {
    // With no schema, or no entry for the table, the name is empty and the texts are filled with
    // nothing in its place.
    ESchema* schema = ESchema::Current();
    const DDicoBase* item =
        schema != nullptr ? schema->GetItem(tx::rec::Collection::kTable) : nullptr;
    return item != nullptr ? std::string(item->GetHeader().c_str()) : std::string();
}

// The text of control `id` with its placeholder filled by the collections' name.
void FormateAvecCollections(CWnd& page, unsigned id) {
    // The control's own text is the format, so this works once per window: after the first call
    // the placeholder is gone.
    const Chaine modele = page.GetDlgItemText(int(id)).c_str();
    page.SetDlgItemText(int(id),
                        Chaine().FormatChecked(modele.c_str(), NomCollections().c_str()).c_str());
}

bool SommeilClicked(WPARAM wParam) {
    return HIWORD(wParam) == BN_CLICKED;
}

} // namespace

// ----- 4707: the choice -----

CWizMiseEnSommeil1::CWizMiseEnSommeil1(CWizMiseEnSommeil& sheet)
    : CPageDeFeuille(sheet, IDD_SOMMEIL_CHOIX) {}

BOOL CWizMiseEnSommeil1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    FormateAvecCollections(*this, IDC_SOMMEIL_COLLECTIONS);
    for (unsigned id : {IDC_SOMMEIL_STOCK_NUL, IDC_SOMMEIL_TOUS, IDC_SOMMEIL_TRAITER_SOMMEIL,
                        IDC_SOMMEIL_TRAITER_NON_FACTURABLE})
        Coche(id, true);
    // The whole file is the starting choice, so the selection boxes stay disabled until
    // IDC_SOMMEIL_SELECTION is clicked.
    for (const auto& [page, box] : kPagesSommeil)
        Active(box, false);
    return TRUE;
}

// This test and the three below read only their own box; they do not look at whether the whole
// file is chosen.
bool CWizMiseEnSommeil1::ParArticles() const {
    return Coche(IDC_SOMMEIL_ARTICLES);
}
bool CWizMiseEnSommeil1::ParFamilles() const {
    return Coche(IDC_SOMMEIL_FAMILLES);
}
bool CWizMiseEnSommeil1::ParFournisseurs() const {
    return Coche(IDC_SOMMEIL_FOURNISSEURS);
}
bool CWizMiseEnSommeil1::ParCollections() const {
    return Coche(IDC_SOMMEIL_COLLECTIONS);
}

void CWizMiseEnSommeil1::BoutonsSelection() {
    // The whole file is tested first because choosing it disables the selection boxes without
    // unticking them here.
    if (Coche(IDC_SOMMEIL_TOUS)) {
        Boutons(PSWIZB_FINISH);
        return;
    }
    const bool uneCase =
        std::any_of(kPagesSommeil.begin(), kPagesSommeil.end(),
                    [this](const std::pair<UINT, unsigned>& p) { return Coche(p.second); });
    // With no box ticked neither button is offered, as there would be no range page to go to.
    Boutons(uneCase ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

BOOL CWizMiseEnSommeil1::OnSetActive() {
    // The sheet's constructor fixes the mode, and each mode shows only the boxes of its own rule.
    // The buttons are set again because the page is also reached by Back from a range page.
    const bool sommeil = m_sheet.m_choix.sommeil;
    Montre(IDC_SOMMEIL_STOCK_NUL, sommeil);
    Montre(IDC_SOMMEIL_TRAITER_SOMMEIL, !sommeil);
    Montre(IDC_SOMMEIL_TRAITER_NON_FACTURABLE, !sommeil);
    BoutonsSelection();
    return TRUE;
}

BOOL CWizMiseEnSommeil1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (!SommeilClicked(wParam))
        return CPageDeFeuille::OnCommand(wParam, lParam);
    tx::preferences::ChoixStatutArticles& c = m_sheet.m_choix;
    switch (id) {
    case IDC_SOMMEIL_TOUS:
    case IDC_SOMMEIL_SELECTION:
        CocheSeul({IDC_SOMMEIL_TOUS, IDC_SOMMEIL_SELECTION}, id);
        for (const auto& [page, box] : kPagesSommeil)
            Active(box, id == IDC_SOMMEIL_SELECTION);
        break;
    case IDC_SOMMEIL_ARTICLES:
    case IDC_SOMMEIL_FAMILLES:
    case IDC_SOMMEIL_FOURNISSEURS:
    case IDC_SOMMEIL_COLLECTIONS:
        // Nothing is stored for these boxes: the click only has to reach BoutonsSelection below,
        // and OnKillActive copies their state later.
        break;
    case IDC_SOMMEIL_STOCK_NUL:
        c.stockNulSeulement = Coche(id);
        break;
    case IDC_SOMMEIL_TRAITER_SOMMEIL:
        c.traiterSommeil = Coche(id);
        break;
    case IDC_SOMMEIL_TRAITER_NON_FACTURABLE:
        c.traiterNonFacturable = Coche(id);
        break;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
    BoutonsSelection();
    return TRUE;
}

// Leaving by Next or Finish: the activation needs something to activate, then the sheet takes
// the choice of items (Finish too, so that a whole file chosen after a selection is the one
// run).
BOOL CWizMiseEnSommeil1::OnKillActive() {
    if (!m_sheet.CheckChoix())
        return FALSE;
    tx::preferences::ChoixStatutArticles& c = m_sheet.m_choix;
    // Ticks left on disabled boxes are copied too, so the four flags below can be true together
    // with toutLeFichier.
    c.toutLeFichier = Coche(IDC_SOMMEIL_TOUS);
    c.parArticles = ParArticles();
    c.parFamilles = ParFamilles();
    c.parFournisseurs = ParFournisseurs();
    c.parCollections = ParCollections();
    return TRUE;
}

LRESULT CWizMiseEnSommeil1::OnWizardNext() {
    if (Coche(IDC_SOMMEIL_TOUS))
        return 0;
    // A template number as result jumps to that page, so the first ticked box in table order
    // decides. With families and collections ticked the result is 4709, and 4708 is passed over.
    for (const auto& [page, box] : kPagesSommeil)
        if (Coche(box))
            return LRESULT(page);
    return 0;
}

// ----- 4708 to 4711: the bounds -----

CWizMiseEnSommeilBornes::CWizMiseEnSommeilBornes(CWizMiseEnSommeil& sheet, UINT templateId,
                                                 UINT title, UINT subtitle,
                                                 const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {}

BOOL CWizMiseEnSommeilBornes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    // One class serves the four range templates; only the collections page has texts to complete
    // with the dictionary's name.
    if (GetTemplateId() == IDD_SOMMEIL_COLLECTIONS)
        for (unsigned id : {27506u, 27505u, 25922u})
            FormateAvecCollections(*this, id);
    return TRUE;
}

std::vector<UINT> CWizMiseEnSommeilBornes::PagesCochees() const {
    std::vector<UINT> pages;
    const CWizMiseEnSommeil1& choix = m_sheet.m_page1;
    // The choice page keeps its window while another page is shown, so its boxes can still be
    // asked by message. Without that window or a box, the page is simply left out of the list.
    for (const auto& [page, box] : kPagesSommeil)
        if (choix.IsWindow() && choix.GetDlgItem(int(box)) != nullptr &&
            choix.GetDlgItem(int(box))->SendMessage(BM_GETCHECK) != 0)
            pages.push_back(page);
    return pages;
}

BOOL CWizMiseEnSommeilBornes::OnSetActive() {
    // Next or Finish depends on whether a ticked page has a higher template number, which relies
    // on the numbers rising in the order of kPagesSommeil. With articles and suppliers ticked,
    // 4708 offers Next because 4710 is higher, and 4710 offers Finish.
    const std::vector<UINT> pages = PagesCochees();
    const bool suite = std::any_of(pages.begin(), pages.end(),
                                   [this](UINT page) { return page > GetTemplateId(); });
    Boutons(suite ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT CWizMiseEnSommeilBornes::OnWizardNext() {
    for (UINT page : PagesCochees())
        if (page > GetTemplateId())
            return LRESULT(page);
    // -1 keeps the wizard on this page; OnSetActive offers Finish rather than Next when no later
    // page is ticked.
    return -1;
}

LRESULT CWizMiseEnSommeilBornes::OnWizardBack() {
    const std::vector<UINT> pages = PagesCochees();
    // Walking the list backwards finds the nearest earlier page: with 4708, 4709 and 4711 ticked,
    // Back from 4711 gives 4709. From the first ticked page the loop finds nothing and Back leads
    // to the choice page.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        if (*it < GetTemplateId())
            return LRESULT(*it);
    return IDD_SOMMEIL_CHOIX;
}

// ----- The sheet -----

CWizMiseEnSommeil::CWizMiseEnSommeil(bool sommeil)
    : CPropertySheet(sommeil ? ids::kSommeilTitre : ids::kActivationTitre, nullptr, 0),
      m_page1(*this),
      m_articles(*this, IDD_SOMMEIL_ARTICLES, ids::kSommeilArticlesTitre,
                 ids::kSommeilArticlesSousTitre,
                 {m_articleDe, m_articleA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, IDD_SOMMEIL_FAMILLES, ids::kSommeilFamillesTitre,
                 ids::kSommeilFamillesSousTitre,
                 {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_fournisseurs(*this, IDD_SOMMEIL_FOURNISSEURS, ids::kSommeilFournisseursTitre,
                     ids::kSommeilFournisseursSousTitre,
                     {m_fournDe, m_fournA, 25526, 25527, 25338, 25337, tx::windows::kFournisseurs}),
      m_collections(
          *this, IDD_SOMMEIL_COLLECTIONS, ids::kSommeilAutresTitre, ids::kSommeilAutresSousTitre,
          {m_collectionDe, m_collectionA, 27504, 27507, 27355, 27356, tx::windows::kCollections}) {
    // Set before the sheet is shown, because the choice page reads the mode when it becomes active
    // and CheckChoix tests it on leaving.
    m_choix.sommeil = sommeil;
    SetWizardMode();
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_page1, &m_articles, &m_familles, &m_fournisseurs, &m_collections})
        AddPage(page);
}

bool CWizMiseEnSommeil::CheckChoix() {
    // Sleep mode passes at once, as the two kinds tested after it belong to activation only.
    if (m_choix.sommeil || m_choix.traiterSommeil || m_choix.traiterNonFacturable)
        return true;
    ::TaskMessageBox(nullptr, ResourceText(ids::kActivationQuelsArticles), kTaskOk, nullptr,
                     TaskIcon::Information, 0);
    return false;
}

tx::preferences::ChoixStatutArticles CWizMiseEnSommeil::Choix() const {
    tx::preferences::ChoixStatutArticles choix = m_choix;
    // A range page that was not initialised leaves its Plage at the default. One that was opened
    // and then unticked still gives its bounds; the matching flag in m_choix tells that it is not
    // chosen.
    const auto bornes = [](const CWizMiseEnSommeilBornes& page, tx::preferences::Plage& plage) {
        if (page.IsInitialise())
            plage = {page.Bornes().De(), page.Bornes().A()};
    };
    bornes(m_articles, choix.articles);
    bornes(m_familles, choix.familles);
    bornes(m_fournisseurs, choix.fournisseurs);
    bornes(m_collections, choix.collections);
    return choix;
}

void CWizMiseEnSommeil::Run(bool sommeil) {
    tx::preferences::ChoixStatutArticles choix;
    {
        // The inner block destroys the sheet with its pages and edits before the confirmation is
        // asked; choix is a copy and outlives them.
        CWizMiseEnSommeil wizard(sommeil);
        // Any other result, Cancel included, ends the command before anything is run.
        if (wizard.DoModal() != int(ID_WIZFINISH))
            return;
        choix = wizard.Choix();
    }
    if (::TaskMessageBox(nullptr, ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                         nullptr, TaskIcon::Information, 0) != kResultYes)
        return;
    const tx::preferences::BilanLots bilan = tx::preferences::AvecProgression(
        nullptr, kIconeArticles, ResourceText(ids::kProcessing),
        [&choix](IProgressDlg* p) { return tx::preferences::MajStatutArticles(choix, p); });
    // A tally of 0 gets the text for no item instead of a count.
    tx::preferences::MontreBilan(
        bilan, bilan.fiches > 0
                   ? Chaine().FormatRes(ids::kSommeilArticlesTraites, long(bilan.fiches))
                   : ResourceText(ids::kMajTarifsAucunArticle));
}
