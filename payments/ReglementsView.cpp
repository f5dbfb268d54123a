// The customer and supplier payments windows.
#include "payments/ReglementsView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/ListItems.h"
#include "payments/AffectPaiementDlg.h"
#include "payments/AffectReglDlg.h"
#include "payments/GridReglementsMsg.h"
#include "payments/MessagePointerReglDlg.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/SolderEcheancierDlg.h"
#include "platform/engine/RecordViews.h"
#include "platform/ui/Frame.h"
#include "platform/ui/RestrictedAccess.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyLock.h"
#include "tables/payments/IgnoreReglements.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/PointageGlobal.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QSignalBlocker>
#include <QTableWidget>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::engine::View;

namespace ids = tx::res::ids;
using tx::montants::Exact;
using namespace tx::payments;

// The base class gets type information only. The two sides are declared creatable, because the
// list's opener passes their runtime class for the window to be made from.
IMPLEMENT_DYNAMIC(CReglementsView, CFichiersView)
IMPLEMENT_DYNCREATE(CReglementsClientView, CReglementsView)
IMPLEMENT_DYNCREATE(CReglementsFournView, CReglementsView)

BEGIN_MESSAGE_MAP(CReglementsView, CFichiersView)
ON_WM_DESTROY()
ON_COMMAND(CReglementsView::kInserer, OnInserer)
ON_COMMAND(CReglementsView::kSupprimer, OnSupprimer)
ON_COMMAND(CReglementsView::kEcheances, OnEcheances)
ON_UPDATE_COMMAND_UI(CReglementsView::kEcheances, OnUpdateEcheances)
ON_COMMAND(CReglementsView::kToutPointer, OnToutPointer)
ON_UPDATE_COMMAND_UI(CReglementsView::kToutPointer, OnUpdateToutPointer)
ON_COMMAND(CReglementsView::kToutDepointer, OnToutDepointer)
ON_UPDATE_COMMAND_UI(CReglementsView::kToutDepointer, OnUpdateToutDepointer)
ON_COMMAND(CReglementsView::kDepointageGlobal, OnDepointageGlobal)
ON_COMMAND(CReglementsView::kDepointageSelection, OnDepointageSelection)
ON_UPDATE_COMMAND_UI(CReglementsView::kDepointageSelection, OnUpdateDepointageSelection)
ON_COMMAND(CReglementsView::kTriParDate, OnTriParDate)
ON_UPDATE_COMMAND_UI(CReglementsView::kTriParDate, OnUpdateTriParDate)
ON_COMMAND(CReglementsView::kDebloquerRemise, OnDebloquerRemise)
ON_UPDATE_COMMAND_UI(CReglementsView::kDebloquerRemise, OnUpdateDebloquerRemise)
ON_COMMAND(CReglementsView::kRecalculSoc, OnRecalculSoc)
ON_COMMAND(CReglementsView::kIgnorerPeriode, OnIgnorerPeriode)
ON_COMMAND(CReglementsView::kRetablirPeriode, OnRetablirPeriode)
ON_COMMAND(CReglementsView::kIgnorerLigne, OnIgnorerLigne)
ON_COMMAND(CReglementsView::kRetablirLigne, OnRetablirLigne)
ON_COMMAND(CReglementsView::kRetablirTout, OnRetablirTout)
ON_UPDATE_COMMAND_UI(CReglementsView::kRecalculSoc, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kIgnorerPeriode, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirPeriode, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kIgnorerLigne, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirLigne, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirTout, OnUpdateClientSeul)
ON_COMMAND(CReglementsView::kRazTransfertCompta, OnRazTransfertCompta)
ON_UPDATE_COMMAND_UI(CReglementsView::kRazTransfertCompta, OnUpdateRazTransfertCompta)
ON_COMMAND(CReglementsView::kMajMontantsPointes, OnMajMontantsPointes)
ON_COMMAND(CReglementsView::kImprimerPaiements, OnImprimerPaiements)
ON_COMMAND(CReglementsView::kImprimerEcheancier, OnImprimerEcheancier)
ON_COMMAND(CReglementsView::kImprimerPaiementsSansValider, OnImprimerPaiementsSansValider)
ON_COMMAND(CReglementsView::kImprimerEcheancierSansValider, OnImprimerEcheancierSansValider)
ON_COMMAND(CReglementsView::kProprietes, OnProprietes)
ON_WM_CONTEXTMENU()
ON_CBN_SELCHANGE(CReglementsView::kDevise, OnChangeDevise)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModificationControle)
// A payment is written and deleted by its line, never by the card's commands.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE_AND_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_RESTORE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DUPLICATE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

using Colonne = CGridReglementsMsg;
// The grid's columns unless the user chose others: line number, date, method, currency and
// amount of the payment, amount in the documents currency, pointing number, a customer's
// mandate, comment.
constexpr uint32_t kColonnesClient[] = {
    Colonne::kNumero,        Colonne::kDate,           Colonne::kMode,     Colonne::kDevise,
    Colonne::kMontantDevise, Colonne::kMontant,        Colonne::kLettrage, Colonne::kMandatRum,
    Colonne::kMandatDate,    Colonne::kMandatSequence, Colonne::kTexte};
