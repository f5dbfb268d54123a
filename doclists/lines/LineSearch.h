// What the line search's panel asks of the lines of one document kind: the open group decides
// the order (date, item code, document prefix and number, or another order of the lines table)
// and which value narrows it.
#pragma once

#include "env/Date.h"
#include "platform/engine/EIxIndex.h"

#include <cstdint>
#include <string>

namespace tx::doclists {

enum class LineSearchBy { Date, ItemCode, Number, Other, Nothing };

struct LineSearch {
    LineSearchBy by = LineSearchBy::Nothing;
    sDate start, end;     // the period of the lines' dates
    std::string itemCode; // the beginning of the item code; empty for every item
    std::string prefix;   // the documents' prefix; empty with no number for every document
    int32_t number = 0;   // from this number on (ascending) or down to it (descending)
    EIxIndex otherOrder;  // another order chosen (it begins with the kind and the line type)
    std::string value;    // the value typed for the first field of that order after them
};

// "<prefix><number>" as typed into the number field: the letters before the digits are the
// prefix (at most 4), the digits the number; false when the text holds anything else.
bool ParsePieceNumber(const std::string& text, std::string& prefix, int32_t& number);

} // namespace tx::doclists
