// A recorded transfer sent again exactly as it was: the entries, due dates, payments and
// analytic lines the history kept under its number are reloaded into fresh working tables, from
// which the run writes its file as after a new transfer. Nothing is generated, marked or
// recorded again.
#pragma once

#include "tables/accounting/ComptaTables.h"
#include "tables/items/AlgoModif.h"

namespace tx::accounting {

// The working tables of one run.
struct TablesTransfert {
    CTransfertCreateTemp ecritures;
    CTransEchCreateTemp echeances;
    CTransRegCreateTemp reglements;
    CTransAnaCreateTemp analytiques;

    // Empties the four tables.
    void Vider();
};

// The linked accounting dossier's own transfer tables, to which a run into that dossier adds
// its entries for the accounting program to take over, and the records of their parties.
struct TablesDossierCompta {
    CTransfert ecritures;
    CTransEch echeances;
    CTransReg reglements;
    CTransAna analytiques;
    CTransAdr tiers;

    // Whether all five opened.
    bool Ouvertes() const;
};

class CParamTransfertComptaAvecRetransfert : public IParamAlgoModif {
public:
    CParamTransfertComptaAvecRetransfert(TablesTransfert& tables, int32_t transfert)
        : m_tables(tables), m_transfert(transfert) {}

    TablesTransfert& Tables() const { return m_tables; }
    // The number of the recorded transfer.
    int32_t Transfert() const { return m_transfert; }

private:
    TablesTransfert& m_tables;
    int32_t m_transfert;
};

// What reloads a transfer into the run's working tables.
class CTransfertCompta : public IAlgoModif {};

class CTransfertComptaAvecRetransfert : public CTransfertCompta {
public:
    void SetParam(IParamAlgoModif* param) override;
    // Reloads the recorded transfer; the number of entries reloaded (an entry that cannot be
    // inserted is not counted, the reload goes on).
    int Execute() override;

private:
    CParamTransfertComptaAvecRetransfert* m_param = nullptr;
};

} // namespace tx::accounting