// The same order as the customers' columns, without the three mandate columns.
constexpr uint32_t kColonnesFourn[] = {
    Colonne::kNumero,        Colonne::kDate,    Colonne::kMode,     Colonne::kDevise,
    Colonne::kMontantDevise, Colonne::kMontant, Colonne::kLettrage, Colonne::kTexte};
// What the property sheet never offers as a column: the remittance's prefix and number, and
// to suppliers a customer order's deposit.
const std::vector<uint32_t> kVariablesCacheesClient{Colonne::kPrefixeRemise,
                                                    Colonne::kNumeroRemise};
const std::vector<uint32_t> kVariablesCacheesFourn{Colonne::kPrefixeRemise, Colonne::kNumeroRemise,
                                                   Colonne::kAcompte, Colonne::kPrefixeAcompte,
                                                   Colonne::kNumeroAcompte};
// The documents whose payments are assigned to due dates: customer and supplier invoices.
constexpr const char* kValeurFiltre = "Filtre";
constexpr const char* kValeurTriParDate = "Tri par Date";
// The restricted operation of unpointing, by side.
constexpr const char* kDepointageClient = "Tarlen.DepointageReglementsClient";
constexpr const char* kDepointageFournisseur = "Tarlen.DepointageReglementsFournisseur";
constexpr const char* kRemiseClient = "Tarlen.RemiseEnBanqueReglementClient";
constexpr const char* kRemiseFournisseur = "Tarlen.RemiseEnBanqueReglementFournisseur";
constexpr const char* kTransfertClient = "Tarlen.TransfertComptaReglementClient";
constexpr const char* kTransfertFournisseur = "Tarlen.TransfertComptaReglementFournisseur";

} // namespace

// Only what depends on the side is set here; the third party is not known before OnInitialUpdate.
// The settings path is chosen from the parameter because m_fenetre.cote is assigned later, in the
// body.
CReglementsView::CReglementsView(UINT templateId, uint8_t cote)
    : CFichiersView(templateId),
      m_reglages(cote == 0 ? "Grilles/Paiements/Clients2" : "Grilles/Paiements/Fourn") {
    m_fenetre.cote = cote;
    if (cote == 0)
        m_gestion = std::make_unique<CGridReglementsClientMsg>(*this);
    else
        m_gestion = std::make_unique<CGridReglementsFournMsg>(*this);
    m_baseTitle = tx::core::ResourceText(ids::kOngletReglements);
}

CReglementsView::~CReglementsView() = default;

// Both sides share one template and differ by `cote`: 0 for customers, 2 for suppliers. Most tests
// in this file compare it with 0 and take the rest as suppliers.
CReglementsClientView::CReglementsClientView() : CReglementsView(kTemplate, 0) {}
CReglementsFournView::CReglementsFournView() : CReglementsView(kTemplate, 2) {}

// Calling EFormView directly skips CFichiersView's own handling of the key. The ancestor test is
// needed because the editor of an open cell is a child widget of the grid and has the focus in its
// place.
BOOL CReglementsView::PreTranslateMessage(MSG* pMsg) {
    // In the grid, Escape leaves the cell being typed; it closes the window only from elsewhere,
    // so that what was typed in a line is never lost with the window.
    const QWidget* grille = m_grille.GetWidget();
    const QWidget* focus = QApplication::focusWidget();
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && grille != nullptr &&
        focus != nullptr && (focus == grille || grille->isAncestorOf(focus)))
        return EFormView::PreTranslateMessage(pMsg);
    return CFichiersView::PreTranslateMessage(pMsg);
}

// The order matters. The third party is read and locked before anything is shown; m_cle is opened
// before the period and the tabs read their kept values from it; the tabs come before the grid,
// which is given m_onglet; Actualise comes last, as it needs all of these.
void CReglementsView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    // The window stays on its third party whatever the list's current row becomes.
    SetSynchronised(false);
    const unsigned char* tiers = GetRecordBuffer();
    if (tiers == nullptr)
        return;
    Chaine devise;
    if (m_fenetre.cote == tx::parties::kClient) {
        const tx::rec::Client c(const_cast<unsigned char*>(tiers));
        m_fenetre.code = std::string(c.sCliCode());
        m_titreTiers = TexteChampFixe(c.sCliCode()) + " - " + TexteChampFixe(c.sCliRaisonSoc());
        devise = TexteChampFixe(c.CodeDevise());
    } else {
        const tx::rec::Fourn f(const_cast<unsigned char*>(tiers));
        m_fenetre.code = std::string(f.sFrnCode());
        m_titreTiers = TexteChampFixe(f.sFrnCode()) + " - " + TexteChampFixe(f.sFrnRaisonSoc());
        devise = TexteChampFixe(f.CodeDevise());
    }
    // A third party without a currency of its own is shown in the dossier's currency.
    m_fenetre.devise = (devise.IsEmpty() ? AppTables::Get().DeviseDossier() : devise).c_str();
    if (!VerrouilleTiers()) {
        // OnDestroy tests this flag: a refused window has loaded no columns, tab or period, and
        // saving them would overwrite the user's settings with defaults.
        m_refusee = true;
        // The close is posted rather than sent, so that the frame is not destroyed while this
        // function is still running in its view.
        if (CFrameWnd* cadre = GetParentFrame())
            cadre->PostMessage(WM_CLOSE);
        return;
    }
    m_cle.SetKey(kRegAppUser,
                 tx::core::ResourceText(m_fenetre.cote == 0 ? ids::kCleReglementsClients
                                                            : ids::kCleReglementsFourn));
    // Kept in a member because the lock lasts as long as the object: OnDestroy lets it go.
    m_verrou = tx::payments::OpenLock(m_fenetre.cote == 0 ? ids::kLockCustomerPayments
                                                          : ids::kLockSupplierPayments);
    InitDevises();
    InitPeriode();
    InitOnglets();
    InitGrille();
    UpdateTitle();
    Actualise();
}

