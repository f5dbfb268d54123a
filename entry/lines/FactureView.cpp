// The lines tab: the grid of the working copy's lines, its commands and the totals.
#include "entry/lines/FactureView.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Representant.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "entry/tabs/MethodeMiseAJourTVADlg.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "windows/ControlTips.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

// Binds the lines grid to the working copy of the document and keeps the grid, header controls,
// totals and status bar in step with it. OnInitialUpdate connects document, handler, lines table
// and columns; later changes arrive through Refresh, whose hint decides whether the rows are read
// again. Commands that change the document first ask PeutModifier, and some also write the line
// being typed before going on. Columns are stored under a name made from document kind and price
// basis, so a new basis swaps the whole layout. The stock pane is shared by the lines views
// through one file-level pointer.
IMPLEMENT_DYNCREATE(CFactureView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CFactureView, ERichEditFormView)
ON_COMMAND(CFactureView::kCmdInserer, OnInserer)
ON_COMMAND(CFactureView::kCmdSupprimer, OnSupprimer)
ON_COMMAND(CFactureView::kCmdMontants, OnMontants)
ON_COMMAND(CFactureView::kCmdMontantsQuantites, OnMontantsQuantites)
ON_COMMAND(CFactureView::kCmdMontantsNombres, OnMontantsNombres)
ON_COMMAND(CFactureView::kCmdMontantsQuantitesNombres, OnMontantsQuantitesNombres)
ON_COMMAND(CFactureView::kCmdTexte, InsereTexte)
ON_COMMAND(CFactureView::kCmdFicheArticle, OnFicheArticle)
ON_COMMAND(CFactureView::kCmdArticlesLies, OnArticlesLies)
ON_COMMAND(CFactureView::kCmdProprietes, OnProprietes)
ON_COMMAND(CFactureView::kCmdMajTVA, OnMajTVA)
ON_COMMAND(CFactureView::kCmdDetailCompose, OnDetailCompose)
ON_COMMAND(CFactureView::kCmdAffaire, OnAffecteAffaire)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_CBN_SELCHANGE(DevisePiece::kDevise, OnDevise)
ON_CBN_SELCHANGE(CFactureView::kDepot, OnDepot)
ON_WM_DESTROY()
ON_MESSAGE(CFactureView::kMsgArticlesLies, OnMsgArticlesLies)
ON_MESSAGE(CFactureView::kMsgVariantes, OnMsgVariantes)
ON_MESSAGE(tx::entry::kMsgDevise, OnChangementBase)
ON_BN_CLICKED(CFactureView::kAjouter, OnAjouter)
ON_BN_CLICKED(CFactureView::kSupprimer, OnSupprimer)
ON_BN_CLICKED(CFactureView::kSousTotal, OnSousTotalBouton)
ON_BN_CLICKED(CFactureView::kTexte, OnTexteBouton)
ON_BN_CLICKED(CFactureView::kMonter, OnMonter)
ON_BN_CLICKED(CFactureView::kDescendre, OnDescendre)
ON_BN_CLICKED(CFactureView::kFicheArticle, OnFicheArticle)
ON_BN_CLICKED(CFactureView::kDetailCompose, OnDetailComposeBouton)
ON_BN_CLICKED(CFactureView::kModeGrossiste, OnModeGrossiste)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdInserer, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdSupprimer, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdMontants, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdMontantsQuantites, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdMontantsNombres, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdMontantsQuantitesNombres, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdTexte, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdMajTVA, OnUpdateModifiable)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdArticlesLies, OnUpdateArticlesLies)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdDetailCompose, OnUpdateDetailCompose)
ON_UPDATE_COMMAND_UI(CFactureView::kCmdAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

namespace {
constexpr UINT kForm = 4181;
constexpr int kDroitFicheArticle = 50;
// What a document that may not be changed still lets its lines menu do: the display
// properties, the item and customer cards, the fax, the print and the composite detail.
constexpr int kLargeurPaneStock = 200;
// The lines view whose stock the status bar shows, if any.
CFactureView* thePaneStockView = nullptr;

// The main frame's status bar, if it has one.
CStatusBar* BarreEtat() {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CStatusBar* bar = frame != nullptr ? frame->GetMessageBar() : nullptr;
    // A bar object without a window counts as no bar, so callers need just a null test.
    return bar != nullptr && bar->IsWindow() ? bar : nullptr;
}

// Looked up by GriseCommandesModification, which leaves these ids enabled. Among them 5584, 5619
// and 6309 are kCmdProprietes, kCmdFicheArticle and kCmdDetailCompose. An id missing here is
// greyed on a document that may not be changed.
constexpr UINT kCommandesConsultation[] = {5584, 5619, 5620, 6158, 57607, 6309};

// The default columns, before and after the price columns of the price basis.
constexpr uint32_t kColonnesDebut[] = {18658, 18659, 18972, 18661, 18700, 19682};
// Exactly one of the two price sets enters the default layout; 18664 belongs to both. With the six
// opening columns and the VAT column, a default grid has 6 + 4 + 1 = 11 columns.
constexpr uint32_t kColonnesHT[] = {18662, 18664, 18944, 18682};
constexpr uint32_t kColonnesTTC[] = {18663, 18664, 18945, 18683};
constexpr uint32_t kColonneTVA = 18665;
// Kept out of the default lists because it depends on the document's state, not on its layout:
// MajColonneAutoliquidation adds and removes it.
constexpr uint32_t kColonneAutoliquidation = 28820;

// Fields of the lines never offered as columns: on purchase and stock documents, on sales
// documents, on both; and the tables purchase and stock documents never reach through links.
constexpr uint32_t kCachesAchat[] = {18707, 18946, 18947, 18710, 18709, 18708, 18666, 18668};
constexpr uint32_t kCachesVente[] = {18705, 18706};
constexpr uint32_t kCachesToujours[] = {18653, 18654, 18660, 18699, 18967, 22634, 18670};
constexpr uint32_t kTablesCacheesAchat[] = {tx::rec::DEEE::kTable, tx::rec::Representant::kTable,
                                            tx::rec::Client::kTable};
} // namespace

CFactureView::CFactureView() : PieceTabView(kForm, tx::entry::kTabCorps) {
    // Descriptions of item lines may be locked by the user's line rights.
    const ERegKey proprietes(kRegAppUser, "Line Property");
    // The second value counts only when the first is not 0. With Rights at 0 descriptions stay
    // open, as the member starts true; with Rights at 1 and Modify Description at 0 they are
    // locked.
    if (ERegValue(proprietes, "Rights").Get(0) != 0)
        m_modifDescriptions = ERegValue(proprietes, "Modify Description").Get(0) != 0;
}

// False also when there is no document, so a caller that reads false as a purchase or stock
// document must have tested the document first.
bool CFactureView::IsVente() const {
    const CFactureDoc* doc = GetPieceDoc();
    return doc != nullptr && tx::documents::IsVente(int8_t(doc->Copie().Rec().TypePiece()));
}

// Covers the missing document too, which lets OnInserer and OnAjouter test nothing else before
// they act.
bool CFactureView::PeutModifier() const {
    const CFactureDoc* doc = GetPieceDoc();
    return doc != nullptr && doc->IsModifiable() && doc->MayModify();
}

void CFactureView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    // The window test makes this set-up run once; a later call goes straight to the base class.
    if (doc != nullptr && !m_grille.IsWindow())
        if (m_grille.CreateInPlace(this, kGrille)) {
            m_msg.SetDocument(doc);
            m_grille.AttachMsg(&m_msg);
            CPieceTemp& copie = doc->Copie();
            // The key range of the lines is set before the grid receives the table, as Refresh
            // sets it again before it resets the grid.
            copie.SetKeyRangeLignes(false);
            m_grille.AttachData(copie.Lignes());
            m_grille.SetKeyLength(CLigne::kKeyLength);
            InitColonnes();
            m_msg.AttachView(this);
            m_grille.Reset();
            if (CWnd* detail = GetDlgItem(kDetailCompose))
                detail->ShowWindow(doc->IsVente() ? SW_SHOW : SW_HIDE);
            InitModeGrossiste(doc->IsVente());
            LieBaseDeCalcul(*doc);
            SetTips(*doc);
            // A sales line takes its item's only supplier reference while the column shows.
            if (doc->IsVente() && m_grille.HasCol(CFactureMsg::kColRefFournisseur))
                DocumentContext::Get().colonneRefFournisseur = true;
        }
    // The base class runs last, when the grid, its columns and the bound controls are already in
    // place.
    PieceTabView::OnInitialUpdate();
}

