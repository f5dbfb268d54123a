// The entry document's state: its title and modified flag, the user's right to modify it, and
// the hub operations through which the tabs reach each other.
#include "entry/FactureDoc.h"

#include "core/ResourceText.h"
#include "documents/ReglementsCopie.h"
#include "entry/EntryHost.h"
#include "entry/FactureTabbedView.h"
#include "entry/tabs/PiedTabView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/CStatArt.h"

#include <algorithm>
#include <cstring>

// Gives the entry document its title, its modified state and its routes to the tabs. The document
// holds no pointer to a tab: each operation walks the attached views and picks one by its type or
// by the position it reports, and does nothing when that tab is absent. BuildTitle stores the base
// text in m_titre, which SetTitle then completes from the currency, the modified flag and the
// stored status. Changes of the modified flag pass through the user's right, and that flag, a row
// being typed and m_modifiable together decide whether the save commands are offered.
IMPLEMENT_DYNCREATE(CFactureDoc, CDocument)

BEGIN_MESSAGE_MAP(CFactureDoc, CDocument)
ON_COMMAND(57603, OnValider)
ON_COMMAND(20242, OnValider)
ON_COMMAND(5627, OnValiderNouvelle)
ON_UPDATE_COMMAND_UI(57603, OnUpdateValider)
ON_UPDATE_COMMAND_UI(20242, OnUpdateValider)
ON_UPDATE_COMMAND_UI(5627, OnUpdateValider)
ON_COMMAND(5620, OuvreFicheTiers)
ON_COMMAND(6232, OuvreFicheTiers)
ON_COMMAND(26308, OuvreFicheTiers)
ON_COMMAND(26311, OuvreFicheTiers)
ON_COMMAND(20014, OuvreFicheRepresentant)
ON_COMMAND(26307, OuvreFicheRepresentant)
ON_COMMAND(20015, OnFicheModeRegl)
ON_COMMAND(26319, OnFicheModeReglPaiement)
ON_COMMAND(26321, OnFicheModeReglPaiement)
ON_COMMAND(20016, OuvreFicheFraisPort)
ON_COMMAND(26316, OuvreFicheFraisPort)
ON_COMMAND(6322, OuvreFichePays)
ON_COMMAND(26306, OuvreFichePays)
ON_COMMAND(26310, OuvreFicheGrille)
ON_COMMAND(6496, ConsulterHistorique)
ON_COMMAND(6173, ConsulterEcritures)
ON_UPDATE_COMMAND_UI(6173, OnUpdateConsulterEcritures)
ON_COMMAND(6177, LettreType)
ON_COMMAND(6323, Geolocaliser)
ON_COMMAND(26305, Geolocaliser)
ON_COMMAND(57607, Imprimer)
ON_COMMAND(57609, Apercu)
ON_COMMAND(6158, Telecopier)
ON_COMMAND(4599, Etiquettes)
ON_COMMAND(20017, ShowOngletEcheances)
ON_COMMAND(20027, ShowOngletReglements)
ON_COMMAND(20198, OnOngletsGauche)
ON_COMMAND(20199, OnOngletsDroite)
ON_COMMAND(20200, OnOngletsHaut)
ON_COMMAND(20201, OnOngletsBas)
ON_UPDATE_COMMAND_UI_RANGE(20198, 20201, OnUpdateOnglets)
END_MESSAGE_MAP()

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::entry::Host;
using tx::entry::TabPosition;

// The document menus: sales (kinds 19 and above) and purchases.
constexpr UINT kMenuVente = 4474, kMenuAchat = 4508;
constexpr UINT kCmdValider = 57603, kCmdValiderNouvelle = 5627;
// These four stay consecutive and in this order: OnUpdateOnglets subtracts the first from a
// command's number to index its table.
constexpr UINT kCmdOngletsGauche = 20198, kCmdOngletsDroite = 20199, kCmdOngletsHaut = 20200,
               kCmdOngletsBas = 20201;

CFactureTabbedView* TabbedView(const CFactureDoc& doc) {
    for (CView* view : doc.GetViews())
        if (auto* tabbed = dynamic_cast<CFactureTabbedView*>(view))
            return tabbed;
    return nullptr;
}

} // namespace

// ReglementsCopie takes a reference to the working copy, so m_copie must stay declared before
// m_reglements in the class: members are built in declaration order.
CFactureDoc::CFactureDoc()
    : m_devises(std::make_unique<CDevises>()), m_copie(std::make_unique<CPieceTemp>()),
      m_reglements(std::make_unique<ReglementsCopie>(*m_copie)) {}

CFactureDoc::~CFactureDoc() {
    // The pending party belongs to the host and outlives this window; left filled, it could be
    // taken for the next document.
    Host().PendingCustomer().clear();
    Host().PendingSupplier().clear();
    // Released while the working copy it refers to still exists.
    m_reglements.reset();
}

