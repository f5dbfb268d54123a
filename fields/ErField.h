// Record field descriptors: one value of a record described by a typed buffer (type, size,
// upper-case flag and the address of the value), a name and an identifier. A field never reads
// record memory itself: every read, write, conversion, comparison and text goes through its
// buffer. ErFieldLocal owns the memory of its value; the other kinds point into a record.
#pragma once

#include "core/Chaine.h"
#include "fields/ErBuffer.h"

#include <memory>

class DDicoBase;
class EDecimal64;

class ErFieldMini {
public:
    // An unbound field: a raw buffer of size 0 without storage.
    ErFieldMini();
    ErFieldMini(const ErFieldMini&) = delete;
    ErFieldMini& operator=(const ErFieldMini&) = delete;
    virtual ~ErFieldMini();

    // Replaces the buffer by one of the type; the new buffer keeps the old one's data address.
    // A type code the factory does not know leaves the field as it was and gives null.
    virtual ErBuffer* SetType(int16_t type, int size, bool upperCase);
    virtual void Release();
    virtual void AssignFrom(const ErFieldMini& other);
    virtual ErBuffer* GetBuffer() const { return m_buffer.get(); }
    virtual void SetMax() { m_buffer->SetMax(); }
    virtual void SetMin() { m_buffer->SetMin(); }
    virtual void Clear() { m_buffer->Clear(); }
    virtual void InitValue() { Clear(); }
    virtual void SetData(void* address) { m_buffer->SetData(address); }
    virtual EDecimal64& GetDecimal64(EDecimal64& out) const;

    void SetChaine(const Chaine& text) { GetBuffer()->SetChaine(text); }
    void Export(void* dest) const { GetBuffer()->Export(dest); }
    void Import(const void* src) { GetBuffer()->Import(src); }
    bool operator!=(const ErFieldMini& other) const {
        return GetBuffer()->IsNotEqual(*other.GetBuffer());
    }
    int16_t GetType() const { return m_buffer->Type(); }
    int GetSize() const { return m_buffer->GetSize(); }
    void* GetData() const { return m_buffer->GetData(); }

protected:
    std::unique_ptr<ErBuffer> m_buffer;
};

class ErField : public ErFieldMini {
public:
    ErField() = default;
    ErField(const ErField& other);
    ErField& operator=(const ErField&) = delete;
    ~ErField() override = default;

    void Release() override {}

    virtual std::unique_ptr<ErField> Clone() const;
    virtual std::unique_ptr<ErField> CloneReference() const;
    virtual std::unique_ptr<ErField> CloneDetached() const { return Clone(); }
    virtual const DDicoBase* GetDicoRecord() const { return nullptr; }
    virtual bool IsDicoBound() const { return false; }
    virtual bool IsFree() const { return true; }
    virtual bool IsComputed() const { return false; }
    virtual void Refresh() {}
    virtual void SetRecord(void*) {}
    virtual void* GetRecord() const { return nullptr; }
    virtual Chaine GetLabel() const { return m_name; }
    virtual void SetLabel(const Chaine&) {}
    virtual Chaine& GetMask(Chaine& out, int size, int precision, int options) const;
    virtual Chaine& GetText(Chaine& out, int size, int precision, int options) const;

    // Type, value binding (or value, for a field with its own memory), name and identifier.
    void CopyFrom(const ErField& source);

    const Chaine& GetName() const { return m_name; }
    void SetName(const Chaine& name) { m_name = name; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }

private:
    Chaine m_name;
    int32_t m_id = 0;
};

// A field taken from a linked table by an export; it carries a label of its own.
class ErFieldLinked : public ErField {
public:
    explicit ErFieldLinked(const ErField& field) : ErField(field) {}
    ErFieldLinked(const ErFieldLinked& other) : ErField(other), m_label(other.m_label) {}

    std::unique_ptr<ErField> Clone() const override;
    Chaine GetLabel() const override { return m_label; }
    void SetLabel(const Chaine& label) override { m_label = label; }

private:
    Chaine m_label;
};

class ErFieldRefLocal : public ErField {
public:
    ErFieldRefLocal() = default;
    ErFieldRefLocal(const ErFieldRefLocal& other) : ErField(other), m_label(other.m_label) {}

    std::unique_ptr<ErField> Clone() const override;
    std::unique_ptr<ErField> CloneReference() const override { return Clone(); }
    Chaine GetLabel() const override { return m_label; }
    void SetLabel(const Chaine& label) override { m_label = label; }
    // The other field's type, binding (or value) and names, then its label.
    virtual void Assign(const ErField& field);

private:
    Chaine m_label;
};

// A field that owns its value's memory: SetData leaves it there, copies copy the value.
class ErFieldLocal final : public ErFieldRefLocal {
public:
    ErFieldLocal() = default;
    explicit ErFieldLocal(const ErField& field) { Assign(field); }
    ErFieldLocal(int16_t type, int size, bool upperCase) { SetType(type, size, upperCase); }
    ErFieldLocal(const ErFieldLocal& other) : ErFieldRefLocal() { Assign(other); }
    ~ErFieldLocal() override { FreeOwn(); }

    ErBuffer* SetType(int16_t type, int size, bool upperCase) override;
    void Release() override { FreeOwn(); }
    void AssignFrom(const ErFieldMini& other) override;
    void SetData(void*) override {}
    std::unique_ptr<ErField> Clone() const override;
    std::unique_ptr<ErField> CloneReference() const override;

private:
    void FreeOwn();
};

// Operator codes of CompareFields: two characters, the first in the high byte.
enum CompareOperator : int {
    kCmpLess = 60,               // "<"
    kCmpGreater = 62,            // ">"
    kCmpNotEqual = 0x213D,       // "!="
    kCmpLessOrEqual = 0x3C3D,    // "<="
    kCmpEqual = 0x3D3D,          // "=="
    kCmpGreaterOrEqual = 0x3E3D, // ">="
};

// True when a and b stand in the relation; false for any other operator code.
bool CompareFields(const ErFieldMini& a, int op, const ErFieldMini& b);
