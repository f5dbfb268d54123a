// Record, key and link descriptions of a table: ERecord holds the record's fields, its keys
// (each created on first request, with a block holding the key value) and its links (by name,
// without regard to case).
#pragma once

#include "fields/ErFieldComposite.h"

#include <map>
#include <memory>
#include <vector>

class DKey;
class DLink;
class DRubricTable;

// Flags of ERecord::Attach above the fill flags of the composites.
inline constexpr uint32_t kRecordAllKeys = 0x10000;
inline constexpr uint32_t kRecordAllLinks = 0x20000;

// The segments of a link, bound to the record.
class ELink final : public ErFieldSubRecord {
public:
    ELink() = default;
    ELink(const DLink* item, void* record);
    ELink(const ELink& other) : ErFieldSubRecord(other), m_name(other.m_name) {}

    std::unique_ptr<ErFieldComposite> Clone() const override;
    bool Fill(const DDicoBase* item, void* record, uint32_t flags) override;

    Chaine GetName() const { return m_name; }
    const DLink* GetItem() const { return m_item; }
    // The table the link leads to; null without an item.
    const DRubricTable* GetLinkedRecord() const;

private:
    Chaine m_name;
    const DLink* m_item = nullptr;
};

// A key: its segments bound to the record, and detached copies of them bound to the key's own
// block, which holds the key value (its total length is the key length).
class EKey final : public ErFieldCompositeLocal {
public:
    EKey() = default;
    EKey(const DKey* item, void* record);
    EKey(const EKey& other);

    std::unique_ptr<ErFieldComposite> Clone() const override;
    bool Fill(const DDicoBase* item, void* record, uint32_t flags) override;
    void RemoveAll() override;

    // Fills the key value from the record at that address (from where the segments are bound
    // when it is null); the segments stay bound where they were.
    void CopyFromRecord(void* record);

    const Chaine& GetName() const { return m_name; }
    const DKey* GetItem() const { return m_item; }
    const ErFieldSubRecord& GetSegments() const { return m_segments; }

private:
    Chaine m_name;
    ErFieldSubRecord m_segments;
    const DKey* m_item = nullptr;
};

class ERecord {
public:
    ERecord() = default;
    ERecord(const DRubricTable* table, void* record, uint32_t flags) {
        Attach(table, record, flags);
    }
    ERecord(const ERecord&) = delete;
    ERecord& operator=(const ERecord&) = delete;
    ~ERecord() { Reset(); }

    int Attach(const DRubricTable* table, void* record, uint32_t flags);
    void GetFields(ErFieldComposite& out) const { out = m_fields; }
    const ErFieldSubRecord& Fields() const { return m_fields; }
    int GetKeyCount() const { return static_cast<int>(m_keys.size()); }
    // The key of that index, created on first request; null for an index out of range.
    EKey* GetKey(int index);
    // The first key that admits no duplicates; -1 when there is none.
    int FindUniqueKey();
    bool CreateAllLinks();
    void Reset();

    const DRubricTable* GetDicoRecord() const { return m_table; }
    void* GetRecordAddress() const { return m_record; }
    // Links in name order (case ignored).
    struct NoCaseLess {
        bool operator()(const Chaine& a, const Chaine& b) const { return a.CompareNoCase(b) < 0; }
    };
    const std::map<Chaine, std::unique_ptr<ELink>, NoCaseLess>& Links() const { return m_links; }

private:
    ErFieldSubRecord m_fields;
    std::vector<std::unique_ptr<EKey>> m_keys;
    std::map<Chaine, std::unique_ptr<ELink>, NoCaseLess> m_links;
    const DRubricTable* m_table = nullptr;
    void* m_record = nullptr;
};
