// The assignment of a payment to due dates.
#include "payments/AffectPaiementDlg.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/PieceKinds.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/EGridSettings.h"
#include "payments/ModifDateEchDlg.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/IgnoreReglements.h"
#include "windows/CardView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTableView>
#include <QWidget>

#include <functional>

using tx::documents::NommePiece;
using tx::engine::View;

namespace ids = tx::res::ids;
using namespace tx::payments;

// Lets the user assign a payment to a party's due dates, with the open ones in the left list and
// the assigned ones in the right. Buttons, menus, double clicks and drops all end in OnPointer or
// OnDepointer, which pass the selected positions to m_affectation and then call Actualise.
// Actualise asks m_affectation for both sets again, reloads the lists and shows the totals, so the
// lists hold no state of their own. The party's side decides the template, and only side 0 has a
// period and the commands to ignore due dates.
IMPLEMENT_DYNAMIC(CAffectPaiementDlg, GDialog)

BEGIN_MESSAGE_MAP(CAffectPaiementDlg, GDialog)
ON_WM_DESTROY()
ON_BN_CLICKED(CAffectPaiementDlg::kPointer, OnPointer)
ON_BN_CLICKED(CAffectPaiementDlg::kDepointer, OnDepointer)
// The help on the dialog's topic.
ON_BN_CLICKED(CAffectPaiementDlg::kAide, OnHelp)
ON_COMMAND(CAffectPaiementDlg::kCmdPointer, OnPointer)
ON_COMMAND(CAffectPaiementDlg::kCmdDepointer, OnDepointer)
ON_UPDATE_COMMAND_UI(CAffectPaiementDlg::kCmdDepointer, OnUpdateDepointer)
ON_COMMAND(CAffectPaiementDlg::kModifDate, OnModifDate)
ON_COMMAND(CAffectPaiementDlg::kModifDateAffectee, OnModifDateAffectee)
ON_UPDATE_COMMAND_UI(CAffectPaiementDlg::kModifDate, OnUpdateModifDate)
ON_UPDATE_COMMAND_UI(CAffectPaiementDlg::kModifDateAffectee, OnUpdateModifDateAffectee)
ON_COMMAND(CAffectPaiementDlg::kIgnorerSelection, OnIgnorerSelection)
ON_COMMAND(CAffectPaiementDlg::kIgnorerPeriode, OnIgnorerPeriode)
ON_UPDATE_COMMAND_UI(CAffectPaiementDlg::kIgnorerSelection, OnUpdateIgnorer)
ON_UPDATE_COMMAND_UI(CAffectPaiementDlg::kIgnorerPeriode, OnUpdateIgnorer)
ON_COMMAND(CAffectPaiementDlg::kProprietes, OnProprietes)
ON_COMMAND(CAffectPaiementDlg::kProprietesAffectees, OnProprietesAffectees)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnMenuGrille)
ON_MESSAGE(WM_GRID_OPEN, OnDoubleClic)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModificationControle)
END_MESSAGE_MAP()

namespace {

// Document, due date, amount, settled and remaining amounts, currency (the columns until the
// user chooses others).
const std::vector<uint32_t> kColonnes = {50601, 50602, 50606, 50613, 50615, 50624, 50620};
// A due date's document key: the record's first bytes.
constexpr size_t kCleDocument = tx::rec::GEcheance::kOrdreOffset + tx::rec::GEcheance::kOrdreWidth;
// The length is given explicitly because the key is binary and may hold zero bytes.
std::string CleDocument(const unsigned char* record) {
    return std::string(reinterpret_cast<const char*>(record), kCleDocument);
}

// The data of rows dragged out of an item list.
constexpr const char* kLignesGlissees = "application/x-qabstractitemmodeldatalist";

// Rows dragged out of another list and dropped on this one run `depot`; the lists never move a
// row themselves, and a list takes no drop of its own rows.
class DepotDeLignes final : public QObject {
public:
    // The list is the parent, so Qt deletes the filter with it and m_liste does not dangle.
    DepotDeLignes(QAbstractItemView* liste, std::function<void()> depot)
        : QObject(liste), m_liste(liste), m_depot(std::move(depot)) {}

