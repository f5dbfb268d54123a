// Base of the generated record views: typed little-endian reads and writes at fixed offsets of
// a record buffer, and zero-terminated texts cut or padded to their field width.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace tx::dico {

// Record time: hundredths, seconds, minutes, hours.
struct RecTime {
    uint8_t hundredths = 0;
    uint8_t seconds = 0;
    uint8_t minutes = 0;
    uint8_t hours = 0;
    friend bool operator==(const RecTime&, const RecTime&) = default;
};

class RecordView {
public:
    explicit RecordView(void* buffer) : m_p(static_cast<unsigned char*>(buffer)) {}

    unsigned char* Data() const { return m_p; }

protected:
    unsigned char* At(uint32_t offset) const { return m_p + offset; }

    // Offset of element `i` of an array field; an index outside the array is a caller's fault.
    static constexpr uint32_t Element(uint32_t offset, uint32_t stride, int count, int i) {
        assert(i >= 0 && i < count);
        (void)count;
        return offset + uint32_t(i) * stride;
    }

    // Scalars are stored little-endian; types with an explicit byte layout (dates, times)
    // are copied as they stand.
    template <class T> T Get(uint32_t offset) const {
        T value;
        if constexpr (std::is_integral_v<T> && sizeof(T) > 1) {
            using U = std::make_unsigned_t<T>;
            U u = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                u = U(u | (U(m_p[offset + i]) << (8 * i)));
            value = T(u);
        } else {
            std::memcpy(&value, m_p + offset, sizeof(T));
        }
        return value;
    }

    template <class T> void Put(uint32_t offset, T value) {
        if constexpr (std::is_integral_v<T> && sizeof(T) > 1) {
            using U = std::make_unsigned_t<T>;
            U u = U(value);
            for (size_t i = 0; i < sizeof(T); ++i)
                m_p[offset + i] = static_cast<unsigned char>(u >> (8 * i));
        } else {
            std::memcpy(m_p + offset, &value, sizeof(T));
        }
    }

    // The text up to its terminator, never beyond the field.
    std::string_view Text(uint32_t offset, uint32_t width) const {
        const char* s = reinterpret_cast<const char*>(m_p + offset);
        return std::string_view(s, strnlen(s, width));
    }

    // Copies at most width - 1 bytes and fills the rest of the field with zeros.
    void PutText(uint32_t offset, uint32_t width, std::string_view text) {
        size_t n = text.size() < width ? text.size() : width - 1;
        std::memcpy(m_p + offset, text.data(), n);
        std::memset(m_p + offset + n, 0, width - n);
    }

private:
    unsigned char* m_p;
};

} // namespace tx::dico
