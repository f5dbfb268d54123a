// The calendar's objects: an event (an appointment or task, its times, texts, flags, owner
// schedule, categories, recurrence role and the caller's own properties by name) and a
// recurrence pattern with its exceptions. Events and patterns are shared: the provider that
// made them, the control and the dialogs hold the same object.
#pragma once

#include <QDateTime>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tx::ui::calendar {

class CalendarData;
class RecurrencePattern;
using PatternPtr = std::shared_ptr<RecurrencePattern>;

// A property the caller keeps on an event under its own name.
using PropertyValue = std::variant<std::monostate, int32_t, double, std::string>;

enum RecurrenceState : int32_t {
    kNotRecurring = 0,
    kMaster = 1,
    kOccurrence = 2,
    kException = 3,
};

enum BusyStatus : int32_t { kFree = 0, kTentative = 1, kBusy = 2, kOutOfOffice = 3 };

class Event {
public:
    Event(CalendarData* data, uint32_t id) : m_data(data), m_id(id) {}

    CalendarData* GetDataProvider() const { return m_data; }
    uint32_t GetEventID() const { return m_id; }
    void SetEventID(uint32_t id) { m_id = id; }

    QDateTime start, end;
    bool allDay = false;
    std::string subject, location, body, reminderSound;
    int32_t busyStatus = kBusy, importance = 1, label = 0;
    QDateTime created, modified;
    bool meeting = false, privateFlag = false, reminder = false;
    int32_t reminderMinutes = 15;
    uint32_t scheduleId = 0;
    std::vector<int32_t> categories;
    int32_t recurrenceState = kNotRecurring;
    uint32_t patternId = 0;
    QDateTime replacedStart, replacedEnd;
    bool deletedOccurrence = false;
    // A master's rule, once loaded or made: its writes store the pattern with the event.
    PatternPtr pattern;
    std::map<std::string, PropertyValue> properties;

    // A copy of the event, detached from its sharers.
    std::shared_ptr<Event> Clone() const { return std::make_shared<Event>(*this); }

private:
    CalendarData* m_data;
    uint32_t m_id;
};

using EventPtr = std::shared_ptr<Event>;
using Events = std::vector<EventPtr>;

class RecurrencePattern {
public:
    RecurrencePattern(CalendarData* data, uint32_t id) : m_data(data), m_id(id) {}
    CalendarData* GetDataProvider() const { return m_data; }
    uint32_t GetPatternID() const { return m_id; }
    void SetPatternID(uint32_t id) { m_id = id; }

    enum EndMethod : int32_t { kEndByDate = 0, kEndAfterOccurrences = 1, kNoEndDate = 2 };

    uint32_t masterEventId = 0;
    QDateTime patternStart;
    int32_t endMethod = kNoEndDate;
    QDateTime patternEnd;
    int32_t occurrences = 1;
    QDateTime startTime;
    int32_t durationMinutes = 0;
    int32_t options[4] = {};
    Events exceptions;

    // A copy of the pattern (sharing its exceptions), detached from its sharers.
    PatternPtr Clone() const { return std::make_shared<RecurrencePattern>(*this); }

private:
    CalendarData* m_data;
    uint32_t m_id;
};

// "15 minutes", "1 heure", "2 jours": the largest whole unit of a delay in minutes.
std::string FormatTimeDuration(int32_t minutes);
// The minutes of such a text (a bare number is minutes); false when it is no delay.
bool ParseTimeDuration(const std::string& text, int32_t& minutes);

} // namespace tx::ui::calendar
