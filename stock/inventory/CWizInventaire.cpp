/*
 * Asks what an inventory should count, for which warehouse and at which date, then prepares its
 * document and lines. The pages share the sheet's m_choix; the bounds pages visited depend on the
 * boxes checked on the first page, and each Next or Back works the route out again from them.
 * Finish on the date page checks the date and number, then copies the controls into m_choix.
 * PrepareInventaire works from m_choix alone, so it must run after that.
 */
#include "stock/inventory/CWizInventaire.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Localisation.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "stock/inventory/CListArtInventaire.h"
#include "stock/inventory/InventaireCommand.h"
#include "stock/prices/TextesDico.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <array>
#include <cstring>

IMPLEMENT_DYNAMIC(CWizInventaire, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned {
    IDC_INV_ARTICLES = 25539,
    IDC_INV_FAMILLES = 25537,
    IDC_INV_FOURNISSEURS = 25538,
    IDC_INV_MASTERS = 27536,
    IDC_INV_LOCALISATIONS = 25317,
    IDC_INV_COLLECTIONS = 27540,
    IDC_INV_DEPOTS = 26241,
    IDC_INV_GROUPE_DEPOT = 28073,
    IDC_INV_AVERTISSEMENT_COMPLET = 25176,
    IDC_INV_AVERTISSEMENT_TOURNANT = 25177,
    IDC_INV_DATE = 26841,
    IDC_INV_GROUPE_DATE = 25234,
    IDC_INV_NUMERO = 25450,
    IDC_INV_DERNIER = 25805,
};
constexpr UINT kIconeInventaire = 4027;
constexpr UINT kListeConflits = 4786, kListeConflitsSeuls = 28039;

// The range pages with the box of the first page that leads to each, in page order.
constexpr std::array<std::pair<UINT, unsigned>, 6> kPagesInventaire{{
    {IDD_INVENTAIRE_ARTICLES, IDC_INV_ARTICLES},
    {IDD_INVENTAIRE_FAMILLES, IDC_INV_FAMILLES},
    {IDD_INVENTAIRE_FOURNISSEURS, IDC_INV_FOURNISSEURS},
    {IDD_INVENTAIRE_MASTERS, IDC_INV_MASTERS},
    {IDD_INVENTAIRE_LOCALISATIONS, IDC_INV_LOCALISATIONS},
    {IDD_INVENTAIRE_COLLECTIONS, IDC_INV_COLLECTIONS},
}};

// A page absent from the table gets rank 6, past every range page. This places the date page last,
// but gives the choice page the same rank, hence its special case in PageInventaireApres.
size_t RangInventaire(UINT page) {
    for (size_t i = 0; i < kPagesInventaire.size(); ++i)
        if (kPagesInventaire[i].first == page)
            return i;
    return kPagesInventaire.size();
}

// The checked page after `depuis` in page order (the date page after every range page), or
// the one before it; 0 when none.
UINT PageInventaireApres(const std::vector<UINT>& cochees, UINT depuis) {
    // Relies on the checked pages being in page order, as PagesCochees returns them. With articles
    // (rank 0) and masters (rank 3) checked, articles leads to masters and masters to 0, which the
    // caller turns into the date page.
    for (UINT page : cochees)
        if (RangInventaire(page) > RangInventaire(depuis) || depuis == IDD_INVENTAIRE_CHOIX)
            return page;
    return 0;
}
UINT PageInventaireAvant(const std::vector<UINT>& cochees, UINT depuis) {
    // Searched from the end, so the nearest earlier page wins: from the date page (rank 6), with
    // articles and masters checked, it is masters.
    for (auto it = cochees.rbegin(); it != cochees.rend(); ++it)
        if (RangInventaire(*it) < RangInventaire(depuis))
            return *it;
    return 0;
}

std::string EnteteTable(UINT table) {
    return tx::stock::TexteTable(table, false);
}

// The text of control `id` with its placeholders filled in turn by `valeurs`.
void FormateInventaire(CWnd& page, unsigned id, std::initializer_list<std::string> valeurs) {
    // The control's own text serves as the format and is then replaced, so each control can be
    // filled only once. Every pass fills one placeholder of the result of the last, so the values
    // must follow the order of the text.
    std::string text = page.GetDlgItemText(int(id)).c_str();
    for (const std::string& valeur : valeurs)
        text = tx::stock::Formate(text, valeur);
    page.SetDlgItemText(int(id), text.c_str());
}

} // namespace

