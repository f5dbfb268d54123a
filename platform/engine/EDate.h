// The record date of the engine: the environment's calendar date (four bytes, day, month,
// 16-bit little-endian year; all zero is no date) with the operations the table classes call
// under the engine's names. Read as one unsigned little-endian 32-bit value the four bytes
// order dates, which is what keys use. The calendar arithmetic is the environment's.
#pragma once

#include "env/Date.h"

#include <compare>
#include <cstdint>

class EDate : public sDate {
public:
    EDate() = default;
    EDate(int day, int month, int year) : sDate(day, month, year) {}
    EDate(const sDate& date) : sDate(date) {}

    // Sets today in place; the program passes -1.
    void Today(int = -1) { sDate::Today(); }
    void Set(int d, int m, int y) { *this = EDate(d, m, y); }
    // Moves by a number of months (negative: back).
    void SetNbMonths(int months) { Add(0, months, 0); }
    int GetLastDayOfMonth() const { return GetNbDaysOfMonth(); }
    bool IsNull() const { return IsEmpty(); }

    static EDate FromBytes(const void* bytes);
    void ToBytes(void* bytes) const;
    uint32_t Order() const;

    friend bool operator==(const EDate& a, const EDate& b) { return a.Order() == b.Order(); }
    friend std::strong_ordering operator<=>(const EDate& a, const EDate& b) {
        return a.Order() <=> b.Order();
    }
};
static_assert(sizeof(EDate) == 4, "EDate is a record layout");
