// Many documents carried over one after the other (a list's selection): each transfer stands or
// falls alone, in a savepoint of its own, and the transfers are committed together a batch at a
// time instead of each with a commit that waits for the disk. A cut run (a crash, a kill, a
// batch whose commit failed) leaves the batches committed before it, every document of them
// carried over with its new document, and the others as they were: a source's own state, written
// with its new document, says whether it was carried over, so that carrying the same selection
// again carries the rest and none twice.
#pragma once

#include "tables/base/Transaction.h"

#include <cstdint>
#include <vector>

class CPiece;
struct sTransfert;

namespace tx::documents {

class TransfertsParLots {
public:
    // Enough for the commits to cost little beside the writes, few enough that another station
    // waiting to write waits no more than a moment.
    static constexpr int32_t kPiecesParLot = 50;

    explicit TransfertsParLots(CPiece& pieces, int32_t taille = kPiecesParLot);
    // The batch in progress is committed.
    ~TransfertsParLots();
    TransfertsParLots(const TransfertsParLots&) = delete;
    TransfertsParLots& operator=(const TransfertsParLots&) = delete;

    // Carries `source` over into `target` as `how` says, in the batch in progress: the new
    // document's position, or -1 when this document stays as it was (or the batch it closed
    // could not be committed: none of that batch was carried over).
    int32_t Transfere(CPiece& source, CPiece& target, const sTransfert& how);
    // Commits the batch in progress, before anything waits for the user (nothing is held then);
    // false when that commit failed.
    bool Termine();
    // The new documents of the batches committed, in their order.
    const std::vector<int32_t>& Generees() const { return m_generees; }

private:
    bool Retient(bool commis);

    TransactionsParLots m_lots;
    std::vector<int32_t> m_enCours;
    std::vector<int32_t> m_generees;
};

} // namespace tx::documents
