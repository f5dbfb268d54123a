// The payments tab of a document window: the payments received (or made) against the document
// typed in a grid, the total they must cover, their total and what is left to pay, and, once
// deposits are deducted, the amount excluding tax, the deduction, the net excluding tax and the
// VAT. A payment written is added to the document's amount paid (a deposit to its deductions),
// and the due dates are rebuilt from the payments (one settled due date each) and completed for
// the rest; a payment removed comes out the same way. A payment remitted to the bank,
// transferred to the accounting, or a deposit that was invoiced, stays as it is.
#pragma once

#include "entry/tabs/GrilleTabView.h"
#include "entry/tabs/ReglementsPieceMsg.h"

class CReglementsTabView : public GrilleTabView {
    DECLARE_DYNCREATE(CReglementsTabView)
public:
    enum : UINT {
        kTotalTTC = 25258,
        kTotalReglements = 25259,
        kNetAPayer = 25194,
        kGrille = 25260,
        // The deposits' details and their labels, shown while deposits are deducted.
        kMontantHT = 26407,
        kDeductionAcomptes = 25263,
        kNetHT = 25266,
        kTotalTVA = 25268,
        kLibelleMontantHT = 26406,
        kLibelleDeduction = 26410,
        kLibelleNetHT = 26411,
        kLibelleTotalTVA = 26412,
    };
    CReglementsTabView();

protected:
    EDataTable* Table(CFactureDoc& doc) override;
    Chaine NomDisposition(const CFactureDoc& doc) const override;
    std::vector<uint32_t> Colonnes(const CFactureDoc& doc) const override;
    void MajColonnesDevise(const CFactureDoc& doc) override;
    // Entered from the lines or another page, the deposits are taken off the document's net
    // excluding tax and its VAT as they now stand: the lines may have changed them.
    void Entree(CFactureDoc& doc) override;
    void ShowMontants(const CFactureDoc& doc) override;
};