// ----- 4338: what to count -----

CWizInventaire1::CWizInventaire1(CWizInventaire& sheet)
    : CPageDeFeuille(sheet, IDD_INVENTAIRE_CHOIX) {}

BOOL CWizInventaire1::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const bool tournant = m_sheet.m_choix.tournant;
    Montre(IDC_INV_AVERTISSEMENT_COMPLET, !tournant);
    Montre(IDC_INV_AVERTISSEMENT_TOURNANT, tournant);
    Coche(kTous, true);
    FormateInventaire(*this, IDC_INV_MASTERS, {EnteteTable(tx::rec::ArtMaster::kTable)});
    FormateInventaire(*this, IDC_INV_COLLECTIONS, {EnteteTable(tx::rec::Collection::kTable)});
    // Asks for the entry covering every warehouse for a rotating inventory; for a full one, only
    // when none is in progress or the inventory is common to the warehouses.
    const bool tous =
        tournant || !CDepot::IsInventaireEnCours(false) || CDepot::IsInventaireCommun(false);
    if (m_depots.SubclassDlgItem(IDC_INV_DEPOTS, this)) {
        ChoiceList depots;
        CDepot::FillComboDepots(depots, m_sheet.m_choix.depot.c_str(), tous,
                                ResourceText(ids::kTousDepotsStock), false);
        tx::windows::Remplit(m_depots, depots);
        m_depots.SetCurSel(depots.GetCurSel());
    }
    // With a single warehouse or a common inventory there is nothing to choose, so the list is
    // hidden. It still exists, and OnWizardNext goes on reading its selection when there are
    // several warehouses.
    const bool visible =
        AppTables::Get().PlusieursDepots() && !CDepot::IsInventaireCommun(tournant);
    Montre(IDC_INV_DEPOTS, visible);
    Montre(IDC_INV_GROUPE_DEPOT, visible);
    return TRUE;
}

BOOL CWizInventaire1::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    Coche(kStockReel, m_sheet.m_choix.proposeStock);
    return TRUE;
}

// The result follows the order of kPagesInventaire, on which the search for the next and previous
// pages relies. Without a window no box can be read and the list is empty.
std::vector<UINT> CWizInventaire1::PagesCochees() const {
    std::vector<UINT> pages;
    if (!IsWindow())
        return pages;
    for (const auto& [page, box] : kPagesInventaire)
        if (Coche(box))
            pages.push_back(page);
    return pages;
}

