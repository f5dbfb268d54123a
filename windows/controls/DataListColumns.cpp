/*
 * Turns a column's field number or link path into a dictionary variable plus the chain of tables
 * that leads to it, then reads its value for the bound table's current record. Resolve builds the
 * chain, opening linked tables through Linked, and Bind attaches the variable. Value later uses
 * Follow to repeat the chain of seeks for each read. Columns hold plain pointers to tables kept in
 * DataListLinks, which must therefore outlive them.
 */
#include "windows/controls/DataListColumns.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"

namespace {

constexpr int kReadOnly = 254; // the engine's read-only open mode

// The separators of a link path: two that continue to a further link, one before the field.
constexpr char kSeparators[] = {'>', '\xBB', '.', '\0'};

const DVariable* FindField(const DRubricTable& rubric, const Chaine& name) {
    for (const auto& v : rubric.GetVariables())
        if (v->GetName().EqualsNoCase(name))
            return v.get();
    return nullptr;
}

const DLink* FindLink(const DRubricTable& rubric, const Chaine& name) {
    for (const auto& l : rubric.GetLinks())
        if (l->GetName().EqualsNoCase(name))
            return l.get();
    return nullptr;
}

} // namespace

// Returns the record buffer holding the column's field; with an empty path that is the bound
// table's own. Each step gathers the link's segments from the previous record and seeks them on
// the target key.
unsigned char* DataListColumn::Follow(EDataTable& bound) const {
    const unsigned char* from = bound.GetBuffer();
    for (const Step& step : path) {
        std::vector<unsigned char> image;
        for (const DKeySegment& s : step.link->GetSegments()) {
            const unsigned char* p = from + s.variable->GetOffset();
            image.insert(image.end(), p, p + s.width);
        }
        if (step.table->GetEqual(step.link->GetTargetKey(), image.data(), int(image.size())) == -1)
            step.table->InitBuffer();
        from = step.table->GetBuffer();
    }
    return const_cast<unsigned char*>(from);
}

EVariant DataListColumn::Value(EDataTable& bound) const {
    return EField(variable, Follow(bound)).GetValue();
}

bool DataListLinks::Bind(EDataTable& owner, const DVariable* variable, DataListColumn& column) {
    const DRubricTable* rubric = owner.GetRubric();
    if (variable == nullptr || rubric == nullptr || rubric->GetDico() == nullptr)
        return false;
    column.variable = variable;
    column.text = std::make_unique<EControl>();
    return column.text->BindVariable(*rubric->GetDico(), variable->GetAccelerator(),
                                     owner.GetBuffer());
}

bool DataListLinks::Resolve(uint32_t fieldNumber, DataListColumn& column) {
    const DRubricTable* rubric = m_bound.GetRubric();
    if (rubric == nullptr)
        return false;
    for (const auto& v : rubric->GetVariables())
        if (v->GetAccelerator() == fieldNumber)
            return Bind(m_bound, v.get(), column);
    return false;
}

// "Client>Famille.Libelle" follows link Client up to position 6, then Famille up to the dot at 14,
// and leaves "Libelle" as the field. Steps are appended, so the column should come in with an
// empty path.
bool DataListLinks::Resolve(const Chaine& name, DataListColumn& column) {
    EDataTable* table = &m_bound;
    int start = 0;
    for (int sep = name.FindOneOf(kSeparators); sep >= 0;
         sep = name.FindOneOf(kSeparators, start)) {
        const DRubricTable* rubric = table->GetRubric();
        const DLink* link = rubric ? FindLink(*rubric, name.Mid(start, sep - start)) : nullptr;
        // A part that names no link ends the walk, and everything from there on, separators
        // included, is tried as a field name of the table reached so far.
        if (link == nullptr)
            break;
        table = Linked(*table, *link);
        if (table == nullptr)
            return false;
        column.path.push_back({link, table});
        start = sep + 1;
        if (name.c_str()[sep] == '.')
            break;
    }
    Chaine field = name.Mid(start);
    const int bracket = field.FindChar('[');
    // An index is ignored when looking up the field: "Montant[2]" is sought as "Montant".
    if (bracket >= 0)
        field = field.Left(bracket);
    const DRubricTable* rubric = table->GetRubric();
    return rubric != nullptr && Bind(*table, FindField(*rubric, field), column);
}

EDataTable* DataListLinks::Linked(const EDataTable& from, const DLink& link) {
    // The same link from the same table reuses one opened table, so columns sharing the start of a
    // path also share its record buffers.
    for (const Opened& o : m_opened)
        if (o.from == &from && o.link == &link)
            return o.table.get();
    const DRubricTable* rubric = from.GetRubric();
    const DRubricTable* target =
        rubric && rubric->GetDico() ? rubric->GetDico()->GetTable(link.GetTargetTable()) : nullptr;
    auto table = std::make_unique<EDataTable>();
    if (target == nullptr ||
        !table->Open(target, from.GetPathFileName(), kReadOnly, false, nullptr))
        return nullptr;
    m_opened.push_back({&from, &link, std::move(table)});
    // The returned address is that of the table itself, not of its entry, so it stays valid when
    // further entries are added.
    return m_opened.back().table.get();
}
