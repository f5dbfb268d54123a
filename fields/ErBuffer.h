// ErBuffer: the typed view of one value of a record field (a pointer to its bytes, its size and
// an upper-case flag). Field descriptors read, write, convert, compare, format and combine
// values through it without knowing their type; one class per type code of the data
// dictionary implements the operations, and CreateErBuffer builds the class of a type code.
//
// The storage is owned (Allocate/Free) or borrowed (SetData, e.g. the field's place in a
// record image). Destroying a buffer never releases storage; Free releases only owned storage.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>

class EBlobValue;
class EGuid;
class ECurrency;
class EDecimal32;
class EDecimal64;
class ETimeStamp;
struct sDate;
struct sTime;

// Type codes of the value buffers, as the data dictionary numbers its variables' types.
inline constexpr int16_t kTypeRaw = -1;
inline constexpr int16_t kTypeZString = 0;
inline constexpr int16_t kTypeInt32 = 1;
inline constexpr int16_t kTypeDouble = 2;
inline constexpr int16_t kTypeDate = 4;
inline constexpr int16_t kTypeTime = 5;
inline constexpr int16_t kTypeBdBool = 6;
inline constexpr int16_t kTypeStr = 7;
inline constexpr int16_t kTypeAutre = 9;
inline constexpr int16_t kTypeDec32 = 12;
inline constexpr int16_t kTypeInt8 = 13;
inline constexpr int16_t kTypeUInt8 = 14;
inline constexpr int16_t kTypeInt16 = 15;
inline constexpr int16_t kTypeUInt16 = 16;
inline constexpr int16_t kTypeUInt32 = 18;
inline constexpr int16_t kTypeBool = 19;
inline constexpr int16_t kTypeDec64 = 20;
inline constexpr int16_t kTypeCharacter = 21;
inline constexpr int16_t kTypeInt = 22;
inline constexpr int16_t kTypeFloat = 23;
inline constexpr int16_t kTypeChaine = 25;
inline constexpr int16_t kTypeInt64 = 26;
inline constexpr int16_t kTypeUInt64 = 27;
inline constexpr int16_t kTypeTimeStamp = 28;
inline constexpr int16_t kTypeCurrency = 29;
inline constexpr int16_t kTypeGuid = 30;
inline constexpr int16_t kTypeBlob = 32;
inline constexpr int16_t kTypeBlobText = 33;
inline constexpr int16_t kTypeBlobRichText = 34;
inline constexpr int16_t kTypeBlobImage = 35;
inline constexpr int16_t kTypeBlobSound = 36;
inline constexpr int16_t kTypeBlobVideo = 37;

// Values of Categorie().
enum TypeCategorie : int16_t {
    kCategoryNone = -1,
    kCategoryNumber = 2,
    kCategoryText = 25,
    kCategoryDateTime = 26,
    kCategoryMedia = 32,
};

// ResultType of an operation that is not possible.
inline constexpr int16_t kNoResultType = -2;

// Options of Format and Sample read by the number classes.
inline constexpr int kFormatNoGrouping = 1;
inline constexpr int kFormatInWords = 4;

class ErBuffer;

// Frees owned storage, then deletes the buffer: the owner of a Compute result.
struct ErBufferFreeDelete {
    void operator()(ErBuffer* buffer) const;
};
using ErBufferResult = std::unique_ptr<ErBuffer, ErBufferFreeDelete>;

class ErBuffer {
public:
    ErBuffer(int size, bool upperCase) : m_size(size), m_upperCase(upperCase) {}
    ErBuffer(const ErBuffer&) = delete;
    ErBuffer& operator=(const ErBuffer& other) {
        Assign(other);
        return *this;
    }
    virtual ~ErBuffer() = default;

    // ----- Life cycle and storage -----
    virtual int16_t Type() const = 0;
    virtual void Allocate();
    virtual void Free();
    virtual void CopyFrom(const ErBuffer& src);
    virtual void Assign(const ErBuffer& src) = 0;
    virtual void Export(void* dest) const;
    virtual void Import(const void* src);
    virtual void Zero();

    // ----- Setters (each converts to the buffer's type) -----
    virtual void SetGuid(const EGuid& value);
    virtual void SetBlobVideo(const EBlobValue& value);
    virtual void SetBlobSound(const EBlobValue& value);
    virtual void SetBlobImage(const EBlobValue& value);
    virtual void SetBlobRichText(const EBlobValue& value);
    virtual void SetBlobText(const EBlobValue& value);
    virtual void SetBlob(const EBlobValue& value);
    virtual void SetTime(const sTime& value);
    virtual void SetTimeStamp(const ETimeStamp& value);
    virtual void SetDate(const sDate& value);
    virtual void SetChaine(const Chaine& text);
    virtual void SetCurrency(const ECurrency& value);
    virtual void SetDecimal64(const EDecimal64& value);
    virtual void SetDouble(double value);
    virtual void SetChar(char c);
    virtual void SetUInt64(uint64_t value);
    virtual void SetInt64(int64_t value);
    virtual void SetBool(bool value);
    virtual void SetMax() = 0;
    virtual void Clear();
    virtual void SetMin() = 0;

