// The order of two cells when the user sorts the grid by a heading: numbers by value, texts by
// their bytes, empty texts last, reversed for a descending sort.
#include "lists/grid/GridCtrl.h"
#include "platform/ui/grid/UGCell.h"

#include <cstring>
#include <utility>

namespace {

int CompareText(const CUGCell& first, const CUGCell& second) {
    if (first.text.IsEmpty())
        return 1;
    if (second.text.IsEmpty())
        return -1;
    const int order = std::strcmp(first.text.c_str(), second.text.c_str());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

int CGridCtrl::OnSortEvaluate(CUGCell* cell1, CUGCell* cell2, int flags) {
    if (flags & kSortDescending)
        std::swap(cell1, cell2);
    switch (cell1->dataType) {
    case CUGCell::kNumber:
    case CUGCell::kBoolean:
    case CUGCell::kCurrency:
        return cell2->number > cell1->number ? -1 : cell2->number < cell1->number ? 1 : 0;
    case CUGCell::kText:
        if (cell1->text.IsEmpty() && cell2->text.IsEmpty())
            return 0;
        return CompareText(*cell1, *cell2);
    default:
        return CompareText(*cell1, *cell2);
    }
}
