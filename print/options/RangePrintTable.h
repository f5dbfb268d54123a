// A reference table read for its list print: the walks keep only the records whose code and
// label lie within the bounds the range page gave (inclusive; an empty bound does not bound),
// and whose kind (payment methods), state (representatives) or nature (items) is the one
// chosen. Numbered codes (transport modes, transaction natures) compare as numbers. The customers,
// suppliers and items are also held to the page's further bounds: postcodes, representatives and
// families, wherever their page is shown.
#pragma once

#include "platform/engine/EDataTable.h"
#include "print/options/RangePages.h"

#include <utility>
#include <vector>

class DVariable;

namespace tx::print {

struct CodeRange;

// How a field is set against its bounds.
enum class RangeCompare {
    kBytes,   // byte by byte, as unsigned characters
    kNoCase,  // without regard to case
    kFirst32, // its first 32 characters, byte by byte
};

struct RangeField {
    const char* name = nullptr; // the dictionary field; none: the list has no such bound
    RangeCompare compare = RangeCompare::kBytes;
};

// A field a customers, suppliers or items page bounds besides codes and labels, as their tables'
// own filters compare it.
struct FurtherBound {
    BoundPair RecordRange::*pair;
    RangeField field;
};
std::vector<FurtherBound> FurtherBounds(uint32_t table);
// The state a customers (classification), suppliers or items (nature) page chooses; none for
// the other tables.
const char* ChoiceFieldOf(uint32_t table);

class CRangePrintTable : public EDataTable {
public:
    // `choiceField`: the field of a one-byte kind or a 16-bit state; none: the customers',
    // suppliers' or items' own state, or none.
    CRangePrintTable(uint32_t table, RangeField code, RangeField label, const char* choiceField);
    // The bounds the walks keep to; the table's filter context is set on them, and the page's
    // saved filter, when one was chosen, as the table's condition.
    void SetRange(const RecordRange& range);
    bool IsInFilter() override;
    // A customer's or supplier's address lines (and a customer's bank details), as their own
    // tables compute them: what the letters and bills print.
    void CalcExtensions() override;

protected:
    // Bounds `field` from `from` to `to` besides what the range page gives.
    void SetFieldRange(const char* field, const Chaine& from, const Chaine& to);

private:
    struct Bounded {
        const DVariable* field = nullptr;
        RangeCompare compare = RangeCompare::kBytes;
        Chaine from, to;
    };
    const DVariable* Field(const char* name) const;
    bool Within(const Bounded& bounded) const;
    bool WithinNumbers(const Bounded& bounded) const;

    uint32_t m_tableNumber;
    Bounded m_code, m_label;
    std::vector<std::pair<BoundPair RecordRange::*, Bounded>> m_further;
    std::vector<Bounded> m_fields; // SetFieldRange's
    const DVariable* m_choiceField = nullptr;
    std::optional<int32_t> m_choice;
};

// The items of an item print as the items page bounds them (by code, designation, family and
// nature) and the generic items page (by generic item and range values).
class CItemRangeTable : public CRangePrintTable {
public:
    CItemRangeTable();
    // The generic items' codes and the value codes of ranges 1 to 3.
    void SetGenericRanges(const CodeRange& masters, const CodeRange (&values)[3]);
};

} // namespace tx::print
