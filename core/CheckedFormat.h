// printf formats that do not come from the source text (the string table, a translation, a
// window's caption) are never handed to printf as they stand: each conversion is read and
// checked against the value given for it, and only a format whose conversions match the values
// in number and kind is filled. The values travel with their kind, so nothing is ever read
// from the wrong place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

namespace tx::core {

// One value for a checked format, with the kind it was given as.
struct FormatValue {
    enum class Kind : uint8_t { Integer, Real, Text, Pointer };
    Kind kind = Kind::Integer;
    long long integer = 0; // unsigned values keep their bits
    double real = 0;
    const char* text = nullptr;
    const void* pointer = nullptr;
};

template <class T> FormatValue ToFormatValue(const T& value) {
    FormatValue out;
    if constexpr (std::is_enum_v<T>) {
        out.integer = static_cast<long long>(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        out.integer = static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.kind = FormatValue::Kind::Real;
        out.real = static_cast<double>(value);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        out.kind = FormatValue::Kind::Text;
        out.text = static_cast<const char*>(value);
    } else {
        static_assert(std::is_pointer_v<T>, "a checked format takes numbers, texts and pointers");
        out.kind = FormatValue::Kind::Pointer;
        out.pointer = static_cast<const void*>(value);
    }
    return out;
}

template <class... Args>
std::array<FormatValue, sizeof...(Args)> FormatValues(const Args&... values) {
    return {ToFormatValue(values)...};
}

// Fills fmt with values into out and returns true when every conversion has a value of its
// kind; values left over are not shown (a message may leave out a value its caller gives every
// message of its kind), as printf leaves them. Otherwise returns false and out holds the format as
// it stands followed by the values, so that the message still says what it was about. A '*' width
// or precision takes an integer value before the conversion's own. Refused outright: %n, widths and
// precisions above 999, numbered values ("%1$s"), wide characters and conversions the program does
// not use. "%I64d" reads as "%lld".
bool FillCheckedFormat(const char* fmt, std::span<const FormatValue> values, std::string& out);
// What a refused format shows: the format as it stands, then the values in brackets.
void ShowRefusedFormat(const char* fmt, std::span<const FormatValue> values, std::string& out);

} // namespace tx::core
