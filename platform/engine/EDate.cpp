// The record date.
#include "platform/engine/EDate.h"

#include <cstring>
#include <ctime>

void EDate::Set(int day, int month, int year) {
    b_[0] = uint8_t(day);
    b_[1] = uint8_t(month);
    b_[2] = uint8_t(year & 0xFF);
    b_[3] = uint8_t((year >> 8) & 0xFF);
}

void EDate::Today(int) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Set(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

EDate EDate::FromBytes(const void* bytes) {
    EDate d;
    std::memcpy(d.b_, bytes, 4);
    return d;
}

void EDate::ToBytes(void* bytes) const { std::memcpy(bytes, b_, 4); }

bool EDate::IsValid() const {
    int m = Month();
    if (IsNull() || m < 1 || m > 12 || Day() < 1)
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int y = Year();
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return Day() <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}
