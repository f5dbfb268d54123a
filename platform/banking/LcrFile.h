// The remittance file of bills of exchange: records of 160 characters (texts upper case without
// accents, as the French banks' records take them), a header (sequence number 1), one detail
// per bill, followed by its endorsement record when the bills are endorsed, and a total record
// after the bills, numbered on from 2. Amounts are cents
// written with no decimals, the total being the sum of the details written; dates are DDMMYY.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <vector>

namespace tx::banking {

struct LcrRemittance {
    Chaine emitterNumber;
    sDate remittanceDate;
    Chaine companyName;
    Chaine bankName;
    // 0 to 6, written plus 1.
    int entryCode = 0;
    // The remittance bank's domestic account.
    Chaine agencyCode;
    Chaine counterCode;
    Chaine accountNumber;
    sDate valueDate;
    // 0 not accepted, 1 accepted, 2 promissory note, 3 endorsed (written 2, with endorsements).
    int acceptanceCode = 0;
};

struct LcrBill {
    Chaine draweeReference;
    Chaine customerName;
    Chaine bankName;
    Chaine bankCode;
    Chaine counterCode;
    Chaine accountNumber;
    int64_t amountCents = 0;
    sDate dueDate;
    sDate documentDate;
    Chaine drawerName;
};

// The records, CR LF after each when `lineBreaks`; the header alone when there is no bill.
Chaine LcrRecords(const LcrRemittance& remittance, const std::vector<LcrBill>& bills,
                  bool lineBreaks);

} // namespace tx::banking