    // Only the three drag events are handled here; the others go on to the list. Enter and move
    // must be accepted as well as the drop, or Qt would not deliver the drop at all.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
            event->type() != QEvent::Drop)
            return false;
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so the cast holds for
        // the three types let through.
        auto* glisse = static_cast<QDropEvent*>(event);
        if (glisse->source() == m_liste || glisse->mimeData() == nullptr ||
            !glisse->mimeData()->hasFormat(kLignesGlissees)) {
            glisse->ignore();
            return true;
        }
        // With a move the source view would remove the dragged rows itself; a copy leaves that to
        // the reload after the assignment.
        glisse->setDropAction(Qt::CopyAction);
        glisse->accept();
        if (event->type() == QEvent::Drop)
            m_depot();
        // The event stops here, so the view's own drop handling does not insert the rows into its
        // model.
        return true;
    }

private:
    QAbstractItemView* m_liste;
    std::function<void()> m_depot;
};

// Keeps a list over its place, both children of the dialog, so that the list's messages go to
// the dialog.
class SuitPlace final : public QObject {
public:
    // The list is laid over the place at once, since no resize or move event may come before the
    // dialog is first shown.
    SuitPlace(QWidget* place, QWidget* liste) : QObject(place), m_place(place), m_liste(liste) {
        Suit();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            Suit();
        // The event is only watched; the place still gets it.
        return false;
    }

private:
    void Suit() {
        m_liste->setGeometry(m_place->geometry());
        m_liste->raise();
    }
    QWidget* m_place;
    QWidget* m_liste;
};

// The list takes the place's id and lies over it; its columns are kept under `nom`. Rows of
// the other list dropped on it run `depot`.
void Place(ListeEcheances& liste, CWnd& dialogue, UINT id, const Chaine& nom,
           std::function<void()> depot) {
    CWnd* place = dialogue.GetDlgItem(int(id));
    if (place == nullptr)
        return;
    // The place gives up its id so that GetDlgItem and the dialog's messages find the grid, which
    // is created with the same id just below.
    place->SetDlgCtrlID(0);
    liste.grille.SetGridData(&liste.donnees);
    liste.donnees.SetGridCtrl(&liste.grille);
    liste.grille.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect{}, &dialogue, id);
    place->GetWidget()->installEventFilter(
        new SuitPlace(place->GetWidget(), liste.grille.GetWidget()));
    // A double click is the dialog's to handle, not an OK.
    liste.grille.m_bNoDialogDefault = true;
    liste.colonnes.SetKeyPath(nom);
    liste.methode = std::make_unique<CBrowseGridMethod>(&dialogue);
    liste.methode->SetTable(&liste.table);
    liste.methode->ShowFiltres(false);
    liste.methode->Init(&liste.grille, &liste.colonnes, kColonnes, {});
    liste.grille.EnableRowDrag();
    QTableView* vue = liste.grille.GetView();
    // Qt sends the drag events of a scrolling view to its viewport, so a filter on the view itself
    // would miss them.
    vue->viewport()->installEventFilter(new DepotDeLignes(vue, std::move(depot)));
}

} // namespace

ListeEcheances::ListeEcheances() = default;
// Defined here because destroying the list's methode needs its complete class, which the includes
// above bring in.
ListeEcheances::~ListeEcheances() = default;

// Keeps the document keys of the positions, not the positions themselves, so that the filter can
// judge a record from its buffer alone. Positions that no longer lead to a record are dropped.
void CEcheancesListees::SetPositions(const std::vector<int32_t>& positions) {
    m_cles.clear();
    for (int32_t pos : positions)
        if (RePos(pos) >= 0)
            m_cles.insert(CleDocument(GetBuffer()));
}