// When all items are counted no box is needed, so force offers Next; otherwise at least one box
// must be checked.
void CWizInventaire1::UpdateNextButton(bool force) {
    Boutons(force || !PagesCochees().empty() ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

// The boxes are disabled without being unchecked, so PagesCochees still returns them when all
// items are counted. Code that picks a page must test TousLesArticles first.
void CWizInventaire1::EnableSelection(bool on) {
    for (const auto& [page, box] : kPagesInventaire)
        Active(box, on);
    UpdateNextButton(!on);
}

BOOL CWizInventaire1::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageDeFeuille::OnCommand(wParam, lParam);
    switch (id) {
    case kInventorier:
        // Without lines to prepare, the choice between all items and a selection has no effect:
        // PrepareInventaire stops once the document exists.
        m_sheet.m_choix.prepareLignes = Coche(kInventorier);
        Active(kTous, m_sheet.m_choix.prepareLignes);
        Active(kSelection, m_sheet.m_choix.prepareLignes);
        return TRUE;
    case kTous:
    case kSelection:
        CocheSeul({kTous, kSelection}, id);
        EnableSelection(id == kSelection);
        return TRUE;
    case IDC_INV_ARTICLES:
    case IDC_INV_FAMILLES:
    case IDC_INV_FOURNISSEURS:
    case IDC_INV_MASTERS:
    case IDC_INV_LOCALISATIONS:
    case IDC_INV_COLLECTIONS:
        UpdateNextButton(false);
        return TRUE;
    default:
        return CPageDeFeuille::OnCommand(wParam, lParam);
    }
}

// Settles the warehouse, then chooses the next page. With a single warehouse, choix.depot keeps
// the default set by the sheet's constructor.
LRESULT CWizInventaire1::OnWizardNext() {
    tx::stock::ChoixInventaire& choix = m_sheet.m_choix;
    if (AppTables::Get().PlusieursDepots()) {
        // Entry 0, every warehouse, has no code; the others carry their warehouse's position.
        const int index = m_depots.IsWindow() ? m_depots.GetCurSel() : -1;
        const int32_t data = index >= 0 ? int32_t(m_depots.GetItemData(index)) : 0;
        choix.depot.clear();
        for (const InfoDepot& depot : AppTables::Get().ListeDepots)
            if (data != 0 && depot.position == data)
                choix.depot = depot.code.c_str();
        CPiece ouvert;
        // The question is asked only for a named warehouse whose open inventory is not validated.
        // A rotating inventory next to a new rotating one raises none, since the two can coexist.
        if (!choix.depot.empty() && !CDepot::IsInventaireValide(choix.depot.c_str()) &&
            tx::stock::LitInventaireOuvert(choix.depot, ouvert) &&
            !tx::documents::IsInventaireValide(ouvert.Rec()) &&
            !(ouvert.Rec().InventaireTournant() != 0 && choix.tournant)) {
            switch (tx::stock::DemandeContinuerInventaire(ouvert)) {
            case kResultNo:
                // No opens the existing inventory in place of the wizard. The cancel is posted
                // rather than sent, so the sheet closes after this handler has returned; -1 keeps
                // the page until then.
                if (m_sheet.m_host != nullptr)
                    m_sheet.m_host->OuvreInventaire(tx::stock::CleDe(ouvert));
                m_sheet.PostMessage(WM_COMMAND, IDCANCEL);
                return -1;
            case kResultYes:
                break;
            // Any other answer leaves the user on this page, free to pick another warehouse.
            default:
                return -1;
            }
        }
    }
    // Tested before the boxes, which may still be checked from an earlier selection.
    if (TousLesArticles())
        return IDD_INVENTAIRE_DATE;
    const std::vector<UINT> pages = PagesCochees();
    return pages.empty() ? 0 : LRESULT(pages.front());
}

// Called by the date page at Finish, while this page's controls can still be read.
void CWizInventaire1::Recopie(tx::stock::ChoixInventaire& choix) const {
    choix.tousArticles = TousLesArticles();
    choix.proposeStock = Coche(kStockReel);
    choix.prepareLignes = Coche(kInventorier);
}

// ----- the bounds -----

CWizInventaireBornes::CWizInventaireBornes(CWizInventaire& sheet, UINT templateId, UINT title,
                                           UINT subtitle, const tx::windows::BornesPaire& bornes)
    : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {
    // The pages of master items, locations and collections are headed by their table's name.
    if (templateId == IDD_INVENTAIRE_MASTERS)
        m_strHeaderSubTitle = EnteteTable(tx::rec::ArtMaster::kTable);
    else if (templateId == IDD_INVENTAIRE_LOCALISATIONS)
        m_strHeaderSubTitle = EnteteTable(tx::rec::Localisation::kTable);
    else if (templateId == IDD_INVENTAIRE_COLLECTIONS)
        m_strHeaderSubTitle = EnteteTable(tx::rec::Collection::kTable);
}

BOOL CWizInventaireBornes::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    if (GetTemplateId() == IDD_INVENTAIRE_ARTICLES && IsInitialise()) {
        // The last item counted is the last one that moves stock.
        GEditCombo& haut = Bornes().EditA();
        if (EDataTable* articles = haut.GetTable()) {
            // Walks back from the table's current record over items that are not stocked. If the
            // start of the table is reached without finding a stocked one, the upper bound stays
            // as it was.
            int32_t pos = articles->GetCurrent();
            while (pos >= 0 && tx::rec::Article(articles->GetBuffer()).bNonStocke() != 0)
                pos = articles->GetPrevious();
            if (pos >= 0)
                haut.SetData(pos);
        }
    } else if (GetTemplateId() == IDD_INVENTAIRE_MASTERS) {
        const std::string nom = EnteteTable(tx::rec::ArtMaster::kTable);
        for (unsigned id : {25922u, 27549u, 27550u})
            FormateInventaire(*this, id, {nom});
    } else if (GetTemplateId() == IDD_INVENTAIRE_COLLECTIONS) {
        const std::string nom = EnteteTable(tx::rec::Collection::kTable);
        // The first of these texts takes three values in this order, the two others one each.
        const std::string texte = tx::stock::TexteTable(tx::rec::Collection::kTable, true);
        FormateInventaire(*this, 27040, {texte, nom, nom});
        FormateInventaire(*this, 27041, {nom});
        FormateInventaire(*this, 27042, {nom});
    }
    return TRUE;
}