void CFactureView::SetTips(const CFactureDoc& doc) {
    namespace ids = tx::res::ids;
    tx::windows::SetItemTips(
        *this, {{kDescendre, ids::kTipDescendre},
                {kMonter, ids::kTipMonter},
                {kSupprimer, ids::kTipSupprimer},
                {kAjouter, ids::kTipAjouter},
                {kSousTotal, ids::kTipSousTotal},
                {kTexte, ids::kTipLigneTexte},
                {kFicheArticle, ids::kTipFicheArticle},
                {kDetailCompose, ids::kTipDetailCompose},
                {kNomTiers, doc.IsVente() ? ids::kTipFicheClient : ids::kTipFicheFournisseur}});
}

void CFactureView::LieBaseDeCalcul(CFactureDoc& doc) {
    m_champs.Lie(*this, m_modeTTC, kTTC, "ModeTTC", doc.Copie().GetBuffer());
    m_devise.Lie(*this, doc);
    const AppTables& tables = AppTables::Get();
    // With a single warehouse the function ends here and the combo is never attached to a window.
    // SelectDepot relies on that: its IsWindow test then makes it do nothing.
    if (!tables.PlusieursDepots() || !m_depot.SubclassDlgItem(kDepot, this))
        return;
    // The application's list opens with a placeholder.
    for (size_t i = 1; i < tables.ListeDepots.size(); ++i)
        m_depots.AddItem(tables.ListeDepots[i].libelle, int32_t(i));
    // SelectDepot and OnDepot use a combo position as a position in m_depots, so both must keep
    // the same order. The index in ListeDepots travels as the entry's data: with the placeholder
    // at 0 and warehouses at 1 and 2, combo position 0 carries 1.
    FillAnotherCombo(&m_depot, m_depots);
    SelectDepot();
    for (UINT id : {UINT(kDepot), UINT(kCadreDepot)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
}

void CFactureView::SelectDepot() {
    const CFactureDoc* doc = GetPieceDoc();
    if (!m_depot.IsWindow() || doc == nullptr)
        return;
    const Chaine code = TexteChamp(doc->Copie().Rec().CodeDepot());
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // Compares codes, not labels, through the index each entry carries. The application's list is
    // read anew on each call, hence the check of that index against its size. When no entry
    // matches, the selection is left as it was.
    for (size_t i = 0; i < m_depots.Items().size(); ++i) {
        const size_t index = size_t(m_depots.Items()[i].data);
        if (index < depots.size() && depots[index].code == code)
            m_depot.SetCurSel(int(i));
    }
}

void CFactureView::SelectDevise(const char* code) {
    if (CFactureDoc* doc = GetPieceDoc())
        m_devise.Selectionne(*doc, code);
}

LRESULT CFactureView::OnChampModifie(WPARAM control, LPARAM lookup) {
    // Of the controls handled here, the price basis alone requires the typed line to be written
    // and the field validated first; the others go straight to OnModifDocument.
    if (UINT(control) == kTTC) {
        m_grille.SaveCurrent();
        tx::entry::ChampsPiece::Valide(lookup);
    }
    return OnModifDocument(control, lookup);
}

void CFactureView::OnDevise() {
    CFactureDoc* doc = GetPieceDoc();
    // The order of the tests matters: a line that cannot be written stops the change before
    // Choisie runs, and a choice that Choisie turns down does not reach the header's handler.
    if (doc == nullptr || !m_grille.SaveCurrent() || !m_devise.Choisie(*this, *doc))
        return;
    doc->OnModifEntete(DevisePiece::kDevise, &m_devise.Combo());
}

void CFactureView::OnDepot() {
    CFactureDoc* doc = GetPieceDoc();
    const int selected = m_depot.GetCurSel();
    if (doc == nullptr || selected < 0 || size_t(selected) >= m_depots.Items().size())
        return;
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    const size_t index = size_t(m_depots.Items()[size_t(selected)].data);
    tx::rec::Piece piece = doc->Copie().Rec();
    // Picking the warehouse the document already has ends here, so it is not marked modified for
    // nothing. A document without a warehouse code is not given one.
    if (index >= depots.size() || piece.CodeDepot().empty() ||
        TexteChamp(piece.CodeDepot()) == depots[index].code)
        return;
    piece.SetCodeDepot(depots[index].code.c_str());
    doc->SetModifiedFlag(TRUE);
}

namespace {
// Where the wholesale mode is kept between documents.
ERegValue ValeurModeGrossiste() {
    // Reading and writing both go through this function, so they cannot drift to different names.
    return ERegValue(ERegKey(kRegAppUser, "Settings"), "ArbreModeGrossiste");
}
} // namespace

void CFactureView::InitModeGrossiste(bool vente) {
    CWnd* check = GetDlgItem(kModeGrossiste);
    // On a purchase or stock document the mode keeps its initial false, whatever value is stored,
    // and the check box is not shown.
    if (check == nullptr || !vente)
        return;
    m_modeGrossiste = ValeurModeGrossiste().Get(0) == 1;
    check->SendMessage(BM_SETCHECK, m_modeGrossiste ? 1 : 0);
    check->ShowWindow(SW_SHOW);
    MontreModeGrossiste();
}

void CFactureView::OnModeGrossiste() {
    CWnd* check = GetDlgItem(kModeGrossiste);
    if (check == nullptr)
        return;
    m_modeGrossiste = check->SendMessage(BM_GETCHECK) != 0;
    ValeurModeGrossiste().Set(m_modeGrossiste ? 1 : 0);
    MontreModeGrossiste();
}

void CFactureView::MontreModeGrossiste() {
    if (CWnd* check = GetDlgItem(kModeGrossiste); check != nullptr && check->GetWidget() != nullptr)
        check->GetWidget()->setToolTip(tx::ui::LoadText(m_modeGrossiste
                                                            ? tx::res::ids::kDesactiverModeGrossiste
                                                            : tx::res::ids::kActiverModeGrossiste));
}

void CFactureView::InitColonnes() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    // Remembered before the layout is loaded: OnChangementBase compares it with the current name
    // to tell whether the columns still fit the document.
    m_cleColonnes = CleDisposition();
    if (!m_disposition.Load(m_grille, m_cleColonnes)) {
        m_grille.RemoveAllCols();
        for (uint32_t variable : kColonnesDebut)
            m_grille.AddCol(variable);
        const bool ttc = doc->Copie().Rec().ModeTTC() != 0;
        for (uint32_t variable : ttc ? kColonnesTTC : kColonnesHT)
            m_grille.AddCol(variable);
        m_grille.AddCol(kColonneTVA);
    }
    // A stored layout may bring this column along. Removing it first makes the next call add it
    // afresh, and only for a document under reverse charge.
    m_grille.RemoveCol(kColonneAutoliquidation);
    MajColonneAutoliquidation();
    m_grille.SetActiveCol(CFactureMsg::kColArticle);
    // Each line has its own height; the empty row under them shows the one new lines take.
    m_grille.SetDefaultRowHeight(m_msg.GetHauteurDefaut());
}

void CFactureView::MajColonneAutoliquidation() {
    const CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    // Refresh calls this repeatedly, so the column is added only when absent.
    const bool autoliquidation = doc->Copie().Rec().TVAAlternative() != 0;
    if (!autoliquidation)
        m_grille.RemoveCol(kColonneAutoliquidation);
    else if (!m_grille.HasCol(kColonneAutoliquidation))
        m_grille.AddCol(kColonneAutoliquidation);
    // Runs whether or not the column changed, because InitColonnes and Refresh count on this call
    // to fill the drop-downs of the other code columns as well.
    ChoixColonnes();
}

void CFactureView::ChoixColonnes() {
    // Used without a null test: both callers, MajColonneAutoliquidation and OnProprietes, have
    // already returned when there is no document.
    const CFactureDoc* doc = GetPieceDoc();
    ChoiceList choix;
    doc->Copie().FillComboTauxTVA(choix);
    m_grille.SetColChoices(CFactureMsg::kColCodeTVA, choix);
    // One list object serves all the fills, so both VAT columns must take it before the parafiscal
    // rates are loaded into it.
    m_grille.SetColChoices(CFactureMsg::kColCodeTVAAutoliquidation, choix);
    doc->Copie().FillComboTauxTPF(choix);
    m_grille.SetColChoices(CFactureMsg::kColCodeTPF, choix);
    CSociete::FillComboUnitesPoids(choix);
    m_grille.SetColChoices(CFactureMsg::kColUnitePoids, choix);
}

Chaine CFactureView::CleDisposition() const {
    const CFactureDoc* doc = GetPieceDoc();
    const tx::rec::Piece piece = doc->Copie().Rec();
    // A kind without a name gives an empty first part, and the key is then the price basis text
    // alone. The document must exist; callers check it before asking for the key.
    const Chaine* kind = DocumentContext::Get().KindName(int(piece.TypePiece()));
    return (kind != nullptr ? *kind : Chaine()) +
           tx::core::ResourceText(piece.ModeTTC() != 0 ? tx::res::ids::kRecapTTC
                                                       : tx::res::ids::kRecapHT);
}

LRESULT CFactureView::OnChangementBase(WPARAM, LPARAM) {
    // A change of currency alone leaves the key the same and ends here, with columns and rows
    // untouched.
    if (!m_grille.IsWindow() || GetPieceDoc() == nullptr || CleDisposition() == m_cleColonnes)
        return 0;
    // Must come before InitColonnes: the grid still has the former basis's columns here, and
    // afterwards it would be the new ones that were saved.
    m_disposition.Save(m_grille);
    InitColonnes();
    m_grille.Reset();
    return 0;
}

void CFactureView::OnProprietes() {
    if (GetPieceDoc() == nullptr)
        return;
    const bool vente = IsVente();
    std::vector<uint32_t> caches(std::begin(kCachesToujours), std::end(kCachesToujours));
    // The list to hide is built from the common fields plus those of the document's side: 2 + 7 =
    // 9 fields for a sale, 8 + 7 = 15 otherwise.
    if (vente)
        caches.insert(caches.begin(), std::begin(kCachesVente), std::end(kCachesVente));
    else
        caches.insert(caches.begin(), std::begin(kCachesAchat), std::end(kCachesAchat));
    std::vector<uint32_t> tables;
    if (!vente)
        tables.assign(std::begin(kTablesCacheesAchat), std::end(kTablesCacheesAchat));
    m_disposition.ShowProperties(m_grille, this, caches, tables);
    // A column just added in the properties has no drop-down yet, so the choices are set again.
    ChoixColonnes();
}

void CFactureView::OnDestroy() {
    // The pane and the layout are dealt with before the base class runs, while the grid can still
    // be read.
    RetirePaneStock();
    DocumentContext::Get().colonneRefFournisseur = false;
    m_disposition.Save(m_grille);
    PieceTabView::OnDestroy();
}

void CFactureView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    PieceTabView::OnActivateView(activate, activated, deactivated);
    // When the frame itself gains or loses activation, the framework can pass the same view as
    // both activated and deactivated. Testing `activate` first keeps the pane in the first case
    // and removes it in the second.
    if (activate && activated == this) {
        // The keyboard goes to the lines, where an item code is typed first, not to the first
        // control of the tab.
        if (m_grille.IsWindow() && m_grille.IsWindowEnabled())
            m_grille.SetFocus();
        CStatusBar* bar = BarreEtat();
        if (bar == nullptr || bar->AddIndicator(kPaneStock, kLargeurPaneStock) < 0)
            return;
        // Set before AfficheStock, which writes nothing unless this view owns the pane.
        thePaneStockView = this;
        AfficheStock();
    } else if (deactivated == this) {
        RetirePaneStock();
    }
}

