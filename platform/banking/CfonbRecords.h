// The French banks' fixed-width records of 160 characters, shared by the direct-debit and the
// transfer files: for each block a sender record, one record per operation and a total record.
// Positions count from 1; texts are upper case without accents, in the banks' character set,
// left-justified and cut, numbers zero-padded, amounts in cents.
//
// Sender "03" + operation: 5-12 blanks, 13-18 emitter number, 19-25 blanks, 26-30 date DDMMY
// (last digit of the year), 31-54 the firm's name, 55-61 batch reference, 62-80 blanks, 81 "E"
// (euros), 82-86 blanks, 87-91 branch code, 92-102 account number, 103-149 blanks, 150-154
// bank code, 155-160 blanks.
// Operation "06" + operation: 5-12 blanks, 13-18 emitter number, 19-30 reference, 31-54 the
// other party's name, 55-78 its bank's name, 79-86 blanks, 87-91 branch code, 92-102 account
// number, 103-118 amount, 119-149 text, 150-154 bank code, 155-160 blanks.
// Total "08" + operation: 5-12 blanks, 13-18 emitter number, 19-102 blanks, 103-118 sum of the
// block, 119-160 blanks.
#pragma once

#include "core/BankIdentifiers.h"
#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tx::banking {

struct CfonbLine {
    Chaine reference;
    Chaine name;
    Chaine bankName;
    EIBAN iban;
    int64_t amountCents = 0;
    Chaine text;
};

struct CfonbBlock {
    int operationCode = 0;
    Chaine emitterNumber;
    sDate date;
    Chaine name;
    Chaine reference;
    EIBAN iban;
    std::vector<CfonbLine> lines;
};

// A text as the French banks' fixed-width records take it: upper-case letters without accents,
// the digits and the few signs of the SEPA character set, cut to `width`.
std::string CfonbText(const Chaine& text, size_t width);
// The IBAN is valid and French: its account parts exist.
bool IsFrenchAccount(const EIBAN& iban);
// The records of every block, CR LF after each when `lineBreaks`.
Chaine CfonbRecords(const std::vector<CfonbBlock>& blocks, bool lineBreaks);
// The records written under a temporary name, then renamed to `path`.
bool WriteCfonbRecords(const std::vector<CfonbBlock>& blocks, bool lineBreaks, const Chaine& path,
                       Chaine& error);

} // namespace tx::banking
