// The dictionary's description of one table and of what it holds: its fields (variables), its
// keys with their segments and its links to other tables. Built from the compiled descriptors.
#pragma once

#include "platform/dictionary/CustomFields.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/dictionary/Descriptors.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DRubricTable;
class DDico;

class DVariable : public DDicoBase {
public:
    DVariable(const DRubricTable& table, const tx::dico::FieldDesc& desc);

    const DRubricTable& GetTable() const { return m_table; }
    uint32_t GetOffset() const { return m_desc.offset; }
    // Bytes of all elements together; an array's elements may lie apart (GetStride).
    uint32_t GetWidth() const { return m_desc.width; }
    tx::dico::FieldType GetType() const { return m_desc.type; }
    // Value type code of the field's typed buffer.
    int GetTypeCode() const { return m_desc.typeCode; }
    int GetCount() const { return m_desc.count; }
    uint32_t GetElementWidth() const {
        return m_desc.width / (m_desc.count > 0 ? m_desc.count : 1);
    }
    uint32_t GetStride() const { return m_desc.stride != 0 ? m_desc.stride : GetElementWidth(); }
    uint32_t GetElementOffset(int index) const {
        return m_desc.offset + uint32_t(index) * GetStride();
    }
    // The program's own variable flags (upper case, list column ...).
    bool GetOption(uint32_t mask) const { return (m_desc.options & mask) != 0; }
    bool IsComputed() const { return GetFlag(tx::dico::kFieldComputed); }
    bool IsAutoInc() const { return GetFlag(tx::dico::kFieldAutoInc); }
    // The named precision of the field ("Montant", ...), empty when it has none.
    Chaine GetPrecisionName() const;
    // The sub-record of a structure the field belongs to ("sArticle"), empty when none: its full
    // name is then "<structure>.<sub-record>.<field>".
    const char* GetSubRecord() const { return m_desc.sub != nullptr ? m_desc.sub : ""; }

private:
    const DRubricTable& m_table;
    const tx::dico::FieldDesc& m_desc;
};

// One segment of a key or a link: a field, the bytes of it that count, and its order flags.
struct DKeySegment {
    const DVariable* variable;
    uint32_t width;
    uint8_t flags;
};

class DKey : public DDicoBase {
public:
    DKey(const DRubricTable& table, const tx::dico::KeyDesc& desc);

    int GetNumber() const { return m_desc.number; }
    bool IsUnique() const { return (m_desc.flags & tx::dico::kKeyUnique) != 0; }
    uint32_t GetLength() const { return m_desc.length; }
    const std::vector<DKeySegment>& GetSegments() const { return m_segments; }

private:
    const tx::dico::KeyDesc& m_desc;
    std::vector<DKeySegment> m_segments;
};

class DLink : public DDicoBase {
public:
    DLink(const DRubricTable& table, const tx::dico::LinkDesc& desc);

    uint32_t GetTargetTable() const { return m_desc.targetTable; }
    bool IsHidden() const { return (m_desc.flags & tx::dico::kLinkHidden) != 0; }
    int GetTargetKey() const { return m_desc.targetKey; }
    const std::vector<DKeySegment>& GetSegments() const { return m_segments; }

private:
    const tx::dico::LinkDesc& m_desc;
    std::vector<DKeySegment> m_segments;
};

// A table or structure description, as handed to the engine to open a table.
class DRubric : public DDicoBase {
public:
    using DDicoBase::DDicoBase;
};

class DRubricTable : public DRubric {
public:
    DRubricTable(const DDico* dico, const tx::dico::TableDesc& desc,
                 int kind = tx::dico::kKindTable);
    bool IsStructure() const { return GetKind() == tx::dico::kKindStructure; }

    const DDico* GetDico() const { return m_dico; }
    const tx::dico::TableDesc& Desc() const { return m_desc; }
    const Chaine& GetFileName() const { return m_fileName; }
    const Chaine& GetClassName() const { return m_className; }
    uint32_t GetRecordLength() const { return m_desc.storedLength; }
    uint32_t GetBufferLength() const { return m_desc.bufferLength; }

    const std::vector<std::unique_ptr<DVariable>>& GetVariables() const { return m_variables; }
    // The fields the dossier added (custom fields), apart from the compiled ones: they lie after
    // the compiled buffer (GetBufferLength), up to GetFullBufferLength.
    const std::vector<const DVariable*>& GetCustomVariables() const { return m_customVariables; }
    const std::vector<tx::dico::CustomFieldDef>& GetCustomFields() const { return m_customFields; }
    // The definition of custom field `number`, or nullptr.
    const tx::dico::CustomFieldDef* FindCustomField(uint32_t number) const;
    // Where each custom field's value lies in the record.
    const std::vector<tx::dico::CustomSlot>& GetCustomSlots() const { return m_customSlots; }
    uint32_t GetFullBufferLength() const { return m_desc.bufferLength + m_customLength; }
    const std::vector<std::unique_ptr<DKey>>& GetKeys() const { return m_keys; }
    const std::vector<std::unique_ptr<DLink>>& GetLinks() const { return m_links; }
    // The key with this number, or nullptr.
    const DKey* GetKey(int number) const;
    DKey* GetKey(int number) {
        return const_cast<DKey*>(static_cast<const DRubricTable*>(this)->GetKey(number));
    }
    // The field with this name (exact, case-sensitive), or nullptr.
    const DVariable* FindVariable(const char* name) const;
    // The field of that name in that sub-record ("" for a field outside any), or nullptr.
    const DVariable* FindVariable(std::string_view sub, std::string_view name) const;
    // Index of a field among GetVariables(), or -1.
    int IndexOf(const DVariable* variable) const;

private:
    friend class DDico;
    // Replaces the custom fields (the dictionary registers their numbers).
    void SetCustomFields(std::vector<tx::dico::CustomFieldDef> fields);
    std::vector<DKeySegment> MakeSegments(uint16_t first, uint16_t count) const;

    // What a custom field's variable is built over: the descriptor and the texts it points to.
    struct CustomEntry {
        tx::dico::FieldDesc desc{};
        std::string name;
        std::string label;
        std::unique_ptr<DVariable> variable;
    };

    const DDico* m_dico;
    const tx::dico::TableDesc& m_desc;
    Chaine m_fileName;
    Chaine m_className;
    std::vector<std::unique_ptr<DVariable>> m_variables;
    std::vector<std::unique_ptr<DKey>> m_keys;
    std::vector<std::unique_ptr<DLink>> m_links;
    std::vector<tx::dico::CustomFieldDef> m_customFields;
    std::vector<std::unique_ptr<CustomEntry>> m_customEntries;
    std::vector<const DVariable*> m_customVariables;
    std::vector<tx::dico::CustomSlot> m_customSlots;
    uint32_t m_customLength = 0;

    friend class DKey;
    friend class DLink;
};
