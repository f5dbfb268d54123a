// Integer and boolean buffers: one template over the storage width and signedness for the nine
// integer classes, and one over the storage for the two boolean classes. Both sides of a
// comparison or an operation are read in the class's own width; results wrap in that width.
#pragma once

#include "fields/ErBuffer.h"

// Stores an integer or a boolean in the bytes at m_data and gives it the common ErBuffer
// interface. Setters convert to the storage type and end in Store, getters start from Value, and
// operations with another buffer first convert the operand through Read, or through AsBool for
// booleans. The type code is a template parameter, so two classes with the same storage stay
// distinct types. CopyFrom is the exception to the converting path, as it moves raw bytes. The
// longer bodies are in the source file, which instantiates the templates for the aliases listed
// here.
template <class T, int16_t Code> class ErBufferIntegerT final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;

    int16_t Type() const override { return Code; }
    void CopyFrom(const ErBuffer& src) override;
    // Converts whatever class the source has, so a value too wide for T is narrowed on the way.
    void Assign(const ErBuffer& src) override { Store(Read(src)); }
    void SetChaine(const Chaine& text) override;
    // Narrowing keeps the low bits: 300 stored in an int8_t becomes 44.
    void SetInt64(int64_t value) override { Store(static_cast<T>(value)); }
    void SetUInt64(uint64_t value) override { Store(static_cast<T>(value)); }
    void SetMax() override;
    void SetMin() override;
    void Clear() override { Store(0); }

    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;

    double AsDouble() const override { return static_cast<double>(Value()); }
    int64_t AsInt64() const override { return static_cast<int64_t>(Value()); }
    Chaine AsChaine() const override;

    // Comparison depends on which buffer is on the left: an int32_t 2 equals a double 2.7, because
    // 2.7 is read as 2, while the double buffer compares 2.7 with 2.0 and finds them different.
    bool IsEqual(const ErBuffer& other) const override { return Value() == Read(other); }
    bool IsLessOrEqual(const ErBuffer& other) const override { return Value() <= Read(other); }
    bool IsGreaterOrEqual(const ErBuffer& other) const override { return Value() >= Read(other); }

    bool Add(const ErBuffer& operand) override;
    bool Subtract(const ErBuffer& operand) override;
    bool Multiply(const ErBuffer& operand) override;
    bool Divide(const ErBuffer& operand) override;

    // Zero and empty are the same state; a buffer cannot tell a stored 0 from one that was
    // cleared.
    bool IsEmpty() const override { return Value() == 0; }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t ArithmeticType() const override;
    int16_t Categorie() const override { return kCategoryNumber; }

    T Value() const;
    void Store(T value);
    static T Read(const ErBuffer& other);
};

using ErBufferInt8 = ErBufferIntegerT<int8_t, kTypeInt8>;
using ErBufferUInt8 = ErBufferIntegerT<uint8_t, kTypeUInt8>;
using ErBufferInt16 = ErBufferIntegerT<int16_t, kTypeInt16>;
using ErBufferUInt16 = ErBufferIntegerT<uint16_t, kTypeUInt16>;
using ErBufferInt32 = ErBufferIntegerT<int32_t, kTypeInt32>;
using ErBufferInt = ErBufferIntegerT<int32_t, kTypeInt>;
using ErBufferUInt32 = ErBufferIntegerT<uint32_t, kTypeUInt32>;
using ErBufferInt64 = ErBufferIntegerT<int64_t, kTypeInt64>;
using ErBufferUInt64 = ErBufferIntegerT<uint64_t, kTypeUInt64>;

// Booleans stored as 0 or 1 in a byte (ErBufferBool) or in a 32-bit integer (ErBufferbdBool);
// texts are the yes and no words of the interface language.
template <class T, int16_t Code> class ErBufferBoolT final : public ErBuffer {
public:
    using ErBuffer::ErBuffer;

    int16_t Type() const override { return Code; }
    void CopyFrom(const ErBuffer& src) override;
    void Assign(const ErBuffer& src) override { Store(src.AsBool()); }
    void SetChaine(const Chaine& text) override;
    // Testing against zero before storing matters for the byte version: a plain cast of 256 would
    // give 0, hence false.
    void SetInt64(int64_t value) override { Store(value != 0); }
    void SetMax() override { Store(true); }
    void SetMin() override { Store(false); }
    void Clear() override { Store(false); }

    Chaine Sample(int width, int decimals, int options) const override;
    Chaine Format(int width, int decimals, int options) const override;

    double AsDouble() const override { return Value() ? 1.0 : 0.0; }
    int64_t AsInt64() const override { return Value() ? 1 : 0; }
    bool AsBool() const override { return Value(); }
    Chaine AsChaine() const override;

    bool IsEqual(const ErBuffer& other) const override { return Value() == other.AsBool(); }
    // Relies on false ordering before true, which matches SetMin and SetMax.
    bool IsLessOrEqual(const ErBuffer& other) const override { return Value() <= other.AsBool(); }
    bool IsGreaterOrEqual(const ErBuffer& other) const override {
        return Value() >= other.AsBool();
    }

    bool IsEmpty() const override { return !Value(); }
    int16_t ResultType(char op, const ErBuffer& operand, int& size) const override;
    int16_t Categorie() const override { return kCategoryNumber; }

    bool Value() const;
    // Writes exactly 1 or 0 in the storage type, whatever the setter received.
    void Store(bool value);
};

using ErBufferBool = ErBufferBoolT<uint8_t, kTypeBool>;
using ErBufferbdBool = ErBufferBoolT<int32_t, kTypeBdBool>;