    // ----- Display -----
    virtual Chaine Sample(int width, int decimals, int options) const;
    virtual Chaine Format(int width, int decimals, int options) const;

    // ----- Getters -----
    virtual double AsDouble() const;
    virtual sDate AsDate() const;
    virtual ETimeStamp AsTimeStamp() const;
    virtual sTime AsTime() const;
    virtual EDecimal32 AsDecimal32() const;
    virtual int8_t AsInt8() const;
    virtual uint8_t AsUInt8() const;
    virtual int16_t AsInt16() const;
    virtual uint16_t AsUInt16() const;
    virtual bool AsBool() const;
    virtual EDecimal64 AsDecimal64() const;
    virtual float AsFloat() const;
    virtual Chaine AsChaine() const;
    virtual ECurrency AsCurrency() const;
    virtual void AsBlob(EBlobValue& out) const;
    virtual void AsBlobText(EBlobValue& out) const;
    virtual void AsBlobRichText(EBlobValue& out) const;
    virtual void AsBlobImage(EBlobValue& out) const;
    virtual void AsBlobSound(EBlobValue& out) const;
    virtual void AsBlobVideo(EBlobValue& out) const;
    virtual int64_t AsInt64() const;
    virtual uint64_t AsUInt64() const;

    // ----- Comparisons (this value on the left) -----
    virtual bool IsEqual(const ErBuffer& other) const = 0;
    virtual bool IsLessOrEqual(const ErBuffer& other) const = 0;
    virtual bool IsGreaterOrEqual(const ErBuffer& other) const = 0;
    virtual bool IsNotEqual(const ErBuffer& other) const { return !IsEqual(other); }
    virtual bool IsLess(const ErBuffer& other) const { return !IsGreaterOrEqual(other); }
    virtual bool IsGreater(const ErBuffer& other) const { return !IsLessOrEqual(other); }

    // ----- Arithmetic in place; false when the operation could not be done (a zero divisor,
    // an operation the type does not have), the value then being left as it was -----
    virtual bool Add(const ErBuffer& operand);
    virtual bool Subtract(const ErBuffer& operand);
    virtual bool Multiply(const ErBuffer& operand);
    virtual bool Divide(const ErBuffer& operand);

    // ----- Other -----
    virtual bool IsEmpty() const;
    // Type code of this value op operand (kNoResultType when not possible); size receives the
    // byte size of the result, -1 for the type's default size.
    virtual int16_t ResultType(char op, const ErBuffer& operand, int& size) const = 0;
    virtual int16_t ArithmeticType() const { return kTypeInt32; }
    // A new buffer with owned storage holding this value op operand; null when the operation is
    // not possible or fails (a division by zero).
    virtual ErBufferResult Compute(char op, const ErBuffer& operand) const;
    virtual int16_t Categorie() const { return kCategoryNone; }

    // ----- Conveniences -----
    void SetInt32(int value) { SetInt64(value); }
    void SetUInt32(unsigned value) { SetInt64(static_cast<int64_t>(value)); }
    void SetUnsigned(unsigned value) { SetUInt64(value); }
    int GetBytes(void* dest, int n) const;
    void* GetData() const { return m_data; }
    // Borrowed storage (the owner keeps it alive and never has the buffer free it).
    void SetData(void* data) {
        m_data = data;
        m_owned = false;
    }
    bool OwnsData() const { return m_owned; }
    int GetSize() const { return m_size; }
    bool IsUpperCase() const { return m_upperCase; }
    void SetUpperCase(bool on) { m_upperCase = on; }

    Chaine PrepareText(const Chaine& text) const;
    int CopyTextTo(char* dest, int16_t n, bool terminate) const;
    int CopyTextTo(char* dest, int16_t n) const { return CopyTextTo(dest, n, false); }

protected:
    // Storage allocation for the classes whose value is bytes of their size.
    void AllocateBytes(size_t n);
    void FreeBytes();
    void TakeOwned(void* data) {
        m_data = data;
        m_owned = data != nullptr;
    }
    unsigned char* Bytes() const { return static_cast<unsigned char*>(m_data); }
    // Applies an arithmetic operator character to this buffer.
    bool ApplyOperator(char op, const ErBuffer& operand);

    void* m_data = nullptr;
    int m_size;
    bool m_upperCase;
    bool m_owned = false;
};

// The buffer of a type code (-1 to 37) with storage null; a negative size takes the type's
// default. Null for a type code outside the table.
std::unique_ptr<ErBuffer> CreateErBuffer(int16_t type, int size, bool upperCase);
// The default size of a type code (256 outside the table).
int DefaultErBufferSize(int16_t type);

using ErBufferCreator = ErBuffer* (*)(int size, bool upperCase);

// Registers the creator of a type code for the program's life time.
class ErBufferRegistrar {
public:
    ErBufferRegistrar(int16_t type, ErBufferCreator creator);
    ~ErBufferRegistrar();
    ErBufferRegistrar(const ErBufferRegistrar&) = delete;
    ErBufferRegistrar& operator=(const ErBufferRegistrar&) = delete;

private:
    int16_t m_type;
};
