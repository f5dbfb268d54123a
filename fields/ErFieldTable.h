// A record field bound to the data dictionary: one variable of a table, one element of an
// array variable, or one segment of a key or a link. It takes its type, size, name, identifier
// and place in the record from the dictionary and is placed in memory by SetRecord. A long
// (blob) field is read and written through the blob value that the table object holding the
// record keeps for it (see EData); its slot in the record is never taken for a value.
#pragma once

#include "fields/ErField.h"
#include "platform/dictionary/Descriptors.h"
#include "platform/engine/BlobValue.h"

class DRubricTable;
class DVariable;
struct DKeySegment;

// The buffer type code of a dictionary field type.
int16_t ErTypeOfField(tx::dico::FieldType type);

class ErFieldTable final : public ErField {
public:
    ErFieldTable() = default;
    ErFieldTable(const ErFieldTable& other);

    void InitValue() override;
    void SetData(void*) override {}
    std::unique_ptr<ErField> Clone() const override;
    // An unbound field of the same type, size, case and name, labelled with this field's label.
    std::unique_ptr<ErField> CloneDetached() const override;
    const DDicoBase* GetDicoRecord() const override;
    bool IsDicoBound() const override { return true; }
    bool IsFree() const override { return false; }
    bool IsComputed() const override { return m_computed; }
    void SetRecord(void* record) override;
    void* GetRecord() const override { return m_record; }
    Chaine GetLabel() const override;
    Chaine& GetMask(Chaine& out, int size, int precision, int options) const override;
    Chaine& GetText(Chaine& out, int size, int precision, int options) const override;

    // A variable of a table (a plain value, or element 0 of an array); false for any other
    // dictionary item, the field being left as it was.
    bool BindVariable(const DDicoBase* item, void* record);
    // A segment of a key or a link: the bytes of the variable that the segment covers.
    bool BindSegment(const DKeySegment& segment, void* record);
    // Element index of an array variable, named "%s[%d]" (bracket) or "%s%d".
    bool BindElement(const DVariable& variable, int index, void* record, bool bracket);

    const DVariable* GetItem() const { return m_item; }
    uint32_t GetOffset() const { return m_offset; }
    bool IsVariable() const { return m_variable; }

private:
    void Bind(const DVariable& variable, int size, void* record, int index);
    bool IsLongField() const;
    EBlobValue* LongFieldValue(void* record);

    const DRubricTable* m_dicoRecord = nullptr;
    void* m_record = nullptr;
    const DVariable* m_item = nullptr;
    uint32_t m_offset = 0;
    uint16_t m_element = 0;
    bool m_computed = false;
    bool m_variable = false;
    // The value of a long field bound to a record that no table object holds.
    EBlobValue m_unheld;
};
