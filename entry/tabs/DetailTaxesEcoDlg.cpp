/*
 * Fills a read-only style grid with one kind of eco-tax detail, computed from a document record
 * when the dialog opens. The two derived dialogs only choose the template, the detail and the
 * title key; the base does the rest.
 */
#include "entry/tabs/DetailTaxesEcoDlg.h"

#include "dossier/AppContext.h"

// The record and the key are kept as pointers, so both must outlive the dialog.
DetailTaxesEcoDlg::DetailTaxesEcoDlg(UINT templateId, const unsigned char* piece,
                                     tx::entry::DetailTaxes detail, const char* cle, CWnd* parent)
    : GDialog(templateId, parent), m_piece(piece), m_detail(detail), m_cle(cle) {}

BOOL DetailTaxesEcoDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // The grid must exist before it takes its columns, and the columns are set before the lines.
    m_grille.CreeSur(*this, kGrille);
    m_grille.SetColonnes(AppContext::Get().precisions.taxes, m_cle);
    m_grille.SetLignes(tx::entry::LignesDetailEco(m_piece, m_detail));
    return TRUE;
}

CDlgTVADEEE::CDlgTVADEEE(const unsigned char* piece, CWnd* parent)
    : DetailTaxesEcoDlg(IDD, piece, tx::entry::DetailTaxes::DEEE, "D\xE9tail Taxes DEEE", parent) {}

CDlgTVAEcoMobilier::CDlgTVAEcoMobilier(const unsigned char* piece, CWnd* parent)
    : DetailTaxesEcoDlg(IDD, piece, tx::entry::DetailTaxes::EcoMobilier,
                        "D\xE9tail Taxes Eco-Mobilier", parent) {}
