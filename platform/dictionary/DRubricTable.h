// The dictionary's description of one table and of what it holds: its fields (variables), its
// keys with their segments and its links to other tables. Built from the compiled descriptors.
#pragma once

#include "platform/dictionary/DDicoBase.h"
#include "platform/dictionary/Descriptors.h"

#include <memory>
#include <vector>

class DRubricTable;
class DDico;

class DVariable : public DDicoBase {
public:
    DVariable(const DRubricTable& table, const tx::dico::FieldDesc& desc);

    const DRubricTable& GetTable() const { return table_; }
    uint32_t GetOffset() const { return desc_.offset; }
    uint32_t GetWidth() const { return desc_.width; }
    tx::dico::FieldType GetType() const { return desc_.type; }
    int GetCount() const { return desc_.count; }
    bool IsComputed() const { return GetFlag(tx::dico::kFieldComputed); }
    bool IsAutoInc() const { return GetFlag(tx::dico::kFieldAutoInc); }
    // The named precision of the field ("Montant", ...), empty when it has none.
    Chaine GetPrecisionName() const;

private:
    const DRubricTable& table_;
    const tx::dico::FieldDesc& desc_;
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

    int GetNumber() const { return desc_.number; }
    bool IsUnique() const { return (desc_.flags & tx::dico::kKeyUnique) != 0; }
    uint32_t GetLength() const { return desc_.length; }
    const std::vector<DKeySegment>& GetSegments() const { return segments_; }

private:
    const tx::dico::KeyDesc& desc_;
    std::vector<DKeySegment> segments_;
};

class DLink : public DDicoBase {
public:
    DLink(const DRubricTable& table, const tx::dico::LinkDesc& desc);

    uint32_t GetTargetTable() const { return desc_.targetTable; }
    int GetTargetKey() const { return desc_.targetKey; }
    const std::vector<DKeySegment>& GetSegments() const { return segments_; }

private:
    const tx::dico::LinkDesc& desc_;
    std::vector<DKeySegment> segments_;
};

// A table description, as handed to the engine to open a table.
class DRubric : public DDicoBase {
public:
    using DDicoBase::DDicoBase;
};

class DRubricTable : public DRubric {
public:
    DRubricTable(const DDico* dico, const tx::dico::TableDesc& desc);

    const DDico* GetDico() const { return dico_; }
    const tx::dico::TableDesc& Desc() const { return desc_; }
    const Chaine& GetFileName() const { return fileName_; }
    const Chaine& GetClassName() const { return className_; }
    uint32_t GetRecordLength() const { return desc_.storedLength; }
    uint32_t GetBufferLength() const { return desc_.bufferLength; }

    const std::vector<std::unique_ptr<DVariable>>& GetVariables() const { return variables_; }
    const std::vector<std::unique_ptr<DKey>>& GetKeys() const { return keys_; }
    const std::vector<std::unique_ptr<DLink>>& GetLinks() const { return links_; }
    // The key with this number, or nullptr.
    const DKey* GetKey(int number) const;
    // The field with this name (exact, case-sensitive), or nullptr.
    const DVariable* FindVariable(const char* name) const;
    // Index of a field among GetVariables(), or -1.
    int IndexOf(const DVariable* variable) const;

private:
    std::vector<DKeySegment> MakeSegments(uint16_t first, uint16_t count) const;

    const DDico* dico_;
    const tx::dico::TableDesc& desc_;
    Chaine fileName_;
    Chaine className_;
    std::vector<std::unique_ptr<DVariable>> variables_;
    std::vector<std::unique_ptr<DKey>> keys_;
    std::vector<std::unique_ptr<DLink>> links_;

    friend class DKey;
    friend class DLink;
};
