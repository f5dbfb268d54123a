/*
 * Lets the user pick open orders in a grid, whole or in part, and turn them into delivery notes,
 * receptions or invoices. The base dialog does the common work on the table given by Orders() and
 * the control ids in m_side, while the derived dialogs supply those values and their own partial
 * and transfer dialogs. A pick is written to the order record first; the grid is then reset and
 * the buttons are recomputed from the marks. Closing passes through OnDestroy, which has Termine
 * clear the marks and let the locks go.
 */
#include "doclists/transfers/CommandesGlobalesDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/lists/PrefixLookup.h"
#include "doclists/transfers/CommandesALivrer.h"
#include "doclists/transfers/LivraisonPartielleDlg.h"
#include "doclists/transfers/ReceptionPartielleDlg.h"
#include "doclists/transfers/TransfertCommandeVenteDlg.h"
#include "entry/EntryHost.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <QVBoxLayout>

#include <algorithm>

// A message missing from a derived map falls back on the base map, which is how both windows get
// the context menu and the closing step. A button and its menu item lead to the same handler, and
// the one-id ranges are there because OnFilterMode needs to be told which radio was clicked.
IMPLEMENT_DYNAMIC(CCommandesGlobalesDlg, GDialog)
IMPLEMENT_DYNAMIC(CLivraisonGlobaleDlg, CCommandesGlobalesDlg)
IMPLEMENT_DYNAMIC(CReceptionGlobaleDlg, CCommandesGlobalesDlg)

BEGIN_MESSAGE_MAP(CCommandesGlobalesDlg, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_COMMAND(CCommandesGlobalesDlg::kCmdProprietes, OnProprietes)
ON_WM_CONTEXTMENU()
ON_WM_RBUTTONDOWN()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CLivraisonGlobaleDlg, CCommandesGlobalesDlg)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kPartielle, OnPartielle)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kPointeTout, OnPointeTout)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kDepointeTout, OnDepointeTout)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kTransfertBL, OnTransfertLivraison)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kTransfertFacture, OnTransfertFacture)
ON_COMMAND(CLivraisonGlobaleDlg::kMenuPartielle, OnPartielle)
ON_COMMAND(CLivraisonGlobaleDlg::kMenuPointeTout, OnPointeTout)
ON_COMMAND(CLivraisonGlobaleDlg::kMenuDepointeTout, OnDepointeTout)
ON_COMMAND(CLivraisonGlobaleDlg::kMenuTransfertBL, OnTransfertLivraison)
ON_COMMAND(CLivraisonGlobaleDlg::kMenuTransfertFacture, OnTransfertFacture)
ON_COMMAND_RANGE(CLivraisonGlobaleDlg::kParCode, CLivraisonGlobaleDlg::kParCode, OnFilterMode)
ON_COMMAND_RANGE(CLivraisonGlobaleDlg::kParNom, CLivraisonGlobaleDlg::kParNom, OnFilterMode)
ON_EN_CHANGE(CLivraisonGlobaleDlg::kCode, OnFilterText)
ON_EN_CHANGE(CLivraisonGlobaleDlg::kNom, OnFilterText)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CReceptionGlobaleDlg, CCommandesGlobalesDlg)
ON_BN_CLICKED(CReceptionGlobaleDlg::kPartielle, OnPartielle)
ON_BN_CLICKED(CReceptionGlobaleDlg::kPointeTout, OnPointeTout)
ON_BN_CLICKED(CReceptionGlobaleDlg::kDepointeTout, OnDepointeTout)
ON_BN_CLICKED(CReceptionGlobaleDlg::kTransfertReception, OnTransfertLivraison)
ON_BN_CLICKED(CReceptionGlobaleDlg::kTransfertFacture, OnTransfertFacture)
ON_COMMAND(CReceptionGlobaleDlg::kMenuPartielle, OnPartielle)
ON_COMMAND(CReceptionGlobaleDlg::kMenuPointeTout, OnPointeTout)
ON_COMMAND(CReceptionGlobaleDlg::kMenuDepointeTout, OnDepointeTout)
ON_COMMAND(CReceptionGlobaleDlg::kMenuTransfertReception, OnTransfertLivraison)
ON_COMMAND(CReceptionGlobaleDlg::kMenuTransfertFacture, OnTransfertFacture)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using namespace tx::documents;

namespace {
// The period combo's entry for dates of the caller's choice, in a list without "Toutes".
constexpr int kPeriodePersonnalisee = 16;
} // namespace

