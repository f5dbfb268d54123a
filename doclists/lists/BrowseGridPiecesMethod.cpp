#include "doclists/lists/BrowseGridPiecesMethod.h"

#include "dictionary/rec/Piece.h"
#include "lists/browse/PrefixBounds.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EDate.h"

#include <cstdint>

namespace tx::doclists {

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
    const EIxIndex* key = CurrentIndex();
    const bool period = !m_criteria.start.IsEmpty() && !m_criteria.end.IsEmpty();
    // The typed search keeps its own range; the period then comes from the criteria.
    if (key == nullptr || !period || !GetSearchText().IsEmpty() || key->Count() < 2 ||
        !LeadsWithPrefix(*key))
        return CBrowseGridMethod::SetSearchRange();
    const DVariable* second = key->Segments()[1].variable;
    if (second == nullptr || second->GetOffset() != tx::rec::Piece::kDatePieceOffset)
        return CBrowseGridMethod::SetSearchRange();
    CPrefixBounds bounds(*key, 2);
    bounds.Set(0, EVariant(int32_t(m_kind)));
    bounds.SetLow(1, tx::doclists::DateKeyValue(m_criteria.start));
    bounds.SetHigh(1, tx::doclists::DateKeyValue(m_criteria.end));
    ApplyRange(bounds.Low(), bounds.High());
    return -1;
}