// The route is read from the first page's boxes at each move, so boxes changed after going back
// take effect. With no later checked page, the date page follows.
LRESULT CWizInventaireBornes::OnWizardNext() {
    const UINT suite = PageInventaireApres(m_sheet.m_page1.PagesCochees(), GetTemplateId());
    return suite != 0 ? suite : IDD_INVENTAIRE_DATE;
}

LRESULT CWizInventaireBornes::OnWizardBack() {
    const UINT avant = PageInventaireAvant(m_sheet.m_page1.PagesCochees(), GetTemplateId());
    return avant != 0 ? avant : IDD_INVENTAIRE_CHOIX;
}

// A page never shown has no controls to read and gives a default range.
tx::stock::PlageCodes CWizInventaireBornes::Plage() const {
    if (!IsInitialise())
        return {};
    return {true, Bornes().De(), Bornes().A()};
}

// ----- 4344: the date and number -----

CWizInventaire2::CWizInventaire2(CWizInventaire& sheet)
    : CPageDeFeuille(sheet, IDD_INVENTAIRE_DATE, ids::kInvDateTitre, ids::kInvDateSousTitre) {}

BOOL CWizInventaire2::OnInitDialog() {
    CPageDeFeuille::OnInitDialog();
    const char* depot = m_sheet.m_choix.depot.c_str();
    EDate today;
    today.Today();
    // The proposed date is the one CDepot allows from today on for the chosen warehouse.
    m_date = CDepot::GetDateMiniInventaire(today, depot);
    SetDlgItemText(IDC_INV_DERNIER,
                   CDepot::GetDateDernierInventaire(depot).DateToString(229).c_str());
    // The number is reserved now; a cancelled wizard leaves the counter advanced.
    CSociete societe;
    if (societe.ReadSociete() >= 0)
        (void)societe.GetNextNumPiece(this, tx::documents::kInventaire, &m_sheet.m_choix.numero,
                                      true);
    // Both edits work through pointers, on m_date and on the sheet's number, and Finish reads
    // those variables without asking the controls. They must therefore stay in place as long as
    // the page does.
    tx::windows::CreateInPlaceOf(m_dateEdit, *this, IDC_INV_DATE);
    m_dateEdit.BindDate(&m_date);
    tx::windows::CreateInPlaceOf(m_numeroEdit, *this, IDC_INV_NUMERO);
    m_numeroEdit.InitMask();
    m_numeroEdit.SetPieceKey(&m_sheet.m_choix.numero);
    return TRUE;
}

