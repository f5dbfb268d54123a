// The provider's public side: open checks, change notices; the schedules and columns.
#include "platform/ui/calendar/CalendarData.h"

#include <algorithm>

namespace tx::ui::calendar {

void Schedules::AddNewSchedule(const std::string& name) {
    m_schedules.push_back({m_next++, name});
}

std::string Schedules::GetScheduleName(uint32_t id) const {
    for (const Schedule& s : m_schedules)
        if (s.id == id)
            return s.name;
    return {};
}

CalendarData::~CalendarData() = default;

bool CalendarData::Open() {
    m_open = true;
    return true;
}

Events CalendarData::RetrieveDayEvents(const QDate& day) {
    return m_open ? DoRetrieveDayEvents(day) : Events{};
}

EventPtr CalendarData::GetEvent(uint32_t id) {
    return m_open ? DoRead_Event(id) : nullptr;
}

PatternPtr CalendarData::GetRecurrencePattern(uint32_t id) {
    return m_open ? DoRead_RPattern(id) : nullptr;
}

Events CalendarData::GetUpcomingEvents(const QDateTime& from, int32_t periodMinutes) {
    return m_open ? DoGetUpcomingEvents(from, periodMinutes) : Events{};
}

Events CalendarData::GetAllEvents_raw() {
    return m_open ? DoGetAllEvents_raw() : Events{};
}

bool CalendarData::Changed(bool done) {
    if (done)
        for (auto listeners = m_listeners; auto& [id, listener] : listeners)
            listener();
    return done;
}

bool CalendarData::AddEvent(const EventPtr& event) {
    if (!m_open || !event)
        return false;
    uint32_t id = 0;
    if (!DoCreate_Event(event, id))
        return false;
    event->SetEventID(id);
    return Changed(true);
}

bool CalendarData::ChangeEvent(const EventPtr& event) {
    return m_open && event && Changed(DoUpdate_Event(event));
}

bool CalendarData::DeleteEvent(const EventPtr& event) {
    return m_open && event && Changed(DoDelete_Event(event));
}

bool CalendarData::AddRecurrencePattern(const PatternPtr& pattern) {
    if (!m_open || !pattern)
        return false;
    uint32_t id = 0;
    if (!DoCreate_RPattern(pattern, id))
        return false;
    pattern->SetPatternID(id);
    return Changed(true);
}

bool CalendarData::ChangeRecurrencePattern(const PatternPtr& pattern) {
    return m_open && pattern && Changed(DoUpdate_RPattern(pattern));
}

bool CalendarData::RemoveRecurrencePattern(const PatternPtr& pattern) {
    return m_open && pattern && Changed(DoDelete_RPattern(pattern));
}

bool CalendarData::RemoveAllEvents() {
    return Changed(DoRemoveAllEvents());
}

int CalendarData::AddListener(Listener listener) {
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void CalendarData::RemoveListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Resource::ShowsSchedule(uint32_t id) const {
    return m_schedules.empty() ||
           std::find(m_schedules.begin(), m_schedules.end(), id) != m_schedules.end();
}

Events Resource::RetrieveDayEvents(const QDate& day) const {
    if (!m_data)
        return {};
    Events events = m_data->RetrieveDayEvents(day);
    std::erase_if(events, [this](const EventPtr& e) { return !ShowsSchedule(e->scheduleId); });
    return events;
}

} // namespace tx::ui::calendar
