// A key range over a key chosen at run time (a sort order picked in a list or a print), turned
// into the engine's key-range record to restrict a table to that range.
#pragma once

#include "platform/dictionary/FieldSet.h"
#include "platform/engine/EDataTable.h"

// Holds the field key so that it is built before the range that refers to it.
struct CDynKeyHolder {
    EFieldKey m_fieldKey;
};

class CDynKeyRange : private CDynKeyHolder, public EFieldKeyRange {
public:
    CDynKeyRange(const DKey& key, const DRubricTable& table, EFieldSet& fields);

    Chaine GetSegmentName(int i);
    // Dictionary number of the field of segment i, 0 when the table has no such field.
    uint32_t GetSegmentAccelerator(int i);
    // Fills the engine's record: the key's number, the low and high segments back to back.
    void GetKeyRange(sKeyRange& range);

private:
    const DRubricTable& m_table;
};