void CFactureView::RetirePaneStock() {
    // Another lines view may have taken the pane since. This test keeps a view being left or
    // closed from removing it, and makes a second call harmless.
    if (thePaneStockView != this)
        return;
    // Cleared even when there is no bar, so the pointer does not outlive the view.
    thePaneStockView = nullptr;
    if (CStatusBar* bar = BarreEtat())
        bar->RemoveIndicator(kPaneStock);
}

void CFactureView::AfficheStock(bool article) {
    CStatusBar* bar = BarreEtat();
    const CFactureDoc* doc = GetPieceDoc();
    // A missing bar and a missing pane both give a negative index, so one test below covers the
    // two.
    const int index = bar != nullptr ? bar->CommandToIndex(kPaneStock) : -1;
    if (thePaneStockView != this || doc == nullptr || index < 0)
        return;
    // The quantity as the user reads numbers, with the decimal comma.
    const Chaine quantite = ELoc::Instance().Language().FormatAmount(
        doc->GetCurrentStock(), AppContext::Get().precisions.quantite);
    const Chaine texte =
        article ? Chaine().FormatRes(tx::res::ids::kStockActuel, quantite.c_str()) : Chaine();
    bar->SetPaneText(index, texte.c_str());
}

namespace {
// The lines are read again when the document rewrote them (a new document, lines repriced);
// totals, the number or the due dates leave them as they are (the grid shows again a line it
// writes itself).
bool FactureViewRelitLignes(LPARAM hint) {
    // A hint not named here counts as a rewrite of the lines; a new kind of hint therefore causes
    // a full read until it is added to this test.
    return hint != tx::entry::kHintMontants && hint != tx::entry::kHintNumero &&
           hint != tx::entry::kHintEcheances;
}
} // namespace

