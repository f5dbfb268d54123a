/*
 * Turns the tax fields of a document record into rows of base, rate and amount, and shows them in
 * a read-only table. Each row builder first counts its rows with a test on the tax codes, then
 * reads them code by code through LigneDetailTaxes. The grid keeps the rows it is given and
 * formats each cell from them with GetCellText. It is created with CreeSur, then SetColonnes must
 * come before SetLignes, because cells already filled are not formatted again when the rate's
 * decimals change.
 */
#include "entry/tabs/GrilleTaux.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/controls/GridLayoutStore.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tx::entry {

namespace {
constexpr int kCodesTaxes = 10;

// One row more than the codes from `premier` on that `compte` counts, and at least enough to
// reach the last one counted: a code used after an unused one is still shown.
int NombreLignes(int premier, const std::function<bool(int)>& compte) {
    // Starting at 1 provides the extra row; `dernier` starts just before the first code, so that
    // with no code counted the result is one row.
    int n = 1, dernier = premier - 1;
    for (int code = premier; code < kCodesTaxes; ++code)
        if (compte(code)) {
            ++n;
            dernier = code;
        }
    // From code 0 with codes 1 and 5 counted, n is 3 but reaching code 5 takes 6 rows, so 6 are
    // returned. From code 1 with all nine counted, n is 10 and is cut to 9, the codes that exist.
    return std::min(std::max(n, dernier - premier + 1), kCodesTaxes - premier);
}

std::vector<LigneTaux> Lignes(const unsigned char* piece, DetailTaxes detail, int premier,
                              int nombre) {
    std::vector<LigneTaux> lignes;
    for (int i = 0; i < nombre && premier + i < kCodesTaxes; ++i)
        lignes.push_back(LigneDetailTaxes(piece, detail, premier + i));
    return lignes;
}
} // namespace

LigneTaux LigneDetailTaxes(const unsigned char* piece, DetailTaxes detail, int code) {
    // The record wrapper takes a writable pointer, hence the cast; the record is only read here.
    // `code` is not checked, so the caller keeps it from 0 to 9, as Lignes does.
    const tx::rec::Piece p(const_cast<unsigned char*>(piece));
    switch (detail) {
    case DetailTaxes::TVA:
        return {p.BaseTVA(code), p.TauxTVA(code), p.MontantTVA(code)};
    case DetailTaxes::TPF:
        return {p.BaseTPF(code), p.TauxTPF(code), p.MontantTPF(code)};
    case DetailTaxes::TVASurTPF:
        return {p.TPFSoumiseTVA(code), p.TauxTVA(code), p.TVASurTPF(code)};
    case DetailTaxes::DEEE:
        return {p.DEEEHT(code), p.TauxTVA(code), p.DEEETVA(code)};
    case DetailTaxes::EcoMobilier:
        return {p.EcoMobilierHT(code), p.TauxTVA(code), p.EcoMobilierTVA(code)};
    }
    return {};
}

std::vector<LigneTaux> LignesPiedVente(const unsigned char* piece, DetailTaxes detail) {
    const tx::rec::Piece p(const_cast<unsigned char*>(piece));
    // The count looks at both bases whatever the detail asked for, so the sales summaries of one
    // document have the same number of rows and line up code by code.
    return Lignes(piece, detail, 0, NombreLignes(0, [&p](int code) {
                      return p.BaseTVA(code) != 0 || p.BaseTPF(code) != 0;
                  }));
}

std::vector<LigneTaux> LignesPiedAchat(const unsigned char* piece) {
    const tx::rec::Piece p(const_cast<unsigned char*>(piece));
    // A code counts by its rate, so one with a rate and a zero base still gets its row.
    return Lignes(piece, DetailTaxes::TVA, 1,
                  NombreLignes(1, [&p](int code) { return p.TauxTVA(code) != 0; }));
}

std::vector<LigneTaux> LignesDetailEco(const unsigned char* piece, DetailTaxes detail) {
    const tx::rec::Piece p(const_cast<unsigned char*>(piece));
    return Lignes(piece, detail, 0,
                  NombreLignes(0, [&p](int code) { return p.TauxTVA(code) != 0; }));
}

} // namespace tx::entry

void CGrilleTaux::CreeSur(CWnd& parent, UINT placeholder) {
    CWnd* place = parent.GetDlgItem(int(placeholder));
    if (place == nullptr)
        return;
    // The placeholder stays in the dialog and holds the grid in its layout, so the grid follows
    // its size; the grid takes the next id.
    Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, &parent, placeholder + 1);
    auto* layout = new QVBoxLayout(place->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GetWidget());
}

QWidget* CGrilleTaux::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    return table;
}

QTableWidget* CGrilleTaux::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

void CGrilleTaux::SetColonnes(int decimalesTaux, const Chaine& cle) {
    namespace ids = tx::res::ids;
    // Stored before the table is looked for, since GetCellText uses the decimals even without one.
    m_decimalesTaux = decimalesTaux;
    m_cle = cle;
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    QStringList labels;
    // The order of the labels must match kColBase, kColTaux and kColMontant.
    for (const uint32_t id : {ids::kDetailTaxesBase, ids::kRecapTaux, ids::kDetailTaxesMontant})
        labels << tx::ui::FromCp1252(tx::core::ResourceText(id).c_str());
    table->setHorizontalHeaderLabels(labels);
    tx::windows::RestoreColumnWidths(*table, m_cle);
}

void CGrilleTaux::SaveColumns() {
    if (QTableWidget* table = Table())
        tx::windows::SaveColumnWidths(*table, m_cle);
}

void CGrilleTaux::SetLignes(std::vector<tx::entry::LigneTaux> lignes) {
    m_lignes = std::move(lignes);
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    table->setRowCount(int(m_lignes.size()));
    for (int row = 0; row < int(m_lignes.size()); ++row)
        for (int col = kColBase; col <= kColMontant; ++col) {
            auto* item = new QTableWidgetItem(tx::ui::FromCp1252(GetCellText(row, col).c_str()));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items and deletes the one replaced, so refilling leaks nothing.
            table->setItem(row, col, item);
        }
}

Chaine CGrilleTaux::GetCellText(int row, int column) const {
    if (row < 0 || row >= int(m_lignes.size()))
        return Chaine();
    const tx::entry::LigneTaux& ligne = m_lignes[size_t(row)];
    // Amounts follow the application's precision, the rate the decimals given to SetColonnes.
    const int montant = AppContext::Get().precisions.montant;
    switch (column) {
    case kColBase:
        return ELoc::Instance().Language().FormatAmount(ligne.base, montant);
    case kColTaux:
        return ELoc::Instance().FormatNumber(ligne.taux, m_decimalesTaux, false);
    case kColMontant:
        return ELoc::Instance().Language().FormatAmount(ligne.montant, montant);
    default:
        return Chaine();
    }
}