// Starts again from m_titre at each call, so suffixes never pile up. With the base "T", a stored
// and modified document of status "S" in no foreign currency reads "T * (S)".
void CFactureDoc::SetTitle(const char*) {
    Chaine title = m_titre;
    // A document in a foreign currency says which, when the currency is known.
    if (const Chaine label = TexteChamp(m_devises->Rec().Libelle());
        m_copie->IsEnDevise() && !label.IsEmpty())
        title += Chaine().FormatRes(ids::kEnDevise, label.c_str());
    if (IsModified() && m_stored)
        title += " *";
    // The status is read from the stored document, not from the working copy, hence the test of
    // m_stored.
    if (const Chaine state = TexteChamp(m_piece.Rec().StatutTexte()); m_stored && !state.IsEmpty())
        title += Chaine(" (") + state + ")";
    CDocument::SetTitle(title.c_str());
}

void CFactureDoc::BuildTitle(bool nouvelle) {
    m_titre = m_copie->GetTitre(nouvelle);
    // The prefix is stored padded to its width: the window reads it as the sent document does.
    m_titre.CollapseRuns(' ');
    SetTitle(nullptr);
}

// Both sides are reduced to true or false because a BOOL may hold any nonzero value. An unchanged
// state returns early and spares the title. Without the right to modify, the flag can be neither
// set nor cleared here.
void CFactureDoc::SetModifiedFlag(BOOL modified) {
    if ((modified != FALSE) == (IsModified() != FALSE) || !m_mayModify)
        return;
    CDocument::SetModifiedFlag(modified);
    SetTitle(nullptr);
}

bool CFactureDoc::IsSamePiece(const sPieceKey& key) const {
    const sPieceKey mine = m_copie->Key();
    return mine.type == key.type && mine.Prefixe() == key.Prefixe() && mine.numero == key.numero;
}

// A kind that needs no right leaves m_mayModify as it was, which is true until a check changes it.
void CFactureDoc::CheckDroitModification() {
    if (const int right = tx::entry::RightOfKind(m_copie->Rec().TypePiece()); right != 0)
        m_mayModify = Host().HasRight(right);
}

void CFactureDoc::SetModifiable(bool modifiable, UINT keepEnabled) {
    // Set before the messages go out: they are posted, so the tabs handle them later and must then
    // find the new state.
    m_modifiable = modifiable;
    for (CView* view : GetViews()) {
        auto* tab = dynamic_cast<tx::entry::IPieceTab*>(view);
        if (tab == nullptr)
            continue;
        // The headers keep the control they are told; every other tab gets 0.
        const bool header = tab->GetTabPosition() == tx::entry::kTabEntete;
        view->PostMessage(tx::entry::kMsgModifiable, header ? WPARAM(keepEnabled) : 0);
    }
}

void CFactureDoc::ValideGrilles() {
    for (CView* view : GetViews())
        if (auto* tab = dynamic_cast<tx::entry::IPieceTab*>(view))
            tab->ValideGrille();
}

bool CFactureDoc::LigneEnCours() const {
    for (CView* view : GetViews())
        if (auto* tab = dynamic_cast<const tx::entry::IPieceTab*>(view); tab && tab->LigneEnCours())
            return true;
    return false;
}

// IsKindOf also accepts a class derived from `viewClass`; the first match in view order is
// returned.
CView* CFactureDoc::FindView(const CRuntimeClass* viewClass) const {
    for (CView* view : GetViews())
        if (view->IsKindOf(viewClass))
            return view;
    return nullptr;
}

CView* CFactureDoc::FindTab(TabPosition position) const {
    for (CView* view : GetViews())
        if (auto* tab = dynamic_cast<tx::entry::IPieceTab*>(view);
            tab && tab->GetTabPosition() == position)
            return view;
    return nullptr;
}

// The message waits in the tab's queue, so the caller goes on before the tab has acted on it.
void CFactureDoc::PostToTab(TabPosition position, UINT message) {
    if (CView* view = FindTab(position))
        view->PostMessage(message);
}

void CFactureDoc::PostToLignes(UINT message) {
    PostToTab(tx::entry::kTabCorps, message);
}

void CFactureDoc::PostToReglements(UINT message) {
    PostToTab(tx::entry::kTabReglements, message);
}

void CFactureDoc::PostToEcheances(UINT message) {
    PostToTab(tx::entry::kTabEcheances, message);
}

// A position names a tab, while the index is its place in the tab control; a negative index means
// the window has no such tab.
void CFactureDoc::SelectTab(TabPosition position) {
    if (CFactureTabbedView* tabbed = TabbedView(*this))
        if (const int index = tabbed->FindTab(position); index >= 0)
            tabbed->SelectTab(index);
}

void CFactureDoc::ShowOngletEntete() {
    SelectTab(tx::entry::kTabEntete);
}

void CFactureDoc::ShowOngletReglements() {
    SelectTab(tx::entry::kTabReglements);
}

void CFactureDoc::ShowOngletEcheances() {
    SelectTab(tx::entry::kTabEcheances);
}

