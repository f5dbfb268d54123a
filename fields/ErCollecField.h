// Named values for template merges: a tree of named groups of record fields (the record being
// printed, the records linked to it, values the caller adds) answering names of the form
// group.field or group>child.field, and RemplFieldAccess, which hands such a collection to the
// merge engine. Name comparisons are exact.
#pragma once

#include "env/RemplEngine.h"
#include "fields/ErField.h"

#include <memory>
#include <set>
#include <vector>

class DDicoBase;
class DRubricTable;

class ErFieldGroup {
public:
    ErFieldGroup() = default;
    explicit ErFieldGroup(const Chaine& name) : m_name(name) {}
    ErFieldGroup(const ErFieldGroup& other);
    ErFieldGroup& operator=(const ErFieldGroup& other);
    ErFieldGroup(ErFieldGroup&&) = default;
    ErFieldGroup& operator=(ErFieldGroup&&) = default;

    const Chaine& GetName() const { return m_name; }
    unsigned char GetFlag() const { return m_flag; }
    void SetFlag(unsigned char flag) { m_flag = flag; }
    const std::vector<std::unique_ptr<ErField>>& Fields() const { return m_fields; }
    std::vector<ErFieldGroup>& Children() { return m_children; }
    const std::vector<ErFieldGroup>& Children() const { return m_children; }
    // A clone of field, in place of an own field of the same name when there is one.
    void AddClone(const ErField& field);
    void AddOwned(std::unique_ptr<ErField> field) { m_fields.push_back(std::move(field)); }
    // The group's own field of that name, or null.
    ErField* FindOwnField(const Chaine& name) const;

private:
    Chaine m_name;
    unsigned char m_flag = 0;
    std::vector<std::unique_ptr<ErField>> m_fields;
    std::vector<ErFieldGroup> m_children;
};

class ErCollecField {
public:
    virtual ~ErCollecField() = default;

    // The table's fields as the group named after the table (replacing an older one).
    bool AddTable(const DRubricTable* table, void* record);
    // The table a link of table leads to, as the group "table>link"; false without such link.
    bool AddLinkedTable(const DRubricTable* table, uint32_t linkId, void* record);
    bool AddTableGroup(const Chaine& path, const DDicoBase* item, void* record, unsigned char flag);
    // A clone of field in the group before the first "." of name (replacing a field of the
    // same name there, so that setting a value again never leaves the old one in front).
    void AddField(const Chaine& name, const ErField& field);
    ErField* FindField(const Chaine& name) const;
    ErField* FindFieldAndFlag(const Chaine& name, unsigned char& flag) const;
    ErFieldGroup* GetGroup(const Chaine& path, bool create);
    const ErFieldGroup* FindGroup(const Chaine& path) const;
    void SetDefaultGroup(const Chaine& path) { m_defaultGroup = path; }

    // "[group path]" lines followed by "name=value" lines, an empty line after each group.
    Chaine& SaveValues(Chaine& out) const;
    void LoadValues(const Chaine& text);

    const std::vector<ErFieldGroup>& Groups() const { return m_groups; }

private:
    std::vector<ErFieldGroup> m_groups;
    Chaine m_defaultGroup;
};

class RemplFieldAccess : public VFieldAccess, public ErCollecField {
public:
    void* Find(const Chaine& name) override;
    void Release(void* handle) override;
    void GetText(Chaine& out, void* handle, void* context, int flags) override;
    bool IsRawHtml(void* handle) override;

    // A text value "group.field".
    void SetValue(const Chaine& group, const Chaine& field, const Chaine& text);
    // The same for HTML that the program built itself and that a merge inserts unchanged.
    void SetHtmlValue(const Chaine& group, const Chaine& field, const Chaine& html);

private:
    std::set<Chaine> m_rawHtml;
};
