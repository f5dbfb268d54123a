// The provider's public side: open checks, change notices; the schedules and columns.
#include "platform/ui/calendar/CalendarData.h"

#include "platform/ui/calendar/Recurrence.h"

#include <algorithm>

namespace tx::ui::calendar {

// Implements the public side of a provider and the filtering a column applies to it. Most public
// operations first test that the provider is open, then call the protected Do* operations of the
// concrete store, and pass the outcome of a write through Changed, which tells the listeners.
// Recurring events need several writes in a fixed order: the master gets its number, its pattern
// is stored under that number, then the master is updated with the pattern's number. Reading a day
// joins the stored events with occurrences computed from each master's pattern.
void Schedules::AddNewSchedule(const std::string& name) {
    m_schedules.push_back({m_next++, name});
}

// An unknown number gives an empty name.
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
    if (!m_open)
        return {};
    // A master is stored on its first day only: its occurrences come from its pattern.
    Events events = DoRetrieveDayEvents(day);
    // The master is dropped even on its own first day, because the expansion below yields that
    // day's occurrence too; keeping both would show it twice.
    std::erase_if(events, [](const EventPtr& e) { return e->recurrenceState == kMaster; });
    for (const EventPtr& master : DoGetAllEvents_raw())
        if (master->recurrenceState == kMaster)
            if (const PatternPtr pattern = DoRead_RPattern(master->patternId))
                for (EventPtr& occurrence : ExpandRecurrence(*master, *pattern, day, day))
                    events.push_back(std::move(occurrence));
    return events;
}

// Goes from the pattern to its master by masterEventId, and returns null when either is absent.
// The pattern is attached so that a later ChangeEvent on the master stores both.
EventPtr CalendarData::GetMasterEvent(uint32_t patternId) {
    const PatternPtr pattern = GetRecurrencePattern(patternId);
    EventPtr master = pattern ? GetEvent(pattern->masterEventId) : nullptr;
    if (master)
        master->pattern = pattern;
    return master;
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

// Passes the outcome of a write through and calls the listeners on success only. The loop runs
// over a copy, so a listener may add or remove listeners during the round; one removed meanwhile
// is still called this time.
bool CalendarData::Changed(bool done) {
    if (done)
        for (auto listeners = m_listeners; auto& [id, listener] : listeners)
            listener();
    return done;
}

// The event takes its number only once the store has accepted it, so a failed creation leaves the
// old one.
bool CalendarData::WriteEvent(const EventPtr& event, bool isNew) {
    if (!isNew)
        return DoUpdate_Event(event);
    uint32_t id = 0;
    if (!DoCreate_Event(event, id))
        return false;
    event->SetEventID(id);
    return true;
}

// The master's pattern names the master; a changed rule drops the exceptions of the old one.
bool CalendarData::WriteMasterPattern(const EventPtr& master) {
    const PatternPtr& pattern = master->pattern;
    // The master must already be stored, or the pattern would name event 0.
    pattern->masterEventId = master->GetEventID();
    // Number 0 marks a pattern that was never stored.
    if (pattern->GetPatternID() == 0) {
        uint32_t id = 0;
        if (!DoCreate_RPattern(pattern, id))
            return false;
        pattern->SetPatternID(id);
        return true;
    }
    if (const PatternPtr stored = DoRead_RPattern(pattern->GetPatternID())) {
        // The end of the series is left out of the comparison, so shortening or extending it keeps
        // the exceptions. Moving a series from 9:00 to 10:00 does change the rule: an exception
        // standing for the 9:00 occurrence would no longer match one.
        const bool sameRule =
            std::equal(std::begin(stored->options), std::end(stored->options), pattern->options) &&
            stored->patternStart == pattern->patternStart &&
            stored->startTime.time() == pattern->startTime.time() &&
            stored->durationMinutes == pattern->durationMinutes;
        if (!sameRule) {
            for (const EventPtr& exception : stored->exceptions)
                DoDelete_Event(exception);
            pattern->exceptions.clear();
        }
    }
    return DoUpdate_RPattern(pattern);
}

// Deletes the exceptions through the pattern's own list, hence before the pattern itself. False
// when there is no such pattern.
bool CalendarData::RemovePattern(uint32_t patternId) {
    const PatternPtr pattern = DoRead_RPattern(patternId);
    if (!pattern)
        return false;
    for (const EventPtr& exception : pattern->exceptions)
        DoDelete_Event(exception);
    return DoDelete_RPattern(pattern);
}

bool CalendarData::AddEvent(const EventPtr& event) {
    if (!m_open || !event)
        return false;
    // A master without a pattern is written like an ordinary event.
    const bool recurring = event->recurrenceState == kMaster && event->pattern;
    if (!recurring)
        return Changed(WriteEvent(event, true));
    // The master is stored first so that its pattern can name it, then knows its pattern.
    event->patternId = 0;
    if (!WriteEvent(event, true))
        return false;
    const bool stored = WriteMasterPattern(event);
    // If the pattern can't be stored, the event already written stays as a non-recurring one. The
    // update comes first in the final condition so that this state is written too, though the call
    // returns false.
    event->patternId = stored ? event->pattern->GetPatternID() : 0;
    if (!stored)
        event->recurrenceState = kNotRecurring;
    return Changed(DoUpdate_Event(event) && stored);
}

// The recurrence state picks the writes. An occurrence exists only in memory with number 0, so its
// first change creates an exception; later changes find a number and update that record.
bool CalendarData::ChangeEvent(const EventPtr& event) {
    if (!m_open || !event)
        return false;
    switch (event->recurrenceState) {
    case kOccurrence:
        event->recurrenceState = kException;
        [[fallthrough]];
    case kException:
        return Changed(WriteEvent(event, event->GetEventID() == 0));
    case kMaster:
        if (event->pattern) {
            if (!WriteMasterPattern(event))
                return false;
            // The pattern may have just received its number, as when an ordinary event becomes a
            // series, so it is copied before the event is updated.
            event->patternId = event->pattern->GetPatternID();
        }
        return Changed(DoUpdate_Event(event));
    default:
        // A master made an ordinary event again loses its pattern and exceptions.
        if (event->patternId != 0) {
            RemovePattern(event->patternId);
            event->patternId = 0;
            event->pattern = nullptr;
        }
        return Changed(DoUpdate_Event(event));
    }
}

bool CalendarData::DeleteEvent(const EventPtr& event) {
    if (!m_open || !event)
        return false;
    switch (event->recurrenceState) {
    case kOccurrence:
    case kException: {
        // The series keeps a deleted exception in the occurrence's place.
        event->recurrenceState = kException;
        event->deletedOccurrence = true;
        return Changed(WriteEvent(event, event->GetEventID() == 0));
    }
    case kMaster:
        // The result is ignored: a master whose pattern is already gone can still be deleted.
        RemovePattern(event->patternId);
        return Changed(DoDelete_Event(event));
    default:
        return Changed(DoDelete_Event(event));
    }
}

// Stores the pattern as given; unlike the path through AddEvent, masterEventId is left to the
// caller.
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

// Returns the number to hand to RemoveListener. Numbers start at 1 and are not reused after a
// removal.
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

// The order of the event's own categories decides, not that of the store's list. The pointer leads
// into that list, so it must not be kept across SetCategories.
const Category* CalendarData::FirstCategoryOf(const Event& event) const {
    for (const int32_t id : event.categories)
        for (const Category& category : m_categories)
            if (category.id == id)
                return &category;
    return nullptr;
}

} // namespace tx::ui::calendar
