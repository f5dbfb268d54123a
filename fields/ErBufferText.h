// Text, character, raw and identifier buffers. The text classes convert every other kind of
// value through text; ErBufferRaw holds untyped bytes (and serves every type code without a
// class of its own); ErBufferGuid holds an EGuid.
#pragma once

#include "fields/ErBuffer.h"

// Conversions through text shared by the text classes and the text blobs.
class ErBufferTextual : public ErBuffer {
public:
    using ErBuffer::ErBuffer;

    void SetInt64(int64_t value) override;
    void SetDouble(double value) override;
    void SetDecimal64(const EDecimal64& value) override;
    void SetBool(bool value) override;
    void SetDate(const sDate& value) override;
    void SetTime(const sTime& value) override;

    double AsDouble() const override;
    int64_t AsInt64() const override;
    EDecimal32 AsDecimal32() const override;
    EDecimal64 AsDecimal64() const override;
    sDate AsDate() const override;
    sTime AsTime() const override;
    bool AsBool() const override;

    // Byte-wise comparison of this text with the other's AsChaine (unsigned bytes, a shorter
    // text before its extensions).
    bool IsEqual(const ErBuffer& other) const override;
    bool IsLessOrEqual(const ErBuffer& other) const override;
    bool IsGreaterOrEqual(const ErBuffer& other) const override;

    // "+" joins the texts into an ErBufferZString.
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return kTypeDouble; }
    int16_t Categorie() const override { return kCategoryText; }

    // n with at least two digits ("%.2u").
    void SetTwoDigitNumber(unsigned n);

protected:
    // Whether AsDouble removes blanks first, and whether AsTime reads with the free pattern
    // instead of the component reading.
    virtual bool ReadsDoubleWithoutSpaces() const { return true; }
    virtual bool ReadsTimeByPattern() const { return true; }
    int CompareText(const ErBuffer& other) const;
};

// NUL-terminated text in an area of size bytes.
class ErBufferZString : public ErBufferTextual {
public:
    using ErBufferTextual::ErBufferTextual;
    int16_t Type() const override { return kTypeZString; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetMax() override;
    void SetMin() override { Zero(); }
    void Clear() override { Zero(); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    Chaine AsChaine() const override;
    bool Add(const ErBuffer& operand) override;
    bool IsEmpty() const override;

protected:
    bool ReadsTimeByPattern() const override { return false; }
    void UpperInPlace();
};

class ErBufferAutre final : public ErBufferZString {
public:
    using ErBufferZString::ErBufferZString;
    int16_t Type() const override { return kTypeAutre; }
};

// Fixed-width text: a full-width text has no NUL.
class ErBufferStr final : public ErBufferZString {
public:
    using ErBufferZString::ErBufferZString;
    int16_t Type() const override { return kTypeStr; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override;
    void SetDecimal64(const EDecimal64& value) override;
    void SetMax() override;
    Chaine Format(int width, int decimals, int options) const override;
    Chaine AsChaine() const override;
    bool Add(const ErBuffer& operand) override;

protected:
    bool ReadsTimeByPattern() const override { return true; }
};

class ErBufferCharacter final : public ErBufferTextual {
public:
    using ErBufferTextual::ErBufferTextual;
    int16_t Type() const override { return kTypeCharacter; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChar(char c) override;
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override;
    void SetMax() override { Store(127); }
    void SetMin() override { Store(-128); }
    void Clear() override { Store(0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return static_cast<double>(AsInt64()); }
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& other) const override { return Value() == ReadChar(other); }
    bool IsLessOrEqual(const ErBuffer& other) const override { return Value() <= ReadChar(other); }
    bool IsGreaterOrEqual(const ErBuffer& other) const override {
        return Value() >= ReadChar(other);
    }
    bool IsEmpty() const override { return Value() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return kTypeInt32; }

    signed char Value() const { return static_cast<signed char>(*Bytes()); }
    void Store(int c) { *Bytes() = static_cast<unsigned char>(c); }
    // The character another buffer stands for: "0x" and hexadecimal digits, else its first byte.
    static signed char ReadChar(const ErBuffer& other);
};

// A text of any length. The record slot holds a 32-bit handle to the text, so the slot keeps
// the 4 bytes it had when it held a pointer; Allocate makes the slot, Free releases both.
class ErBufferChaine final : public ErBufferTextual {
public:
    ErBufferChaine(int size, bool upperCase) : ErBufferTextual(size < 4 ? 4 : size, upperCase) {}
    int16_t Type() const override { return kTypeChaine; }
    void Allocate() override;
    void Free() override;
    void CopyFrom(const ErBuffer& src) override { StoreText(PrepareText(src.AsChaine())); }
    void Assign(const ErBuffer& src) override { StoreText(PrepareText(src.AsChaine())); }
    // dest and src are Chaine objects.
    void Export(void* dest) const override;
    void Import(const void* src) override;
    void Zero() override { Clear(); }
    void SetChaine(const Chaine& text) override { StoreText(PrepareText(text)); }
    void SetBlobText(const EBlobValue& value) override;
    void SetMax() override;
    void SetMin() override { Clear(); }
    void Clear() override;
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    Chaine AsChaine() const override { return Text(); }
    void AsBlobText(EBlobValue& out) const override;
    bool Add(const ErBuffer& operand) override;
    bool IsEmpty() const override { return Text().IsEmpty(); }

    Chaine Text() const;
    void StoreText(const Chaine& text);
    uint32_t Handle() const;

protected:
    bool ReadsDoubleWithoutSpaces() const override { return false; }
};

class ErBufferRaw final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Type() const override { return kTypeRaw; }
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetInt64(int64_t value) override { PutValue(&value, 8); }
    void SetDouble(double value) override { PutValue(&value, 8); }
    void SetDecimal64(const EDecimal64& value) override;
    void SetDate(const sDate& value) override;
    void SetTime(const sTime& value) override;
    void SetMax() override;
    void SetMin() override { Zero(); }
    void Clear() override { Zero(); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override;
    float AsFloat() const override;
    int8_t AsInt8() const override;
    uint8_t AsUInt8() const override;
    int16_t AsInt16() const override;
    uint16_t AsUInt16() const override;
    bool AsBool() const override;
    int64_t AsInt64() const override;
    EDecimal32 AsDecimal32() const override;
    EDecimal64 AsDecimal64() const override;
    sDate AsDate() const override;
    sTime AsTime() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& other) const override;
    bool IsLessOrEqual(const ErBuffer& other) const override;
    bool IsGreaterOrEqual(const ErBuffer& other) const override;
    bool IsEmpty() const override;
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    ErBufferResult Compute(char op, const ErBuffer& operand) const override;

private:
    void PutValue(const void* value, int width);
    // The first bytes of the value as a T; zero when the value is shorter.
    template <class T> T Read() const;
    int CompareBytes(const ErBuffer& other) const;
};

class ErBufferGuid final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Type() const override { return kTypeGuid; }
    void Allocate() override;
    void CopyFrom(const ErBuffer& src) override { Assign(src); }
    void Assign(const ErBuffer& src) override;
    void Export(void* dest) const override;
    void Import(const void* src) override;
    void SetGuid(const EGuid& value) override;
    void SetMax() override { Clear(); }
    void SetMin() override { Clear(); }
    void Clear() override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& other) const override;
    bool IsLessOrEqual(const ErBuffer&) const override { return false; }
    bool IsGreaterOrEqual(const ErBuffer&) const override { return false; }
    bool IsEmpty() const override;
    int16_t ResultType(char, const ErBuffer&, int&) const override { return kNoResultType; }

    EGuid Value() const;
};
