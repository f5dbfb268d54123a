#include "doclists/transfers/LivraisonPartielleDlg.h"

#include "core/ResourceText.h"
#include "doclists/transfers/CommandesGlobales.h"
#include "doclists/transfers/StockDepot.h"
#include "lists/grid/EGridSettings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CLivraisonPartielleDlg, GDialog)

BEGIN_MESSAGE_MAP(CLivraisonPartielleDlg, GDialog)
ON_COMMAND(CLivraisonPartielleDlg::kCmdProprietes, OnProprietes)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using namespace tx::documents;

namespace {
constexpr UINT kGrilleLivraison = 25475, kGrilleReception = 27207;
} // namespace

bool CLigneLivraisonPartielle::IsInFilter() {
    return Rec().TypeLigne() == CLigne::kArticle;
}

void CLigneLivraisonPartielle::CalcExtensions() {
    CLigne::CalcExtensions();
    if (m_allocation == nullptr || Rec().TypeLigne() != CLigne::kArticle)
        return;
    // The first line of an item takes its share; later lines of the same item are left alone.
    const std::string code(Rec().CodeArticle());
    if (!m_served.insert(code).second)
        return;
    const auto allotted = m_allocation->find(code);
    double available = 0;
    if (allotted != m_allocation->end())
        available = allotted->second;
    else if (!tx::doclists::StockDepot(code, std::string(Rec().CodeDepot()), available))
        return;
    const double q = std::min(Rec().Quantite() - Rec().QuantiteLivree(), available);
    if (q < 0)
        return;
    Rec().SetQuantiteALivrer(q);
    *m_total += q;
    GDataTable::Update(GetCurrent());
    if (allotted != m_allocation->end()) {
        if (allotted->second <= q)
            m_allocation->erase(allotted);
        else
            allotted->second -= q;
    }
}

CLivraisonPartielleDlg::CLivraisonPartielleDlg(const CPiece& order,
                                               std::map<std::string, double>* allocation,
                                               CWnd* parent)
    : GDialog(order.Rec().TypePiece() == kCommandeFournisseur ? kTemplateReception
                                                              : kTemplateLivraison,
              parent),
      m_order(order.GetBuffer(), order.GetBuffer() + order.GetSizeBuffer()),
      m_allocation(allocation), m_lines(allocation, &m_total) {
    if (allocation != nullptr)
        m_snapshot = *allocation;
    const sPieceKey key = order.Key();
    m_lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    m_lines.SetHeader(m_order.data());
    m_lines.SetFilter(this, 1);
}

bool CLivraisonPartielleDlg::Reception() const {
    return m_order[tx::rec::Piece::kTypePieceOffset] == kCommandeFournisseur;
}

BOOL CLivraisonPartielleDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const UINT gridId = Reception() ? kGrilleReception : kGrilleLivraison;
    m_grid.CreateInPlace(this, gridId);
    m_grid.AttachMsg(this);
    m_grid.AttachData(&m_lines);
    // The layout and the placement are kept under the template's caption, before the order's
    // title joins it.
    m_caption = GetWindowText().c_str();
    if (!m_layout.Load(m_grid, m_caption))
        for (const uint32_t column :
             {kColArticle, kColLibelle, kColCommandee, kColLivree, kColALivrer, kColRestante})
            m_grid.AddCol(column);
    TitresReception();
    m_grid.SetActiveCol(kColALivrer);
    const tx::rec::Piece order(m_order.data());
    SetDlgItemText(Reception() ? kCodeFournisseur : kCodeTiers,
                   std::string(order.CodeTiers()).c_str());
    SetDlgItemText(kNom, std::string(order.NomTiers()).c_str());
    SetDlgItemText(kDate, order.DatePiece().DateToString(229).c_str());
    CPiece piece;
    std::copy(m_order.begin(), m_order.end(), piece.GetBuffer());
    SetWindowText((m_caption + piece.GetTitre(false)).c_str());
    EGridSettings settings(m_caption.c_str());
    settings.RestoreWindowPlacement(this, m_caption.c_str());
    m_grid.Reset();
    if (m_grid.GetRowCount() > 0)
        m_grid.SetFocusLine(0);
    return TRUE;
}