CCommandesGlobalesDlg::CCommandesGlobalesDlg(const Side& side, CWnd* parent)
    : GDialog(side.templateId, parent), m_side(side) {}

// The orders are stored before DoModal because OnInitDialog, which runs inside it, reads them. An
// empty list means an ordinary window on the user's own period.
int CCommandesGlobalesDlg::DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll) {
    m_keys = keys;
    m_checkAll = checkAll;
    return int(DoModal());
}

void CCommandesGlobalesDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDebut, m_debutEdit);
    DDX_Control(pDX, kFin, m_finEdit);
}

// The window title is the name under which the grid layout and placement are saved and read back,
// so it must be the same when the window opens and when it closes.
Chaine CCommandesGlobalesDlg::PlacementName() const {
    return GetWindowText().c_str();
}

void CCommandesGlobalesDlg::AddColumns() {
    for (const uint32_t column : {uint32_t(kColPointee), uint32_t(kColPartielle)})
        m_grid.AddCol(column);
    if (m_side.stockColumn)
        m_grid.AddCol(kColStock);
    // Prefix, number, date, customer or supplier code, name, address.
    for (const uint32_t column : {17412u, 17413u, 17414u, 17416u, 17417u, 17419u})
        m_grid.AddCol(column);
}

void CCommandesGlobalesDlg::ShowFlagsAsChecks() {
    // A layout read back or changed in the properties knows no column flags.
    for (const uint32_t column :
         {uint32_t(kColPointee), uint32_t(kColPartielle), uint32_t(kColStock)})
        m_grid.SetColFlags(column, EGrid::kColCheck);
}

// The period is fitted to the given orders: dates of 3, 12 and 7 March give 3 to 12 March. The
// first order found replaces both dates, which already hold other values by then; keys with no
// order are skipped. The controls are then disabled, as another period could drop some of the
// given orders from the list.
void CCommandesGlobalesDlg::PeriodeDesCommandes() {
    CPiece piece;
    bool first = true;
    for (const sPieceKey& key : m_keys) {
        if (piece.GetEqualPiece(key) < 0)
            continue;
        const EDate date(piece.Rec().DatePiece());
        if (first || date < m_debut)
            m_debut = date;
        if (first || m_fin < date)
            m_fin = date;
        first = false;
    }
    Orders().SetCommandes(m_keys);
    m_periode.SetCurSel(kPeriodePersonnalisee);
    for (CWnd* control : {static_cast<CWnd*>(&m_periode), static_cast<CWnd*>(&m_debutEdit),
                          static_cast<CWnd*>(&m_finEdit)})
        control->EnableWindow(FALSE);
}

// The order of steps matters: the dates have a value before the edits are bound to them, the combo
// is created before the edits are given it, and its two flags are set before Init is called.
BOOL CCommandesGlobalesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_debut.Today();
    m_fin.Today();
    m_debutEdit.BindDate(&m_debut);
    m_finEdit.BindDate(&m_fin);
    tx::windows::CreateInPlaceOf(m_periode, *this, kPeriode);
    m_debutEdit.SetComboPeriode(&m_periode);
    m_finEdit.SetComboPeriode(&m_periode);
    // Given orders set the period themselves, and it is not kept as the user's choice;
    // otherwise the last period chosen gives it.
    m_periode.m_notifyAtInit = m_keys.empty();
    m_periode.m_saveSettings = m_keys.empty();
    m_periode.Init(&m_debutEdit, &m_finEdit, &m_debut, &m_fin, PlacementName().c_str(), false,
                   sDate{}, 0);
    // This comes after Init, so that the orders' own dates replace the combo's period and not the
    // reverse.
    if (!m_keys.empty())
        PeriodeDesCommandes();
    m_debutEdit.ValueInString();
    m_finEdit.ValueInString();
    if (CWnd* place = GetDlgItem(int(m_side.grid))) {
        m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, m_side.grid + 1);
        auto* layout = new QVBoxLayout(place->GetWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grid.GetWidget());
    }
    m_grid.AttachMsg(&m_msg);
    m_grid.AttachData(&Orders());
    m_grid.SetReadOnly(true);
    if (!m_layout.Load(m_grid, PlacementName()))
        AddColumns();
    ShowFlagsAsChecks();
    EGridSettings settings(PlacementName().c_str());
    settings.RestoreWindowPlacement(this, PlacementName().c_str());
    Refresh();
    // Until here, changes reported by the date edits are ignored. The calls below need the first
    // Refresh done, as they work on listed rows; when a single order was given, checking all takes
    // precedence over opening its partial dialog.
    m_initialised = true;
    if (!m_keys.empty() && m_checkAll)
        OnPointeTout();
    else if (m_keys.size() == 1)
        OnPartielle();
    return TRUE;
}

