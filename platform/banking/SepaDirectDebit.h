// The SEPA direct-debit initiation message (ISO 20022 pain.008.001.02): a group header with
// the count and the sum of every debit, then one payment information block per batch with its
// own count and sum, sequence type, local instrument (CORE or B2B), creditor account, agent and
// scheme identifier, and its debits with their mandates. Texts go through the SEPA character
// set and are cut to the scheme's lengths.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/DirectDebitOrder.h"
#include "platform/banking/ExportMessages.h"

namespace tx::banking {

// The checks the banks make before taking the file; false when an error was added.
bool CanExportSepaDirectDebit(const DirectDebitOrder& order, ExportMessages& messages);
// The whole file written under a temporary name, then renamed to `path`; false with `error`
// when it could not be.
bool WriteSepaDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                          const FileOptions& options, Chaine& error);

} // namespace tx::banking
