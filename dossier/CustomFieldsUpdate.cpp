// Reading, describing and writing the dossier's custom field definitions.
#include "dossier/CustomFieldsUpdate.h"

#include "platform/dictionary/DDico.h"
#include "resources/StringIds.h"

#include <algorithm>

namespace tx::dossier {

using tx::dico::CustomFieldDef;

// Labels are compared without regard to case and only within one table, so "Color" and "COLOR"
// clash there while two tables may share a label. A refused field uses up no number.
bool CustomFieldsPlan::Add(uint32_t table, CustomFieldDef field) {
    std::vector<CustomFieldDef>& fields = tables[table];
    if (std::any_of(fields.begin(), fields.end(), [&](const CustomFieldDef& f) {
            return f.label.CompareNoCase(field.label) == 0;
        }))
        return false;
    // One counter serves all the tables and Remove never gives a number back. With nextNumber at
    // 12, the field gets 12, whatever number it came with, and the next one gets 13 even if this
    // one is removed.
    field.number = nextNumber++;
    fields.push_back(std::move(field));
    return true;
}

void CustomFieldsPlan::Remove(uint32_t table, size_t index) {
    std::vector<CustomFieldDef>& fields = tables[table];
    // An index past the end is ignored. Removing the last field leaves an empty list in the map,
    // so WriteCustomFields still passes that table on and its removal reaches the file.
    if (index < fields.size())
        fields.erase(fields.begin() + std::ptrdiff_t(index));
}

CustomFieldsPlan ReadCustomFields(const DDico& dico) {
    CustomFieldsPlan plan;
    plan.nextNumber = dico.GetNextCustomNumber();
    // A table the dictionary lacks gets no entry in the plan.
    for (const uint32_t table : kCustomFieldTables)
        if (const DRubricTable* rubric = dico.GetTable(table))
            plan.tables[table] = rubric->GetCustomFields();
    return plan;
}

namespace {

bool HasCustomField(const std::vector<CustomFieldDef>& fields, uint32_t number) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const CustomFieldDef& f) { return f.number == number; });
}

// The lines of the fields of `from` that `to` lacks, in the format `formatId`.
void DescribeMissing(Chaine& text, const Chaine& table, const std::vector<CustomFieldDef>& from,
                     const std::vector<CustomFieldDef>& to, uint32_t formatId) {
    Chaine format;
    format.LoadString(formatId);
    for (const CustomFieldDef& field : from) {
        // Fields are matched by number, so a changed label alone gives no line, while a field
        // removed and added again under the same label gives two.
        if (HasCustomField(to, field.number))
            continue;
        Chaine line;
        line.FormatChecked(format.c_str(), table.c_str(), field.label.c_str());
        text += line;
        text += "\n";
    }
}

} // namespace

Chaine DescribeCustomFieldsChange(const DDico& dico, const CustomFieldsPlan& before,
                                  const CustomFieldsPlan& after) {
    Chaine text;
    // The lambda returns a reference, so the empty list it falls back on must outlive the call.
    static const std::vector<CustomFieldDef> kNone;
    auto fieldsOf = [&](const CustomFieldsPlan& plan, uint32_t table) -> const auto& {
        const auto it = plan.tables.find(table);
        return it != plan.tables.end() ? it->second : kNone;
    };
    for (const uint32_t table : kCustomFieldTables) {
        const DRubricTable* rubric = dico.GetTable(table);
        const Chaine name = rubric ? rubric->GetHeader() : Chaine();
        // Additions are the fields of `after` that `before` lacks; the second call swaps the two
        // lists to find the removals.
        DescribeMissing(text, name, fieldsOf(after, table), fieldsOf(before, table),
                        tx::res::ids::kVarPersoAjoute);
        DescribeMissing(text, name, fieldsOf(before, table), fieldsOf(after, table),
                        tx::res::ids::kVarPersoSupprime);
    }
    return text;
}

bool WriteCustomFields(const Chaine& path, const CustomFieldsPlan& plan) {
    std::unique_ptr<DDicoHandler> handler = DDicoHandler::Load(path, 1);
    if (!handler)
        return false;
    DDico& dico = handler->GetDico();
    // A refused table leaves before Save, so the lists already set stay in the loaded copy.
    for (const auto& [table, fields] : plan.tables)
        if (!dico.SetCustomFields(table, fields))
            return false;
    // The counter never goes back: with 15 in the file and 12 in the plan, 15 stays.
    dico.SetNextCustomNumber(std::max(dico.GetNextCustomNumber(), plan.nextNumber));
    return handler->Save();
}

} // namespace tx::dossier