// The early return makes a second call harmless and also covers a template without the grid's
// place-holder. The default columns are used only when no kept ones can be loaded, and the grid is
// emptied first so that they do not add to what it already holds.
void CReglementsView::InitGrille() {
    if (m_grille.IsWindow() || !m_grille.CreateInPlace(this, kGrille))
        return;
    m_grille.AttachData(&m_paiements);
    m_grille.AttachMsg(m_gestion.get());
    m_paiements.SetFenetre(&m_fenetre, m_onglet);
    if (!m_reglages.LoadColumns(m_grille)) {
        m_grille.RemoveAllCols();
        if (m_fenetre.cote == 0)
            for (uint32_t variable : kColonnesClient)
                m_grille.AddCol(variable);
        else
            for (uint32_t variable : kColonnesFourn)
                m_grille.AddCol(variable);
    }
    ChoixSequences();
    m_grille.SetActiveCol(Colonne::kDate);
    // The supplier grid selects one line at a time, which is what its deletion works on.
    if (auto* table = qobject_cast<QTableWidget*>(m_grille.GetWidget());
        table && m_fenetre.cote != 0)
        table->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The choices belong to a column that already exists, so this runs after the columns are made, and
// again whenever the property sheet may have remade them.
void CReglementsView::ChoixSequences() {
    m_grille.SetColChoices(Colonne::kMandatSequence, tx::payments::ChoixSequencesMandat());
}

// m_tiers keeps the locked record for the window's life. OnDestroy unlocks it, and Imprime takes
// the third party's record position from it.
bool CReglementsView::VerrouilleTiers() {
    m_tiers = LockPartyOrSay(m_fenetre.cote, m_fenetre.code, this);
    return m_tiers != nullptr;
}

void CReglementsView::OnUpdate(CView*, LPARAM, CObject*) {
    // The window shows the third party it was opened on.
}

// The title is empty when OnInitialUpdate found no record; null is then passed instead of an empty
// text.
void CReglementsView::UpdateTitle() {
    m_keyText = m_titreTiers.IsEmpty() ? nullptr : m_titreTiers.c_str();
    CFichiersView::UpdateTitle();
}

// Currencies with a rate of 0 are left out, except the window's own, which is put first when it is
// missing so that the combo has an entry to select. For example, with EUR at 1, USD at 0 and a
// window in USD, the list reads USD, EUR.
void CReglementsView::InitDevises() {
    if (!m_devises.SubclassDlgItem(kDevise, this))
        return;
    std::vector<Chaine> codes;
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        if (info.taux != 0)
            codes.push_back(info.code);
    if (std::find(codes.begin(), codes.end(), Chaine(m_fenetre.devise.c_str())) == codes.end())
        codes.insert(codes.begin(), Chaine(m_fenetre.devise.c_str()));
    for (const Chaine& code : codes) {
        const int index = m_devises.AddString(code.c_str());
        if (code == Chaine(m_fenetre.devise.c_str()))
            m_devises.SetCurSel(index);
    }
}

// The dates are copied into m_fenetre because the lists and totals are given that structure, not
// the period controls. A later change of date is copied the same way in OnModificationControle.
void CReglementsView::InitPeriode() {
    if (!AvecPeriode()) {
        // Supplier payments are listed whatever their date.
        m_fenetre.du = EDate(1, 1, 1900);
        // The bounds are wide enough to let the same period filter serve without a choice of
        // dates.
        m_fenetre.au = EDate(31, 12, 9999);
        return;
    }
    m_periode.Cree(*this, m_cle, tx::core::ResourceText(ids::kCleReglementsClients).c_str());
    m_fenetre.du = m_periode.Du();
    m_fenetre.au = m_periode.Au();
    m_triParDate = ERegValue(m_cle, kValeurTriParDate).GetBool(false);
}

// The tabs are inserted in the order of the m_onglet values, which start one above the tab
// indexes: a kept 3 selects index 2, the unpointed payments, and OnModificationControle turns
// index 2 back into 3. A new tab must keep this order.
void CReglementsView::InitOnglets() {
    tx::lists::CreateInPlaceOf(m_onglets, *this, kOnglets);
    const uint32_t textes[] = {ids::kTousLesDepots, ids::kOngletPointes, ids::kOngletNonPointes,
                               m_fenetre.cote == 0 ? ids::kOngletRemisEnBanque
                                                   : ids::kOngletDecaisses,
                               m_fenetre.cote == 0 ? ids::kOngletADeposer : ids::kOngletADecaisser};
    for (uint32_t texte : textes)
        m_onglets.InsertItem(m_onglets.GetItemCount(), tx::core::ResourceText(texte).c_str());
    int32_t onglet = ERegValue(m_cle, kValeurFiltre).Get(int32_t(kOngletTous));
    // A kept value outside the known tabs falls back to the tab of all payments, as a missing one
    // does.
    if (onglet < kOngletTous || onglet > kOngletADeposer)
        onglet = kOngletTous;
    m_onglet = uint8_t(onglet);
    m_onglets.SetCurSel(onglet - 1);
}

// The common refresh, run after each command that may change stored payments. The filter is
// applied before the grid is reset so that the grid refills from the right lines, and the greying
// follows because it walks the rows then shown. The totals are computed without the tab, so
// changing tabs changes the lines and not the sums.
void CReglementsView::Actualise() {
    m_paiements.SetFenetre(&m_fenetre, m_onglet);
    AppliqueOnglet(m_paiements, m_fenetre, m_onglet, m_triParDate);
    if (m_grille.IsWindow()) {
        m_grille.Reset();
        GriseLignesIgnorees();
    }
    m_totaux = CalcTotauxReglements(m_fenetre, m_triParDate);
    AfficheTotaux();
}

// The control is made at the first call for its index and bound to its slot in m_valeurs. Later
// calls only change the slot and have the text redrawn, so m_valeurs must live as long as the
// controls.
void CReglementsView::AfficheMontant(int index, UINT id, const ECurrency& montant) {
    ECurrencyStatic& affiche = m_montants[index];
    if (!affiche.IsWindow()) {
        tx::lists::CreateInPlaceOf(affiche, *this, id);
        affiche.Bind(kTypeDouble, &m_valeurs[index], sizeof(double), tx::montants::Decimales());
    }
    // Held in a member so that the text handed to the control outlives this call.
    m_symbole = CDevises::Affichage(m_fenetre.devise);
    affiche.currencySymbol = m_symbole.empty() ? nullptr : m_symbole.c_str();
    m_valeurs[index] = montant.ToDouble();
    affiche.ValueInString();
}

void CReglementsView::AfficheTotaux() {
    AfficheTotaux(m_totaux);
}

// Previews the totals while a line is typed: the line's stored amount is taken out and the typed
// one put in. With 500 due, 300 paid and a line going from 100 to 120, the window shows 320 paid
// and a difference of 180.
void CReglementsView::AfficheTotauxEnSaisie(const tx::rec::Paiement& saisie,
                                            const tx::rec::Paiement& avant) {
    // A line counts as the totals count the stored ones: in the window's currency, not ignored.
    const auto montant = [this](const tx::rec::Paiement& p) {
        // Any other line counts as zero, so a line changed to another currency takes its stored
        // amount out of the total and adds nothing.
        return p.CodeDeviseRef() == m_fenetre.devise && p.Ignoree() == 0 ? Exact(p.Montant())
                                                                         : ECurrency();
    };
    // The preview works on a copy. m_totaux stays as computed from the stored payments, so
    // successive previews do not add up.
    sTotauxReglements apercu = m_totaux;
    apercu.paye += montant(saisie) - montant(avant);
    apercu.ecart = apercu.du - apercu.paye;
    AfficheTotaux(apercu);
}

// Shared by the stored totals and the preview. The balance and the buttons do not follow a
// preview: the balance comes from the third party's stored record, and the enabling rules read
// m_totaux, not `affiches`.
void CReglementsView::AfficheTotaux(const sTotauxReglements& affiches) {
    const std::pair<UINT, const ECurrency*> totaux[] = {{kTotalDu, &affiches.du},
                                                        {kTotalPaye, &affiches.paye},
                                                        {kEcart, &affiches.ecart},
                                                        {kPointeDu, &affiches.pointeDu},
                                                        {kPointePaye, &affiches.pointePaye},
                                                        {kEcartPointe, &affiches.ecartPointe}};
    // The six totals fill the first slots and the balance takes the last. Adding a total without
    // raising kNbMontants stops the build instead of writing over the balance.
    static_assert(std::size(totaux) + 1 == kNbMontants);
    for (size_t i = 0; i < std::size(totaux); ++i)
        AfficheMontant(int(i), totaux[i].first, *totaux[i].second);
    // The balance as the third party's record keeps it, read again after the writes.
    // The party's table class computes the balance when it reads the record.
    const std::unique_ptr<EDataTable> tiers =
        DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(m_fenetre.cote)));
    // The record is looked up afresh by its code. If it is not found, the balance shows as zero.
    const auto code = tx::parties::CodeKey(m_fenetre.code);
    ECurrency solde;
    if (tiers && tiers->GetEqual(0, code.data(), int(code.size())) >= 0)
        solde = Exact(m_fenetre.cote == 0 ? View<tx::rec::Client>(*tiers).Encours()
                                          : View<tx::rec::Fourn>(*tiers).Solde());
    AfficheMontant(kNbMontants - 1, kSoc, solde);
    // The buttons follow the totals as the menu's items do.
    UpdateButtons(*this);
}

