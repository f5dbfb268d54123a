// What a card built from the dictionary shows of a table: each stored field that a bound
// control can edit (every element of an array on a row of its own), the control it takes, and
// the pages the rows are spread over. The table's computed fields, raw bytes and blobs are
// left out: they are not edited on a card.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

class DRubricTable;
class DVariable;

namespace tx::cards {

enum class CardControl : uint8_t {
    Edit,   // text and numbers
    Date,   // a date edit
    Check,  // a yes/no flag
    Lookup, // a code of another table, looked up in it
    Phone,  // a telephone, fax or mobile number, with the phone menu on its button
};

struct CardField {
    const DVariable* variable;
    int element; // the array element, 0 for a plain field
    CardControl control;
    Chaine label; // the field's header (its name when it has none), "(n)" after an element
    uint32_t lookupTable = 0; // Lookup: the table the code refers to, and its key
    int lookupKey = 0;
};

// The fields of `rubric` a card edits, in record order.
std::vector<CardField> CardFieldsOf(const DRubricTable& rubric);

// The first text field of `rubric`'s first key, which names a record in the card's title and
// messages; nullptr when the key has none.
const DVariable* RecordTextField(const DRubricTable& rubric);

// Rows per page and columns per page of a card built from the dictionary.
inline constexpr int kCardRowsPerPage = 14;
inline constexpr int kCardColumns = 2;
inline constexpr int kCardFieldsPerPage = kCardRowsPerPage * kCardColumns;

// The number of pages `fieldCount` fields take (at least one).
inline int CardPageCount(size_t fieldCount) {
    return fieldCount == 0 ? 1 : int((fieldCount + kCardFieldsPerPage - 1) / kCardFieldsPerPage);
}

} // namespace tx::cards