void CFactureView::Refresh(LPARAM hint) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    ShowDateEtTiers(kDate, kNomTiers);
    AfficheTotaux(p);
    m_champs.Relit();
    SelectDevise(TexteChamp(p.CodeDevise()).c_str());
    SelectDepot();
    // Everything above is refreshed on any hint, the grid only when its lines changed. Inside, the
    // range, the read-only state and the columns are settled first, so that Reset reads the rows
    // under the final settings.
    if (m_grille.IsWindow() && FactureViewRelitLignes(hint)) {
        doc->Copie().SetKeyRangeLignes(false);
        m_grille.SetReadOnly(!PeutModifier());
        // The reverse charge and the document's rates may have changed.
        MajColonneAutoliquidation();
        m_grille.Reset();
    }
}

void CFactureView::AfficheTotaux(const tx::rec::Piece& piece) {
    SetDlgItemText(kTotalHT, tx::entry::TexteMontant(piece.NetCommercialHT()).c_str());
    SetDlgItemText(kTotalTaxes, tx::entry::TexteMontant(piece.TotalTaxes()).c_str());
    SetDlgItemText(kTotalTTC, tx::entry::TexteMontant(piece.NetTTC()).c_str());
}

void CFactureView::ApplyModifiable(UINT keepEnabled) {
    PieceTabView::ApplyModifiable(keepEnabled);
    // Comes after the base class so that the party's name ends up enabled even on a document that
    // may not be changed.
    if (CWnd* name = GetDlgItem(kNomTiers))
        name->EnableWindow(TRUE);
    if (m_grille.IsWindow()) {
        m_grille.SetReadOnly(!PeutModifier());
        m_grille.Reset();
    }
}

