#include "doclists/transfers/CommandesGlobalesDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/transfers/CommandesALivrer.h"
#include "doclists/transfers/LivraisonPartielleDlg.h"
#include "doclists/transfers/TransfertCommandeVenteDlg.h"
#include "entry/EntryHost.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"

#include <QVBoxLayout>

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CCommandesGlobalesDlg, GDialog)
IMPLEMENT_DYNAMIC(CLivraisonGlobaleDlg, CCommandesGlobalesDlg)
IMPLEMENT_DYNAMIC(CReceptionGlobaleDlg, CCommandesGlobalesDlg)

BEGIN_MESSAGE_MAP(CCommandesGlobalesDlg, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_COMMAND(CCommandesGlobalesDlg::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CLivraisonGlobaleDlg, CCommandesGlobalesDlg)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kPartielle, OnPartielle)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kPointeTout, OnPointeTout)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kDepointeTout, OnDepointeTout)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kTransfertBL, OnTransfertLivraison)
ON_BN_CLICKED(CLivraisonGlobaleDlg::kTransfertFacture, OnTransfertFacture)
ON_COMMAND_RANGE(CLivraisonGlobaleDlg::kParCode, CLivraisonGlobaleDlg::kParCode, OnFilterMode)
ON_COMMAND_RANGE(CLivraisonGlobaleDlg::kParNom, CLivraisonGlobaleDlg::kParNom, OnFilterMode)
ON_EN_CHANGE(CLivraisonGlobaleDlg::kCode, OnFilterText)
ON_EN_CHANGE(CLivraisonGlobaleDlg::kNom, OnFilterText)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CReceptionGlobaleDlg, CCommandesGlobalesDlg)
ON_BN_CLICKED(CReceptionGlobaleDlg::kPartielle, OnPartielle)
ON_BN_CLICKED(CReceptionGlobaleDlg::kPointeTout, OnPointeTout)
ON_BN_CLICKED(CReceptionGlobaleDlg::kDepointeTout, OnDepointeTout)
ON_BN_CLICKED(CReceptionGlobaleDlg::kTransfertReception, OnTransfertLivraison)
ON_BN_CLICKED(CReceptionGlobaleDlg::kTransfertFacture, OnTransfertFacture)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using namespace tx::documents;

CCommandesGlobalesDlg::CCommandesGlobalesDlg(uint8_t kind, Controls controls, CWnd* parent)
    : GDialog(controls.templateId, parent), m_orders(kind), m_controls(controls) {}

int CCommandesGlobalesDlg::DoModalCommandes(const std::vector<sPieceKey>& keys, bool checkAll,
                                            std::map<std::string, double>* allocation) {
    m_keys = keys;
    m_checkAll = checkAll;
    m_allocation = allocation;
    return int(DoModal());
}

void CCommandesGlobalesDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDebut, m_debutEdit);
    DDX_Control(pDX, kFin, m_finEdit);
}

Chaine CCommandesGlobalesDlg::PlacementName() const {
    return GetWindowText().c_str();
}

void CCommandesGlobalesDlg::AddColumns() {
    const bool sales = m_orders.Kind() == kCommandeClient;
    for (const uint32_t column : {uint32_t(kColPointee), uint32_t(kColPartielle)})
        m_grid.AddCol(column);
    if (sales)
        m_grid.AddCol(kColStock);
    // Prefix, number, date, customer or supplier code, name, address.
    for (const uint32_t column : {17412u, 17413u, 17414u, 17416u, 17417u, 17419u})
        m_grid.AddCol(column);
}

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
    m_orders.SetCommandes(m_keys);
    m_debutEdit.EnableWindow(FALSE);
    m_finEdit.EnableWindow(FALSE);
}

BOOL CCommandesGlobalesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_debut.Today();
    m_fin.Today();
    if (!m_keys.empty())
        PeriodeDesCommandes();
    m_debutEdit.BindDate(&m_debut);
    m_finEdit.BindDate(&m_fin);
    m_debutEdit.ValueInString();
    m_finEdit.ValueInString();
    if (CWnd* place = GetDlgItem(int(m_controls.grid))) {
        m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, m_controls.grid + 1);
        auto* layout = new QVBoxLayout(place->GetWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grid.GetWidget());
    }
    m_grid.AttachMsg(this);
    m_grid.AttachData(&m_orders);
    m_grid.SetReadOnly(true);
    if (!m_layout.Load(m_grid, PlacementName()))
        AddColumns();
    EGridSettings settings(PlacementName().c_str());
    settings.RestoreWindowPlacement(this, PlacementName().c_str());
    Refresh();
    m_initialised = true;
    if (!m_keys.empty() && m_checkAll)
        OnPointeTout();
    else if (m_keys.size() == 1)
        OnPartielle();
    return TRUE;
}

void CCommandesGlobalesDlg::Refresh() {
    m_orders.Liste(m_debut, m_fin);
    m_grid.Reset();
    if (m_grid.GetRowCount() > 0 && m_grid.GetFocusRow() < 0)
        m_grid.SetFocusLine(0);
    EnableButtons();
}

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

void CCommandesGlobalesDlg::EnableButtons() {
    const bool rows = m_grid.GetRowCount() > 0, selected = rows && SelectedCount() > 0;
    Enable(m_controls.partial, rows);
    Enable(m_controls.checkAll, rows);
    for (const UINT id :
         {m_controls.uncheckAll, m_controls.transferNote, m_controls.transferInvoice})
        Enable(id, selected);
}