// Marks ignored payments by the colour of their line. It does nothing for suppliers, whose window
// does not offer the ignoring commands.
void CReglementsView::GriseLignesIgnorees() {
    auto* table = qobject_cast<QTableWidget*>(m_grille.GetWidget());
    if (table == nullptr || m_fenetre.cote != 0)
        return;
    const QBrush fond = table->palette().brush(QPalette::Inactive, QPalette::Mid);
    // A cell's ground is no typing in it.
    const QSignalBlocker bloque(table);
    // A table object of its own, so that walking the rows does not move the one the grid reads
    // from.
    CPaiement paiements;
    for (int ligne = 0; ligne < m_grille.GetRowCount(); ++ligne) {
        const int32_t pos = m_grille.GetRowPosition(ligne);
        // A row without a stored record has no position and counts as not ignored.
        const bool ignoree = pos >= 0 && paiements.RePos(pos) >= 0 && paiements.Rec().Ignoree();
        // Cells that are not ignored get an empty brush, so a line just restored does not keep the
        // grey.
        for (int colonne = 0; colonne < table->columnCount(); ++colonne)
            if (QTableWidgetItem* cellule = table->item(ligne, colonne))
                cellule->setBackground(ignoree ? fond : QBrush());
    }
}

// Gives the record position of the first selected row, not its row number, and -1 when nothing is
// selected. Where several rows are selected, the commands built on it act on that first one.
int32_t CReglementsView::LigneSelectionnee() {
    const std::vector<int> lignes = m_grille.GetSelectedRows();
    return lignes.empty() ? -1 : m_grille.GetRowPosition(lignes.front());
}

