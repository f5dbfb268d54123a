// Export sources: a table described for the database export (its record, the flat list of the
// exported fields including those of linked tables one level deep) with the row iteration and
// progress queries the exporter calls. ExportEData reads the rows from the record engine.
#pragma once

#include "fields/ERecord.h"

#include <memory>
#include <vector>

class EDataTable;
class DRubricTable;

class ExportSourceTable {
public:
    ExportSourceTable() = default;
    ExportSourceTable(const ExportSourceTable&) = delete;
    ExportSourceTable& operator=(const ExportSourceTable&) = delete;
    virtual ~ExportSourceTable() = default;

    virtual int32_t& DefaultValue(int32_t& out) const { return out = 0; }
    virtual bool DefaultTest(int) const { return false; }
    virtual bool First() = 0;
    virtual bool Next() = 0;
    virtual Chaine& GetTitle(Chaine& out) const;
    virtual Chaine& GetName(Chaine& out) const;
    virtual unsigned char* GetRecordBuffer() const { return nullptr; }
    virtual int GetProgress() const { return -1; }
    virtual const DRubricTable* GetRubric() const { return nullptr; }
    virtual void BuildFields();
    virtual unsigned char* GetLinkedBuffer(uint32_t) const { return nullptr; }

    // 0x2000A, less 7 with flag 0x20 and less 2 with flag 0x04.
    uint32_t GetFillFlags() const;
    const ErFieldComposite& Fields() const { return m_fields; }
    ERecord& Record() { return m_record; }
    void SetFlags(uint32_t flags) { m_flags = flags; }

protected:
    ERecord m_record;
    ErFieldComposite m_fields;
    uint32_t m_flags = 0xFFFFFFFFu;
};

class ExportEData final : public ExportSourceTable {
public:
    // Opens the table read-only in the database at path, with its linked tables when asked.
    ExportEData(const DRubricTable* rubric, bool addLinks, const Chaine& path);
    // Over a table the caller owns and keeps open.
    explicit ExportEData(EDataTable* data);
    ~ExportEData() override;

    bool First() override;
    bool Next() override;
    unsigned char* GetRecordBuffer() const override;
    int GetProgress() const override;
    const DRubricTable* GetRubric() const override;
    unsigned char* GetLinkedBuffer(uint32_t linkId) const override;

    // The engine status of the table (0 when it opened).
    int IsError() const;
    EDataTable* Data() const { return m_data; }

private:
    void OpenLinks(const Chaine& path);
    // Reads the first record or the next; false past the last.
    bool Step(bool first);

    EDataTable* m_data;
    bool m_ownsData;
    std::vector<std::unique_ptr<EDataTable>> m_linked;
    int64_t m_rank = 0;
    int64_t m_count = 0;
};
