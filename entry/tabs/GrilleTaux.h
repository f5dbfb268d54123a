// The tax summaries of a document as the footers and the eco-contribution detail dialogs show
// them: rows of base, rate and amount, one per tax code of the document record, in a read-only
// grid whose column widths may be kept under a name.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <vector>

class QTableWidget;

namespace tx::entry {

struct LigneTaux {
    double base = 0;
    double taux = 0;
    double montant = 0;
};

// What a summary lists of the document record `piece`.
enum class DetailTaxes {
    TVA,         // VAT by code
    TPF,         // parafiscal taxes by code
    TVASurTPF,   // the VAT charged on the parafiscal taxes, at the VAT rates
    DEEE,        // VAT of the electrical equipment levy, at the VAT rates
    EcoMobilier, // VAT of the furniture eco-participation, at the VAT rates
};

// Entry i of the summary, the record's tax code i.
LigneTaux LigneDetailTaxes(const unsigned char* piece, DetailTaxes detail, int code);
// The sales footer's rows: codes 0 up to the last one with a VAT or a parafiscal base, one row
// more than the codes that have one.
std::vector<LigneTaux> LignesPiedVente(const unsigned char* piece, DetailTaxes detail);
// The purchase footer's rows: code i + 1 on row i, one more row than the codes 1 to 9 that
// carry a VAT rate.
std::vector<LigneTaux> LignesPiedAchat(const unsigned char* piece);
// An eco-contribution detail's rows: codes 0 on, one more row than the codes with a VAT rate.
std::vector<LigneTaux> LignesDetailEco(const unsigned char* piece, DetailTaxes detail);

} // namespace tx::entry

class CGrilleTaux : public CWnd {
public:
    static constexpr int kColBase = 0, kColTaux = 1, kColMontant = 2;

    // Created in the place of dialog item `placeholder` of `parent`.
    void CreeSur(CWnd& parent, UINT placeholder);
    // The rates are shown with `decimalesTaux`; the widths are kept under `cle` (empty: not
    // kept).
    void SetColonnes(int decimalesTaux, const Chaine& cle);
    void SetLignes(std::vector<tx::entry::LigneTaux> lignes);
    int GetRowCount() const { return int(m_lignes.size()); }
    Chaine GetCellText(int row, int column) const;
    void SaveColumns();

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    QTableWidget* Table() const;

    std::vector<tx::entry::LigneTaux> m_lignes;
    int m_decimalesTaux = 2;
    Chaine m_cle;
};
