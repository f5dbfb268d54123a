// How an import sees the table it fills: the importable fields of the table's record (built
// for the option bits the import asks with), the table's name, and the table's import hooks.
// ImportEData is the one kind of destination: a table object its caller owns.
#pragma once

#include "core/Chaine.h"
#include "fields/ErFieldComposite.h"

#include <cstdint>

class DRubricTable;
class EAuxImport;
class GDataTable;

namespace tx::imports {

// The option bits of the field list: 0x20 keeps the fields of category 7 and the flagged
// ones; without 4 the fields of category 7 are left out.
inline constexpr int32_t kFieldsAll = 0x20;
inline constexpr int32_t kFieldsCategory7 = 4;

class ImportDestinationTable {
public:
    ImportDestinationTable() = default;
    virtual ~ImportDestinationTable() = default;
    ImportDestinationTable(const ImportDestinationTable&) = delete;
    ImportDestinationTable& operator=(const ImportDestinationTable&) = delete;

    virtual bool InitImporte(ErFieldComposite& fields, EAuxImport* options) = 0;
    virtual bool OnImporte(ErFieldComposite& fields, EAuxImport* options) = 0;
    virtual void EndImporte(EAuxImport* options) = 0;
    // The importable fields for those option bits (built again when they change).
    ErFieldComposite* GetFields(int32_t options);
    // The table's title, else its file name.
    Chaine& GetName(Chaine& out);
    Chaine& GetFileName(Chaine& out);
    virtual const DRubricTable* GetRubric() = 0;
    virtual unsigned char* GetBuffer() = 0;
    virtual void BuildFields();
    // The table object, whose transactions hold each imported line.
    virtual GDataTable& Table() = 0;

    int32_t GetOptions() const { return m_options; }
    // The first field that the table does not number itself; -1 when none.
    int16_t GetFirstEntry() const { return m_firstEntry; }

protected:
    ErFieldSubRecord m_subRecord;
    ErFieldComposite m_fields;
    int32_t m_options = -1;
    int16_t m_firstEntry = -1;
};

class ImportEData final : public ImportDestinationTable {
public:
    explicit ImportEData(GDataTable* table, bool ownsTable = false)
        : m_table(table), m_ownsTable(ownsTable) {}
    ~ImportEData() override;

    bool InitImporte(ErFieldComposite& fields, EAuxImport* options) override;
    bool OnImporte(ErFieldComposite& fields, EAuxImport* options) override;
    void EndImporte(EAuxImport* options) override;
    const DRubricTable* GetRubric() override;
    unsigned char* GetBuffer() override;

    GDataTable& Table() override { return *m_table; }

private:
    GDataTable* m_table;
    bool m_ownsTable;
};

} // namespace tx::imports
