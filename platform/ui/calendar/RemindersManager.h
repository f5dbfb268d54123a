// Watches the columns' providers for events whose reminder is due (its start less its reminder
// delay is reached), once a minute and after every change of their events. A reminder stays
// active until it is dismissed, which turns the event's reminder off in its store: a reminder
// due while the program was closed is therefore shown at the next start, and only once. A
// recurring series reminds of its latest due occurrence; dismissing it keeps that occurrence
// as an exception without reminder, and the series reminds again of its next one. A snoozed
// reminder leaves the list for its delay; the delay lasts while the program runs, so that a
// reminder snoozed when the program closes is shown again at the next start.
#pragma once

#include "platform/ui/calendar/CalendarData.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace tx::ui::calendar {

struct Reminder {
    EventPtr event;
    QDateTime due;
};

class RemindersManager {
public:
    RemindersManager();
    ~RemindersManager();

    // Starts watching `resources` (the events due within `lookAheadMinutes` are also known);
    // an immediate look finds the reminders already due.
    void StartMonitoring(std::shared_ptr<Resources> resources, int32_t lookAheadMinutes);
    void StopMonitoring();
    bool IsMonitoring() const { return m_resources != nullptr; }

    // Looks at the providers as of `now`.
    void Poll(const QDateTime& now);
    const std::vector<Reminder>& GetActiveReminders() const { return m_active; }
    // The reminder at `index` ends: its event's reminder is turned off and stored.
    bool Dismiss(size_t index);
    // Every active reminder ends; false when one could not be stored.
    bool DismissAll();
    // The reminder at `index` is listed again `minutes` after `now`.
    bool Snooze(size_t index, int32_t minutes, const QDateTime& now);

    // Told whenever the active reminders were looked at again.
    std::function<void()> onRemindersChanged;

private:
    struct Snoozed {
        CalendarData* data;
        uint32_t id;
        QDateTime start, until;
    };
    void Unsubscribe();
    bool IsSnoozed(const Event& event, const QDateTime& now) const;
    static bool TurnOff(const Reminder& reminder);

    std::shared_ptr<Resources> m_resources;
    std::vector<std::pair<DataPtr, int>> m_subscriptions;
    std::vector<Reminder> m_active;
    std::vector<Snoozed> m_snoozed;
    std::unique_ptr<QTimer> m_timer;
    int32_t m_lookAhead = 0;
};

} // namespace tx::ui::calendar
