/*
 * Keeps a list print to the records the user asked for by testing the record buffer against stored
 * bounds. The constructor resolves field names to dictionary variables once, so each test only
 * reads bytes at known offsets. SetRange then copies the page's texts into those entries, while
 * SetFieldRange adds bounds that come from elsewhere. IsInFilter joins all the tests with "and",
 * and a field or bound that is absent lets the record pass. Both setters set the filter context
 * again after changing the bounds.
 */
#include "print/options/RangePrintTable.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/RangeValuesPages.h"
#include "tables/parties/PartyRecord.h"
#include "windows/bound/LookupSearch.h"

#include <cstdlib>
#include <cstring>

namespace tx::print {

// Used by the constructor when its caller names no choice field. A null result switches the choice
// test off in IsInFilter, even if the page hands over a choice.
const char* ChoiceFieldOf(uint32_t table) {
    switch (table) {
    case tx::rec::Client::kTable:
    case tx::rec::Article::kTable:
        return "Statut";
    case tx::rec::Fourn::kTable:
        return "Etat";
    default:
        return nullptr;
    }
}

// Each entry ties a member of RecordRange to the field it bounds, so that SetRange can copy the
// texts without knowing the table. A new bound needs only one more entry here.
std::vector<FurtherBound> FurtherBounds(uint32_t table) {
    using R = RecordRange;
    switch (table) {
    case tx::rec::Client::kTable:
        return {{&R::postcodes, {"CodePostalFact"}},
                {&R::representatives, {"CodeRepresentant", RangeCompare::kNoCase}},
                {&R::families, {"CodeFamille"}}};
    case tx::rec::Fourn::kTable:
        return {{&R::postcodes, {"CodePostalCommande"}}, {&R::families, {"CodeFamille"}}};
    case tx::rec::Article::kTable:
        return {{&R::families, {"CodeFam"}}};
    default:
        return {};
    }
}

CRangePrintTable::CRangePrintTable(uint32_t table, RangeField code, RangeField label,
                                   const char* choiceField)
    : EDataTable(int(table)), m_tableNumber(table) {
    m_code.field = Field(code.name);
    m_code.compare = code.compare;
    m_label.field = Field(label.name);
    m_label.compare = label.compare;
    m_choiceField = Field(choiceField != nullptr ? choiceField : ChoiceFieldOf(table));
    // The texts start empty, so these fields bound nothing until SetRange is called.
    for (const auto& [pair, field] : FurtherBounds(table))
        m_further.push_back({pair, {Field(field.name), field.compare, {}, {}}});
}

void CRangePrintTable::CalcExtensions() {
    EDataTable::CalcExtensions();
    using tx::rec::Client;
    using tx::rec::Fourn;
    // The offsets belong to one record layout each, so the table number must be matched before the
    // buffer is handed over.
    if (m_tableNumber == Client::kTable) {
        tx::parties::CalcLignesAdresses(GetBuffer(), Client::kLignesAdresseFactOffset,
                                        Client::kLignesAdresseLivOffset);
        tx::parties::CalcBanquesClient(GetBuffer());
    } else if (m_tableNumber == Fourn::kTable)
        tx::parties::CalcLignesAdresses(GetBuffer(), Fourn::kLignesAdresseCommandeOffset,
                                        Fourn::kLignesAdresseEnlevementOffset);
}

// Null is an accepted answer: Within takes a bound without a field as met, and IsInFilter skips a
// choice without one.
const DVariable* CRangePrintTable::Field(const char* name) const {
    return name != nullptr && GetRubric() != nullptr ? GetRubric()->FindVariable(name) : nullptr;
}

void CRangePrintTable::SetRange(const RecordRange& range) {
    m_code.from = range.codeFrom;
    m_code.to = range.codeTo;
    m_label.from = range.labelFrom;
    m_label.to = range.labelTo;
    // The member pointer selects the pair within this range. The bounds in m_fields are left
    // alone, so those of SetFieldRange outlive a new page range.
    for (auto& [pair, bounded] : m_further) {
        bounded.from = (range.*pair).from;
        bounded.to = (range.*pair).to;
    }
    m_choice = range.choice;
    SetFilter(this, 0);
    if (range.condition)
        SetCondition(range.condition);
}

bool CRangePrintTable::Within(const Bounded& bounded) const {
    // A field that begins at or past the end of the record buffer counts as unbounded, like a
    // missing one.
    if (bounded.field == nullptr || bounded.field->GetOffset() >= uint32_t(GetSizeBuffer()))
        return true;
    // As text, "10" would sort before "9", so numbered codes take their own path.
    if (IsNumberedCode(*bounded.field))
        return WithinNumbers(bounded);
    const auto* at = reinterpret_cast<const char*>(GetBuffer() + bounded.field->GetOffset());
    // A value that fills its field has no terminating zero, hence the length limited to the
    // field's width.
    Chaine value(at, int(strnlen(at, bounded.field->GetWidth())));
    const auto compare = [&](const Chaine& bound) {
        switch (bounded.compare) {
        case RangeCompare::kNoCase:
            return value.CompareNoCase(bound);
        case RangeCompare::kFirst32:
            return std::strncmp(value.c_str(), bound.c_str(), 32);
        case RangeCompare::kBytes:
            break;
        }
        return std::strcmp(value.c_str(), bound.c_str());
    };
    // Both ends are inclusive, but a longer text sorts after its own prefix: with "B" to "D", the
    // code "D" passes and "D1" does not.
    return (bounded.from.IsEmpty() || compare(bounded.from) >= 0) &&
           (bounded.to.IsEmpty() || compare(bounded.to) <= 0);
}

// Numbered codes compare as unsigned numbers; a bound of 0 does not bound.
bool CRangePrintTable::WithinNumbers(const Bounded& bounded) const {
    const unsigned char* at = GetBuffer() + bounded.field->GetOffset();
    uint32_t value = 0;
    // A two-byte code is widened to 32 bits so that both sizes share the comparison below; other
    // widths are read as four bytes.
    if (bounded.field->GetWidth() == 2) {
        uint16_t small = 0;
        std::memcpy(&small, at, sizeof small);
        value = small;
    } else {
        std::memcpy(&value, at, sizeof value);
    }
    const auto number = [](const Chaine& bound) {
        // Text that does not start with a number gives 0 and so does not bound, while "007" gives
        // 7. From "3" to "12" thus keeps 3 through 12.
        return uint32_t(std::strtoul(bound.c_str(), nullptr, 10));
    };
    const uint32_t from = number(bounded.from), to = number(bounded.to);
    return (from == 0 || value >= from) && (to == 0 || value <= to);
}

bool CRangePrintTable::IsInFilter() {
    if (m_choiceField != nullptr && m_choice) {
        const unsigned char* at = GetBuffer() + m_choiceField->GetOffset();
        int16_t state = 0;
        std::memcpy(&state, at, sizeof state);
        // The width decides how the bytes are read: with 2 then 1 in memory, a one-byte field
        // gives 2, where a 16-bit one would give 258 on a little-endian machine.
        if ((m_choiceField->GetWidth() == 1 ? int32_t(*at) : int32_t(state)) != *m_choice)
            return false;
    }
    for (const auto& [pair, bounded] : m_further)
        if (!Within(bounded))
            return false;
    for (const Bounded& bounded : m_fields)
        if (!Within(bounded))
            return false;
    return Within(m_code) && Within(m_label);
}

void CRangePrintTable::SetFieldRange(const char* field, const Chaine& from, const Chaine& to) {
    const DVariable* variable = Field(field);
    const auto same = [variable](const Bounded& bounded) { return bounded.field == variable; };
    // An earlier range on the same field is dropped first; otherwise both would apply and only
    // their overlap would print.
    std::erase_if(m_fields, same);
    m_fields.push_back({variable, RangeCompare::kBytes, from, to});
    SetFilter(this, 0);
}

CItemRangeTable::CItemRangeTable()
    : CRangePrintTable(tx::rec::Article::kTable, {"Code"}, {"Designation"}, "Statut") {}

// values[0] to values[2] bound Gamme1 to Gamme3 in that order. An empty range still replaces the
// earlier one, which lifts that field's bounds.
void CItemRangeTable::SetGenericRanges(const CodeRange& masters, const CodeRange (&values)[3]) {
    SetFieldRange("CodeArtMaster", masters.from, masters.to);
    const char* fields[] = {"Gamme1", "Gamme2", "Gamme3"};
    for (size_t i = 0; i < 3; ++i)
        SetFieldRange(fields[i], values[i].from, values[i].to);
}

} // namespace tx::print
