// Integer and boolean buffers (see ErBufferInteger.h).
#include "fields/ErBufferInteger.h"

#include "core/Loc.h"
#include "fields/ValueText.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// Largest count of nines in the sample of a width.
template <class T> constexpr int SampleNines() {
    // The digits of the largest value for one byte (255) and two bytes (65535); the 4 and 8 byte
    // types share a sample of nine.
    return sizeof(T) == 1 ? 3 : sizeof(T) == 2 ? 5 : 9;
}

// Both sides of an operation are read through the getter of the class's own width.
template <class T> T ReadAs(const ErBuffer& other) {
    // The 8 and 16 bit types have getters of their own, so the operand's class decides how its
    // value narrows. The 32-bit types read 64 bits and keep the low half: 4294967297 is read as 1.
    if constexpr (std::is_same_v<T, int8_t>)
        return other.AsInt8();
    else if constexpr (std::is_same_v<T, uint8_t>)
        return other.AsUInt8();
    else if constexpr (std::is_same_v<T, int16_t>)
        return other.AsInt16();
    else if constexpr (std::is_same_v<T, uint16_t>)
        return other.AsUInt16();
    else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
        return static_cast<T>(other.AsInt64());
    else
        return static_cast<T>(other.AsUInt64());
}

// Wrapping arithmetic in the width of T (no signed overflow).
template <class T> T Wrap(uint64_t bits) {
    // Going through the unsigned type of the same width drops the high bits first, then
    // reinterprets the sign: for int8_t, 127 + 1 = 128 becomes -128.
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
}

} // namespace

template <class T, int16_t Code> T ErBufferIntegerT<T, Code>::Value() const {
    return tx::fields::Load<T>(m_data);
}

template <class T, int16_t Code> void ErBufferIntegerT<T, Code>::Store(T value) {
    tx::fields::Put(m_data, value);
}

template <class T, int16_t Code> T ErBufferIntegerT<T, Code>::Read(const ErBuffer& other) {
    return ReadAs<T>(other);
}

template <class T, int16_t Code> void ErBufferIntegerT<T, Code>::CopyFrom(const ErBuffer& src) {
    // Copies bytes without conversion, so the source must hold at least sizeof(T) bytes in the
    // same representation. Assign is the converting counterpart.
    std::memcpy(m_data, src.GetData(), sizeof(T));
}

template <class T, int16_t Code> void ErBufferIntegerT<T, Code>::SetChaine(const Chaine& text) {
    const Chaine digits = tx::fields::WithoutSpaces(text);
    // The 64-bit types and uint32_t parse against their own limits, as INT32_MAX would be too
    // small for them. The remaining types parse in the int32_t range and are then cast, so "300"
    // stores 44 in an int8_t.
    if constexpr (sizeof(T) == 8 && std::is_signed_v<T>)
        Store(tx::fields::ParseSigned(digits, INT64_MIN, INT64_MAX));
    else if constexpr (sizeof(T) == 8)
        Store(tx::fields::ParseUnsigned(digits, UINT64_MAX));
    else if constexpr (std::is_same_v<T, uint32_t>)
        Store(static_cast<T>(tx::fields::ParseUnsigned(digits, UINT32_MAX)));
    else
        Store(static_cast<T>(tx::fields::ParseSigned(digits, INT32_MIN, INT32_MAX)));
}

template <class T, int16_t Code> void ErBufferIntegerT<T, Code>::SetMax() {
    Store(std::numeric_limits<T>::max());
}

template <class T, int16_t Code> void ErBufferIntegerT<T, Code>::SetMin() {
    Store(std::numeric_limits<T>::min());
}

template <class T, int16_t Code>
Chaine ErBufferIntegerT<T, Code>::Sample(int width, int, int) const {
    // A width of zero or less, or one above the limit, gives the full sample: for int16_t, width 3
    // gives "999" and width 0 gives "99999".
    constexpr int most = SampleNines<T>();
    return Chaine('9', width <= 0 || width >= most ? most : width);
}

template <class T, int16_t Code>
Chaine ErBufferIntegerT<T, Code>::Format(int width, int, int) const {
    return tx::fields::CutToWidth(AsChaine(), width);
}

template <class T, int16_t Code> Chaine ErBufferIntegerT<T, Code>::AsChaine() const {
    Chaine text;
    // The unsigned path keeps uint64_t values above INT64_MAX from showing as negative.
    if constexpr (std::is_signed_v<T>)
        text.SetInt64(Value());
    else
        text.SetUInt64(Value());
    return text;
}

template <class T, int16_t Code> bool ErBufferIntegerT<T, Code>::Add(const ErBuffer& operand) {
    // The sum is formed in uint64_t, where overflow is defined, and cut to the width afterwards:
    // uint8_t 250 + 10 stores 4. The result is true even when the value wrapped.
    Store(Wrap<T>(static_cast<uint64_t>(Value()) + static_cast<uint64_t>(Read(operand))));
    return true;
}