bool CLivraisonPartielleDlg::IsEditCol(uint32_t column) {
    const tx::rec::Ligne line = m_lines.Rec();
    return column == kColALivrer && line.QuantiteLivree() != line.Quantite();
}

bool CLivraisonPartielleDlg::OnModifyControl(uint32_t column, const Chaine&) {
    if (column != kColALivrer)
        return true;
    tx::rec::Ligne line = m_lines.Rec();
    const double ordered = line.Quantite(), done = line.QuantiteLivree(),
                 now = line.QuantiteALivrer();
    // More than ordered is accepted: nothing then remains.
    line.SetQuantiteRestante(std::fabs(ordered) < std::fabs(now + done) ? 0 : ordered - done - now);
    return true;
}

void CLivraisonPartielleDlg::MajComposants(double delta) {
    const tx::rec::Ligne line = m_lines.Rec();
    if (line.Quantite() == 0 || delta == 0)
        return;
    CLigneComp components;
    for (int32_t pos = components.GetFirstForLigne(line.Data()); pos >= 0;
         pos = components.GetNext()) {
        tx::rec::LigneComp comp = components.Rec();
        comp.SetQuantiteALivrer(comp.QuantiteALivrer() + comp.Quantite() / line.Quantite() * delta);
        components.GDataTable::Update(pos);
    }
}

void CLivraisonPartielleDlg::AfterWriteLine() {
    std::vector<unsigned char> old(m_grid.GetOldBufferLine(),
                                   m_grid.GetOldBufferLine() + m_lines.GetSizeBuffer());
    const tx::rec::Ligne before(old.data());
    const double q0 = before.NumLigne() != 0 ? before.QuantiteALivrer() : 0;
    const double q1 = m_lines.Rec().QuantiteALivrer();
    m_total += q1 - q0;
    MajComposants(q1 - q0);
}

void CLivraisonPartielleDlg::OnOK() {
    if (m_grid.SaveCurrent()) {
        m_total = 0;
        for (int32_t pos = m_lines.GetFirst(); pos >= 0; pos = m_lines.GetNext())
            m_total += m_lines.Rec().QuantiteALivrer();
    }
    EndDialog(IDOK);
}

void CLivraisonPartielleDlg::OnCancel(int) {
    OnCancel();
}

void CLivraisonPartielleDlg::OnCancel() {
    // The grid tells of its cancelled line through OnCancel(row), which comes back here.
    if (m_annulation)
        return;
    m_annulation = true;
    m_grid.OnCancel();
    if (m_allocation != nullptr)
        *m_allocation = m_snapshot;
    if (m_total != 0) {
        CPiece order;
        std::copy(m_order.begin(), m_order.end(), order.GetBuffer());
        tx::doclists::EffaceQuantitesALivrer(order);
    }
    EndDialog(IDCANCEL);
}

void CLivraisonPartielleDlg::TitresReception() {
    if (Reception()) {
        m_grid.SetColTitle(kColALivrer, tx::core::ResourceText(ids::kQteAReceptionner));
        m_grid.SetColTitle(kColLivree, tx::core::ResourceText(ids::kQteDejaReceptionnee));
    }
}

void CLivraisonPartielleDlg::OnProprietes() {
    // The order's number and date and the line's stock are never columns here.
    m_layout.ShowProperties(m_grid, this, {18653, 18654, 18660, 18699, 18967});
    TitresReception();
}

void CLivraisonPartielleDlg::OnMenu(int zone, CPoint point) {
    if (zone == 1)
        EGridLayout::ShowHeadingMenu(m_grid, point, this);
}

void CLivraisonPartielleDlg::OnDestroy() {
    m_layout.Save(m_grid);
    EGridSettings settings(m_caption.c_str());
    settings.SaveWindowPlacement(this, m_caption.c_str());
    GDialog::OnDestroy();
}
