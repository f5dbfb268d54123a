// The reminders ("Relances") of late customer orders, late supplier orders and quotes past their
// validity date: each document that calls for a reminder is printed again as the document print
// prints it, all of them into one output. An order is reminded when one of its item lines still
// to deliver was due on or before the chosen date (and, with a minimum, at least that many days
// before the new delivery date); its late lines can move to the new delivery date. A quote is
// reminded while it is in progress and its validity date is before the chosen date. A print to
// the printer marks the reminded documents printed.
#pragma once

#include "platform/engine/EDate.h"
#include "print/documents/PrintAllPieces.h"
#include "print/options/RangePrintTable.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tx::print {

class SPrintRelanceCmde : public SPrintAllPieces {
public:
    // `kind`: 21 customer orders, 10 supplier orders, 20 quotes.
    explicit SPrintRelanceCmde(int kind);

    // Order lines due on or before it are late.
    EDate ReferenceDate;
    // The date late lines move to, and from which the days past due count.
    EDate NewDeliveryDate;
    // Quotes whose validity date is before it are reminded.
    EDate ValidityDate;
    bool ApplyNewDate = false;
    // The minimum of days past due (0: any).
    int32_t MinDaysLate = 0;
    uint8_t DocumentKind;
    // The customers or suppliers kept, when their page was shown.
    bool PartyPageShown = false;
    CRangePrintTable Parties;
};

// Whether the order line `line` is late for `job`.
bool IsLateLine(const SPrintRelanceCmde& job, const unsigned char* line);

// The documents to remind, in the order the job reads them. With ApplyNewDate, every late line
// of a reminded order takes the new delivery date (each order's lines in one transaction).
// `progress` is told of each document read (its title and party); false from it stops the walk.
std::vector<int32_t>
DocumentsToRemind(SPrintRelanceCmde& job,
                  const std::function<bool(const Chaine& title, const Chaine& party)>& progress);

// Commands 6321, 20576 and 20145: the reminder dialog of `kind`, then the reminders. False when
// the dialog was cancelled or nothing was to remind (the user is told).
bool PrintRelancesCommandes(int kind);

} // namespace tx::print
