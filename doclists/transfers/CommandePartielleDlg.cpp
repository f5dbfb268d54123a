/*
 * Lets the user enter, line by line, the quantity of one order to deliver now. The dialog keeps
 * its own copy of the order's record and key, and shows in the grid a lines table supplied by the
 * derived class. Each written line comes back through LigneEcrite, which adjusts the running total
 * and the kit's components by the difference. OK recounts the total from the table, while Cancel
 * undoes what was already written.
 */
#include "doclists/transfers/CommandePartielleDlg.h"

#include "doclists/transfers/CommandesGlobales.h"
#include "lists/grid/EGridSettings.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCommandePartielleDlg, GDialog)

BEGIN_MESSAGE_MAP(CCommandePartielleDlg, GDialog)
ON_COMMAND(CCommandePartielleDlg::kCmdProprietes, OnProprietes)
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CCommandePartielleDlg::CCommandePartielleDlg(Controls controls, const CPiece& order, CWnd* parent)
    : GDialog(controls.templateId, parent), m_controls(controls),
      m_order(order.GetBuffer(), order.GetBuffer() + order.GetSizeBuffer()), m_key(order.Key()) {}

// Must be called before the dialog is initialised, because OnInitDialog attaches this table to the
// grid. Only the pointer is kept, so the table must outlive the dialog.
void CCommandePartielleDlg::SetLignes(CLigne& lines) {
    m_lines = &lines;
    lines.SetKeyRange(0, &m_key, sizeof m_key, nullptr, 0);
    lines.SetHeader(m_order.data());
    lines.SetFilter(this, 1);
}

BOOL CCommandePartielleDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_grid.CreateInPlace(this, m_controls.grid);
    m_grid.AttachMsg(&m_msg);
    m_grid.AttachData(m_lines);
    // The layout and the placement are kept under the template's caption, before the order's
    // title joins it.
    m_caption = GetWindowText().c_str();
    // The default columns are added only when no saved layout could be loaded.
    if (!m_layout.Load(m_grid, m_caption))
        for (const uint32_t column :
             {kColArticle, kColLibelle, kColCommandee, kColLivree, kColALivrer, kColRestante})
            m_grid.AddCol(column);
    TitresColonnes();
    m_grid.SetActiveCol(kColALivrer);
    const tx::rec::Piece order(m_order.data());
    SetDlgItemText(m_controls.codeTiers, std::string(order.CodeTiers()).c_str());
    SetDlgItemDataText(kNom, std::string(order.NomTiers()).c_str());
    SetDlgItemText(kDate, order.DatePiece().DateToString(229).c_str());
    CPiece piece;
    // The title is asked of a temporary CPiece filled with the copied record.
    std::copy(m_order.begin(), m_order.end(), piece.GetBuffer());
    SetWindowText((m_caption + piece.GetTitre(false)).c_str());
    EGridSettings settings(m_caption.c_str());
    settings.RestoreWindowPlacement(this, m_caption.c_str());
    m_grid.Reset();
    if (m_grid.GetRowCount() > 0)
        m_grid.SetFocusLine(0);
    return TRUE;
}

void CCommandePartielleDlg::MajComposants(double delta) {
    const tx::rec::Ligne line = m_lines->Rec();
    // A zero quantity would divide by zero below, and an unchanged quantity gives the components
    // nothing to do.
    if (line.Quantite() == 0 || delta == 0)
        return;
    CLigneComp components;
    for (int32_t pos = components.GetFirstForLigne(line.Data()); pos >= 0;
         pos = components.GetNext()) {
        tx::rec::LigneComp comp = components.Rec();
        // The component follows the line in proportion. For a kit line of 4 with 8 of a component,
        // delivering 1 more kit adds 8 / 4 * 1 = 2 to the component; a negative delta takes back
        // in the same way.
        comp.SetQuantiteALivrer(comp.QuantiteALivrer() + comp.Quantite() / line.Quantite() * delta);
        components.GDataTable::Update(pos);
    }
}

void CCommandePartielleDlg::LigneEcrite(const unsigned char* avant) {
    // `before` reads from this copy of the earlier record, while m_lines already holds the new
    // one.
    std::vector<unsigned char> old(avant, avant + m_lines->GetSizeBuffer());
    const tx::rec::Ligne before(old.data());
    // A record with line number 0 counts as having had nothing to deliver. Going from 2 to 5 on an
    // existing line adds 3 to the total, and on such a record it adds 5.
    const double q0 = before.NumLigne() != 0 ? before.QuantiteALivrer() : 0;
    const double q1 = m_lines->Rec().QuantiteALivrer();
    m_total += q1 - q0;
    MajComposants(q1 - q0);
}

void CCommandePartielleDlg::OnOK() {
    if (m_grid.SaveCurrent()) {
        // Once the line being edited is saved, the total is recounted from the records, replacing
        // the sum kept by successive differences.
        m_total = 0;
        for (int32_t pos = m_lines->GetFirst(); pos >= 0; pos = m_lines->GetNext())
            m_total += m_lines->Rec().QuantiteALivrer();
    }
    EndDialog(IDOK);
}

void CCommandePartielleDlg::OnCancel() {
    // The grid tells of its cancelled line through OnCancel(row), which comes back here.
    if (m_annulation)
        return;
    m_annulation = true;
    // The order matters: the grid first drops its unfinished edit, then the side gives back what
    // it took, and only then are the quantities already written to the order erased.
    m_grid.OnCancel();
    Restitue();
    if (m_total != 0) {
        CPiece order;
        std::copy(m_order.begin(), m_order.end(), order.GetBuffer());
        tx::doclists::EffaceQuantitesALivrer(order);
    }
    EndDialog(IDCANCEL);
}

void CCommandePartielleDlg::OnProprietes() {
    m_layout.ShowProperties(m_grid, this, VariablesCachees());
    TitresColonnes();
}

void CCommandePartielleDlg::OnContextMenu(CWnd*, CPoint point) {
    // The grid's menu, wherever the dialog was asked for one.
    CRect at(point.x, point.y, point.x, point.y);
    m_grid.ScreenToClient(&at);
    EGridLayout::ShowHeadingMenu(m_grid, CPoint(at.left, at.top), this);
}

void CCommandePartielleDlg::OnDestroy() {
    // The layout and placement are saved before the base class handles the destruction, while the
    // grid and window can still be read.
    m_layout.Save(m_grid);
    EGridSettings settings(m_caption.c_str());
    settings.SaveWindowPlacement(this, m_caption.c_str());
    GDialog::OnDestroy();
}
