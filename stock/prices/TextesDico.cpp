// The dictionary texts of the stock wizards.
#include "stock/prices/TextesDico.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"

namespace tx::stock {

// The result is empty when there is no current schema, when it has no dictionary or when the
// dictionary does not know the table.
std::string TexteTable(uint32_t table, bool description) {
    const ESchema* schema = ESchema::Current();
    const DRubricTable* rubric =
        schema && schema->GetDico() ? schema->GetDico()->GetTable(table) : nullptr;
    if (rubric == nullptr)
        return {};
    return (description ? rubric->GetDescription() : rubric->GetHeader()).c_str();
}

// One call fills one place: "%s - %s" with "A" gives "A - %s". Without a "%s" the pattern comes
// back unchanged.
std::string Formate(const std::string& pattern, const std::string& value) {
    const size_t at = pattern.find("%s");
    return at == std::string::npos ? pattern
                                   : pattern.substr(0, at) + value + pattern.substr(at + 2);
}

} // namespace tx::stock
