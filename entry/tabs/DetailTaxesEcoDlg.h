// The VAT detail of a document's eco-contributions, opened from the footers' totals: per VAT
// code, the base, the rate and the VAT of the electrical equipment levy ("Détail de la TVA
// DEEE") or of the furniture eco-participation. They only show the document record they are
// given.
#pragma once

#include "entry/tabs/GrilleTaux.h"
#include "windows/frames/GDialog.h"

class DetailTaxesEcoDlg : public GDialog {
public:
    static constexpr UINT kGrille = 27309;
    BOOL OnInitDialog() override;
    CGrilleTaux& GetGrille() { return m_grille; }

protected:
    // `piece`: the document record shown; `cle`: where the grid's column widths are read.
    DetailTaxesEcoDlg(UINT templateId, const unsigned char* piece, tx::entry::DetailTaxes detail,
                      const char* cle, CWnd* parent);

private:
    const unsigned char* m_piece;
    tx::entry::DetailTaxes m_detail;
    const char* m_cle;
    CGrilleTaux m_grille;
};

class CDlgTVADEEE : public DetailTaxesEcoDlg {
public:
    static constexpr UINT IDD = 4764;
    CDlgTVADEEE(const unsigned char* piece, CWnd* parent);
};

class CDlgTVAEcoMobilier : public DetailTaxesEcoDlg {
public:
    static constexpr UINT IDD = 28180;
    CDlgTVAEcoMobilier(const unsigned char* piece, CWnd* parent);
};
