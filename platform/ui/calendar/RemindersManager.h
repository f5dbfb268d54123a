// Watches the columns' providers for events whose reminder is due (its start less its reminder
// delay is reached), once a minute and after every change of their events. A reminder stays
// active until it is dismissed, which turns the event's reminder off in its store: a reminder
// due while the program was closed is therefore shown at the next start, and only once. A
// recurring series reminds of its latest due occurrence; dismissing it keeps that occurrence
// as an exception without reminder, and the series reminds again of its next one.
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

    // Told whenever the active reminders were looked at again.
    std::function<void()> onRemindersChanged;

private:
    void Unsubscribe();

    std::shared_ptr<Resources> m_resources;
    std::vector<std::pair<DataPtr, int>> m_subscriptions;
    std::vector<Reminder> m_active;
    std::unique_ptr<QTimer> m_timer;
    int32_t m_lookAhead = 0;
};

} // namespace tx::ui::calendar
