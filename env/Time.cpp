// Times of day.
#include "env/Time.h"

#include "env/Calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

SystemTime FromTm(const std::tm& tm, int ms) {
    SystemTime st;
    st.wYear = static_cast<uint16_t>(tm.tm_year + 1900);
    st.wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
    st.wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    st.wDay = static_cast<uint16_t>(tm.tm_mday);
    st.wHour = static_cast<uint16_t>(tm.tm_hour);
    st.wMinute = static_cast<uint16_t>(tm.tm_min);
    st.wSecond = static_cast<uint16_t>(tm.tm_sec);
    st.wMilliseconds = static_cast<uint16_t>(ms);
    return st;
}

SystemTime Now(bool local) {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    local ? localtime_r(&t, &tm) : gmtime_r(&t, &tm);
    return FromTm(tm, static_cast<int>(ms.count() % 1000));
}

// Decimal value of up to n digits (stops at the first other character).
int Digits(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n && s[i] >= '0' && s[i] <= '9'; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

} // namespace

SystemTime LocalSystemTime() {
    return Now(true);
}
SystemTime UtcSystemTime() {
    return Now(false);
}

sTime::sTime(int flag) {
    if (flag == 1)
        SystemTimeToBtrTime(LocalSystemTime(), *this);
}

void sTime::SetFromText(const char* text) {
    *this = sTime();
    if (text == nullptr)
        return;
    size_t len = std::char_traits<char>::length(text);
    uint8_t* parts[4] = {&hours, &minutes, &seconds, &hundredths};
    size_t pos = 0;
    for (uint8_t* part : parts) {
        if (pos >= len)
            break;
        if (pos + 1 < len && text[pos + 1] != ':') {
            *part = static_cast<uint8_t>(Digits(text + pos, 2));
            pos += 3;
        } else {
            *part = static_cast<uint8_t>(text[pos] - '0');
            pos += 2;
        }
    }
}

int64_t sTime::ToSecondsSince1970() const {
    SystemTime now = LocalSystemTime();
    int64_t days =
        tx::env::DayNumber(now.wYear, now.wMonth, now.wDay) - tx::env::DayNumber(1970, 1, 1);
    return seconds + 60 * minutes + 3600 * hours + 86400 * days;
}

bool sTime::IsValid() const {
    if (hours > 24)
        return false;
    if (hours == 24)
        return minutes == 0 && seconds == 0 && hundredths == 0;
    return minutes < 60 && seconds < 60 && hundredths < 100;
}

void sTime::Normalize() {
    if (hundredths >= 100)
        hundredths = static_cast<uint8_t>(hundredths - 100), ++seconds;
    if (seconds >= 60)
        seconds = static_cast<uint8_t>(seconds - 60), ++minutes;
    if (minutes >= 60)
        minutes = static_cast<uint8_t>(minutes - 60), ++hours;
    hours = static_cast<uint8_t>(hours % 24);
}

void sTime::AddSeconds(int n) {
    if (n < 0) {
        // Subtraction borrows; adding a negative count to the byte parts would wrap them.
        SubtractSeconds(n == INT32_MIN ? INT32_MAX : -n);
        return;
    }
    seconds = static_cast<uint8_t>(seconds + n % 60);
    minutes = static_cast<uint8_t>(minutes + (n / 60) % 60);
    hours = static_cast<uint8_t>(hours + (n / 3600) % 24);
    Normalize();
}

void sTime::SubtractSeconds(int n) {
    if (n < 0) {
        AddSeconds(n == INT32_MIN ? INT32_MAX : -n);
        return;
    }
    int s = seconds - n % 60;
    int m = minutes - (n / 60) % 60;
    int h = hours - (n / 3600) % 24;
    if (s < 0)
        s += 60, --m;
    if (m < 0)
        m += 60, --h;
    if (h < 0)
        h += 24;
    Set(h, m, s, hundredths);
}

void sTime::SetRelative(int code) {
    if (code > 9)
        return;
    if (code == 1) {
        SystemTimeToBtrTime(LocalSystemTime(), *this);
        return;
    }
    if (code % 2 == 1)
        Set(23, 59, 59, 99);
    else
        Set(0, 0, 0, 0);
}

bool sTime::SetMilliseconds(uint32_t m) {
    hundredths = static_cast<uint8_t>((m / 10) % 100);
    seconds = static_cast<uint8_t>((m / 1000) % 60);
    minutes = static_cast<uint8_t>((m / 60000) % 60);
    hours = static_cast<uint8_t>(m / 3600000);
    return m / 3600000 < 24 ||
           (m / 3600000 == 24 && minutes == 0 && seconds == 0 && hundredths == 0);
}

void sTime::FromOleTime(double date) {
    double fraction = std::fabs(date - std::trunc(date));
    // Rounded, not truncated: 14:30 is 0.6041666... of a day, just below its millisecond.
    SetMilliseconds(static_cast<uint32_t>(std::llround(fraction * 86400000.0)));
}

bool sTime::ToFields(DateFieldMap& map) const {
    map.Fill(DTF_Hour, hours);
    map.Fill(DTF_Hour12, hours % 12);
    map.Fill(DTF_Minute, minutes);
    map.Fill(DTF_Second, seconds);
    map.Fill(DTF_Fraction, hundredths * 10000000);
    map.Fill(DTF_AmPm, hours >= 12 ? 1 : 0);
    return true;
}

bool sTime::FromFields(const DateFieldMap& map) {
    int h = 0;
    bool pm = map.Get(DTF_AmPm) == 1;
    if (map.Has(DTF_Hour)) {
        h = map.Get(DTF_Hour);
        // A designator read with the hour makes it a 12-hour clock hour.
        if (map.Has(DTF_AmPm) && h <= 12)
            h = h % 12 + (pm ? 12 : 0);
    } else if (map.Has(DTF_Hour12)) {
        // 12 AM is midnight and 12 PM noon.
        h = map.Get(DTF_Hour12) % 12 + (pm ? 12 : 0);
    }
    int m = map.Get(DTF_Minute), s = map.Get(DTF_Second);
    int c = map.Get(DTF_Fraction) / 10000000;
    if (h < 0 || h > 255 || m < 0 || m > 255 || s < 0 || s > 255 || c < 0 || c > 255) {
        Set(0, 0, 0, 0);
        return false;
    }
    Set(h, m, s, c);
    return IsValid();
}

bool SystemTimeToBtrTime(const SystemTime& st, sTime& out) {
    out.hundredths = static_cast<uint8_t>(st.wMilliseconds / 10);
    out.seconds = static_cast<uint8_t>(st.wSecond);
    out.minutes = static_cast<uint8_t>(st.wMinute);
    out.hours = static_cast<uint8_t>(st.wHour);
    return out.hundredths < 100 && out.minutes < 60 && out.seconds < 60 && out.hours <= 23;
}