bool CEcheancesListees::IsInFilter() {
    // With no keys kept, no record passes and the list is empty.
    return m_cles.count(CleDocument(GetBuffer())) != 0;
}

// Side 0 opens the customer template, every other side the supplier one.
CAffectPaiementDlg::CAffectPaiementDlg(const sFenetreReglements& fenetre, int32_t posPaiement,
                                       CWnd* parent)
    : GDialog(fenetre.cote == 0 ? kClient : kFournisseur, parent), m_fenetre(fenetre),
      m_affectation(fenetre, posPaiement) {}

BOOL CAffectPaiementDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // The template's caption is read before the title is replaced. It names the settings, the
    // columns and the window placement, which would otherwise be kept under a different name for
    // each payment.
    GetWindowText(m_caption);
    m_cle.SetKey(kRegAppUser, m_caption);
    // The title names the payment: its method, amount, document and remittance.
    Chaine titre = tx::core::ResourceText(ids::kEcheancesSansPaiement);
    if (m_affectation.APaiement()) {
        const tx::rec::Paiement p = m_affectation.Paiement().Rec();
        CModeRegl modes;
        char code[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
        // One byte less than the field is copied into a zeroed buffer, so the code is terminated
        // for both the lookup and the title.
        std::memcpy(code, p.Data() + tx::rec::Paiement::kCodeModeReglOffset, sizeof code - 1);
        const Chaine libelle = modes.GetEqual(0, code, int(sizeof code)) >= 0
                                   ? TexteChampFixe(modes.Rec().Libelle())
                                   : Chaine();
        Chaine piece, remise;
        // The document is named only when NommePiece accepts its kind, prefix and number;
        // otherwise that part of the title stays empty.
        if (NommePiece(p.TypePiece(), p.Prefixe(), p.Numero()))
            piece.FormatRes(ids::kAttachePiece, TexteChampFixe(p.Prefixe()).c_str(),
                            long(p.Numero()));
        if (p.RemisEnBanque() != 0)
            remise = tx::core::ResourceText(ids::kOngletRemisEnBanque);
        titre.Format("%s %s - %s : %s %s %s", m_caption.c_str(), code, libelle.c_str(),
                     TexteMontant(tx::montants::Exact(p.Montant())).c_str(), piece.c_str(),
                     remise.c_str());
    }
    SetWindowText(titre.c_str());
    GDataTable tiers(tx::parties::PartyTable(m_fenetre.cote));
    const auto code = tx::parties::CodeKey(m_fenetre.code);
    if (tiers.GetEqual(0, code.data(), int(code.size())) >= 0) {
        const Chaine nom =
            TexteChampFixe(m_fenetre.cote == 0 ? View<tx::rec::Client>(tiers).sCliRaisonSoc()
                                               : View<tx::rec::Fourn>(tiers).sFrnRaisonSoc());
        Chaine entete;
        entete.Format("%s - %s", m_fenetre.code.c_str(), nom.c_str());
        SetDlgItemDataText(kEntete, entete.c_str());
    }
    if (m_fenetre.cote == 0) {
        m_periode.Cree(*this, m_cle, tx::core::ResourceText(ids::kCleReglementsClients).c_str());
        // The stored period is handed over before the first Actualise, so the lists open already
        // limited to it.
        m_affectation.SetPeriode(m_periode.Du(), m_periode.Au());
    }
    // The open due dates dragged onto the assigned ones are assigned, and back taken off.
    Place(m_gauche, *this, kGauche, m_caption, [this] { DepointeSelection(); });
    // The suffix keeps the columns of the right list apart from those of the left one, which uses
    // the bare caption.
    Place(m_droite, *this, kDroite, m_caption + "Affect", [this] { PointeSelection(); });
    EGridSettings(m_caption.c_str()).RestoreWindowPlacement(this, m_caption.c_str());
    // Comes last because it fills the grids and reads their selection, so both must have been
    // created.
    Actualise();
    return TRUE;
}

