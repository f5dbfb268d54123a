// The French banks' fixed-width direct-debit file (the layout of CfonbRecords.h): for each
// batch the creditor's sender record, one record per debit with the debtor's account, name and
// bank, and the batch's total.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/DirectDebitOrder.h"
#include "platform/banking/ExportMessages.h"

namespace tx::banking {

// False when an error was added: no emitter number, an account that is not French, an amount
// that is not positive.
bool CanExportCfonbDirectDebit(const DirectDebitOrder& order, ExportMessages& messages);
// The records of the whole order, CR LF after each when `lineBreaks`.
Chaine CfonbDirectDebitRecords(const DirectDebitOrder& order, bool lineBreaks);
// The records written under a temporary name, then renamed to `path`.
bool WriteCfonbDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                           const FileOptions& options, Chaine& error);

} // namespace tx::banking
