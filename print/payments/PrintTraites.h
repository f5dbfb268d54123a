// The bills of exchange ("&Impressions" > "&Traites..."): one bill per customer due date still
// owed, payable by a bill-of-exchange method that prints its bills, in euros, within the period
// of the documents, the due dates and document numbers chosen and the customers chosen.
// Nothing is written. The job's customers, period and due-date bounds also serve the periodic
// statements.
#pragma once

#include "dictionary/rec/GEcheance.h"
#include "env/Date.h"
#include "print/framework/PrintJob.h"
#include "print/options/RangePrintTable.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CGEcheance.h"

class COptionClient;
class COptionTraites;

namespace tx::print {

// The due dates a print keeps: the document date within the period, the due date within its
// range when that range was chosen, the document number within the numbers.
struct DueDateBounds {
    sDate start, end;      // of the documents
    sDate dueFrom, dueTo;  // of the due dates
    sNumeroPiece from, to; // document numbers
    bool dueDatesChosen = false;

    DueDateBounds();
    bool Holds(const tx::rec::GEcheance& echeance) const;
};

class SPrintTraites : public SPrintOption {
public:
    SPrintTraites();

    // The customers' ranges of the customer page, and the due dates' bounds of the "Pièces"
    // page, once the user confirmed; whether the customer page was used.
    void TakePages(COptionClient& customers, COptionTraites& documents);

    CRangePrintTable Clients;
    CGEcheance Echeances;
    DueDateBounds Bounds;
    bool CustomerPageUsed = false;
    bool InvoicesOnly = false; // the order begins with the document kind
};

uint32_t PlayTraites(tx::report::SReport* context);
// False when cancelled.
bool PrintTraites();

} // namespace tx::print
