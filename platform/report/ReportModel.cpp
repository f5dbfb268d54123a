/*
 * Answers lookups in a loaded model by scanning its sections in order; nothing is changed or
 * cached.
 */
#include "platform/report/ReportModel.h"

namespace tx::report {

// If two detail sections share a number, the first in the model is used; null means there is none.
const Section* ReportModel::FindDetail(int number) const {
    for (const Section& s : sections)
        if (s.kind == SectionKind::Detail && s.number == number)
            return &s;
    return nullptr;
}

const Section* ReportModel::FindSpecial(SectionKind kind) const {
    for (const Section& s : sections)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

namespace {

// Names are compared exactly, case included. An item counts even if the field only hides it.
bool ItemUses(const Item& item, const std::string& source) {
    return item.source == source || item.hideIfZero == source || item.hideIfNotZero == source;
}

} // namespace

// Beyond the items of sections and row blocks, a field also counts when it drives a block's rows
// or feeds a total, though nothing displays it directly.
bool ReportModel::UsesField(const std::string& source) const {
    for (const Section& s : sections) {
        for (const Item& item : s.items)
            if (ItemUses(item, source))
                return true;
        for (const RowsBlock& rows : s.rows) {
            if (rows.driver == source)
                return true;
            for (const Item& item : rows.items)
                if (ItemUses(item, source))
                    return true;
        }
    }
    for (const TotalDef& t : totals)
        if (t.field == source)
            return true;
    return false;
}

} // namespace tx::report
