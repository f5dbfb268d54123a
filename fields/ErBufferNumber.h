// Floating, fixed-point decimal and currency buffers. Their display text uses the locale's
// monetary decimal separator, groups the integer digits by three, and can be an amount in words.
#pragma once

#include "fields/ErBuffer.h"

// Shared display rules of the amount classes.
class ErBufferAmount : public ErBuffer {
public:
    using ErBuffer::ErBuffer;
    int16_t Categorie() const override { return kCategoryNumber; }

protected:
    // Format steps shared by the floating and decimal classes; value already checked for range.
    Chaine FormatAmount(double value, int width, int decimals, int options, int limit) const;
    // Sample of a typical value; inWords is false for the currency class (it ignores bit 4).
    Chaine SampleAmount(int width, int decimals, int options, int limit, bool inWords) const;
};

class ErBufferDouble final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return 2; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { Store(src.AsDouble()); }
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override { Store(value); }
    void SetInt64(int64_t value) override { Store(static_cast<double>(value)); }
    void SetMax() override;
    void SetMin() override;
    void Clear() override { Store(0.0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return Value(); }
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override { return Value() == o.AsDouble(); }
    bool IsLessOrEqual(const ErBuffer& o) const override { return Value() <= o.AsDouble(); }
    bool IsGreaterOrEqual(const ErBuffer& o) const override { return Value() >= o.AsDouble(); }
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Value() == 0.0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return 2; }
    int16_t Categorie() const override { return kCategoryNumber; }

    double Value() const;
    void Store(double value);
};

class ErBufferFloat final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return 23; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { Store(src.AsFloat()); }
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override { Store(static_cast<float>(value)); }
    void SetInt64(int64_t value) override { Store(static_cast<float>(value)); }
    void SetMax() override;
    void SetMin() override;
    void Clear() override { Store(0.0f); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return Value(); }
    float AsFloat() const override { return Value(); }
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override { return Value() == o.AsFloat(); }
    bool IsLessOrEqual(const ErBuffer& o) const override { return Value() <= o.AsFloat(); }
    bool IsGreaterOrEqual(const ErBuffer& o) const override { return Value() >= o.AsFloat(); }
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Value() == 0.0f; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return 2; }
    int16_t Categorie() const override { return kCategoryNumber; }

    float Value() const;
    void Store(float value);
};

class ErBufferDec32 final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return 12; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override;
    void SetInt64(int64_t value) override;
    void SetDecimal64(const EDecimal64& value) override;
    void SetMax() override;
    void SetMin() override;
    void Clear() override { StoreRaw(0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override;
    EDecimal32 AsDecimal32() const override;
    EDecimal64 AsDecimal64() const override;
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override;
    bool IsLessOrEqual(const ErBuffer& o) const override;
    bool IsGreaterOrEqual(const ErBuffer& o) const override;
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Raw() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return 20; }

    int32_t Raw() const;
    void StoreRaw(int32_t raw);
};

class ErBufferDec64 final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return 20; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override;
    void SetInt64(int64_t value) override;
    void SetDecimal64(const EDecimal64& value) override;
    void SetMax() override;
    void SetMin() override;
    void Clear() override { StoreRaw(0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override;
    EDecimal32 AsDecimal32() const override;
    EDecimal64 AsDecimal64() const override;
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override;
    bool IsLessOrEqual(const ErBuffer& o) const override;
    bool IsGreaterOrEqual(const ErBuffer& o) const override;
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Raw() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return 20; }

    int64_t Raw() const;
    void StoreRaw(int64_t raw);
};

class ErBufferCurrency final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return 29; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override;
    void SetChaine(const Chaine& text) override;
    void SetCurrency(const ECurrency& value) override;
    void SetDouble(double value) override;
    void SetInt64(int64_t value) override;
    void SetDecimal64(const EDecimal64& value) override;
    void SetMax() override { StoreRaw(INT64_MAX); }
    void SetMin() override { StoreRaw(INT64_MIN); }
    void Clear() override { StoreRaw(0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override;
    ECurrency AsCurrency() const override;
    EDecimal32 AsDecimal32() const override;
    EDecimal64 AsDecimal64() const override;
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override;
    bool IsLessOrEqual(const ErBuffer& o) const override;
    bool IsGreaterOrEqual(const ErBuffer& o) const override;
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Raw() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return 20; }

    int64_t Raw() const;
    void StoreRaw(int64_t raw);
};