void CFactureView::OnUpdateModifiable(CCmdUI* ui) {
    ui->Enable(PeutModifier());
}

void CFactureView::OnInserer() {
    if (!PeutModifier())
        return;
    // The member keeps its last value, so it is set back to an item line before the insertion in
    // case another kind was left there.
    m_typeNouvelleLigne = CLigne::kArticle;
    m_grille.OnInsert(m_grille.GetFocusRow());
}

void CFactureView::OnAjouter() {
    // If the line being typed cannot be written, no new line is opened and the user stays on it.
    if (!PeutModifier() || !m_grille.SaveCurrent())
        return;
    m_typeNouvelleLigne = CLigne::kArticle;
    m_grille.OnInsert(-1);
    // The click left the focus on the button; typing must continue in the new row.
    m_grille.SetFocus();
}

void CFactureView::OnSupprimer() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !PeutModifier())
        return;
    m_grille.OnDelete();
    // The focus may now be on another line, whose stock the pane has to show.
    m_msg.MontreStockLigne(m_grille.GetFocus());
    // Subtotals depend on the lines they cover and must be computed again once one is gone. The
    // grid is reset afterwards to show the new amounts.
    if (doc->Copie().Rec().NbSousTotaux() > 0)
        doc->Copie().CalcTotaux(false);
    m_grille.Reset();
    // The null sender includes this view. The amounts hint makes it update its totals without
    // reading again the lines just reset above.
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

