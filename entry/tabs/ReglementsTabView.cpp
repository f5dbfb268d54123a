// The payments tab: the document's payments typed, and the amounts they change.
#include "entry/tabs/ReglementsTabView.h"

#include "documents/ReglementsCopie.h"

// Fits the common grid tab to a document's payments: the constructor hands the form, the grid and
// its menu to the base and gives the grid its line handler, while the overrides supply the table,
// the columns and the amounts. The figures shown are read from the document and its working copy,
// so Entree recalculates the payments and the totals when the tab is entered.
IMPLEMENT_DYNCREATE(CReglementsTabView, ETabFormView)

namespace {
using tx::rec::Piece;
using Colonne = CReglementsPieceMsg;

constexpr UINT kReglementsForm = 4220;
} // namespace

CReglementsTabView::CReglementsTabView()
    : GrilleTabView(kReglementsForm, tx::entry::kTabReglements, kGrille,
                    CReglementsPieceMsg::kMenu) {
    Own(std::make_unique<CReglementsPieceMsg>(*this));
}

EDataTable* CReglementsTabView::Table(CFactureDoc& doc) {
    // This is the document's own table, not a copy of it: the key and the range set here stay on
    // it after the return.
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    paiements.SetCurKey(0);
    doc.Copie().SetKeyRangePaiements(&paiements);
    return &paiements;
}

Chaine CReglementsTabView::NomDisposition(const CFactureDoc& doc) const {
    return doc.IsVente() ? "Règlements Pièce/Client2" : "Règlements Pièce/Fourn";
}

std::vector<uint32_t> CReglementsTabView::Colonnes(const CFactureDoc& doc) const {
    std::vector<uint32_t> colonnes = {Colonne::kColMode, Colonne::kColDate, Colonne::kColMontant,
                                      Colonne::kColDevise, Colonne::kColMontantDevise};
    // A customer's direct debit carries its mandate.
    if (doc.IsVente())
        colonnes.insert(colonnes.end(), {Colonne::kColMandatRum, Colonne::kColMandatDate});
    // The deposit columns come last on both sides, so a sale lists 5 + 2 + 4 = 11 columns and a
    // purchase 5 + 4 = 9.
    colonnes.insert(colonnes.end(), {Colonne::kColAcompte, Colonne::kColCodeTVAAcompte,
                                     Colonne::kColPrefixeAcompte, Colonne::kColNumeroAcompte});
    return colonnes;
}

void CReglementsTabView::MajColonnesDevise(const CFactureDoc& doc) {
    // A document in a foreign currency shows what each payment is in its own.
    if (!doc.Copie().IsEnDevise())
        return;
    // Testing HasCol first keeps a column already in the grid from being added a second time.
    for (uint32_t colonne : {Colonne::kColMontantDevise, Colonne::kColDevise})
        if (!m_grille.HasCol(colonne))
            m_grille.AddCol(colonne);
}

void CReglementsTabView::Entree(CFactureDoc& doc) {
    doc.Copie().CalcReglements(nullptr, false);
    doc.MajTotauxReglements();
}

void CReglementsTabView::ShowMontants(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    ShowTotaux(doc, {{{kTotalTTC, doc.ACouvrir()},
                      {kTotalReglements, p.TotalPaiements()},
                      {kNetAPayer, p.NetAPayer()}}});
    // The deposits' details show while deposits are deducted.
    const bool acomptes = tx::montants::Arrondi(p.AcomptesHT()) != 0;
    // These texts are written even while their controls are hidden, so they are current as soon as
    // a deposit shows them.
    const std::pair<UINT, double> details[] = {{kMontantHT, p.NetFinancierHT()},
                                               {kDeductionAcomptes, p.AcomptesHT()},
                                               {kNetHT, p.NetFinancierHTHorsAcomptes()},
                                               {kTotalTVA, p.TVAHorsAcomptes()}};
    for (const auto& [id, montant] : details)
        SetDlgItemText(int(id), tx::entry::TexteMontant(montant).c_str());
    // Values and labels switch together. The test is on the rounded total, so a residue that
    // rounds to zero hides them, while a negative total still shows them.
    for (UINT id : {kMontantHT, kDeductionAcomptes, kNetHT, kTotalTVA, kLibelleMontantHT,
                    kLibelleDeduction, kLibelleNetHT, kLibelleTotalTVA})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(acomptes ? SW_SHOW : SW_HIDE);
}