// A row is given the focus when none has it, because OnPartielle works on the focus row.
void CCommandesGlobalesDlg::Refresh() {
    Orders().Liste(m_debut, m_fin);
    m_grid.Reset();
    if (m_grid.GetRowCount() > 0 && m_grid.GetFocusRow() < 0)
        m_grid.SetFocusLine(0);
    EnableButtons();
}

// A separate cursor rereads the rows, so the list's own position does not move and the marks
// counted are those in the table. A row that cannot be read is not counted.
int CCommandesGlobalesDlg::SelectedCount() const {
    CPiece piece;
    int count = 0;
    for (int row = 0; row < m_grid.GetRowCount(); ++row)
        if (piece.RePos(m_grid.GetRowPosition(row)) >= 0 && tx::doclists::IsSelected(piece.Rec()))
            ++count;
    return count;
}

void CCommandesGlobalesDlg::Enable(UINT id, bool on) {
    if (CWnd* item = GetDlgItem(int(id)))
        item->EnableWindow(on ? TRUE : FALSE);
}

bool CCommandesGlobalesDlg::IsEnabled(UINT id) {
    CWnd* item = GetDlgItem(int(id));
    return item != nullptr && item->IsWindowEnabled() != FALSE;
}

void CCommandesGlobalesDlg::EnableButtons() {
    const bool rows = m_grid.GetRowCount() > 0;
    Enable(m_side.partial, rows);
    Enable(m_side.checkAll, rows);
    EnableSelection();
}

void CCommandesGlobalesDlg::EnableSelection() {
    const bool selected = m_grid.GetRowCount() > 0 && SelectedCount() > 0;
    for (const UINT id : {m_side.uncheckAll, m_side.transferNote, m_side.transferInvoice})
        Enable(id, selected);
}

// A date changed before the window is ready matches neither branch and does nothing. Other
// controls go to OnControleModifie, where the delivery window picks up its filter edits.
LRESULT CCommandesGlobalesDlg::OnFieldModified(WPARAM wParam, LPARAM) {
    const UINT id = UINT(wParam);
    if ((id == kDebut || id == kFin) && m_initialised) {
        // Only a period of two valid dates is listed.
        if (m_debutEdit.ValidateOnLeave(nullptr) && m_finEdit.ValidateOnLeave(nullptr) &&
            m_debut.IsValid() && m_fin.IsValid())
            Refresh();
    } else if (id != kDebut && id != kFin) {
        OnControleModifie(id);
    }
    return 0;
}

// A click in the partial column leads to OnPartielle, which takes the focus row and not the row
// passed here, so the grid must already have moved the focus.
void CCommandesGlobalesDlg::OnClicCommande(int row, uint32_t column) {
    const int32_t pos = m_grid.GetRowPosition(row);
    if (pos < 0)
        return;
    if (column == kColPartielle) {
        OnPartielle();
        return;
    }
    if (column != kColPointee)
        return;
    const bool links = Orders().SetReadLinks(false);
    if (Orders().Bascule(this, pos))
        m_grid.Reset();
    Orders().SetReadLinks(links);
    EnableSelection();
}

// An order checked whole ignores the double click, while one already partial opens again for
// changes.
void CCommandesGlobalesDlg::OnDoubleClicCommande(int row) {
    const int32_t pos = m_grid.GetRowPosition(row);
    if (pos >= 0 && Orders().RePos(pos) >= 0 && !tx::doclists::IsChecked(Orders().Rec()))
        OnPartielle();
}

// Selectionnable locks the order before the dialog can work on it. After OK the total decides the
// mark; after a cancel the lock is dropped only if the order is not selected, since a checked or
// partial order has to stay locked.
void CCommandesGlobalesDlg::OnPartielle() {
    const int32_t pos = m_grid.GetRowPosition(m_grid.GetFocusRow());
    if (pos < 0 || !Orders().Selectionnable(this, pos))
        return;
    const std::unique_ptr<CCommandePartielleDlg> partial = NewPartielle();
    if (partial->DoModal() == IDOK)
        Orders().FinPartielle(pos, partial->Total());
    else if (Orders().RePos(pos) >= 0 && !tx::doclists::IsSelected(Orders().Rec()))
        Orders().Libere(pos);
    m_grid.Reset();
    EnableSelection();
}