void CFactureView::OnSousTotalBouton() {
    // With no row or one row selected the line goes in at the focus; with two or more the click
    // does nothing. OnTexteBouton keeps the same limit.
    if (m_grille.GetSelectedRows().size() <= 1)
        InsereSousTotal(false, false);
}

void CFactureView::OnTexteBouton() {
    if (m_grille.GetSelectedRows().size() <= 1)
        InsereTexte();
}

void CFactureView::OnFicheArticle() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    if (!tx::entry::Host().HasRight(kDroitFicheArticle)) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    int32_t pos = -1;
    // The code comes from the record the lines table stands on, and is read only when a row has
    // the focus. No focused row and an unknown code both leave a negative position.
    if (m_grille.GetFocusRow() >= 0)
        pos = CArticle().GetEqualCode(std::string(doc->Copie().Lignes()->Rec().CodeArticle()));
    // A line without an item asks for one: the items list picks it into the line.
    if (pos < 0 && PeutModifier()) {
        m_grille.SetActiveCol(CFactureMsg::kColArticle);
        m_msg.OnOpenList(CFactureMsg::kColArticle, Chaine());
        return;
    }
    // A negative position gets this far only on a document that may not be changed, since
    // otherwise the items list was opened above. It is passed on as -1.
    tx::entry::Host().OpenCard(tx::rec::Article::kTable, pos < 0 ? -1 : pos);
}

