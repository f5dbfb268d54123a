// Delays of reminders as the user reads and types them.
#include "platform/ui/calendar/CalendarEvent.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <cctype>
#include <cstdlib>

namespace tx::ui::calendar {

namespace {

namespace ids = tx::res::ids;

// Turns a reminder delay in minutes into text and back, using one table of units whose names come
// from the program's resources. Formatting picks the first unit that divides the delay; parsing
// reads a number and looks its unit up among the same names, so formatted delays from 0 to 999999
// minutes can be read back.
struct DurationUnit {
    int32_t minutes;
    uint32_t singular, plural;
};

// Largest first: a delay is told in the largest unit that divides it.
constexpr DurationUnit kDurationUnits[] = {
    {24 * 60, ids::kAgendaJour, ids::kAgendaJours},
    {60, ids::kAgendaHeure, ids::kAgendaHeures},
    {1, ids::kAgendaMinute, ids::kAgendaMinutes},
};

std::string UnitText(uint32_t id) {
    return tx::core::ResourceText(id).c_str();
}

std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    return text.substr(first);
}

} // namespace

// 120 gives 2 of the hour unit, while 90 is no whole number of hours and stays 90 minutes. Zero is
// divisible by every unit, so it is kept out of the loop and told in minutes.
std::string FormatTimeDuration(int32_t minutes) {
    for (const DurationUnit& unit : kDurationUnits)
        if (minutes != 0 && minutes % unit.minutes == 0) {
            const int32_t count = minutes / unit.minutes;
            return std::to_string(count) + " " + UnitText(count > 1 ? unit.plural : unit.singular);
        }
    return "0 " + UnitText(ids::kAgendaMinutes);
}

bool ParseTimeDuration(const std::string& text, int32_t& minutes) {
    const std::string trimmed = Trimmed(text);
    const char* begin = trimmed.c_str();
    char* end = nullptr;
    const long count = std::strtol(begin, &end, 10);
    // The upper bound keeps the product below in range: 999999 days are 1,439,998,560 minutes,
    // which still fits an int32_t.
    if (end == begin || count < 0 || count > 999999)
        return false;
    // What follows the number must equal a unit name exactly, case included; otherwise the result
    // is false and `minutes` is untouched.
    const std::string unit = Trimmed(end);
    if (unit.empty()) {
        minutes = int32_t(count);
        return true;
    }
    for (const DurationUnit& u : kDurationUnits)
        for (uint32_t name : {u.singular, u.plural})
            if (unit == UnitText(name)) {
                minutes = int32_t(count) * u.minutes;
                return true;
            }
    return false;
}

} // namespace tx::ui::calendar
