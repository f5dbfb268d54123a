// The record date.
#include "platform/engine/EDate.h"

// The high byte is shifted into place before the narrowing to int16_t, so bytes E8 07 give 0x07E8,
// the year 2024.
EDate EDate::FromBytes(const void* bytes) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    return EDate(b[0], b[1], int16_t(b[2] | (b[3] << 8)));
}

void EDate::ToBytes(void* bytes) const {
    auto* b = static_cast<unsigned char*>(bytes);
    b[0] = day;
    b[1] = month;
    b[2] = uint8_t(uint16_t(year) & 0xFF);
    b[3] = uint8_t(uint16_t(year) >> 8);
}

uint32_t EDate::Order() const {
    // A negative year, taken as unsigned, sorts after the positive ones.
    return uint32_t(day) | (uint32_t(month) << 8) | (uint32_t(uint16_t(year)) << 16);
}
