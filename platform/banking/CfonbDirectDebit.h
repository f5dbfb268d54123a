// The French banks' fixed-width direct-debit file: records of 160 characters in Windows-1252,
// for each batch a sender record, one record per debit and a total record. Positions count
// from 1; texts are left-justified and cut, numbers zero-padded, amounts in cents.
//
// Sender "03" + operation (08 ordinary, 85 accelerated): 5-12 blanks, 13-18 emitter number,
// 19-25 blanks, 26-30 collection date DDMMY (last digit of the year), 31-54 creditor name,
// 55-61 batch reference, 62-80 blanks, 81 "E" (euros), 82-86 blanks, 87-91 branch code,
// 92-102 account number, 103-149 blanks, 150-154 bank code, 155-160 blanks.
// Debit "06" + operation: 5-12 blanks, 13-18 emitter number, 19-30 end-to-end reference,
// 31-54 debtor name, 55-78 debtor's bank name, 79-86 blanks, 87-91 branch code, 92-102
// account number, 103-118 amount, 119-149 remittance text, 150-154 bank code, 155-160 blanks.
// Total "08" + operation: 5-12 blanks, 13-18 emitter number, 19-102 blanks, 103-118 sum of the
// batch, 119-160 blanks.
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
