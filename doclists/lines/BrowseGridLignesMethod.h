// The controller of the line search: every order it walks begins with the lines' document kind
// and line type 1 (article lines), then the searched fields of the panel's open group: the
// line's date over the period, the item code from its typed beginning, or the document's prefix
// and number. An order the file lacks is asked of the indexer.
#pragma once

#include "doclists/lines/LineSearch.h"
#include "lists/browse/BrowseGridMethod.h"

class CBrowseGridLignesMethod : public CBrowseGridMethod {
public:
    // Dictionary variables of the lines table that the search walks on.
    enum : uint32_t {
        kVarKind = 18651,
        kVarPrefix = 18653,
        kVarNumber = 18654,
        kVarLineType = 18657,
        kVarItemCode = 18658,
        kVarDate = 18660,
    };
    // The grid's context menu: open, print, saved filters, display properties.
    static constexpr UINT kLinesContextMenu = 20628;

    CBrowseGridLignesMethod(CWnd* owner, const tx::doclists::LineSearch& search, uint8_t kind);

    // The two fields every order of the search begins with: the kind and the line type.
    static EIxIndex FixedSegments(const DRubricTable& lines);

    uint8_t GetKind() const { return m_kind; }
    // The lines are walked in the order of the search's open group, or in the other order
    // chosen (asked of the indexer when the file has no such index).
    void SortAsSearched();

protected:
    int32_t SetSearchRange() override;

private:
    const tx::doclists::LineSearch& m_search;
    uint8_t m_kind;
};