// Empty while the grid has no window or no rows loaded, so callers need no check of their own. The
// grid's selection is refreshed first, so that the positions match what the user sees.
std::vector<int32_t> CAffectPaiementDlg::Selection(ListeEcheances& liste) {
    if (!liste.grille.IsWindow() || liste.donnees.GetRowsLoaded() == 0)
        return {};
    liste.grille.RefreshSelection();
    return liste.grille.GetSelectedPositions();
}

void CAffectPaiementDlg::Actualise() {
    const tx::parties::PartyPrefix prefixe(m_fenetre.cote, m_fenetre.code);
    // Both sets are computed before either list is touched, so a due date just assigned leaves one
    // side and appears on the other in the same pass.
    const std::pair<ListeEcheances*, std::vector<int32_t>> cotes[] = {
        {&m_gauche, m_affectation.EcheancesOuvertes()},
        {&m_droite, m_affectation.EcheancesAffectees()}};
    for (const auto& [liste, positions] : cotes) {
        liste->table.SetPositions(positions);
        liste->table.SetCurKey(1);
        // The prefix restricts the scan to this party's due dates; the document keys set above
        // then choose among them.
        liste->table.SetKeyRange(1, prefixe.bytes, prefixe.length, nullptr, 0);
        if (liste->grille.IsWindow())
            liste->donnees.RefreshRows(-1, true);
    }
    AfficheTotaux();
}

void CAffectPaiementDlg::AfficheTotaux() {
    // The selected total comes from the left list alone; a selection among the assigned due dates
    // does not change it.
    const AffectationPaiement::sTotaux t = m_affectation.Totaux(Selection(m_gauche));
    SetDlgItemText(kTotalEchu, TexteMontant(t.echu).c_str());
    SetDlgItemText(kSelection, TexteMontant(t.selection).c_str());
    SetDlgItemText(kTotalPointe, TexteMontant(t.pointe).c_str());
    SetDlgItemText(kReste, TexteMontant(t.reste).c_str());
    // The button is off only when there is a payment and taking due dates off it is forbidden.
    // Menu, double click and drop all read this state through BoutonActif.
    if (CWnd* bouton = GetDlgItem(kDepointer))
        bouton->EnableWindow(!m_affectation.DepointageInterdit() || !m_affectation.APaiement());
}

void CAffectPaiementDlg::OnPointer() {
    m_affectation.Pointer(Selection(m_gauche));
    Actualise();
}

void CAffectPaiementDlg::OnDepointer() {
    // The same condition as for the button, tested again because a command can arrive without it.
    if (m_affectation.APaiement() && m_affectation.DepointageInterdit())
        return;
    m_affectation.Depointer(Selection(m_droite));
    Actualise();
}

// A double click or a drop does no more than its button would: when the button is disabled,
// nothing happens.
void CAffectPaiementDlg::PointeSelection() {
    if (BoutonActif(kPointer))
        OnPointer();
}

void CAffectPaiementDlg::DepointeSelection() {
    if (BoutonActif(kDepointer))
        OnDepointer();
}

bool CAffectPaiementDlg::BoutonActif(UINT id) const {
    const CWnd* bouton = GetDlgItem(int(id));
    return bouton != nullptr && bouton->IsWindowEnabled();
}

void CAffectPaiementDlg::OnUpdateDepointer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(BoutonActif(kDepointer));
}

void CAffectPaiementDlg::ModifieDate(ListeEcheances& liste) {
    // The lists are not read again: the due date keeps its place until the next action.
    const std::vector<int32_t> selection = Selection(liste);
    // The date dialog works on a single due date, so an empty or multiple selection is ignored
    // even if the command gets through.
    if (selection.size() != 1)
        return;
    CModifDateEchDlg dialogue(selection.front(), this);
    dialogue.DoModal();
}

void CAffectPaiementDlg::OnModifDate() {
    ModifieDate(m_gauche);
}

void CAffectPaiementDlg::OnModifDateAffectee() {
    ModifieDate(m_droite);
}

