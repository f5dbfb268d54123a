// The transfer history as the list of recorded transfers deletes from it: a recorded transfer
// goes with the entries, analytic lines, due dates and settlements kept under its identifier,
// in one transaction.
#pragma once

#include "tables/accounting/CHistoTransfertsCompta.h"

// The dossier's tables of what each transfer sent, emptied of one transfer.
class ComptaTransfereeDossier : public IComptaTransferee {
public:
    bool SupprimeTransfert(Table table, int32_t identifiant) override;
};

class CHistoTransfertsSupprimables : public CHistoTransfertsCompta {
public:
    CHistoTransfertsSupprimables();

private:
    ComptaTransfereeDossier m_tables;
};
