// Field composites: ordered lists of record fields that describe a record or part of one (all
// stored variables of a table, the segments of a key or a link, a sort key). They are filled
// from the dictionary, searched by name or identifier, bound to a record, compared field by
// field and written out as one block of values, field i starting at the sum of the sizes of
// the fields before it.
#pragma once

#include "fields/ErField.h"

#include <memory>
#include <vector>

class DDicoBase;

// Fill flags (the low 16 bits; ERecord uses higher bits).
inline constexpr uint32_t kFillBracketNames = 0x01; // array elements "%s[%d]", else "%s%d"
inline constexpr uint32_t kFillSkipCategory7 = 0x02;
inline constexpr uint32_t kFillSkipFlagged = 0x04;
inline constexpr uint32_t kFillSkipForeign = 0x08;
inline constexpr uint32_t kFillKeepTemporary = 0x10; // keep the computed part of the record

class ErFieldComposite {
public:
    ErFieldComposite() = default;
    ErFieldComposite(const ErFieldComposite& other) { Append(other); }
    ErFieldComposite& operator=(const ErFieldComposite& other);
    virtual ~ErFieldComposite() = default;

    virtual void RemoveAll();
    // The other's fields, cloned in order, and its total length; used on an empty composite.
    virtual void Append(const ErFieldComposite& other);
    virtual std::unique_ptr<ErFieldComposite> Clone() const;
    virtual bool Add(const ErField& field);
    virtual bool Remove(const Chaine& name);
    // One field per value the dictionary item describes: a table's variables (filtered by the
    // flags, arrays expanded), or every segment of a key or a link. False for any other item.
    virtual bool Fill(const DDicoBase* item, void* record, uint32_t flags);

    int GetCount() const { return static_cast<int>(m_fields.size()); }
    int32_t GetTotalLength() const { return m_totalLength; }
    ErField& GetAt(int i) const { return *m_fields[static_cast<size_t>(i)]; }
    int FindField(const Chaine& name) const;
    int FindFieldById(int32_t id) const;
    // The field of that name, or the placeholder (unbound, empty name) when there is none.
    ErField& GetField(const Chaine& name);
    void* GetRecordOf(const DDicoBase* dicoRecord) const;
    void SetRecordOf(const DDicoBase* dicoRecord, void* record);
    // Each of the first count fields (all when negative) exports its value at its position.
    void StoreValues(void* address, int count) const;
    bool CompareAll(const ErFieldComposite& other, int op) const;
    void AssignByPosition(const ErFieldComposite& other);

protected:
    // Position of field i in the composite's layout.
    int32_t OffsetOf(int i) const;
    void AppendField(std::unique_ptr<ErField> field) { m_fields.push_back(std::move(field)); }
    void DeleteAt(int i) { m_fields.erase(m_fields.begin() + i); }

    std::vector<std::unique_ptr<ErField>> m_fields;
    ErField m_placeholder;
    int32_t m_totalLength = 0;
};

// A composite that holds all its fields' values one after the other in one block.
class ErFieldCompositeLocal : public ErFieldComposite {
public:
    ErFieldCompositeLocal() = default;
    ErFieldCompositeLocal(const ErFieldCompositeLocal& other) : ErFieldComposite() {
        CopyFrom(other);
    }
    ErFieldCompositeLocal& operator=(const ErFieldCompositeLocal&) = delete;
    ~ErFieldCompositeLocal() override { FreeData(); }

    void RemoveAll() override;
    std::unique_ptr<ErFieldComposite> Clone() const override;
    bool Add(const ErField& field) override;
    // The values of the fields after the removed one move with their fields.
    bool Remove(const Chaine& name) override;

    // A block of n bytes (n at least the total length) keeping the current values.
    int AllocateData(int32_t n);
    int BindData();
    void FreeData();
    bool AddAll(const ErFieldComposite& other);
    void CopyFrom(const ErFieldCompositeLocal& other);

    unsigned char* GetDataBlock() const { return m_block; }
    bool OwnsData() const { return m_owns; }
    void SetOwnsData(bool owns) { m_owns = owns; }

private:
    unsigned char* m_block = nullptr;
    bool m_owns = false;
};

// A composite whose fields all belong to one dictionary record.
class ErFieldSubRecord : public ErFieldComposite {
public:
    ErFieldSubRecord() = default;
    ErFieldSubRecord(const ErFieldSubRecord& other)
        : ErFieldComposite(other), m_dicoRecord(other.m_dicoRecord) {}

    void RemoveAll() override;
    std::unique_ptr<ErFieldComposite> Clone() const override;
    bool Add(const ErField& field) override;
    bool Fill(const DDicoBase* item, void* record, uint32_t flags) override;

    void* GetRecord() const { return GetRecordOf(m_dicoRecord); }
    const DDicoBase* GetDicoRecord() const { return m_dicoRecord; }
    void SetDicoRecord(const DDicoBase* record) { m_dicoRecord = record; }

private:
    const DDicoBase* m_dicoRecord = nullptr;
};

// The dictionary record (table) an item belongs to: the table itself, a variable's table, or
// the table of a key's or a link's segments; null for anything else.
const DDicoBase* DicoRecordOf(const DDicoBase* item);