void CFactureView::OnMajTVA() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !PeutModifier())
        return;
    CDlgMethodeMiseAJourTVA methode(this);
    if (methode.DoModal() != IDOK)
        return;
    if (!doc->MajTVA(methode.m_methode == CDlgMethodeMiseAJourTVA::kMethodeTarif))
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kMajTVAImpossibleAuto), kTaskOk,
                       nullptr, TaskIcon::Warning, 0);
}

void CFactureView::ShowMenuLignes(int zone, CPoint point) {
    CFactureDoc* doc = GetPieceDoc();
    CMenu menu;
    // Zone 1 is the grid heading, whose menu opens even over an empty grid; elsewhere at least one
    // row is needed. The document is tested first, as choosing the menu depends on its kind.
    if (doc == nullptr || (zone != 1 && m_grille.GetRowCount() == 0) ||
        !menu.LoadMenu(zone == 1   ? kMenuEntete
                       : IsVente() ? kMenuVente
                                   : kMenuAchat))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    if (zone != 1) {
        if (!PeutModifier())
            GriseCommandesModification(*popup);
        // Comes after the greying, which spares this command, so its state depends on the
        // components alone.
        popup->EnableMenuItem(kCmdDetailCompose, AComposants() ? MF_ENABLED : MF_GRAYED);
        // Added after the greying on purpose of order: these entries stay enabled on an invoice
        // that may not be changed.
        if (int8_t(doc->Copie().Rec().TypePiece()) == tx::documents::kFacture)
            AjouteEcheancesReglements(*popup);
    }
    m_grille.ClientToScreen(&point);
    tx::entry::Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                                     this);
}

void CFactureView::GriseCommandesModification(CMenu& popup) {
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        // The menu gives -1 for an entry that opens a submenu and 0 for a separator; separators
        // fall through both branches.
        const int id = popup.GetMenuItemID(i);
        if (CMenu* sousMenu = id == -1 ? popup.GetSubMenu(i) : nullptr) {
            // A submenu is greyed entirely, by position, without looking its commands up in the
            // list of those allowed.
            for (int j = 0; j < sousMenu->GetMenuItemCount(); ++j)
                sousMenu->EnableMenuItem(UINT(j), MF_BYPOSITION | MF_GRAYED);
        } else if (id > 0 &&
                   std::find(std::begin(kCommandesConsultation), std::end(kCommandesConsultation),
                             UINT(id)) == std::end(kCommandesConsultation)) {
            popup.EnableMenuItem(UINT(id), MF_GRAYED);
        }
    }
}

void CFactureView::AjouteEcheancesReglements(CMenu& popup) {
    CMenu echeances;
    CMenu* items = echeances.LoadMenu(kMenuEcheances) ? echeances.GetSubMenu(0) : nullptr;
    if (items == nullptr)
        return;
    // In a menu of 20 entries the first insertion is at position 14, just before the sixth from
    // the end. A menu of fewer than 6 gets them at the top. Adding `i` below keeps their order.
    const UINT avant = UINT(std::max(0, popup.GetMenuItemCount() - 6));
    for (int i = 0; i < items->GetMenuItemCount(); ++i) {
        const int id = items->GetMenuItemID(i);
        // An entry without a positive id gets an empty text, and an empty text is inserted as a
        // separator with id 0.
        const std::string texte = id > 0 ? items->GetMenuString(UINT(id), MF_BYCOMMAND) : "";
        popup.InsertMenu(avant + UINT(i), MF_BYPOSITION | (texte.empty() ? UINT(MF_SEPARATOR) : 0U),
                         UINT(std::max(id, 0)), texte.c_str());
    }
}