void CReglementsView::OnInserer() {
    const int focus = m_grille.GetFocus();
    // Any negative focus, whatever it stands for, is passed on as -1.
    m_grille.OnInsert(focus >= 0 ? focus : -1);
}

// Takes the record position of the payment just written. The pointing is proposed before the
// refresh, so that one Actualise shows both the new line and its pointing.
void CReglementsView::LigneEcrite(int32_t pos) {
    // The line typed when the window closes is written, and nothing more is shown.
    if (m_fermeture)
        return;
    CPaiement paiements;
    // The payment is read back from the table, and one that already has a pointing number gets no
    // proposal.
    if (pos >= 0 && paiements.RePos(pos) >= 0 && paiements.Rec().NumLettrage() == 0)
        ProposePointage(pos);
    Actualise();
    // Supplier payments are typed one after the other: the next line follows each write.
    if (m_fenetre.cote != tx::parties::kClient)
        LigneSuivante();
}

void CReglementsView::LigneSuivante() {
    // Once the write that asked for it is over, as the Down key would.
    m_grille.SetFocus();
    m_grille.PostMessage(WM_KEYDOWN, VK_DOWN);
}

// Looks for due dates matching the payment's amount. None ends it silently, one is proposed by a
// yes or no question, and several are offered in a list. The pointing itself is done only at the
// end, once `choisie` holds a position.
void CReglementsView::ProposePointage(int32_t pos) {
    CPaiement paiements;
    if (paiements.RePos(pos) < 0)
        return;
    const std::vector<int32_t> candidates =
        EcheancesDuMontant(m_fenetre, Exact(paiements.Rec().Montant()));
    int32_t choisie = -1;
    if (candidates.size() == 1) {
        CGEcheance echeances;
        // The due date is read again for the question's text; if it can no longer be read, nothing
        // is proposed.
        if (echeances.RePos(candidates[0]) < 0)
            return;
        const tx::rec::GEcheance e = echeances.Rec();
        Chaine question;
        question.FormatRes(ids::kProposePointage, TexteChampFixe(e.Prefixe()).c_str(),
                           long(e.Numero()), TexteDate(e.DatePiece()).c_str());
        CMessagePointerReglDlg proposition(this, question, m_cle);
        if (proposition.DoModal() == IDYES)
            choisie = candidates[0];
        else
            LigneSuivante();
    } else if (candidates.size() > 1) {
        CAffectReglDlg choix(paiements.GetBuffer(), candidates, m_cle, this);
        if (choix.DoModal() == IDOK)
            choisie = choix.GetPosition();
    }
    if (choisie < 0)
        return;
    // Read after the dialogs, which are given the same settings key, so that a choice kept there
    // counts for this payment.
    const bool copie = ERegValue(m_cle, kValeurCopie).GetBool(false);
    // The payment is read again after the pointing, so that the document is found from the record
    // as it is now stored. Without the copy option no document is touched.
    if (PointeLigne(paiements, pos, choisie, copie) && copie && paiements.RePos(pos) >= 0)
        MajReglementsPiece(paiements.Rec());
}

