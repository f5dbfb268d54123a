// The payments tab of a document window: the payments received (or made) against the document,
// the total they must cover, their total and what is left to pay. A payment entered is added
// to the document's amount paid, and the due dates are rebuilt from the payments (one settled
// due date each) and completed for the rest; a payment removed comes out the same way. A
// payment remitted to the bank, or a deposit that was invoiced, stays.
#pragma once

#include "entry/tabs/SaisieListeView.h"

class CReglementsTabView : public SaisieListeView {
    DECLARE_DYNCREATE(CReglementsTabView)
public:
    enum : UINT { kTotalTTC = 25258, kTotalReglements = 25259, kNetAPayer = 25194 };
    CReglementsTabView();

protected:
    EDataTable* Table(CFactureDoc& doc) override;
    bool Ecrit(CFactureDoc& doc, const EDate& date, const Chaine& mode, double montant) override;
    bool IsSupprimable(CFactureDoc& doc) override;
    void AvantSuppression(CFactureDoc& doc) override;
    void ApresSuppression(CFactureDoc& doc) override;
    void ShowMontants(const CFactureDoc& doc) override;
};
