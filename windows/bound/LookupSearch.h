// The search of a lookup edit's typed text in its table: an exact match on the main key, then
// the second key; else a prefix match on the main key, then the second key; else, when the two
// keys differ, a fallback pass on the main key with its own prefix choice. A record is taken
// only when its key value begins with the searched value, letter case ignored. The searched
// value never exceeds kLookupValueCapacity bytes: a longer text is cut.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class DVariable;
class EDataTable;

inline constexpr int kLookupValueCapacity = 256;

// Bytes that lead every key value searched, and the passes whose key value they lead.
struct LookupSegment {
    Chaine bytes;
    bool leadsFirstPass = false;
    bool leadsFallbackPass = false;
};

struct LookupMatch {
    int32_t position = -1; // -1: nothing found
    bool exact = false;
};

// The table's record buffer is saved before and restored after. secondKey -1: none.
LookupMatch SearchLookupText(EDataTable& table, int mainKey, int secondKey, const Chaine& text,
                             const LookupSegment& segment);

// The search of a typed number in a table whose key `key` begins with a 16- or 32-bit integer
// code: the record of that number (exact), else the next one. The buffer is kept as it was.
LookupMatch SearchLookupNumber(EDataTable& table, int key, const Chaine& text);
// Whether the field is a numbered code: a 16- or 32-bit integer.
bool IsNumberedCode(const DVariable& field);
// Whether key `key` of the table is a numbered code. A number that leads a longer key (the
// country of the towns' and departments' keys) is not the code the key looks up.
bool KeyLeadsWithNumber(const EDataTable& table, int key);

// True when keyValue begins with value, letter case ignored.
bool KeyBeginsWith(const Chaine& keyValue, const Chaine& value);

// The key value of `key` in the table's current record buffer (its segments' bytes in order).
Chaine CurrentKeyValue(const EDataTable& table, int key);
// The same for any record of the table's layout.
Chaine KeyValueOf(const EDataTable& table, int key, const unsigned char* record);