// Decides at each visit whether a new inventory is created or an open one continued, as the
// warehouse may have changed on the first page. When continuing, date and number are those of the
// open inventory and cannot be edited.
BOOL CWizInventaire2::OnSetActive() {
    const tx::stock::ChoixInventaire& choix = m_sheet.m_choix;
    m_nouveauNumero = true;
    CPiece ouvert;
    // An open inventory (not gone, not validated) that the preparation adds to, unless both it
    // and the new one are rotating.
    if (!CDepot::IsInventaireValide(choix.depot.c_str()) &&
        tx::stock::LitInventaireOuvert(choix.depot, ouvert) &&
        !tx::documents::IsInventaireValide(ouvert.Rec()) &&
        !(ouvert.Rec().InventaireTournant() != 0 && choix.tournant)) {
        m_nouveauNumero = false;
        const EDate date = ouvert.Rec().DatePiece();
        EDate today;
        today.Today();
        // The edit is bound again after m_date changes. An open inventory without a valid date
        // shows today's.
        m_date = date.IsValid() ? date : today;
        m_dateEdit.BindDate(&m_date);
        SetDlgItemText(IDC_INV_GROUPE_DATE, ResourceText(ids::kInvDateEnCours).c_str());
        // The open inventory's number goes into a variable of its own, leaving the number reserved
        // in m_choix untouched.
        const sPieceKey cle = tx::stock::CleDe(ouvert);
        std::memcpy(m_numeroEnCours.prefixe, cle.prefixe, sizeof cle.prefixe);
        m_numeroEnCours.numero = cle.numero;
        m_numeroEdit.SetPieceKey(&m_numeroEnCours);
    }
    Active(IDC_INV_DATE, m_nouveauNumero);
    Active(IDC_INV_NUMERO, m_nouveauNumero);
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

LRESULT CWizInventaire2::OnWizardBack() {
    // With all items counted the bounds pages were skipped on the way here, so Back skips them
    // too, even if some boxes are still checked.
    if (m_sheet.m_page1.TousLesArticles())
        return IDD_INVENTAIRE_CHOIX;
    const UINT avant = PageInventaireAvant(m_sheet.m_page1.PagesCochees(), IDD_INVENTAIRE_DATE);
    return avant != 0 ? avant : IDD_INVENTAIRE_CHOIX;
}

// Returns true, after telling the user, when the date does not allow a new full inventory.
bool CWizInventaire2::DateTropTot() {
    const tx::stock::ChoixInventaire& choix = m_sheet.m_choix;
    const EDate date = m_date;
    const bool plusieurs = AppTables::Get().PlusieursDepots();
    Chaine depot = choix.depot.c_str();
    bool tropTot = false;
    if (!plusieurs || !choix.depot.empty()) {
        const EDate dernier = CDepot::GetDateDernierInventaire(depot.c_str());
        // The date must be strictly later than the last inventory's: if that was on the 10th, the
        // 10th is refused and the 11th accepted. Without a valid last date there is nothing to
        // compare with.
        tropTot =
            dernier.IsValid() && !(date > dernier) && CDepot::IsInventaireValide(depot.c_str());
    } else {
        // For every warehouse at once the check is left to CDepot. The lookup and the message
        // below use depot as it stands after this call.
        tropTot = !CDepot::CheckDateNouvelInventaire(date, depot);
    }
    CPiece dernier;
    // A rotating inventory is never stopped by its date, and a full one only when an inventory can
    // be read to report.
    if (!tropTot || choix.tournant || !tx::stock::LitInventaireOuvert(depot.c_str(), dernier))
        return false;
    const Chaine message =
        plusieurs ? Chaine().FormatRes(ids::kInvDateTropTotDepot,
                                       EDate(dernier.Rec().DatePiece()).DateToString(229).c_str(),
                                       depot.c_str())
                  : ResourceText(ids::kInvDateTropTot);
    ::TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return true;
}

// The checks run before anything is written to m_choix, and returning FALSE keeps the wizard open
// for a correction.
BOOL CWizInventaire2::OnWizardFinish() {
    if (DateTropTot())
        return FALSE;
    tx::stock::ChoixInventaire& choix = m_sheet.m_choix;
    // Only a new inventory's number must be free; when continuing, the document with that number
    // is the very one to add to. The user may have typed over the reserved number, so it is looked
    // up again here.
    if (m_nouveauNumero) {
        sPieceKey cle;
        cle.type = int8_t(tx::documents::kInventaire);
        std::memcpy(cle.prefixe, choix.numero.prefixe, sizeof cle.prefixe);
        cle.numero = choix.numero.numero;
        CPiece existe;
        if (existe.GetEqualPiece(cle) >= 0) {
            ::TaskMessageBox(
                this, Chaine().FormatRes(ids::kInvNumeroExiste, existe.GetTitre(false).c_str()),
                kTaskOk, nullptr, TaskIcon::Error, 0);
            return FALSE;
        }
    }
    if (!Confirme())
        return FALSE;
    choix.date = m_date;
    // Here choix refers to the sheet's own m_choix. The flags must be copied before Choix() runs,
    // because it starts from m_choix and skips the ranges when tousArticles is set.
    m_sheet.m_page1.Recopie(choix);
    // The ranges are read while the pages are there.
    choix = m_sheet.Choix();
    return CPageDeFeuille::OnWizardFinish();
}

// ----- The sheet and its run -----

CWizInventaire::CWizInventaire(bool tournant)
    : CPropertySheet(tournant ? ids::kInvTournantTitre : ids::kInvCompletTitre, nullptr, 0),
      m_page1(*this),
      m_articles(*this, IDD_INVENTAIRE_ARTICLES, ids::kInvArticlesTitre, ids::kInvArticlesSousTitre,
                 {m_articleDe, m_articleA, 25533, 25534, 25333, 25334, tx::windows::kArticles}),
      m_familles(*this, IDD_INVENTAIRE_FAMILLES, ids::kInvFamillesTitre, ids::kInvFamillesSousTitre,
                 {m_familleDe, m_familleA, 25535, 25536, 25335, 25336, tx::windows::kFamilles}),
      m_fournisseurs(*this, IDD_INVENTAIRE_FOURNISSEURS, ids::kInvFournisseursTitre,
                     ids::kInvFournisseursSousTitre,
                     {m_fournDe, m_fournA, 25526, 25527, 25338, 25337, tx::windows::kFournisseurs}),
      m_masters(*this, IDD_INVENTAIRE_MASTERS, ids::kInvBornesTitre, 0,
                {m_masterDe, m_masterA, 27537, 27538, 25333, 25334, tx::windows::kArtMasters}),
      m_localisations(*this, IDD_INVENTAIRE_LOCALISATIONS, ids::kInvFournisseursTitre, 0,
                      {m_localisationDe, m_localisationA, 25678, 25679, 25233, 26453,
                       tx::windows::kLocalisations}),
      m_collections(
          *this, IDD_INVENTAIRE_COLLECTIONS, ids::kInvFournisseursTitre, 0,
          {m_collectionDe, m_collectionA, 25678, 25679, 26453, 25233, tx::windows::kCollections}),
      m_date(*this) {
    // The pages are already constructed at this point, so they must not read m_choix in their
    // constructors; the first page reads tournant in OnInitDialog.
    m_choix.tournant = tournant;
    m_choix.proposeStock =
        tx::stock::ValeurInventaire(tx::stock::kStockReelInventaire).GetBool(true);
    m_choix.depot = AppTables::Get().DepotDefaut().c_str();
    // The counter is saved before the date page reserves a number and advances it.
    CSociete societe;
    if (societe.ReadSociete() >= 0)
        societe.GetCompteur(tx::documents::kInventaire, m_choix.compteurSauve);
    SetWizardMode();
    // All the pages are added whatever is checked; the identifiers returned by the Next and Back
    // handlers skip the unwanted ones.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_page1, &m_articles, &m_familles, &m_fournisseurs, &m_masters, &m_localisations,
             &m_collections, &m_date})
        AddPage(page);
}

