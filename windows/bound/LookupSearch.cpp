/*
 * Turns typed text or a typed number into a record position by seeking on the table's keys. A seek
 * may land on a neighbouring record, so a text search rebuilds the key value from the record
 * buffer and compares it before accepting the position. Because seeks load that buffer, both
 * searches save it first and restore it last; the caller gets only the position and whether it was
 * exact.
 */
#include "windows/bound/LookupSearch.h"

#include "core/CaseTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "windows/bound/BoundText.h"

#include <cstdlib>
#include <cstring>

namespace {

// The searched value: the segment when it leads the pass, then the text, cut to the capacity.
Chaine SearchValue(const LookupSegment& segment, bool leads, const Chaine& text) {
    Chaine value = leads ? segment.bytes + text : text;
    if (value.GetLength() > kLookupValueCapacity)
        value = value.Left(kLookupValueCapacity);
    return value;
}

// A seek that keeps its record only when the record's key value begins with the value. The
// exact seek includes the value's terminator, so that it matches a whole code, not a prefix.
int32_t SeekBeginning(EDataTable& table, int key, const Chaine& value, bool exact) {
    // A missing second key (-1) fails here, so the search loops over both keys without testing
    // them.
    if (key < 0)
        return -1;
    // The zero-filled array is one byte longer than the longest value, so a terminator always
    // follows the text. For "AB" the exact seek passes 3 bytes, "AB" and the zero, while the
    // prefix seek passes 2.
    char bytes[kLookupValueCapacity + 1] = {};
    std::memcpy(bytes, static_cast<const char*>(value), size_t(value.GetLength()));
    const int32_t pos = exact ? table.GetEqual(key, bytes, value.GetLength() + 1)
                              : table.GetGreaterEqual(key, bytes, value.GetLength());
    // A greater-or-equal seek for "AB" can stop on "AC" when no key begins with "AB"; this check
    // turns that into not found.
    if (pos < 0 || !KeyBeginsWith(CurrentKeyValue(table, key), value))
        return -1;
    return pos;
}

} // namespace

bool KeyBeginsWith(const Chaine& keyValue, const Chaine& value) {
    if (keyValue.GetLength() < value.GetLength())
        return false;
    for (int i = 0; i < value.GetLength(); ++i)
        if (ToUpperChar(keyValue.GetAt(i)) != ToUpperChar(value.GetAt(i)))
            return false;
    return true;
}

Chaine CurrentKeyValue(const EDataTable& table, int key) {
    return KeyValueOf(table, key, table.GetBuffer());
}

Chaine KeyValueOf(const EDataTable& table, int key, const unsigned char* record) {
    Chaine value;
    const DRubricTable* rubric = table.GetRubric();
    const DKey* dkey = rubric ? rubric->GetKey(key) : nullptr;
    // An unknown key gives an empty value, which KeyBeginsWith then refuses for any non-empty
    // search.
    if (!dkey)
        return value;
    for (const DKeySegment& segment : dkey->GetSegments()) {
        const char* bytes = reinterpret_cast<const char*>(record + segment.variable->GetOffset());
        value += Chaine(bytes, int(segment.width));
    }
    return value;
}

namespace {
const DVariable* LeadingVariable(const EDataTable& table, int key) {
    const DKey* desc = table.GetRubric() != nullptr ? table.GetRubric()->GetKey(key) : nullptr;
    return desc != nullptr && !desc->GetSegments().empty() ? desc->GetSegments().front().variable
                                                           : nullptr;
}
} // namespace

bool IsNumberedCode(const DVariable& field) {
    return tx::bound::IsIntegerType(field.GetTypeCode()) &&
           (field.GetWidth() == 2 || field.GetWidth() == 4);
}

bool KeyLeadsWithNumber(const EDataTable& table, int key) {
    const DVariable* leading = LeadingVariable(table, key);
    return leading != nullptr && IsNumberedCode(*leading) &&
           table.GetRubric()->GetKey(key)->GetSegments().size() == 1;
}

LookupMatch SearchLookupNumber(EDataTable& table, int key, const Chaine& text) {
    LookupMatch match;
    if (!KeyLeadsWithNumber(table, key))
        return match;
    const auto number = int32_t(std::strtol(text.c_str(), nullptr, 10));
    const auto small = int16_t(number);
    const void* wanted = &number;
    int width = int(sizeof number);
    // The seek takes raw bytes, so the number is handed over in the field's own width: 2 bytes for
    // a 16-bit code, 4 otherwise.
    if (LeadingVariable(table, key)->GetWidth() == 2) {
        wanted = &small;
        width = int(sizeof small);
    }
    table.SaveBuffer();
    match.position = table.GetEqual(key, wanted, width);
    match.exact = match.position >= 0;
    // With codes 10 and 20, typing 15 has no equal and gives the position of 20, with exact left
    // false.
    if (!match.exact)
        match.position = table.GetGreaterEqual(key, wanted, width);
    table.RestoreBuffer();
    return match;
}

LookupMatch SearchLookupText(EDataTable& table, int mainKey, int secondKey, const Chaine& text,
                             const LookupSegment& segment) {
    LookupMatch match;
    const Chaine value = SearchValue(segment, segment.leadsFirstPass, text);
    table.SaveBuffer();
    if (value.GetLength() > 0) {
        // Exactness is the outer loop, so an exact hit on the second key wins over a prefix hit on
        // the main key.
        for (const bool exact : {true, false}) {
            for (const int key : {mainKey, secondKey}) {
                match.position = SeekBeginning(table, key, value, exact);
                if (match.position >= 0) {
                    match.exact = exact;
                    break;
                }
            }
            if (match.position >= 0)
                break;
        }
        // With bytes "FR" leading only the first pass and text "75", the first pass seeks "FR75"
        // on both keys, the fallback "75" on the main key alone.
        if (match.position < 0 && mainKey != secondKey) {
            const Chaine fallback = SearchValue(segment, segment.leadsFallbackPass, text);
            for (const bool exact : {true, false}) {
                match.position = SeekBeginning(table, mainKey, fallback, exact);
                if (match.position >= 0) {
                    match.exact = exact;
                    break;
                }
            }
        }
    }
    table.RestoreBuffer();
    return match;
}