void CAffectPaiementDlg::OnUpdateModifDate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Selection(m_gauche).size() == 1);
}

void CAffectPaiementDlg::OnUpdateModifDateAffectee(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Selection(m_droite).size() == 1);
}

void CAffectPaiementDlg::OnIgnorerSelection() {
    if (m_fenetre.cote != 0)
        return;
    IgnoreReglements(m_fenetre).InverserEcheances(Selection(m_gauche));
    Actualise();
}

// Takes all the open due dates that m_affectation returns for the current period, whatever is
// selected, where OnIgnorerSelection takes the selected ones.
void CAffectPaiementDlg::OnIgnorerPeriode() {
    if (m_fenetre.cote != 0)
        return;
    IgnoreReglements(m_fenetre).InverserEcheances(m_affectation.EcheancesOuvertes());
    Actualise();
}

void CAffectPaiementDlg::OnUpdateIgnorer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fenetre.cote == 0);
}

// wParam is the grid and lParam a point in it, or null for the top left corner. A grid that is
// neither list leaves the menu at 0 and is never dereferenced. The menu for internal accounting
// needs both side 0 and that accounting mode.
LRESULT CAffectPaiementDlg::OnMenuGrille(WPARAM wParam, LPARAM lParam) {
    auto* grille = reinterpret_cast<CGridCtrl*>(wParam);
    const auto* point = reinterpret_cast<const CPoint*>(lParam);
    UINT menu = 0;
    if (grille == &m_droite.grille)
        menu = kMenuAffectees;
    else if (grille == &m_gauche.grille)
        menu = m_fenetre.cote == 0 && IsInternalAccounting() ? kMenuOuvertesInterne : kMenuOuvertes;
    if (menu != 0)
        ShowPaymentMenu(menu, *this, grille->CellAreaToScreen(point ? *point : CPoint{0, 0}));
    return 0;
}

// This message carries the grid in lParam, unlike the context menu's, which has it in wParam. A
// double click moves the selected rows to the other side.
LRESULT CAffectPaiementDlg::OnDoubleClic(WPARAM, LPARAM lParam) {
    const auto* grille = reinterpret_cast<const CGridCtrl*>(lParam);
    if (grille == &m_gauche.grille)
        PointeSelection();
    else if (grille == &m_droite.grille)
        DepointeSelection();
    return 0;
}

void CAffectPaiementDlg::Proprietes(ListeEcheances& liste) {
    if (liste.methode == nullptr)
        return;
    liste.methode->ShowProperties(&liste.colonnes, nullptr, nullptr, this);
    // Reloads the rows once the properties have been shown, so that they follow any change of
    // columns.
    Actualise();
}

void CAffectPaiementDlg::OnProprietes() {
    Proprietes(m_gauche);
}

void CAffectPaiementDlg::OnProprietesAffectees() {
    Proprietes(m_droite);
}

LRESULT CAffectPaiementDlg::OnModificationControle(WPARAM wParam, LPARAM) {
    // Other fields send the same message; only the two period dates change which due dates are
    // listed.
    if (UINT(wParam) == PeriodeSaisie::kDu || UINT(wParam) == PeriodeSaisie::kAu) {
        m_affectation.SetPeriode(m_periode.Du(), m_periode.Au());
        Actualise();
    }
    return 0;
}

void CAffectPaiementDlg::OnDestroy() {
    // The customer dialog's period is kept for the next opening.
    if (m_fenetre.cote == 0)
        m_periode.Garde(m_cle);
    EGridSettings(m_caption.c_str()).SaveWindowPlacement(this, m_caption.c_str());
    // The columns are read from the live grids, so this comes before the base class handles the
    // destruction. A grid that was never created is skipped, which leaves its stored columns as
    // they were.
    for (ListeEcheances* liste : {&m_gauche, &m_droite})
        if (liste->grille.IsWindow())
            liste->colonnes.SaveColumns(liste->grille);
    GDialog::OnDestroy();
}
