// The record date: four bytes, day, month, then the year as a 16-bit little-endian number. All
// zero is "no date". Read as one unsigned little-endian 32-bit value the four bytes order
// dates, which is what comparisons and keys use. Calendar arithmetic lives with the
// environment's date type; this type keeps to the stored layout.
#pragma once

#include <compare>
#include <cstdint>

class EDate {
public:
    EDate() = default;
    EDate(int day, int month, int year) { Set(day, month, year); }

    // Sets the date in place; `Today(-1)` as the program writes it.
    void Set(int day, int month, int year);
    void Today(int = -1);
    static EDate FromBytes(const void* bytes);
    void ToBytes(void* bytes) const;

    int Day() const { return b_[0]; }
    int Month() const { return b_[1]; }
    int Year() const { return b_[2] | (b_[3] << 8); }
    bool IsNull() const { return Order() == 0; }
    // Day and month in range for the month of that year; the null date is not valid.
    bool IsValid() const;
    uint32_t Order() const {
        return uint32_t(b_[0]) | (uint32_t(b_[1]) << 8) | (uint32_t(b_[2]) << 16) |
               (uint32_t(b_[3]) << 24);
    }

    friend bool operator==(const EDate& a, const EDate& b) { return a.Order() == b.Order(); }
    friend std::strong_ordering operator<=>(const EDate& a, const EDate& b) {
        return a.Order() <=> b.Order();
    }

private:
    uint8_t b_[4] = {0, 0, 0, 0};
};
static_assert(sizeof(EDate) == 4, "EDate is a record layout");