void CFactureDoc::PostToPied(UINT command, bool throughTab) {
    CView* pied = FindView(RUNTIME_CLASS(CPiedTabView));
    if (throughTab) {
        // The tab is selected even when the window has no sales footer.
        SelectTab(tx::entry::kTabEcheances);
        if (pied != nullptr)
            pied->PostMessage(WM_COMMAND, WPARAM(command));
    } else if (pied != nullptr) {
        // Here `command` is itself the message number; on the other route it travels as the
        // identifier inside WM_COMMAND.
        pied->PostMessage(command);
    }
}

void CFactureDoc::DisableOnglets() {
    CFactureTabbedView* tabbed = TabbedView(*this);
    if (tabbed == nullptr)
        return;
    for (TabPosition position :
         {tx::entry::kTabInfos, tx::entry::kTabReglements, tx::entry::kTabEcheances})
        if (const int index = tabbed->FindTab(position); index >= 0)
            tabbed->GetTabControl().EnableItem(index, false);
}

void CFactureDoc::SetStockArticle(const Chaine& item, const Chaine& warehouse) {
    // Cleared first, so an unknown item or one not kept in stock shows 0 rather than the previous
    // item's figure.
    m_stock = 0;
    CArticle items;
    if (items.GetEqualCode(std::string_view(item.c_str(), size_t(item.GetLength()))) < 0 ||
        items.IsNonStocke(false))
        return;
    // The item's overall stock stands unless a warehouse is given and the dossier has several; it
    // is then replaced by that warehouse's stock as of today.
    m_stock = items.Rec().StockReel();
    if (warehouse.IsEmpty() || !AppTables::Get().PlusieursDepots())
        return;
    EDate today;
    today.Today();
    tx::stats::CStatArt stats;
    m_stock = stats.StockALaDate(items.Rec().Code(), warehouse.c_str(), today);
}

void CFactureDoc::TakeSnapshot() {
    // Copies record bytes 13 to 723. SnapshotField takes offsets in the whole record and subtracts
    // 13, so record byte 13 is found at index 0 and byte 723 at index 710.
    std::memcpy(m_snapshot.data(), m_copie->GetBuffer() + kSnapshotOffset, kSnapshotLength);
    m_tarifPrecedent = m_copie->Rec().CategoriePrix();
}

// Without a tabbed view the result is -1, which equals none of the sides 0 to 3, so no side is
// shown as checked.
int CFactureDoc::GetOnglets() const {
    const CFactureTabbedView* tabbed = TabbedView(*this);
    return tabbed ? tabbed->GetTabPosition() : -1;
}

void CFactureDoc::SetOnglets(int position) {
    for (CView* view : GetViews())
        if (auto* tabbed = dynamic_cast<CFactureTabbedView*>(view))
            tabbed->SetTabPosition(position);
}

void CFactureDoc::OnValider() {
    // A new document the user chose not to save closes its window.
    if (Valider(false) && !m_stored) {
        // Calls the base class directly because the override ignores the change when the user may
        // not modify the document. The close that follows then finds the flag cleared.
        CDocument::SetModifiedFlag(FALSE);
        if (!GetViews().empty())
            if (CFrameWnd* frame = GetViews()[0]->GetParentFrame())
                frame->PostMessage(WM_CLOSE);
    }
}

void CFactureDoc::OnValiderNouvelle() {
    Valider(true);
}

void CFactureDoc::OnUpdateValider(CCmdUI* ui) {
    // A row typed in a grid and not yet written counts as a change, even while the modified flag
    // is still clear.
    ui->Enable((IsModified() || LigneEnCours()) && m_modifiable);
}

void CFactureDoc::OnUpdateOnglets(CCmdUI* ui) {
    // The commands left, right, top and bottom, in the toolkit's numbering of the sides.
    static constexpr int kPositions[] = {1, 3, 0, 2};
    ui->Enable(TRUE);
    // Command 20199 (right) gives index 1, thus side 3, and is checked when the tabs stand on side
    // 3.
    ui->SetCheck(GetOnglets() == kPositions[ui->m_nID - kCmdOngletsGauche] ? 1 : 0);
}

void CFactureDoc::ShowMenuContextuel(CPoint point, CWnd* parent) {
    CMenu menu;
    if (!menu.LoadMenu(IsVente() ? kMenuVente : kMenuAchat))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    // The same condition as OnUpdateValider, applied by hand to this popup; the two must change
    // together.
    if (!m_modifiable || !(IsModified() || LigneEnCours()))
        for (UINT command : {kCmdValider, kCmdValiderNouvelle})
            popup->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    // The reverse of the table in OnUpdateOnglets, indexed by side: side 1 gives the left command,
    // side 3 the right one.
    const UINT positions[] = {kCmdOngletsHaut, kCmdOngletsGauche, kCmdOngletsBas,
                              kCmdOngletsDroite};
    if (const int current = GetOnglets(); current >= 0 && current <= 3)
        popup->CheckMenuItem(positions[current], MF_BYCOMMAND | MF_CHECKED);
    Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, parent);
}
