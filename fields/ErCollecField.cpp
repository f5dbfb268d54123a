// Field collections for merges (see ErCollecField.h).
#include "fields/ErCollecField.h"

#include "core/Tableau.h"
#include "fields/ErFieldComposite.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

#include <type_traits>

namespace {

// Keeps merge values in a tree of named groups and resolves a name such as group>child.field to
// one field. Groups are filled from dictionary items by AddTableGroup, value by value by AddField,
// or from text by LoadValues, and name lookups end in FindFieldAndFlag. For the merge engine, Find
// packs the field pointer and the requested name into a heap cell, which GetText and IsRawHtml
// read back and Release deletes. The pointer still belongs to the collection, so a handle must not
// be used once its field has been replaced or its group erased.
struct HandleCell {
    ErField* field;
    Chaine name;
};

// The group path and field name of a value name (split at its first ".").
bool SplitValueName(const Chaine& name, Chaine& path, Chaine& field) {
    return name.SplitAtChar('.', path, field);
}

// Writes a group under its full path, then its children depth first, so LoadValues can rebuild the
// level from the header alone. With prefix "a>" and name "b" the header is [a>b] and the children
// get the prefix "a>b>".
void Save(const ErFieldGroup& group, const Chaine& prefix, Chaine& out) {
    const Chaine path = prefix + group.GetName();
    out += "[" + path + "]\r\n";
    for (const auto& field : group.Fields())
        out += field->GetName() + "=" + field->GetBuffer()->AsChaine() + "\r\n";
    out += "\r\n";
    for (const ErFieldGroup& child : group.Children())
        Save(child, path + ">", out);
}

} // namespace

// ----- ErFieldGroup -----

ErFieldGroup::ErFieldGroup(const ErFieldGroup& other)
    : m_name(other.m_name), m_flag(other.m_flag), m_children(other.m_children) {
    // The virtual Clone keeps each field's concrete kind; m_children copies itself through this
    // same constructor, level by level.
    for (const auto& field : other.m_fields)
        m_fields.push_back(field->Clone());
}

ErFieldGroup& ErFieldGroup::operator=(const ErFieldGroup& other) {
    // The temporary selects the defaulted move assignment, so this does not call itself, and a
    // clone that throws leaves the group as it was.
    if (this != &other)
        *this = ErFieldGroup(other);
    return *this;
}

void ErFieldGroup::AddClone(const ErField& field) {
    for (auto& own : m_fields)
        if (own->GetName() == field.GetName()) {
            // The clone is complete before the old field is destroyed, so field may be the very
            // one being replaced. Pointers to the old field end here.
            own = field.Clone();
            return;
        }
    m_fields.push_back(field.Clone());
}

ErField* ErFieldGroup::FindOwnField(const Chaine& name) const {
    for (const auto& field : m_fields)
        if (field->GetName() == name)
            return field.get();
    return nullptr;
}

// ----- ErCollecField -----

namespace {

// The group of a path ("a>b>c") among groups, created along the path when create is set.
template <class Groups> auto* LookupGroup(Groups& groups, const Chaine& path, bool create) {
    Groups* level = &groups;
    decltype(&groups.front()) group = nullptr;
    const PTableau<Chaine> names = path.Split('>');
    for (int i = 0; i < names.GetSize(); ++i) {
        const Chaine& name = names[i];
        // Without this reset a missing name would leave the parent in group, and "a>x" would
        // answer with "a".
        group = nullptr;
        for (auto& candidate : *level)
            if (candidate.GetName() == name) {
                group = &candidate;
                break;
            }
        if (group == nullptr) {
            // Decided at compile time, because the const instantiation could not compile the
            // emplace_back below.
            if constexpr (std::is_const_v<Groups>) {
                return group;
            } else {
                if (!create)
                    return group;
                // Growing the vector can move the sibling groups, so group pointers taken earlier
                // from this level must not be kept.
                level->emplace_back(name);
                group = &level->back();
            }
        }
        level = &group->Children();
    }
    return group;
}

} // namespace

ErFieldGroup* ErCollecField::GetGroup(const Chaine& path, bool create) {
    return LookupGroup(m_groups, path, create);
}

const ErFieldGroup* ErCollecField::FindGroup(const Chaine& path) const {
    return LookupGroup(m_groups, path, false);
}

bool ErCollecField::AddTable(const DRubricTable* table, void* record) {
    return table != nullptr && AddTableGroup(table->GetName(), table, record, 0);
}

bool ErCollecField::AddLinkedTable(const DRubricTable* table, uint32_t linkId, void* record) {
    if (table == nullptr || table->GetDico() == nullptr)
        return false;
    const auto* link = dynamic_cast<const DLink*>(table->GetDico()->GetItem(linkId));
    if (link == nullptr)
        return false;
    const DRubricTable* linked = table->GetDico()->GetTable(link->GetTargetTable());
    return AddTableGroup(table->GetName() + ">" + link->GetName(), linked, record, 0);
}

bool ErCollecField::AddTableGroup(const Chaine& path, const DDicoBase* item, void* record,
                                  unsigned char flag) {
    std::vector<ErFieldGroup>* level = &m_groups;
    Chaine name = path;
    // For "orders>client" the parent path is "orders", created if missing, and the new group is
    // named "client". A ">" in first position does not count as a separator.
    const int last = path.ReverseFindChar('>');
    if (last > 0) {
        level = &GetGroup(path.Left(last), true)->Children();
        name = path.Mid(last + 1);
    }
    // Erasing the old group drops its children too, so a table must be added before its linked
    // tables: adding "orders" again removes "orders>client". The new group goes to the end of the
    // level.
    for (auto it = level->begin(); it != level->end(); ++it)
        if (it->GetName() == name) {
            level->erase(it);
            break;
        }
    ErFieldComposite fields;
    fields.Fill(item, record, kFillBracketNames);
    ErFieldGroup group(name);
    for (int i = 0; i < fields.GetCount(); ++i)
        group.AddClone(fields.GetAt(i));
    group.SetFlag(flag);
    level->push_back(std::move(group));
    return true;
}

