// The writes of a batch wizard's run. They are committed in transactions of a few hundred
// records, so that a long run neither holds one huge transaction nor loses what it did when it
// ends early, and the user may stop the run from the progress window between two records. Each
// record (with what its writes bring along, such as a family's items) is a unit of its own
// inside the batch: a unit that fails goes back whole, and a stop or the end commits the batch
// in progress, every unit of which is whole. The counts say what was committed.
#pragma once

#include "tables/base/Transaction.h"

#include <cstdint>
#include <optional>

class EDataTable;
class IProgressDlg;

namespace tx::preferences {

// What a run did: the records it counted (`fiches`; the families of the family VAT update), the
// records written along with them (the families' items) and whether the user stopped it.
struct BilanLots {
    int32_t fiches = 0;
    int32_t liees = 0;
    bool arrete = false;
};

class LotsAssistant {
public:
    // Writes on `table`'s dossier; the stop is asked of `progress` (null: the run cannot stop).
    LotsAssistant(EDataTable& table, IProgressDlg* progress);
    LotsAssistant(const LotsAssistant&) = delete;
    LotsAssistant& operator=(const LotsAssistant&) = delete;

    // Before a record: its unit is started. False when the run ends here: the user stopped it
    // (the batch in progress is committed) or no transaction could be started.
    bool Suivant();
    // After the record: its unit kept when `ok` (its counts then go with the batch, which is
    // committed once full), else rolled back. False when a commit failed: the run ends.
    bool Fait(bool ok, int32_t fiches, int32_t liees = 0);
    // The end of the run: the batch in progress committed; what was committed.
    BilanLots Fin();

    // Records per batch (500 unless set): small batches let a test stop a run between two.
    static int32_t Taille();
    static void SetTaille(int32_t records);

private:
    EDataTable& m_table;
    IProgressDlg* m_progress;
    TransactionsParLots m_lots;
    std::optional<TableTransaction> m_unite;
    int32_t m_vus = 0;
    // Counted in the batch in progress, and committed.
    BilanLots m_enCours, m_valide;
    bool m_echec = false;
};

} // namespace tx::preferences
