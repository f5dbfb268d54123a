/*
 * Passes the events of the order grids on to the dialog that owns each handler, which does the
 * work. What is decided here is which cell takes input and what quantity remains on a line being
 * edited.
 */
#include "doclists/transfers/CommandesGridMsg.h"

#include "doclists/transfers/CommandePartielleDlg.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "lists/grid/EGridLayout.h"

#include <cmath>

void ECommandesGlobalesGridMsg::OnSetFocusLine(int, uint32_t) {
    m_dialog.EnableSelection();
}

void ECommandesGlobalesGridMsg::OnCancel(int) {
    m_dialog.OnCancel();
}

void ECommandesGlobalesGridMsg::OnClick(int row, uint32_t column) {
    m_dialog.OnClicCommande(row, column);
}

void ECommandesGlobalesGridMsg::OnDblClick(int row) {
    m_dialog.OnDoubleClicCommande(row);
}

void ECommandesGlobalesGridMsg::OnMenu(int, CPoint point) {
    if (EGrid* grid = GetGrid())
        EGridLayout::ShowHeadingMenu(*grid, point, &m_dialog);
}

bool ECommandePartielleGridMsg::IsEditCol(uint32_t column) {
    const tx::rec::Ligne line = m_dialog.Lignes().Rec();
    return column == CCommandePartielleDlg::kColALivrer && line.QuantiteLivree() != line.Quantite();
}

bool ECommandePartielleGridMsg::OnModifyControl(uint32_t column, const Chaine&) {
    if (column != CCommandePartielleDlg::kColALivrer)
        return true;
    tx::rec::Ligne line = m_dialog.Lignes().Rec();
    // The quantity to deliver is read from the record, not from the value passed in. With 10
    // ordered and 4 done, 3 now leaves 3, while 8 now makes 12 and leaves 0. Comparing magnitudes
    // serves negative lines too: -10, -4 and -3 leave -3.
    const double ordered = line.Quantite(), done = line.QuantiteLivree(),
                 now = line.QuantiteALivrer();
    // More than ordered is accepted: nothing then remains.
    line.SetQuantiteRestante(std::fabs(ordered) < std::fabs(now + done) ? 0 : ordered - done - now);
    return true;
}

void ECommandePartielleGridMsg::AfterWriteLine() {
    if (EGrid* grid = GetGrid())
        m_dialog.LigneEcrite(grid->GetOldBufferLine());
}

void ECommandePartielleGridMsg::OnCancel(int) {
    m_dialog.OnCancel();
}

void ECommandePartielleGridMsg::OnMenu(int, CPoint point) {
    if (EGrid* grid = GetGrid())
        EGridLayout::ShowHeadingMenu(*grid, point, &m_dialog);
}
