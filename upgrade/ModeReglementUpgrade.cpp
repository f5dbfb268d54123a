// Documents of an older version had no payment mode of their own: a document without one takes
// the mode of its first payment. The write is a batch rewrite, so the document's descriptions,
// history and side effects are left as they are.
#include "upgrade/UpgradeSteps.h"

#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "tables/CPaiement.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

namespace {

// Raises the application's batch-rewrite flag for one write.
class TraitementLot {
public:
    TraitementLot() : m_before(AppContext::Get().traitementLot) { AppContext::Get().traitementLot = 1; }
    ~TraitementLot() { AppContext::Get().traitementLot = m_before; }
    TraitementLot(const TraitementLot&) = delete;
    TraitementLot& operator=(const TraitementLot&) = delete;

private:
    uint8_t m_before;
};

} // namespace

bool UpgradeModeReglementPieces() {
    CPiece pieces;
    CPaiement payments;
    return ForEachRecord(pieces, [&] {
        if (!pieces.Rec().CodeModeReglPremier().empty())
            return true;
        pieces.SetKeyRangePaiements(&payments);
        if (payments.GetFirst() < 0)
            return true;
        pieces.Rec().SetCodeModeReglPremier(payments.Rec().CodeModeRegl());
        TraitementLot lot;
        return Written(pieces.Update(-1));
    });
}

} // namespace tx::upgrade