void CCommandesGlobalesDlg::PointeTout(bool check) {
    // A write refused stops the run, the list left as it is.
    if (!Orders().PointeTout(this, check))
        return;
    m_grid.Reset();
    const int selected = SelectedCount();
    const bool rows = m_grid.GetRowCount() > 0;
    // After this command the delivery window offers the partial button only with nothing selected,
    // the reception window only with something selected. With three orders just checked, the first
    // greys it and the second enables it.
    Enable(m_side.partial, rows && (m_side.partialWhenSelected ? selected > 0 : selected == 0));
    for (const UINT id : {m_side.uncheckAll, m_side.transferNote, m_side.transferInvoice})
        Enable(id, rows && check);
}

void CCommandesGlobalesDlg::Transfere(bool livraison) {
    const int right = tx::entry::RightOfKind(livraison ? m_side.noteKind : m_side.invoiceKind);
    if (!tx::entry::Host().HasRight(right)) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    std::vector<int32_t> generated;
    bool acheve = false;
    {
        const std::unique_ptr<CTransfertCommandeDlg> transfer = NewTransfert(livraison);
        transfer->DoModal();
        generated = transfer->Generated();
        acheve = transfer->Acheve();
    }
    // The list is read again before AfterTransfer, which may open another window over this one.
    Refresh();
    AfterTransfer(generated);
    // Its documents opened or printed from the transfer's list, the window's work is done.
    if (acheve)
        EndDialog(IDCANCEL);
}

void CCommandesGlobalesDlg::OnProprietes() {
    m_layout.ShowProperties(m_grid, this, {});
    ShowFlagsAsChecks();
    m_grid.Reset();
}

void CCommandesGlobalesDlg::ShowMenuCommandes(CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(m_side.menu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // Each item as the button it repeats; nothing at all on an empty list.
    const bool rows = m_grid.GetRowCount() > 0;
    // Buttons and menu items are paired by index, so this order must match that of menuItems in
    // Side: index 2 is uncheck all in both.
    const UINT buttons[] = {m_side.partial, m_side.checkAll, m_side.uncheckAll, m_side.transferNote,
                            m_side.transferInvoice};
    for (size_t i = 0; i < std::size(buttons); ++i)
        popup->EnableMenuItem(m_side.menuItems[i],
                              rows && IsEnabled(buttons[i]) ? MF_ENABLED : MF_GRAYED);
    popup->EnableMenuItem(kCmdProprietes, rows ? MF_ENABLED : MF_GRAYED);
    tx::entry::Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                                     this);
}

void CCommandesGlobalesDlg::OnContextMenu(CWnd*, CPoint point) {
    ShowMenuCommandes(point);
}

// A context menu message brings screen coordinates but a right click brings client ones, and the
// menu is placed on the screen.
void CCommandesGlobalesDlg::OnRButtonDown(UINT, CPoint point) {
    ClientToScreen(&point);
    ShowMenuCommandes(point);
}

// Layout and placement are saved while the grid and the window still exist and the title can be
// read. Termine runs here so that a cancel and the end of a transfer clear the marks alike.
void CCommandesGlobalesDlg::OnDestroy() {
    m_layout.Save(m_grid);
    EGridSettings settings(PlacementName().c_str());
    settings.SaveWindowPlacement(this, PlacementName().c_str());
    Orders().Termine();
    GDialog::OnDestroy();
}

// The values follow the order of the fields in Side. The last two ask for the stock column and tie
// the partial button to an empty selection after PointeTout; 25357 is the placeholder, so the grid
// itself gets 25358.
CLivraisonGlobaleDlg::CLivraisonGlobaleDlg(CWnd* parent)
    : CCommandesGlobalesDlg({kTemplate,
                             25357,
                             kMenu,
                             kPartielle,
                             kPointeTout,
                             kDepointeTout,
                             kTransfertBL,
                             kTransfertFacture,
                             {kMenuPartielle, kMenuPointeTout, kMenuDepointeTout, kMenuTransfertBL,
                              kMenuTransfertFacture},
                             kBonLivraison,
                             kFacture,
                             true,
                             false},
                            parent) {}

