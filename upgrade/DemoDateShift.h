// Moving every date of a demonstration dossier forward (or back) by a number of days or of
// months, so that its documents, payments and appointments look current. The tables are walked
// in a fixed order, one transaction each: every date field of their records moves, an empty date
// stays empty, the dates written at the end of document lines' descriptions move with them, and a
// customer's follow-up timestamp is set again from its follow-up date.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

namespace tx::upgrade {

struct DemoDateShift {
    int amount = 0;
    // The amount counts months (whole years are given as twelve months), else days.
    bool months = false;
};

// What the walk reports as it goes, for its progress window.
class DemoShiftProgress {
public:
    virtual ~DemoShiftProgress() = default;
    // A table starts: its header as the user knows it and how many records it holds.
    virtual void StartTable(const Chaine& header, int64_t records) = 0;
    // One more record of the table is written.
    virtual void RecordDone() = 0;
};

// Shifts the dates of every table of the walk that the dossier holds; a table whose records could
// not all be written is left whole as it was and stops the walk (the tables before it stay
// shifted): false, with its header in `failedTable`.
bool ShiftDemoDates(const DemoDateShift& shift, DemoShiftProgress& progress, Chaine& failedTable);

// A line description with the date it ends with shifted: after "Pièce d'origine", a date in
// figures; after "Sous-total", a day, a month's full name and a year. Any other text, or an
// ending that does not read as such a date, comes back unchanged.
Chaine ShiftDatesInText(const Chaine& text, const DemoDateShift& shift);

} // namespace tx::upgrade
