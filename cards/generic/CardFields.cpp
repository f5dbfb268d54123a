// The fields a dictionary-built card edits, and the control each takes.
#include "cards/generic/CardFields.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

#include <cstdio>
#include <string_view>

namespace tx::cards {

namespace {

using tx::dico::FieldType;

bool IsEdited(const DVariable& variable, const DRubricTable& rubric) {
    if (variable.IsComputed() || variable.GetTypeCode() < 0)
        return false;
    // A field must end within the record: in one of 100 bytes, offset 96 with width 4 passes and
    // width 5 does not.
    if (variable.GetOffset() + variable.GetWidth() > rubric.GetRecordLength())
        return false;
    switch (variable.GetType()) {
    case FieldType::Bytes:
    case FieldType::Blob:
    case FieldType::Reserved:
        return false;
    default:
        return true;
    }
}

// The table and key a plain text field refers to: a link made of this field alone whose target
// key begins with a text field. False when the field refers to nothing.
bool FindLookup(const DVariable& variable, const DRubricTable& rubric, CardField& field) {
    if (variable.GetType() != FieldType::Text || variable.GetCount() > 1)
        return false;
    const DDico* dico = rubric.GetDico();
    for (const auto& link : rubric.GetLinks()) {
        const auto& segments = link->GetSegments();
        // One control supplies one value, so a link made of several fields cannot be served by it.
        // The pointer comparison asks for this very variable, not one like it.
        if (segments.size() != 1 || segments.front().variable != &variable)
            continue;
        const DRubricTable* target = dico ? dico->GetTable(link->GetTargetTable()) : nullptr;
        const DKey* key = target ? target->GetKey(link->GetTargetKey()) : nullptr;
        // A target without a usable key does not end the search: a later link of the same field
        // may still do.
        if (!key || key->GetSegments().empty() ||
            key->GetSegments().front().variable->GetType() != FieldType::Text)
            continue;
        // The field is written only here, on success, so after a false return the caller's copy is
        // unchanged. The first link that fits wins.
        field.lookupTable = target->GetAccelerator();
        field.lookupKey = key->GetNumber();
        return true;
    }
    return false;
}

// A plain text field named as a telephone, fax or mobile number.
bool IsPhoneNumber(const DVariable& variable) {
    if (variable.GetType() != FieldType::Text || variable.GetCount() > 1)
        return false;
    // Only the end of the name counts, case included: "TelephoneBureau" would not match,
    // "BureauTelephone" would.
    const std::string_view name(variable.GetName().c_str());
    for (std::string_view end : {"Telephone", "Telecopie", "Portable"})
        if (name.size() >= end.size() && name.substr(name.size() - end.size()) == end)
            return true;
    return false;
}

CardControl ControlOf(const DVariable& variable) {
    // Tested before the type, since a phone number is a text field and would otherwise get a plain
    // edit.
    if (IsPhoneNumber(variable))
        return CardControl::Phone;
    switch (variable.GetType()) {
    case FieldType::Date:
        return CardControl::Date;
    case FieldType::Flag:
        return CardControl::Check;
    default:
        return CardControl::Edit;
    }
}

} // namespace

// The result points at the rubric's own variables, so the rubric must outlive it.
std::vector<CardField> CardFieldsOf(const DRubricTable& rubric) {
    std::vector<CardField> fields;
    for (const auto& variable : rubric.GetVariables()) {
        if (!IsEdited(*variable, rubric))
            continue;
        const Chaine& header =
            variable->GetHeader().IsEmpty() ? variable->GetName() : variable->GetHeader();
        CardField field{variable.get(), 0, ControlOf(*variable), header};
        // A reference to another table takes precedence over the control chosen from the type or
        // the name.
        if (FindLookup(*variable, rubric, field))
            field.control = CardControl::Lookup;
        const int elements = variable->GetCount() > 1 ? variable->GetCount() : 1;
        for (int element = 0; element < elements; ++element) {
            field.element = element;
            // The label restarts from the header at each pass, or the suffixes would pile up. An
            // array of 3 headed "Taux" gives "Taux (1)" to "Taux (3)", for elements 0 to 2.
            field.label = header;
            if (elements > 1) {
                char suffix[16];
                std::snprintf(suffix, sizeof suffix, " (%d)", element + 1);
                field.label += suffix;
            }
            fields.push_back(field);
        }
    }
    return fields;
}

const DVariable* RecordTextField(const DRubricTable& rubric) {
    if (rubric.GetKeys().empty())
        return nullptr;
    // The text segment need not come first: a key made of a number then a code yields the code.
    for (const DKeySegment& segment : rubric.GetKeys().front()->GetSegments())
        if (segment.variable->GetType() == FieldType::Text)
            return segment.variable;
    return nullptr;
}

} // namespace tx::cards
