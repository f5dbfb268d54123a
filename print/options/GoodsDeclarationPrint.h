// The prints of the declarations of exchanges of goods within the EU. The declarations of one
// flow dated within a period, each played with the model of its own kind (simplified or
// detailed) into one output, in the order of their dates; and the declaration a window shows,
// with the lines filed under it. The declaration and its lines are played as they stand: the
// models make the totals and groupings they show.
#pragma once

#include <cstdint>

class CEDEB;

namespace tx::print {

// "&Déclaration d'échanges de biens..." of the prints menu; false when the user cancelled.
bool PrintAllDEB();
// The declaration in `declaration`'s buffer with the lines filed under its flow and `number`;
// false when the user cancelled.
bool PrintDEB(CEDEB& declaration, int32_t number);

} // namespace tx::print
