/*
 * Walks the article lines of one document kind in the order of the field searched, and narrows
 * them to the values searched. SortAsSearched asks for an index made of the two fixed fields
 * followed by the searched ones; SetSearchRange later turns the search values into low and high
 * keys on whichever index is current. Both take their fields from SearchedVariables, which keeps
 * order and range in step. When the current index does not fit the search, the range is left to
 * the base class.
 */
#include "doclists/lines/BrowseGridLignesMethod.h"

#include "doclists/lists/BrowseGridPiecesMethod.h"
#include "lists/browse/PrefixBounds.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <limits>
#include <vector>

using tx::doclists::LineSearchBy;

namespace {
constexpr uint8_t kArticleLine = 1;
// Text segments of a built index hold the whole field.
constexpr uint32_t kWholeField = 255;

// The list follows the order of the index segments after the two fixed ones, so its first entry is
// segment 2. An empty list means that the search names no field of its own.
std::vector<uint32_t> SearchedVariables(LineSearchBy by) {
    switch (by) {
    case LineSearchBy::Date:
        return {CBrowseGridLignesMethod::kVarDate};
    case LineSearchBy::ItemCode:
        return {CBrowseGridLignesMethod::kVarItemCode};
    case LineSearchBy::Number:
        return {CBrowseGridLignesMethod::kVarPrefix, CBrowseGridLignesMethod::kVarNumber};
    case LineSearchBy::Other:
    case LineSearchBy::Nothing:
        break;
    }
    return {};
}
} // namespace

// `search` is kept by reference: it must outlive this object, and its later changes are seen by
// the next sort or range.
CBrowseGridLignesMethod::CBrowseGridLignesMethod(CWnd* owner,
                                                 const tx::doclists::LineSearch& search,
                                                 uint8_t kind)
    : CBrowseGridMethod(owner), m_search(search), m_kind(kind) {
    // One byte per variable, in the same order.
    SetPrefix(std::string{char(kind), char(kArticleLine)}, {kVarKind, kVarLineType});
    // The saved filters are the search pane's.
    ShowFiltres(false);
    SetContextMenu(kLinesContextMenu);
}

EIxIndex CBrowseGridLignesMethod::FixedSegments(const DRubricTable& lines) {
    EIxIndex fixed;
    for (uint32_t id : {uint32_t(kVarKind), uint32_t(kVarLineType)})
        fixed.Add(EIxSegment::Build(lines, id, 0, kWholeField));
    return fixed;
}

void CBrowseGridLignesMethod::SortAsSearched() {
    if (GetTable() == nullptr || GetTable()->GetRubric() == nullptr)
        return;
    if (m_search.by == LineSearchBy::Other) {
        if (m_search.otherOrder.Count() > 0)
            RequestIndex(m_search.otherOrder);
        return;
    }
    const std::vector<uint32_t> searched = SearchedVariables(m_search.by);
    if (searched.empty())
        return;
    const DRubricTable& rubric = *GetTable()->GetRubric();
    EIxIndex wanted = FixedSegments(rubric);
    for (uint32_t id : searched)
        wanted.Add(EIxSegment::Build(rubric, id, 0, kWholeField));
    RequestIndex(wanted);
}

int32_t CBrowseGridLignesMethod::SetSearchRange() {
    const EIxIndex* key = CurrentIndex();
    const std::vector<uint32_t> searched = SearchedVariables(m_search.by);
    // A date or an item code needs an index of at least 3 segments, a number one of 4, since the
    // prefix comes before it.
    if (key == nullptr || !LeadsWithPrefix(*key) || searched.empty() ||
        key->Count() < 2 + int(searched.size()) ||
        key->Segments()[2].variable->GetAccelerator() != searched.front())
        return CBrowseGridMethod::SetSearchRange();
    CPrefixBounds bounds(*key, 2 + int(searched.size()));
    bounds.Set(0, EVariant(int32_t(m_kind)));
    bounds.Set(1, EVariant(int32_t(kArticleLine)));
    switch (m_search.by) {
    case LineSearchBy::Date:
        // An invalid period searches nothing new: the range stays the kind's.
        if (m_search.start.IsValid() && m_search.end.IsValid()) {
            bounds.SetLow(2, tx::doclists::DateKeyValue(m_search.start));
            bounds.SetHigh(2, tx::doclists::DateKeyValue(m_search.end));
        }
        break;
    case LineSearchBy::ItemCode: {
        // The codes that begin with the typed text, cut to the field.
        const uint32_t room = key->Segments()[2].length;
        // The typed text is appended as it stands to both keys, after the kind and line type, and
        // not set as a segment value, because it may be only the beginning of a code.
        const std::string typed = m_search.itemCode.substr(0, room);
        ApplyRange(bounds.Low() + typed, bounds.High() + typed);
        return -1;
    }
    case LineSearchBy::Number:
        if (!m_search.prefix.empty() || m_search.number != 0) {
            bounds.Set(2, EVariant(Chaine(m_search.prefix.c_str())));
            const EVariant number(m_search.number);
            // The typed number is the end of the range where the walk starts: 120 gives 120 to the
            // largest int32 when ascending, and the smallest int32 to 120 when descending.
            bounds.SetLow(3,
                          IsAscending() ? number : EVariant(std::numeric_limits<int32_t>::min()));
            bounds.SetHigh(3,
                           IsAscending() ? EVariant(std::numeric_limits<int32_t>::max()) : number);
        }
        break;
    case LineSearchBy::Other:
    case LineSearchBy::Nothing:
        break;
    }
    ApplyRange(bounds.Low(), bounds.High());
    return -1;
}