// Brings the totals of the payment's document up to date. When the document is not found or cannot
// be locked, it is left as it is and the payment keeps its pointing.
void CReglementsView::MajReglementsPiece(const tx::rec::Paiement& paiement) {
    sPieceKey cle;
    // The whole document key is copied in one block from the type field on, so the fields of
    // sPieceKey must match the payment record in order, size and packing.
    std::memcpy(&cle, paiement.Data() + tx::rec::Paiement::kTypePieceOffset, sizeof cle);
    CPiece pieces;
    if (pieces.GetEqualPiece(cle) < 0 || !pieces.Lock())
        return;
    pieces.CalcReglements(nullptr, false);
    pieces.Totaux().CalcNetAPayer();
    // The qualified name calls the base class's write itself, not an override of it. It comes
    // after both calculations, while the lock is still held.
    pieces.GDataTable::Update();
    pieces.Unlock();
}

// Refusals are sorted by VerifieSuppression before the grid is asked to delete anything. The
// transferred, remitted and document-linked cases each explain themselves to the user.
void CReglementsView::OnSupprimer() {
    const int32_t pos = LigneSelectionnee();
    CPaiement paiements;
    // A line never written is not deleted.
    if (!m_grille.IsOnWrittenLine() || pos < 0 || paiements.RePos(pos) < 0)
        return;
    switch (VerifieSuppression(paiements)) {
    case RefusSuppression::Transferee:
        TaskMessageBox(this, tx::core::ResourceText(ids::kLigneTransferee), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    case RefusSuppression::Remise:
        TaskMessageBox(
            this,
            tx::core::ResourceText(m_fenetre.cote == 0 ? ids::kLigneDeposee : ids::kLigneDecaissee),
            kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    case RefusSuppression::LieePiece: {
        CPiece pieces;
        sPieceKey cle;
        std::memcpy(&cle, paiements.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, sizeof cle);
        Chaine contenu;
        // If the document is not found, the message is still shown, with an empty title.
        contenu.FormatRes(ids::kReglementLiePiece,
                          pieces.GetEqualPiece(cle) >= 0 ? pieces.GetTitre(false).c_str() : "");
        TaskMessageBox(this, tx::core::ResourceText(ids::kSuppressionImpossible), kTaskOk, &contenu,
                       TaskIcon::Error, 0);
        return;
    }
    // A pointed payment is kept, and no message is given from here.
    case RefusSuppression::Pointee:
        return;
    case RefusSuppression::Aucun:
        break;
    }
    // The list is refreshed only when the grid reports the deletion done.
    if (m_grille.GetFocus() != EGrid::kNewRow && m_grille.OnDelete())
        Actualise();
}

void CReglementsView::OnEcheances() {
    if (!ValideLigneCourante())
        return;
    // Taken after the line is written, so that it is the position of a stored payment. With no
    // selection it is -1 and the dialog still opens, without a chosen payment.
    const int32_t pos = LigneSelectionnee();
    CPaiement paiements;
    if (pos >= 0 && paiements.RePos(pos) >= 0) {
        // A payment entered on another document than an invoice is not assigned from here.
        const int8_t piece = paiements.Rec().TypePiece();
        // Type 0 is a payment entered on no document. Apart from that, only the invoice type of
        // the window's own side goes on to the dialog.
        if (piece != 0 && piece != (m_fenetre.cote == 0 ? kFacture : kFactureFournisseur))
            return;
    }
    CAffectPaiementDlg dialogue(m_fenetre, pos, this);
    dialogue.DoModal();
    Actualise();
}

// Assigning needs something due and is ruled out while the totals report a global pointing.
bool CReglementsView::PeutAffecter() const {
    return m_totaux.du != ECurrency() && !m_totaux.pointageGlobal;
}

void CReglementsView::OnUpdateEcheances(CCmdUI* pCmdUI) {
    pCmdUI->Enable(PeutAffecter());
}

// False means the grid did not accept the line being typed. Commands that change payments then
// stop; the changes of currency, period and tab, the prints and the property sheet go on
// regardless.
bool CReglementsView::ValideLigneCourante() {
    return m_grille.SaveCurrent();
}

void CReglementsView::OnToutPointer() {
    // Every open due date is settled by the payments stored: the line being typed is written
    // first, and they must equal what is due.
    if (!ValideLigneCourante())
        return;
    // Computed again because the line just written may have changed the sums on which the command
    // was enabled.
    m_totaux = CalcTotauxReglements(m_fenetre, m_triParDate);
    if (!m_totaux.ToutPointable()) {
        Chaine texte;
        texte.FormatRes(kToutPointerImpossible, TexteMontant(m_totaux.paye).c_str(),
                        TexteMontant(m_totaux.du).c_str());
        TaskMessageBox(this, texte, kTaskOk, nullptr, TaskIcon::Information, 0);
        // Nothing was pointed, so the amounts are redrawn and the grid is left alone.
        AfficheTotaux();
        return;
    }
    PointageGlobal(m_fenetre).ToutPointer();
    Actualise();
}

void CReglementsView::OnUpdateToutPointer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_totaux.ToutPointable());
}

void CReglementsView::OnToutDepointer() {
    if (!ValideLigneCourante())
        return;
    PointageGlobal(m_fenetre).ToutDepointer(m_totaux.pointageGlobal);
    Actualise();
}

