/*
 * Checks a transfer order and turns it into fixed-width records, as text or as a file. Both
 * outputs go through CreditTransferBlocks, which maps the order to the neutral blocks CfonbRecords
 * works on. Neither output runs the check, so a caller must ask CanExportCfonbCreditTransfer
 * first.
 */
#include "platform/banking/CfonbCreditTransfer.h"

#include "core/ResourceText.h"
#include "platform/banking/CfonbRecords.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;

// One block per batch, one line per transfer, in the order's sequence. The fields are filled by
// position, so they must follow the declaration of CfonbBlock.
std::vector<CfonbBlock> CreditTransferBlocks(const CreditTransferOrder& order) {
    std::vector<CfonbBlock> blocks;
    for (const CreditTransferBatch& b : order.batches) {
        CfonbBlock block{b.operationCode,
                         b.emitterNumber,
                         b.executionDate,
                         b.debtorName,
                         b.id,
                         b.debtorIban,
                         {}};
        for (const CreditTransfer& t : b.transactions)
            block.lines.push_back({t.endToEndId, t.creditorName, t.creditorBankName, t.creditorIban,
                                   t.amountCents, t.remittanceInfo});
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

// Goes through the whole order instead of stopping at the first error, so the user sees them all
// at once.
bool CanExportCfonbCreditTransfer(const CreditTransferOrder& order, ExportMessages& messages) {
    if (order.batches.empty())
        messages.AddError(tx::core::ResourceText(ids::kVirAucunVirement));
    for (const CreditTransferBatch& b : order.batches) {
        if (b.emitterNumber.IsEmpty())
            messages.AddError(tx::core::ResourceText(ids::kCfonbEmetteur));
        if (!IsFrenchAccount(b.debtorIban))
            messages.AddError(tx::core::ResourceText(ids::kVirIbanDonneur));
        for (const CreditTransfer& t : b.transactions) {
            // Names the transfer in messages by its beneficiary, or by its end-to-end identifier
            // when the name is empty.
            const Chaine label = t.creditorName.IsEmpty() ? t.endToEndId : t.creditorName;
            if (!IsFrenchAccount(t.creditorIban))
                messages.AddError(Formatted(ids::kCfonbRibBeneficiaire, label));
            // Amounts are whole cents: 0 is refused, 1 is accepted.
            if (t.amountCents <= 0)
                messages.AddError(Formatted(ids::kSepaMontant, label));
        }
    }
    return !messages.HasError();
}

Chaine CfonbCreditTransferRecords(const CreditTransferOrder& order, bool lineBreaks) {
    return CfonbRecords(CreditTransferBlocks(order), lineBreaks);
}

// Of the options, only lineBreaks is used here.
bool WriteCfonbCreditTransfer(const CreditTransferOrder& order, const Chaine& path,
                              const FileOptions& options, Chaine& error) {
    return WriteCfonbRecords(CreditTransferBlocks(order), options.lineBreaks, path, error);
}

} // namespace tx::banking
