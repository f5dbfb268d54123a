// The transfer history that deletes a recorded transfer with what it sent.
#include "tables/accounting/HistoriqueSupprimable.h"

#include "tables/accounting/CAnalytiquesCompta.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/ComptaTables.h"

// Empties one accounting table of a transfer's records: each case opens its table, sets a range on
// the identifier and deletes what lies in it. CHistoTransfertsCompta::DeleteOne calls it once per
// table and stops at the first false.
bool ComptaTransfereeDossier::SupprimeTransfert(Table table, int32_t identifiant) {
    switch (table) {
    case kEcritures: {
        CEcrituresCompta ecritures;
        ecritures.SetRangeTransfert(identifiant);
        return ecritures.DeleteLoop();
    }
    case kAnalytiques: {
        CAnalytiquesCompta analytiques;
        analytiques.SetRangeHisto(identifiant);
        return analytiques.DeleteLoop();
    }
    case kEcheances: {
        CEcheancesCompta echeances;
        echeances.SetRangeTransfert(identifiant);
        return echeances.DeleteLoop();
    }
    case kReglements: {
        CReglementsCompta reglements;
        reglements.SetCurKey(0);
        reglements.SetKeyRange(0, &identifiant, int(sizeof identifiant), nullptr, 0);
        return reglements.DeleteLoop();
    }
    }
    // Reached by a value outside the enum, which the caller then treats as a failed deletion.
    return false;
}

// Opened with its cascade: what it deletes, it deletes whole.
CHistoTransfertsSupprimables::CHistoTransfertsSupprimables()
    : CHistoTransfertsCompta(sParamTransfert{}) {
    // Set in the body because the base is constructed before m_tables.
    SetCompta(&m_tables);
}