// Both sums are tested because either may be zero alone, as when payments are pointed with nothing
// due against them.
void CReglementsView::OnUpdateToutDepointer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_totaux.pointeDu != ECurrency() || m_totaux.pointePaye != ECurrency());
}

void CReglementsView::OnDepointageGlobal() {
    // The access is asked for first, so a user who is refused leaves the line being typed
    // untouched.
    if (!tx::ui::CanEnterRestrictedAccess(m_fenetre.cote == 0 ? kDepointageClient
                                                              : kDepointageFournisseur))
        return;
    if (!ValideLigneCourante())
        return;
    PointageGlobal(m_fenetre).DepointageGlobal();
    Actualise();
}

void CReglementsView::OnDepointageSelection() {
    const int32_t pos = LigneSelectionnee();
    // The order of the tests keeps the access from being asked for when the side is wrong or no
    // line is selected.
    if (m_fenetre.cote != 0 || pos < 0 || !tx::ui::CanEnterRestrictedAccess(kDepointageClient))
        return;
    PointageGlobal(m_fenetre).DepointerSelection(pos);
    Actualise();
}

void CReglementsView::OnUpdateDepointageSelection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fenetre.cote == 0 && LigneSelectionnee() >= 0);
}

// The order applies to the list and is also passed to the totals, hence the full refresh.
// OnDestroy keeps it for the next opening.
void CReglementsView::OnTriParDate() {
    if (!AvecPeriode())
        return;
    m_triParDate = !m_triParDate;
    Actualise();
}

void CReglementsView::OnUpdateTriParDate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(AvecPeriode());
    pCmdUI->SetCheck(m_triParDate ? 1 : 0);
}

// The access is asked for even without a selected line; the position then decides whether there is
// a remittance to release.
void CReglementsView::OnDebloquerRemise() {
    const int32_t pos = LigneSelectionnee();
    if (tx::ui::CanEnterRestrictedAccess(m_fenetre.cote == 0 ? kRemiseClient
                                                             : kRemiseFournisseur) &&
        pos >= 0)
        IgnoreReglements(m_fenetre).DebloquerRemise(pos);
    Actualise();
}

// Enabled only for a stored payment marked as remitted. The record is read at each update, so the
// state follows the selection.
void CReglementsView::OnUpdateDebloquerRemise(CCmdUI* pCmdUI) {
    CPaiement paiements;
    const int32_t pos = LigneSelectionnee();
    pCmdUI->Enable(pos >= 0 && paiements.RePos(pos) >= 0 && paiements.Rec().RemisEnBanque() != 0);
}

// The balance is recalculated before the refresh, because AfficheTotaux reads it back from the
// third party's record. Callers therefore need no Actualise of their own.
void CReglementsView::RecalculeSoc() {
    IgnoreReglements(m_fenetre).RecalculSOC();
    Actualise();
}

void CReglementsView::OnRecalculSoc() {
    if (m_fenetre.cote == 0)
        RecalculeSoc();
}

// Takes 1 to ignore the selected payment and 0 to restore it. An ignored line leaves the totals,
// so the balance is worked out again after either.
void CReglementsView::IgnorerLigne(uint8_t valeur) {
    const int32_t pos = LigneSelectionnee();
    if (m_fenetre.cote != 0 || pos < 0)
        return;
    IgnoreReglements(m_fenetre).IgnorerLigne(pos, valeur);
    RecalculeSoc();
}

void CReglementsView::OnIgnorerLigne() {
    IgnorerLigne(1);
}

void CReglementsView::OnRetablirLigne() {
    IgnorerLigne(0);
}

// The same two values as for a single line, applied through a dialog. The balance is recalculated
// whatever the dialog answered.
void CReglementsView::SolderEcheancier(uint8_t valeur) {
    if (m_fenetre.cote != 0)
        return;
    CSolderEcheancierDlg dialogue(m_fenetre, valeur, this);
    dialogue.DoModal();
    RecalculeSoc();
}

void CReglementsView::OnIgnorerPeriode() {
    SolderEcheancier(1);
}

void CReglementsView::OnRetablirPeriode() {
    SolderEcheancier(0);
}

void CReglementsView::OnRetablirTout() {
    if (m_fenetre.cote != 0)
        return;
    IgnoreReglements(m_fenetre).RetablirTout();
    RecalculeSoc();
}

// Greys the customers' commands in a supplier window. Their handlers test the side again, as a
// command can arrive without passing through a menu or button.
void CReglementsView::OnUpdateClientSeul(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fenetre.cote == 0);
}

void CReglementsView::OnRazTransfertCompta() {
    // A line being typed is written first: its buffer would put the mark back.
    if (!ValideLigneCourante())
        return;
    const int32_t pos = LigneSelectionnee();
    if (tx::ui::CanEnterRestrictedAccess(m_fenetre.cote == 0 ? kTransfertClient
                                                             : kTransfertFournisseur) &&
        pos >= 0)
        IgnoreReglements(m_fenetre).AnnuleTransfertCompta(pos);
    Actualise();
}

// Enabled by the same TransfereeCompta test on the stored record, not on what is being typed.
void CReglementsView::OnUpdateRazTransfertCompta(CCmdUI* pCmdUI) {
    CPaiement paiements;
    const int32_t pos = LigneSelectionnee();
    pCmdUI->Enable(pos >= 0 && paiements.RePos(pos) >= 0 && TransfereeCompta(paiements.Rec()));
}

