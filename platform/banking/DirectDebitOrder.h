// A direct-debit order as the bank files carry it: the initiating party, then one batch per
// sequence type, each with its creditor account and its transactions. Texts are Windows-1252
// as the records hold them; amounts are whole cents; dates are calendar dates.
#pragma once

#include "core/BankIdentifiers.h"
#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <ctime>
#include <vector>

namespace tx::banking {

// The sequence of a debit under its mandate, as the program numbers it for the files.
enum class Sequence : uint8_t { First = 1, Recurrent = 2, Final = 3, OneOff = 4 };

struct DirectDebitTransaction {
    Chaine endToEndId;
    int64_t amountCents = 0;
    Chaine mandateId;
    sDate mandateSigned;
    EIBAN debtorIban;
    EBIC debtorBic;
    Chaine debtorBankName;
    Chaine debtorName;
    Chaine remittanceInfo;
};

struct DirectDebitBatch {
    Chaine id;
    // -1 not stated, 0 one entry per debit, 1 one entry for the batch.
    int batchBooking = -1;
    Sequence sequence = Sequence::OneOff;
    bool b2b = false;
    sDate collectionDate;
    Chaine categoryPurpose;
    // The fixed-width format's emitter number and operation ("08" ordinary, "85" accelerated).
    Chaine emitterNumber;
    int operationCode = 8;
    Chaine creditorName;
    EIBAN creditorIban;
    EBIC creditorBic;
    Chaine creditorAgentName;
    Chaine creditorId;
    std::vector<DirectDebitTransaction> transactions;
};

struct DirectDebitOrder {
    Chaine software;
    Chaine initiatorName;
    Chaine initiatorSiret;
    // Empty: made from the software's name and the creation time.
    Chaine messageId;
    std::time_t created = 0;
    std::vector<DirectDebitBatch> batches;
};

// How a file is written, from the bank's options.
struct FileOptions {
    // The fixed-width format: CR LF after each record.
    bool lineBreaks = false;
    // SEPA: accented letters kept (UTF-8) rather than written without their accents.
    bool utf8 = true;
    // SEPA: the creation time in local time rather than in UTC.
    bool localTime = false;
};

} // namespace tx::banking