// Returns a copy of m_choix completed with the bounds of the checked pages. It reads the controls,
// so it must be called while the pages still have their windows.
tx::stock::ChoixInventaire CWizInventaire::Choix() const {
    tx::stock::ChoixInventaire choix = m_choix;
    if (choix.tousArticles)
        return choix;
    const std::vector<UINT> cochees = m_page1.PagesCochees();
    // A page that was filled in and then unchecked is left out, its range staying as it is in
    // m_choix.
    const auto prend = [&cochees](const CWizInventaireBornes& page, tx::stock::PlageCodes& plage) {
        if (std::find(cochees.begin(), cochees.end(), page.GetTemplateId()) != cochees.end())
            plage = page.Plage();
    };
    prend(m_articles, choix.articles);
    prend(m_familles, choix.familles);
    prend(m_fournisseurs, choix.fournisseurs);
    prend(m_masters, choix.masters);
    prend(m_localisations, choix.localisations);
    prend(m_collections, choix.collections);
    return choix;
}

// Returns true when an inventory is kept, with its key in m_cle, and false when nothing was
// prepared or the preparation was undone. nouveau tells whether the document was created here or
// already existed.
bool CWizInventaire::PrepareInventaire(bool& nouveau) {
    using Fin = tx::stock::CPreparationInventaire::Fin;
    tx::stock::CPreparationInventaire preparation(m_choix);
    nouveau = false;
    if (!preparation.PrepareDocument())
        return false;
    nouveau = preparation.NouveauDocument();
    m_cle = preparation.Cle();
    if (!m_choix.prepareLignes)
        return true;
    CProgressClientIcon progress(kIconeInventaire);
    progress.Create(nullptr);
    progress.SetCaption(ResourceText(ids::kInvPreparationEnCours).c_str());
    progress.ShowProgressBar(false, 100);
    const Fin fin = preparation.EcritLignes(&progress);
    // The progress window is removed before any message or list is shown.
    progress.DestroyWindow();
    if (fin == Fin::Echouee) {
        preparation.Annule();
        ::TaskMessageBox(nullptr, ResourceText(ids::kInvPreparationEchec), kTaskOk, nullptr,
                         TaskIcon::Error, 0);
        return false;
    }
    // An interruption is not a failure: the lines already written stay, and the conflicts met so
    // far are still shown below.
    if (fin == Fin::Interrompue)
        ::TaskMessageBox(
            nullptr,
            Chaine().FormatRes(ids::kInvPreparationInterrompue, int(preparation.LignesEcrites())),
            kTaskOk, nullptr, TaskIcon::Information, 0);
    if (!preparation.Conflits().empty()) {
        // Whether lines were written decides both the template and the meaning of the answer: with
        // lines, OK keeps the inventory; without, only the choice of an empty inventory does.
        const bool avecLignes = preparation.LignesEcrites() > 0;
        CListArtInventaire liste(avecLignes ? kListeConflits : kListeConflitsSeuls,
                                 preparation.Conflits(), this);
        const int reponse = liste.DoModal();
        if (avecLignes ? reponse == IDOK : liste.m_vide)
            return true;
        // Every other answer undoes the preparation. A new start is requested only when no line
        // was written and the user did not choose to undo.
        preparation.Annule();
        m_relance = !avecLignes && !liste.m_annuler;
        return false;
    }
    // Reached only without conflicts: the selection matched nothing to count. The user is told,
    // but the document is kept and the result is still true.
    if (preparation.LignesEcrites() == 0)
        ::TaskMessageBox(this, ResourceText(ids::kInvAucunArticle), kTaskOk, nullptr,
                         TaskIcon::Information, 0);
    return true;
}
