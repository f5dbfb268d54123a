// The auxiliary record that travels with one parameterised import: the destination table's
// record description, the key used to find whether an imported row already exists, and the
// counters and texts handed to the import library. Each kind of import derives its options.
#pragma once

#include "fields/ERecord.h"

#include <map>
#include <vector>

class ErFieldComposite;

// What the counters of an import count (the data engine's import keeps them). A line that
// found its record and left it as it was counts as updated and unchanged.
enum ImportCounter : int {
    kImportCreated,
    kImportUpdated,
    kImportRefused,
    kImportWriteFailed,
    kImportUnchanged
};

class EAuxImport {
public:
    EAuxImport() = default;
    virtual ~EAuxImport() = default;
    EAuxImport(const EAuxImport&) = delete;
    EAuxImport& operator=(const EAuxImport&) = delete;

    ERecord& Record() { return m_record; }
    int32_t GetSeekKeyIndex() const { return m_seekKeyIndex; }
    // The key's value taken from the record's current values; out holds the key length.
    // False (out untouched) without a seek key.
    bool BuildSeekKey(void* out);
    // The bytes of the key compared when seeking: the length set, else the key's own length.
    int32_t GetSeekKeyLength();
    void SetSeekKey(int32_t index, int32_t length);

    // The destination field of each imported column, by name (-1 for a column that only a
    // hook reads by its caption); worked out on first use for the columns of `record`.
    int DestinationOf(const ErFieldComposite& record, int column);

    int32_t m_counters[5] = {};
    std::map<Chaine, Chaine, ERecord::NoCaseLess> m_texts;
    int32_t m_counter5 = 0;
    Chaine m_text;

private:
    ERecord m_record;
    int32_t m_seekKeyIndex = -1;
    int32_t m_seekKeyLength = -1;
    std::vector<int> m_destinations;
};
