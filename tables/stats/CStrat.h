// The dossier's status strategy: revenue thresholds, periods in months and the status given
// for each threshold and period, in one record. It gives a customer its status from its
// sales statistics when a sales document is posted and when the statuses are recalculated.
#pragma once

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Strat.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"
#include "tables/parties/CStatut.h"

#include <functional>

namespace tx::stats {

// A customer's net sales excluding tax: over a period (by whole months) and to its end.
struct ChiffreAffaires {
    double periode = 0, total = 0;
};
ChiffreAffaires CAClient(std::string_view client, const EDate& debut, const EDate& fin);

class CStrat : public GDataTable {
public:
    CStrat();
    tx::rec::Strat Rec() const { return tx::rec::Strat(GetBuffer()); }

    // Record number 1 with both rule flags set.
    void InitBuffer() override;
    // The period dates: today moved back each period's months.
    void CalcExtensions() override;
    // Unset statuses (and the default status) become "none".
    void StatutsParDefaut();
    // Reads the strategy record; -1 (and the unset statuses defaulted) when there is none.
    int32_t ReadStrat();
    // Stores a strategy edited by the strategy sheet (its first 78 bytes).
    int32_t WriteStrat(const unsigned char* source);

    // The strategy status of the customer from its sales; with `update` an inactive customer
    // takes it as its status. The buffer holds the strategy record.
    void CalcStatutClient(tx::rec::Client client, bool update, const ModeStatuts& m);
    // Whether the customer has a document (quotes too when asked) since a date (ever when the
    // date is empty).
    using PiecesDepuis = std::function<bool(const EDate& depuis, bool devis)>;
    // The batch recalculation of one customer's strategy status.
    void RecalcStatutClient(tx::rec::Client client, const EDate& prospect, const EDate& inactif,
                            const ModeStatuts& m, const PiecesDepuis& pieces);

private:
    uint16_t StatutPour(int seuil, int periode) const { return Rec().Statuts(seuil + 4 * periode); }
};

} // namespace tx::stats
