/*
 * Checks a direct debit order and produces its fixed-width records, as text or as a file. Here the
 * account of each block is the creditor's and those of its lines the debtors'. The check is
 * separate from both outputs, so it has to be called before them.
 */
#include "platform/banking/CfonbDirectDebit.h"

#include "core/ResourceText.h"
#include "platform/banking/CfonbRecords.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;

// The initialisers go by position, so two texts swapped would still compile and land in the wrong
// field. The last one, empty, is the list of lines filled just below.
std::vector<CfonbBlock> DirectDebitBlocks(const DirectDebitOrder& order) {
    std::vector<CfonbBlock> blocks;
    for (const DirectDebitBatch& b : order.batches) {
        CfonbBlock block{b.operationCode,
                         b.emitterNumber,
                         b.collectionDate,
                         b.creditorName,
                         b.id,
                         b.creditorIban,
                         {}};
        for (const DirectDebitTransaction& t : b.transactions)
            block.lines.push_back({t.endToEndId, t.debtorName, t.debtorBankName, t.debtorIban,
                                   t.amountCents, t.remittanceInfo});
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

// Errors add up over every batch and transaction; one faulty debtor account is enough to refuse
// the order.
bool CanExportCfonbDirectDebit(const DirectDebitOrder& order, ExportMessages& messages) {
    for (const DirectDebitBatch& b : order.batches) {
        if (b.emitterNumber.IsEmpty())
            messages.AddError(tx::core::ResourceText(ids::kCfonbEmetteur));
        if (!IsFrenchAccount(b.creditorIban))
            messages.AddError(tx::core::ResourceText(ids::kSepaIbanCreancier));
        for (const DirectDebitTransaction& t : b.transactions) {
            // A debtor without a name is designated by the end-to-end identifier, so the message
            // still points to a transaction.
            const Chaine label = t.debtorName.IsEmpty() ? t.endToEndId : t.debtorName;
            if (!IsFrenchAccount(t.debtorIban))
                messages.AddError(Formatted(ids::kCfonbRib, label));
            if (t.amountCents <= 0)
                messages.AddError(Formatted(ids::kSepaMontant, label));
        }
    }
    return !messages.HasError();
}

// Gives the same records as the file version, without writing to disk.
Chaine CfonbDirectDebitRecords(const DirectDebitOrder& order, bool lineBreaks) {
    return CfonbRecords(DirectDebitBlocks(order), lineBreaks);
}

bool WriteCfonbDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                           const FileOptions& options, Chaine& error) {
    return WriteCfonbRecords(DirectDebitBlocks(order), options.lineBreaks, path, error);
}

} // namespace tx::banking
