// A transfer order as the bank files carry it: the initiating party, then one batch with the
// account to debit and the transfers, each to its beneficiary's account. Texts are
// Windows-1252 as the records hold them; amounts are whole cents; dates are calendar dates.
#pragma once

#include "core/BankIdentifiers.h"
#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <ctime>
#include <vector>

namespace tx::banking {

struct CreditTransfer {
    Chaine endToEndId;
    int64_t amountCents = 0;
    EIBAN creditorIban;
    EBIC creditorBic;
    Chaine creditorBankName;
    Chaine creditorName;
    Chaine creditorSiret;
    Chaine remittanceInfo;
};

struct CreditTransferBatch {
    Chaine id;
    // -1 not stated, 0 one entry per transfer, 1 one entry for the batch.
    int batchBooking = -1;
    sDate executionDate;
    // SEPA only: the category purpose code and the priority ("HIGH", "NORM"), when given.
    Chaine categoryPurpose;
    Chaine instructionPriority;
    // The fixed-width format's emitter number and operation (02 at best, 27 and 28 on a due
    // date three or two days ahead).
    Chaine emitterNumber;
    int operationCode = 2;
    Chaine debtorName;
    EIBAN debtorIban;
    EBIC debtorBic;
    Chaine debtorAgentName;
    std::vector<CreditTransfer> transactions;
};

struct CreditTransferOrder {
    Chaine software;
    Chaine initiatorName;
    Chaine initiatorSiret;
    // Empty: made from the software's name and the creation time.
    Chaine messageId;
    std::time_t created = 0;
    std::vector<CreditTransferBatch> batches;
};

} // namespace tx::banking
