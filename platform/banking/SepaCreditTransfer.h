// The SEPA credit-transfer initiation message (ISO 20022 pain.001.001.03): a group header with
// the count and the sum of every transfer, then one payment information block per batch with
// its own count and sum, priority, service level and category purpose, execution date, the
// account to debit and its agent, and the transfers with their beneficiaries. Texts go through
// the SEPA character set and are cut to the scheme's lengths.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/CreditTransferOrder.h"
#include "platform/banking/DirectDebitOrder.h"
#include "platform/banking/ExportMessages.h"

namespace tx::banking {

// The checks the banks make before taking the file; false when an error was added.
bool CanExportSepaCreditTransfer(const CreditTransferOrder& order, ExportMessages& messages);
// The whole file written under a temporary name, then renamed to `path`; false with `error`
// when it could not be.
bool WriteSepaCreditTransfer(const CreditTransferOrder& order, const Chaine& path,
                             const FileOptions& options, Chaine& error);

} // namespace tx::banking
