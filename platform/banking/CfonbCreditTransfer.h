// The French banks' fixed-width transfer file (the layout of CfonbRecords.h): the sender record
// of the account to debit, one record per transfer with the beneficiary's account, name and
// bank, and the total. The category purpose, the priority and the identifier templates are
// SEPA's only.
#pragma once

#include "core/Chaine.h"
#include "platform/banking/CreditTransferOrder.h"
#include "platform/banking/DirectDebitOrder.h"
#include "platform/banking/ExportMessages.h"

namespace tx::banking {

// False when an error was added: no emitter number, an account that is not French, an amount
// that is not positive.
bool CanExportCfonbCreditTransfer(const CreditTransferOrder& order, ExportMessages& messages);
Chaine CfonbCreditTransferRecords(const CreditTransferOrder& order, bool lineBreaks);
bool WriteCfonbCreditTransfer(const CreditTransferOrder& order, const Chaine& path,
                              const FileOptions& options, Chaine& error);

} // namespace tx::banking
