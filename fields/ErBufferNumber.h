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

// Floating buffers: one template over the stored type. Both sides of a comparison or an operation
// are read in the class's own type.
template <class T, int16_t Code> class ErBufferFloatingT final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return Code; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { Store(Read(src)); }
    void SetChaine(const Chaine& text) override;
    void SetDouble(double value) override { Store(static_cast<T>(value)); }
    void SetInt64(int64_t value) override { Store(static_cast<T>(value)); }
    void SetMax() override;
    void SetMin() override;
    void Clear() override { Store(0); }
    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;
    double AsDouble() const override { return Value(); }
    float AsFloat() const override { return static_cast<float>(Value()); }
    int64_t AsInt64() const override;
    Chaine AsChaine() const override;
    bool IsEqual(const ErBuffer& o) const override { return Value() == Read(o); }
    bool IsLessOrEqual(const ErBuffer& o) const override { return Value() <= Read(o); }
    bool IsGreaterOrEqual(const ErBuffer& o) const override { return Value() >= Read(o); }
    bool Add(const ErBuffer& o) override;
    bool Subtract(const ErBuffer& o) override;
    bool Multiply(const ErBuffer& o) override;
    bool Divide(const ErBuffer& o) override;
    bool IsEmpty() const override { return Value() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override { return kTypeDouble; }

    T Value() const;
    void Store(T value);
    static T Read(const ErBuffer& other);
};

using ErBufferDouble = ErBufferFloatingT<double, kTypeDouble>;
using ErBufferFloat = ErBufferFloatingT<float, kTypeFloat>;

// Fixed-point decimal buffers: one template over the decimal type D (raw value R). Both sides of
// a comparison or an operation are read in the class's own type.
template <class D, class R, int16_t Code> class ErBufferDecimalT final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return Code; }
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
    int16_t ArithmeticType() const override { return kTypeDec64; }

    R Raw() const;
    void StoreRaw(R raw);

private:
    D Value() const;
    static D Read(const ErBuffer& other);
    // Width of the display text and of the sample.
    static constexpr int kWidthLimit = sizeof(R) == 4 ? 12 : 15;
};

using ErBufferDec32 = ErBufferDecimalT<EDecimal32, int32_t, kTypeDec32>;
using ErBufferDec64 = ErBufferDecimalT<EDecimal64, int64_t, kTypeDec64>;

class ErBufferCurrency final : public ErBufferAmount {
public:
    using ErBufferAmount::ErBufferAmount;
    int16_t Type() const override { return kTypeCurrency; }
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
    int16_t ArithmeticType() const override { return kTypeDec64; }

    int64_t Raw() const;
    void StoreRaw(int64_t raw);
};
