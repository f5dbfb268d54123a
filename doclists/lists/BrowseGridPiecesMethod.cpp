/*
 * Narrows the walk of a document list to the part of the current index that can match the
 * criteria. SetSearchRange looks at what follows the kind in the index: a date, a prefix and
 * number, or a text field each get their own bounds, and anything else falls back to the base
 * class. The criteria are held by reference, so a change to them counts from the next call of
 * SetSearchRange.
 */
#include "doclists/lists/BrowseGridPiecesMethod.h"

#include "dictionary/rec/Piece.h"
#include "lists/browse/PrefixBounds.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tx::doclists {

// The bytes are joined from the last to the first, so byte 0 ends up lowest: 01 02 03 04 gives
// 0x04030201.
EVariant DateKeyValue(const sDate& date) {
    unsigned char bytes[4];
    EDate(date).ToBytes(bytes);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return EVariant(int64_t(value));
}

} // namespace tx::doclists

CBrowseGridPiecesMethod::CBrowseGridPiecesMethod(CWnd* owner,
                                                 const tx::doclists::ListCriteria& criteria,
                                                 uint8_t kind, CGridData* data)
    : CBrowseGridMethod(owner), m_criteria(criteria), m_kind(kind), m_data(data) {}

int32_t CBrowseGridPiecesMethod::SetSearchRange() {
    using tx::rec::Piece;
    const EIxIndex* key = CurrentIndex();
    // The typed search keeps its own range.
    if (key == nullptr || !GetSearchText().IsEmpty() || key->Count() < 2 || !LeadsWithPrefix(*key))
        return CBrowseGridMethod::SetSearchRange();
    // Gives -1 for a segment that the index does not have or that has no variable, so the lookup
    // never reads past the end.
    const auto offsetOf = [&](size_t segment) {
        const DVariable* variable =
            segment < key->Segments().size() ? key->Segments()[segment].variable : nullptr;
        return variable != nullptr ? int64_t(variable->GetOffset()) : -1;
    };
    const bool period = !m_criteria.start.IsEmpty() && !m_criteria.end.IsEmpty();
    const bool number = !m_criteria.prefix.empty() || m_criteria.number != 0;
    if (period && offsetOf(1) == Piece::kDatePieceOffset) {
        CPrefixBounds bounds(*key, 2);
        bounds.Set(0, EVariant(int32_t(m_kind)));
        bounds.SetLow(1, tx::doclists::DateKeyValue(m_criteria.start));
        bounds.SetHigh(1, tx::doclists::DateKeyValue(m_criteria.end));
        ApplyRange(bounds.Low(), bounds.High());
        return -1;
    }
    // An order by number walks the prefix searched from its number on (up to it in descending
    // order), as the criteria keep them.
    if (number && offsetOf(1) == Piece::kPrefixeOffset && offsetOf(2) == Piece::kNumeroOffset) {
        CPrefixBounds bounds(*key, 3);
        bounds.Set(0, EVariant(int32_t(m_kind)));
        bounds.Set(1, EVariant(Chaine(m_criteria.prefix.c_str())));
        const EVariant typed(m_criteria.number);
        // With number 120, fromNumber gives 120 up to the largest int32_t; otherwise the range
        // runs from the smallest int32_t up to 120.
        bounds.SetLow(2, m_criteria.fromNumber ? typed
                                               : EVariant(std::numeric_limits<int32_t>::min()));
        bounds.SetHigh(2, m_criteria.fromNumber ? EVariant(std::numeric_limits<int32_t>::max())
                                                : typed);
        ApplyRange(bounds.Low(), bounds.High());
        return -1;
    }
    if (const std::string* typed = TypedBeginningAt(offsetOf(1)); typed && !typed->empty()) {
        // The walk spans the keys that may begin with the text whatever its case; the criteria
        // keep those that do.
        const EIxSegment& part = key->Segments()[1];
        // The text is cut to the shorter of the index segment and the field's width less one: a
        // length of 20 with a width of 18 leaves room for 17 characters.
        const size_t room = std::min<size_t>(part.length, part.variable->GetElementWidth() - 1);
        const std::string_view text(typed->data(), std::min(typed->size(), room));
        CPrefixBounds bounds(*key, 1);
        bounds.Set(0, EVariant(int32_t(m_kind)));
        // Capitals come before small letters in character order, so for "du" the bounds end in
        // "DU" and "du": "Du" lies between them, but so does "Eva".
        ApplyRange(bounds.Low() + tx::doclists::CapitalsOf(text),
                   bounds.High() + tx::doclists::SmallLettersOf(text));
        return -1;
    }
    return CBrowseGridMethod::SetSearchRange();
}

// The pointer aims into m_criteria and is valid only as long as the criteria are.
const std::string* CBrowseGridPiecesMethod::TypedBeginningAt(int64_t offset) const {
    using tx::rec::Piece;
    switch (offset) {
    case Piece::kCodeTiersOffset:
        return &m_criteria.partyCode;
    case Piece::kNomTiersOffset:
        return &m_criteria.partyName;
    case Piece::kCodeRepresentantOffset:
        return &m_criteria.representative;
    default:
        return nullptr;
    }
}