LRESULT CCommandesGlobalesDlg::OnFieldModified(WPARAM wParam, LPARAM) {
    const UINT id = UINT(wParam);
    if ((id == kDebut || id == kFin) && m_initialised) {
        // Only a period of two valid dates is listed.
        if (m_debutEdit.ValidateOnLeave(nullptr) && m_finEdit.ValidateOnLeave(nullptr) &&
            m_debut.IsValid() && m_fin.IsValid())
            Refresh();
    }
    return 0;
}

void CCommandesGlobalesDlg::OnClick(int row, uint32_t column) {
    const int32_t pos = m_grid.GetRowPosition(row);
    if (pos < 0)
        return;
    if (column == kColPartielle) {
        OnPartielle();
        return;
    }
    if (column != kColPointee)
        return;
    const bool links = m_orders.SetReadLinks(false);
    if (m_orders.Bascule(this, pos))
        m_grid.Reset();
    m_orders.SetReadLinks(links);
    EnableButtons();
}

void CCommandesGlobalesDlg::OnDblClick(int row) {
    const int32_t pos = m_grid.GetRowPosition(row);
    if (pos >= 0 && m_orders.RePos(pos) >= 0 && !tx::doclists::IsChecked(m_orders.Rec()))
        OnPartielle();
}

void CCommandesGlobalesDlg::OnPartielle() {
    const int32_t pos = m_grid.GetRowPosition(m_grid.GetFocusRow());
    if (pos < 0 || !m_orders.Selectionnable(this, pos))
        return;
    CLivraisonPartielleDlg partial(m_orders, m_allocation, this);
    if (partial.DoModal() == IDOK)
        m_orders.FinPartielle(pos, partial.Total());
    else if (m_orders.RePos(pos) >= 0 && !tx::doclists::IsSelected(m_orders.Rec()))
        m_orders.Libere(pos);
    m_grid.Reset();
    EnableButtons();
}

void CCommandesGlobalesDlg::PointeTout(bool check) {
    // A write refused stops the run, the list left as it is.
    if (!m_orders.PointeTout(this, check))
        return;
    m_grid.Reset();
    const int selected = SelectedCount();
    const bool rows = m_grid.GetRowCount() > 0;
    // Deliveries offer the partial dialog when nothing is selected, receptions once something is.
    const bool sales = m_orders.Kind() == kCommandeClient;
    Enable(m_controls.partial, rows && (sales ? selected == 0 : selected > 0));
    for (const UINT id :
         {m_controls.uncheckAll, m_controls.transferNote, m_controls.transferInvoice})
        Enable(id, rows && check);
}

void CCommandesGlobalesDlg::Transfere(bool livraison) {
    const bool sales = m_orders.Kind() == kCommandeClient;
    const int right =
        tx::entry::RightOfKind(sales ? (livraison ? kBonLivraison : kFacture)
                                     : (livraison ? kReception : kFactureFournisseur));
    if (!tx::entry::Host().HasRight(right)) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    std::vector<int32_t> generated;
    {
        // The customers of delivered orders may be told by text message.
        const std::unique_ptr<CTransfertCommandeDlg> transfer =
            sales ? std::make_unique<CTransfertCommandeVenteDlg>(m_orders, livraison, this)
                  : std::make_unique<CTransfertCommandeDlg>(m_orders, livraison, this);
        transfer->DoModal();
        generated = transfer->Generated();
    }
    Refresh();
    AfterTransfer(generated);
}

void CCommandesGlobalesDlg::OnProprietes() {
    m_layout.ShowProperties(m_grid, this, {});
}

void CCommandesGlobalesDlg::OnMenu(int zone, CPoint point) {
    if (zone == 1)
        EGridLayout::ShowHeadingMenu(m_grid, point, this);
}

void CCommandesGlobalesDlg::OnDestroy() {
    m_layout.Save(m_grid);
    EGridSettings settings(PlacementName().c_str());
    settings.SaveWindowPlacement(this, PlacementName().c_str());
    m_orders.Termine();
    GDialog::OnDestroy();
}

CLivraisonGlobaleDlg::CLivraisonGlobaleDlg(CWnd* parent)
    : CCommandesGlobalesDlg(kCommandeClient,
                            {kTemplate, 25357, kPartielle, kPointeTout, kDepointeTout, kTransfertBL,
                             kTransfertFacture},
                            parent) {}

BOOL CLivraisonGlobaleDlg::OnInitDialog() {
    CCommandesGlobalesDlg::OnInitDialog();
    if (CWnd* radio = GetDlgItem(kParCode))
        radio->SendMessage(BM_SETCHECK, 1);
    return TRUE;
}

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
    m_orders.SetFiltreTiers(m_byName, GetDlgItemText(m_byName ? kNom : kCode));
    Refresh();
}

CReceptionGlobaleDlg::CReceptionGlobaleDlg(CWnd* parent)
    : CCommandesGlobalesDlg(kCommandeFournisseur,
                            {kTemplate, 27207, kPartielle, kPointeTout, kDepointeTout,
                             kTransfertReception, kTransfertFacture},
                            parent) {}

void CReceptionGlobaleDlg::AfterTransfer(const std::vector<int32_t>& generated) {
    tx::doclists::RechercheCommandesALivrer(tx::doclists::ArticlesRecus(generated));
}
