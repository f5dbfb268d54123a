// What a print says when the user's choices leave nothing to print: the program's own message,
// and no output (no page of headings alone).
#pragma once

#include <cstdint>

namespace tx::report {
class TReport;
}

namespace tx::print {

// Tells the user that the choices made leave nothing to print.
void TellNothingToPrint();

// The last step of a report over records: ends `report` when it played a section (0); when it
// played none, tells the user there is nothing to print and ends nothing, so that nothing goes
// out (1).
uint32_t EndOrTellNothing(tx::report::TReport& report);

} // namespace tx::print
