/*
 * Turns durations into fixed-layout text and measures them on the monotonic clock. A stopwatch is
 * just a tick count owned by the caller: StopWatch stores it at the start and later reads the
 * difference in seconds, which ElapsedText hands to ElapsedSecondsText for formatting. Decimal
 * numbers go through Fixed, so the decimal sign does not depend on the locale.
 */
#include "core/Durations.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Fixed notation with 'decimals' decimals (no locale), returns the length written.
int Fixed(char* out, double v, int decimals) {
    // No terminating zero is written; callers append at the returned length.
    return static_cast<int>(
        std::to_chars(out, out + 64, v, std::chars_format::fixed, decimals).ptr - out);
}

using Clock = std::chrono::steady_clock;
constexpr double kTicksPerSecond = static_cast<double>(Clock::period::den) / Clock::period::num;

} // namespace

Chaine FormatHoursMinutes(double hours) {
    double h = 0.0;
    // modf gives both parts the sign of hours: -1.5 splits into -1 and -0.5, so the minutes take
    // fabs and the hours alone show the minus.
    const double f = std::modf(hours, &h);
    const double m = std::fabs(f) * 60.0;
    if ((h == 0.0 && m == 0.0) || std::fabs(h) >= 999999.0 || m >= 99.0 || std::isnan(hours))
        return Chaine();
    char hoursText[64], minutesText[64], text[80];
    const int hl = Fixed(hoursText, h, 0);
    const int ml = Fixed(minutesText, m, 0);
    int len = 0;
    for (int i = hl; i < 6; ++i)
        text[len++] = ' ';
    std::memcpy(text + len, hoursText, static_cast<size_t>(hl));
    len += hl;
    text[len++] = 'h';
    if (ml < 2)
        text[len++] = '0';
    std::memcpy(text + len, minutesText, static_cast<size_t>(ml));
    return Chaine(text, len + ml);
}

double StopWatch(int64_t& counter, bool start) {
    const int64_t now = Clock::now().time_since_epoch().count();
    if (start) {
        counter = now;
        return 0.0;
    }
    return static_cast<double>(now - counter) / kTicksPerSecond;
}

Chaine ElapsedText(int64_t& counter) {
    return ElapsedSecondsText(StopWatch(counter, false));
}

Chaine ElapsedSecondsText(double s) {
    char text[64];
    // Written as a negated test so that NaN gets "-" like zero and negatives.
    if (!(s > 0))
        return Chaine("-");
    if (s < 60) {
        const int len = Fixed(text, s < 1 ? s * 1000 : s, 3);
        std::strcpy(text + len, s < 1 ? "ms" : "s");
        return Chaine(text);
    }
    const long long t = static_cast<long long>(std::fmin(s, 1e15)); // no overflow on nonsense
    // 3661 s gives "01:01:01" and 90061 s gives "1j 01:01:01".
    if (s < 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld", t / 60, t % 60);
    else if (t / 3600 < 24)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", t / 3600, t / 60 % 60, t % 60);
    else
        std::snprintf(text, sizeof text, "%lldj %02lld:%02lld:%02lld", t / 86400, t / 3600 % 24,
                      t / 60 % 60, t % 60);
    return Chaine(text);
}

void YieldTime() {
    std::this_thread::yield();
}
