// The reminders: a one-minute timer and the providers' change notices drive one look.
#include "platform/ui/calendar/RemindersManager.h"

#include "platform/ui/calendar/Recurrence.h"

#include <QTimer>

#include <algorithm>
#include <set>

namespace tx::ui::calendar {

namespace {
constexpr int kReminderPollMs = 60 * 1000;
// How far back a series' occurrences are looked for: a reminder missed for longer is not shown.
constexpr int kSeriesLookBackDays = 366;

// An event that starts at 10:00 with a delay of 15 minutes is due at 09:45. The LL factor makes
// the product 64 bits wide, so a long delay in minutes cannot overflow.
QDateTime DueAt(const Event& event) {
    return event.start.addSecs(-60LL * event.reminderMinutes);
}

// A series reminds of its occurrence whose reminder came last by `now`, until that one is
// dismissed (it is then stored as an exception without reminder); the occurrences before it
// are not reminded of any more.
EventPtr DueOccurrence(CalendarData& data, const Event& master, const QDateTime& now) {
    const PatternPtr pattern = data.GetRecurrencePattern(master.patternId);
    if (!pattern)
        return nullptr;
    const QDate from =
        std::max(pattern->patternStart.date(), now.date().addDays(-kSeriesLookBackDays));
    // The span reaches ahead by the delay, since an occurrence can be due the day before it
    // starts: at 23:50 with a delay of 15 minutes, the one starting at 00:05 tomorrow must be
    // found.
    const QDate to = now.addSecs(60LL * master.reminderMinutes).date();
    EventPtr latest;
    for (EventPtr& occurrence : ExpandRecurrence(master, *pattern, from, to))
        if (DueAt(*occurrence) <= now && (!latest || latest->start < occurrence->start))
            latest = std::move(occurrence);
    // The flag is tested only once the latest is chosen. Skipping dismissed occurrences inside the
    // loop would bring back the one before.
    return latest && latest->reminder ? latest : nullptr;
}
} // namespace

RemindersManager::RemindersManager() : m_timer(std::make_unique<QTimer>()) {
    m_timer->setInterval(kReminderPollMs);
    QObject::connect(m_timer.get(), &QTimer::timeout,
                     [this] { Poll(QDateTime::currentDateTime()); });
}

RemindersManager::~RemindersManager() {
    // The listeners capture this object, so they must be removed before it goes.
    Unsubscribe();
}

void RemindersManager::Unsubscribe() {
    for (auto& [data, id] : m_subscriptions)
        data->RemoveListener(id);
    m_subscriptions.clear();
}

void RemindersManager::StartMonitoring(std::shared_ptr<Resources> resources,
                                       int32_t lookAheadMinutes) {
    // A second start first drops the old listeners, so no provider keeps two of them.
    StopMonitoring();
    m_resources = std::move(resources);
    m_lookAhead = lookAheadMinutes;
    std::set<CalendarData*> seen;
    for (const ResourcePtr& resource : m_resources->All()) {
        const DataPtr& data = resource->GetDataProvider();
        // Columns can share a provider. It gets one listener, else one change would cause a look
        // per column.
        if (data && seen.insert(data.get()).second)
            m_subscriptions.emplace_back(
                data, data->AddListener([this] { Poll(QDateTime::currentDateTime()); }));
    }
    m_timer->start();
    Poll(QDateTime::currentDateTime());
}

void RemindersManager::StopMonitoring() {
    m_timer->stop();
    Unsubscribe();
    m_resources.reset();
    m_active.clear();
}

void RemindersManager::Poll(const QDateTime& now) {
    if (!m_resources)
        return;
    std::erase_if(m_snoozed, [&](const Snoozed& s) { return s.until <= now; });
    std::vector<Reminder> active;
    std::set<std::pair<CalendarData*, uint32_t>> seen;
    for (const ResourcePtr& resource : m_resources->All()) {
        const DataPtr& data = resource->GetDataProvider();
        if (!data)
            continue;
        for (const EventPtr& event : data->GetUpcomingEvents(now, m_lookAhead)) {
            // The event is marked as seen last, after the schedule test: a column that hides it
            // must not keep a later column on the same provider from listing it.
            if (!event->reminder || !resource->ShowsSchedule(event->scheduleId) ||
                !seen.insert({data.get(), event->GetEventID()}).second)
                continue;
            const EventPtr due =
                event->recurrenceState == kMaster ? DueOccurrence(*data, *event, now) : event;
            if (due && DueAt(*due) <= now && !IsSnoozed(*due, now))
                active.push_back({due, DueAt(*due)});
        }
    }
    // Stable, so reminders due at the same moment keep the order in which the columns gave them.
    std::stable_sort(active.begin(), active.end(),
                     [](const Reminder& a, const Reminder& b) { return a.due < b.due; });
    m_active = std::move(active);
    if (onRemindersChanged)
        onRemindersChanged();
}

bool RemindersManager::IsSnoozed(const Event& event, const QDateTime& now) const {
    return std::any_of(m_snoozed.begin(), m_snoozed.end(), [&](const Snoozed& s) {
        // The start is part of the match because it tells the occurrences of one series apart. A
        // snoozed event moved to another time no longer matches and is listed again.
        return s.data == event.GetDataProvider() && s.id == event.GetEventID() &&
               s.start == event.start && s.until > now;
    });
}

bool RemindersManager::TurnOff(const Reminder& reminder) {
    // Works on a copy: the event is shared with the active list, which must stay as it was if the
    // store refuses the change.
    const EventPtr event = reminder.event->Clone();
    event->reminder = false;
    CalendarData* data = event->GetDataProvider();
    return data != nullptr && data->ChangeEvent(event);
}

bool RemindersManager::Dismiss(size_t index) {
    if (index >= m_active.size() || !TurnOff(m_active[index]))
        return false;
    // The look rebuilds the list, so an index taken before this call must not be used after it.
    Poll(QDateTime::currentDateTime());
    return true;
}

bool RemindersManager::DismissAll() {
    bool all = true;
    // Walks a copy, because storing a change can notify Poll, which replaces m_active during the
    // loop. TurnOff stands before the && so that it still runs after an earlier failure.
    for (const Reminder& reminder : std::vector<Reminder>(m_active))
        all = TurnOff(reminder) && all;
    Poll(QDateTime::currentDateTime());
    return all;
}

bool RemindersManager::Snooze(size_t index, int32_t minutes, const QDateTime& now) {
    if (index >= m_active.size() || minutes <= 0)
        return false;
    const Event& event = *m_active[index].event;
    m_snoozed.push_back(
        {event.GetDataProvider(), event.GetEventID(), event.start, now.addSecs(60LL * minutes)});
    Poll(now);
    return true;
}

} // namespace tx::ui::calendar