// True when the pointed sums agree and there is something pointed: 250 due against 250 paid
// passes, 250 against 200 does not, and 0 against 0 does not either, though its difference is
// zero.
bool CReglementsView::MontantsPointesAJour() const {
    return m_totaux.ecartPointe == ECurrency() &&
           (m_totaux.pointeDu != ECurrency() || m_totaux.pointePaye != ECurrency());
}

void CReglementsView::OnMajMontantsPointes() {
    // The message map has no enabling rule for this command, so the condition is tested here. It
    // comes after the line is written, since that may change what is pointed.
    if (!ValideLigneCourante() || !MontantsPointesAJour())
        return;
    IgnoreReglements(m_fenetre).MajMontantsPointes(m_onglet, m_triParDate);
    Actualise();
}

// The print works on the locked third party's record position, so nothing is printed when the
// window holds no such record.
void CReglementsView::Imprime(PartyPrint impression) {
    if (m_tiers && m_tiers->GetCurrent() >= 0)
        PrintForParty(impression, m_fenetre.cote, m_tiers->GetCurrent());
}

void CReglementsView::OnImprimerPaiements() {
    // The answer is not tested: the print goes on even if the line is not accepted. The two
    // commands named SansValider leave the typed line unwritten.
    ValideLigneCourante();
    Imprime(PartyPrint::Payments);
}

void CReglementsView::OnImprimerEcheancier() {
    ValideLigneCourante();
    Imprime(PartyPrint::Schedule);
}

void CReglementsView::OnImprimerPaiementsSansValider() {
    Imprime(PartyPrint::Payments);
}

void CReglementsView::OnImprimerEcheancierSansValider() {
    Imprime(PartyPrint::Schedule);
}

void CReglementsView::OnProprietes() {
    // The line is written first because the sheet may replace the columns it is being typed in.
    ValideLigneCourante();
    EGridPropSheet feuille(m_reglages, m_grille, this);
    const bool client = m_fenetre.cote == tx::parties::kClient;
    feuille.SetVariableList(client ? kVariablesCacheesClient : kVariablesCacheesFourn);
    // Nor the other side's third parties through links.
    feuille.SetTableList({uint32_t(client ? tx::rec::Fourn::kTable : tx::rec::Client::kTable)});
    feuille.DoModal();
    // Columns chosen again lose their lists of choices.
    ChoixSequences();
    Actualise();
}

void CReglementsView::OnContextMenu(CWnd*, CPoint point) {
    AfficheMenu(point);
}

// The setting is asked for at each opening, so a change shows in the next menu. Supplier windows
// get the ordinary menu even with internal accounting.
void CReglementsView::AfficheMenu(CPoint point) {
    const bool interne = m_fenetre.cote == 0 && tx::payments::IsInternalAccounting();
    tx::payments::ShowPaymentMenu(interne ? kMenuGrilleInterne : kMenuGrille, *this, point);
}

void CReglementsView::OnChangeDevise() {
    const int index = m_devises.GetCurSel();
    if (index < 0)
        return;
    // The line is written before the currency changes, because the pointing proposal that may
    // follow a write searches with m_fenetre and must still find the old currency there.
    ValideLigneCourante();
    m_fenetre.devise = m_devises.GetLBText(index);
    Actualise();
}

// The notice carries the control's id in wParam and, for the tabs, the new index in lParam. The
// typed line is written first, under the old period or tab, because Actualise then resets the
// grid.
LRESULT CReglementsView::OnModificationControle(WPARAM wParam, LPARAM lParam) {
    ValideLigneCourante();
    switch (UINT(wParam)) {
    case PeriodeSaisie::kDu:
    case PeriodeSaisie::kAu:
        m_fenetre.du = m_periode.Du();
        m_fenetre.au = m_periode.Au();
        Actualise();
        break;
    case kOnglets:
        m_onglet = uint8_t(lParam + 1);
        Actualise();
        break;
    default:
        break;
    }
    return 0;
}

// The order matters. The flag is raised first so that LigneEcrite opens no dialog and refreshes
// nothing in a dying window; the typed line is written while the locks are still held; the
// settings are kept while the controls still exist; the base class comes last.
void CReglementsView::OnDestroy() {
    m_fermeture = true;
    if (!m_refusee && m_grille.IsWindow())
        m_grille.SaveCurrent();
    // Both locks are released even for a refused window, where they may be empty.
    m_verrou.reset();
    if (m_tiers)
        m_tiers->Unlock();
    m_tiers.reset();
    if (!m_refusee) {
        ERegValue(m_cle, kValeurFiltre).Set(int32_t(m_onglet));
        m_reglages.SaveColumns(m_grille);
        // Supplier windows have no period controls, so neither dates nor date order are written
        // for them.
        if (AvecPeriode()) {
            m_periode.Garde(m_cle);
            ERegValue(m_cle, kValeurTriParDate).SetBool(m_triParDate);
        }
    }
    CFichiersView::OnDestroy();
}