void ErCollecField::AddField(const Chaine& name, const ErField& field) {
    Chaine path, rest;
    if (!SplitValueName(name, path, rest))
        path = name;
    // The part after the "." is not used: the clone is stored under field's own name, which is why
    // SetValue sets that name first.
    GetGroup(path, true)->AddClone(field);
}

ErField* ErCollecField::FindField(const Chaine& name) const {
    unsigned char flag = 0;
    return FindFieldAndFlag(name, flag);
}

ErField* ErCollecField::FindFieldAndFlag(const Chaine& name, unsigned char& flag) const {
    flag = 0;
    Chaine path, fieldName;
    // A name with a "." is looked for in its own group only, without falling back to the default
    // group. The flag is reported even when the group lacks the field.
    if (SplitValueName(name, path, fieldName)) {
        const ErFieldGroup* group = FindGroup(path);
        if (group == nullptr)
            return nullptr;
        flag = group->GetFlag();
        return group->FindOwnField(fieldName);
    }
    if (!m_defaultGroup.IsEmpty())
        if (const ErFieldGroup* group = FindGroup(m_defaultGroup))
            if (ErField* field = group->FindOwnField(name)) {
                flag = group->GetFlag();
                return field;
            }
    // Searches top-level groups only, and the first match wins; a field in a child group needs its
    // path, unless that child is the default group.
    for (const ErFieldGroup& group : m_groups)
        if (ErField* field = group.FindOwnField(name)) {
            flag = group.GetFlag();
            return field;
        }
    return nullptr;
}

Chaine& ErCollecField::SaveValues(Chaine& out) const {
    out.Empty();
    for (const ErFieldGroup& group : m_groups)
        Save(group, Chaine(), out);
    return out;
}

void ErCollecField::LoadValues(const Chaine& text) {
    ErFieldGroup* group = nullptr;
    const PTableau<Chaine> lines = text.SplitLines();
    for (int i = 0; i < lines.GetSize(); ++i) {
        Chaine line = lines[i];
        line.Remove('\r');
        line.Replace('\t', ' ');
        Chaine trimmed = line;
        trimmed.TrimLeft(' ');
        trimmed.TrimRight(' ');
        // Tested before the "=" split, so "[a=b]" is a group header. Two characters are needed for
        // a lone bracket not to pass as both ends.
        if (trimmed.GetLength() >= 2 && trimmed.GetAt(0) == '[' &&
            trimmed.GetAt(trimmed.GetLength() - 1) == ']') {
            group = GetGroup(trimmed.Mid(1, trimmed.GetLength() - 2), true);
            continue;
        }
        Chaine name, value;
        if (group == nullptr || !line.SplitAtChar('=', name, value))
            continue;
        name.TrimLeft(' ');
        name.TrimRight(' ');
        value = value.BeforeChar('=');
        if (ErField* field = group->FindOwnField(name)) {
            field->SetChaine(value);
            continue;
        }
        // FindOwnField has just found nothing, so AddOwned, which does not look for duplicates,
        // cannot hide this field behind an older one.
        auto field = std::make_unique<ErFieldLocal>(0, value.GetLength() + 1, false);
        field->SetName(name);
        field->SetChaine(value);
        group->AddOwned(std::move(field));
    }
}

// ----- RemplFieldAccess -----

void* RemplFieldAccess::Find(const Chaine& name) {
    // The cell exists even when no field was found, so each handle has to go through Release.
    return new HandleCell{FindField(name), name};
}

void RemplFieldAccess::Release(void* handle) {
    delete static_cast<HandleCell*>(handle);
}

void RemplFieldAccess::GetText(Chaine& out, void* handle, void*, int flags) {
    out.Empty();
    ErField* field = handle != nullptr ? static_cast<HandleCell*>(handle)->field : nullptr;
    if (field == nullptr)
        return;
    // Done before the emptiness test so that the test and the text both see the refreshed value.
    field->Refresh();
    if ((flags & kMergeEmptyIfEmpty) && field->GetBuffer()->IsEmpty())
        return;
    field->GetText(out, 0, -1, flags & (kMergeNoGrouping | kMergeRegional));
}

bool RemplFieldAccess::IsRawHtml(void* handle) {
    // Looks up the name exactly as it was requested: after SetHtmlValue marks "doc.body", a handle
    // found as plain "body" is not raw.
    return handle != nullptr && m_rawHtml.count(static_cast<HandleCell*>(handle)->name) != 0;
}

void RemplFieldAccess::SetValue(const Chaine& group, const Chaine& field, const Chaine& text) {
    ErFieldLocal value(0, 256, false);
    value.SetName(field);
    value.SetChaine(text);
    const Chaine name = group + "." + field;
    AddField(name, value);
    // Without this, plain text replacing an HTML value would still be reported as raw HTML.
    m_rawHtml.erase(name);
}

void RemplFieldAccess::SetHtmlValue(const Chaine& group, const Chaine& field, const Chaine& html) {
    ErFieldLocal value(25, -1, false);
    value.SetName(field);
    value.SetChaine(html);
    AddField(group + "." + field, value);
    m_rawHtml.insert(group + "." + field);
}