template <class T, int16_t Code> bool ErBufferIntegerT<T, Code>::Subtract(const ErBuffer& operand) {
    // A negative difference wraps in an unsigned type: uint8_t 3 - 5 stores 254.
    Store(Wrap<T>(static_cast<uint64_t>(Value()) - static_cast<uint64_t>(Read(operand))));
    return true;
}

template <class T, int16_t Code> bool ErBufferIntegerT<T, Code>::Multiply(const ErBuffer& operand) {
    // The low bits of a product are the same for signed and unsigned factors, so one formula
    // serves both: int16_t 300 * 300 = 90000 stores 24464.
    Store(Wrap<T>(static_cast<uint64_t>(Value()) * static_cast<uint64_t>(Read(operand))));
    return true;
}

template <class T, int16_t Code> bool ErBufferIntegerT<T, Code>::Divide(const ErBuffer& operand) {
    // The zero test applies to the converted operand: a double of 0.5 read by a 32-bit integer
    // buffer becomes 0, so the division returns false and the buffer keeps its value.
    const T divisor = Read(operand);
    if (divisor == 0)
        return false;
    if constexpr (std::is_signed_v<T>) {
        // The one quotient that overflows (the smallest value by -1) wraps to itself.
        if (divisor == -1) {
            // Negating in unsigned arithmetic avoids the undefined behaviour of dividing the
            // smallest int32_t or int64_t by -1.
            Store(Wrap<T>(0 - static_cast<uint64_t>(Value())));
            return true;
        }
    }
    // Integer division drops the fraction towards zero: -7 / 2 stores -3.
    Store(static_cast<T>(Value() / divisor));
    return true;
}

template <class T, int16_t Code>
int16_t ErBufferIntegerT<T, Code>::ResultType(char op, const ErBuffer& operand, int&) const {
    // For the first three operators the operand's arithmetic type decides: with an int64_t operand
    // the result is kTypeInt64. Division announces a double, although Divide itself stays in T.
    // The size argument is left alone.
    switch (op) {
    case '+':
    case '-':
    case '*':
        return operand.ArithmeticType();
    case '/':
        return kTypeDouble;
    default:
        return kNoResultType;
    }
}

template <class T, int16_t Code> int16_t ErBufferIntegerT<T, Code>::ArithmeticType() const {
    return sizeof(T) == 8 ? Code : kTypeInt32;
}

// The member bodies exist only in this source file, so each alias in the header needs its
// instantiation here; without it, users of the class fail to link.
template class ErBufferIntegerT<int8_t, kTypeInt8>;
template class ErBufferIntegerT<uint8_t, kTypeUInt8>;
template class ErBufferIntegerT<int16_t, kTypeInt16>;
template class ErBufferIntegerT<uint16_t, kTypeUInt16>;
template class ErBufferIntegerT<int32_t, kTypeInt32>;
// Same storage as kTypeInt32, but the different code makes it a separate class with its own
// Type().
template class ErBufferIntegerT<int32_t, kTypeInt>;
template class ErBufferIntegerT<uint32_t, kTypeUInt32>;
template class ErBufferIntegerT<int64_t, kTypeInt64>;
template class ErBufferIntegerT<uint64_t, kTypeUInt64>;

// ----- Booleans -----

template <class T, int16_t Code> bool ErBufferBoolT<T, Code>::Value() const {
    // Any nonzero content counts as true, so bytes brought in by CopyFrom need not be exactly 1.
    return tx::fields::Load<T>(m_data) != 0;
}

template <class T, int16_t Code> void ErBufferBoolT<T, Code>::Store(bool value) {
    tx::fields::Put(m_data, static_cast<T>(value ? 1 : 0));
}

template <class T, int16_t Code> void ErBufferBoolT<T, Code>::CopyFrom(const ErBuffer& src) {
    std::memcpy(m_data, src.GetData(), sizeof(T));
}

template <class T, int16_t Code> void ErBufferBoolT<T, Code>::SetChaine(const Chaine& text) {
    bool value = false;
    // A text that is not recognised leaves the previous value in place; it does not store false.
    if (ELoc::Instance().ParseBool(text, value))
        Store(value);
}

template <class T, int16_t Code> Chaine ErBufferBoolT<T, Code>::AsChaine() const {
    return ELoc::Instance().YesNoWord(Value());
}

template <class T, int16_t Code> Chaine ErBufferBoolT<T, Code>::Format(int width, int, int) const {
    return tx::fields::CutToWidth(AsChaine(), width);
}

template <class T, int16_t Code> Chaine ErBufferBoolT<T, Code>::Sample(int width, int, int) const {
    return tx::fields::CutToWidth(Chaine("ABC"), width);
}

template <class T, int16_t Code>
int16_t ErBufferBoolT<T, Code>::ResultType(char op, const ErBuffer&, int&) const {
    // Arithmetic on a boolean yields a number, and the type of the operand is not consulted.
    switch (op) {
    case '+':
    case '-':
    case '*':
        return kTypeInt32;
    case '/':
        return kTypeDouble;
    default:
        return kNoResultType;
    }
}

template class ErBufferBoolT<uint8_t, kTypeBool>;
template class ErBufferBoolT<int32_t, kTypeBdBool>;