// The pointer is set before the base call because the partial dialog may open during
// initialisation. The map stays the caller's and must live until this returns.
int CLivraisonGlobaleDlg::DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll,
                                           std::map<std::string, double>* allocation) {
    m_allocation = allocation;
    return CCommandesGlobalesDlg::DoModalCommandes(keys, checkAll);
}

BOOL CLivraisonGlobaleDlg::OnInitDialog() {
    CCommandesGlobalesDlg::OnInitDialog();
    if (CWnd* radio = GetDlgItem(kParCode))
        radio->SendMessage(BM_SETCHECK, 1);
    LieFiltre(m_codeClient, kCode, LookupRef::Client, m_prefixeCode, int(sizeof m_prefixeCode));
    LieFiltre(m_nomClient, kNom, LookupRef::LibClient, m_prefixeNom, int(sizeof m_prefixeNom));
    m_nomClient.ShowWindow(SW_HIDE);
    return TRUE;
}

void CLivraisonGlobaleDlg::LieFiltre(GEditCombo& edit, UINT id, LookupRef table, char* prefixe,
                                     int longueur) {
    tx::windows::CreateInPlaceOf(edit, *this, id);
    tx::doclists::BindPrefixLookup(edit, table, prefixe, longueur);
}

LRESULT CLivraisonGlobaleDlg::OnOpenList(WPARAM, LPARAM lParam) {
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam)))
        tx::windows::OpenLookupDialog(*edit, this);
    return -1;
}

// A filter edit can report a change here as well as through EN_CHANGE. A repeated report causes no
// second listing, since SetFiltreTiers then returns false.
void CLivraisonGlobaleDlg::OnControleModifie(UINT id) {
    if (id == kCode || id == kNom)
        OnFilterText();
}

std::unique_ptr<CCommandePartielleDlg> CLivraisonGlobaleDlg::NewPartielle() {
    return std::make_unique<CLivraisonPartielleDlg>(m_orders, m_allocation, this);
}

std::unique_ptr<CTransfertCommandeDlg> CLivraisonGlobaleDlg::NewTransfert(bool note) {
    // The customers of delivered orders may be told by text message.
    return std::make_unique<CTransfertCommandeVenteDlg>(m_orders, note, this);
}

// Switching modes applies the text of the edit now shown. Even with both edits empty the list is
// refreshed, because the mode itself counts as a change of filter.
void CLivraisonGlobaleDlg::OnFilterMode(UINT id) {
    m_byName = id == kParNom;
    if (CWnd* code = GetDlgItem(kCode))
        code->ShowWindow(m_byName ? SW_HIDE : SW_SHOW);
    if (CWnd* name = GetDlgItem(kNom))
        name->ShowWindow(m_byName ? SW_SHOW : SW_HIDE);
    OnFilterText();
}

void CLivraisonGlobaleDlg::OnFilterText() {
    if (!m_initialised)
        return;
    if (m_orders.SetFiltreTiers(m_byName, GetDlgItemText(m_byName ? kNom : kCode)))
        Refresh();
}

// Here there is no stock column, and after PointeTout the partial button needs a selection; the
// placeholder 27207 gives the grid 27208.
CReceptionGlobaleDlg::CReceptionGlobaleDlg(CWnd* parent)
    : CCommandesGlobalesDlg({kTemplate,
                             27207,
                             kMenu,
                             kPartielle,
                             kPointeTout,
                             kDepointeTout,
                             kTransfertReception,
                             kTransfertFacture,
                             {kMenuPartielle, kMenuPointeTout, kMenuDepointeTout,
                              kMenuTransfertReception, kMenuTransfertFacture},
                             kReception,
                             kFactureFournisseur,
                             false,
                             true},
                            parent) {}

std::unique_ptr<CCommandePartielleDlg> CReceptionGlobaleDlg::NewPartielle() {
    return std::make_unique<CReceptionPartielleDlg>(m_orders, this);
}

std::unique_ptr<CTransfertCommandeDlg> CReceptionGlobaleDlg::NewTransfert(bool note) {
    return std::make_unique<CTransfertCommandeDlg>(m_orders, note, this);
}

// The items on the new documents are searched for in waiting customer orders, which may open the
// delivery window. With no document generated there are no items, and nothing is asked.
void CReceptionGlobaleDlg::AfterTransfer(const std::vector<int32_t>& generated) {
    tx::doclists::RechercheCommandesALivrer(tx::doclists::ArticlesRecus(generated));
}
