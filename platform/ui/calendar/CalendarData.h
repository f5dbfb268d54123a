// A calendar's data provider and the columns that show it. The provider is the store of events
// and recurrence patterns: callers use its public operations, which check that it is open and
// tell its listeners of every change, and a concrete store overrides the protected Do*
// operations. Schedules are the owners an event can belong to; a resource is one column of the
// control: a name, a provider and the schedules it shows (none: every event of the provider).
#pragma once

#include "platform/ui/calendar/CalendarEvent.h"

#include <QColor>
#include <QDate>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::ui::calendar {

struct Schedule {
    uint32_t id = 0;
    std::string name;
};

class Schedules {
public:
    // Adds a schedule named `name`; its number follows the last one.
    void AddNewSchedule(const std::string& name);
    const std::vector<Schedule>& All() const { return m_schedules; }
    size_t GetCount() const { return m_schedules.size(); }
    std::string GetScheduleName(uint32_t id) const;
    void RemoveAll() { m_schedules.clear(); }

private:
    std::vector<Schedule> m_schedules;
    uint32_t m_next = 1;
};

// A category an event may be filed under, drawn in its colour.
struct Category {
    int32_t id = 0;
    std::string name;
    QRgb color = 0;
};

class CalendarData {
public:
    virtual ~CalendarData();

    virtual bool Open();
    virtual bool Create() { return Open(); }
    virtual void Close() { m_open = false; }
    virtual bool Save() { return true; }
    bool IsOpen() const { return m_open; }
    Schedules& GetSchedules() { return m_schedules; }
    const Schedules& GetSchedules() const { return m_schedules; }

    const std::vector<Category>& GetCategories() const { return m_categories; }
    void SetCategories(std::vector<Category> categories) { m_categories = std::move(categories); }
    // The colour of the first of `event`'s categories this store knows, if any.
    const Category* FirstCategoryOf(const Event& event) const;

    EventPtr CreateNewEvent(uint32_t id = 0) { return std::make_shared<Event>(this, id); }
    PatternPtr CreateNewRecurrencePattern(uint32_t id = 0) {
        return std::make_shared<RecurrencePattern>(this, id);
    }

    // The events of `day`: the stored ones and the occurrences of the recurring masters.
    Events RetrieveDayEvents(const QDate& day);
    EventPtr GetEvent(uint32_t id);
    PatternPtr GetRecurrencePattern(uint32_t id);
    // The events that carry a reminder.
    Events GetUpcomingEvents(const QDateTime& from, int32_t periodMinutes);
    Events GetAllEvents_raw();
    // The writes: the event takes its new number on creation; listeners hear of each success.
    // A master stores its pattern with it; a changed occurrence is stored as an exception, a
    // deleted one as a deleted exception; a master deleted, or no longer recurring, takes its
    // pattern and exceptions with it.
    bool AddEvent(const EventPtr& event);
    bool ChangeEvent(const EventPtr& event);
    bool DeleteEvent(const EventPtr& event);
    // The master event of a pattern, with its pattern loaded.
    EventPtr GetMasterEvent(uint32_t patternId);
    bool AddRecurrencePattern(const PatternPtr& pattern);
    bool ChangeRecurrencePattern(const PatternPtr& pattern);
    bool RemoveRecurrencePattern(const PatternPtr& pattern);
    bool RemoveAllEvents();

    // Called after every change of the provider's events or patterns.
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int id);

protected:
    void MarkOpen(bool open) { m_open = open; }
    virtual Events DoRetrieveDayEvents(const QDate& day) = 0;
    virtual bool DoRemoveAllEvents() = 0;
    virtual EventPtr DoRead_Event(uint32_t id) = 0;
    virtual PatternPtr DoRead_RPattern(uint32_t id) = 0;
    virtual bool DoCreate_Event(const EventPtr& event, uint32_t& newId) = 0;
    virtual bool DoUpdate_Event(const EventPtr& event) = 0;
    virtual bool DoDelete_Event(const EventPtr& event) = 0;
    virtual bool DoCreate_RPattern(const PatternPtr& pattern, uint32_t& newId) = 0;
    virtual bool DoUpdate_RPattern(const PatternPtr& pattern) = 0;
    virtual bool DoDelete_RPattern(const PatternPtr& pattern) = 0;
    virtual Events DoGetUpcomingEvents(const QDateTime& from, int32_t periodMinutes) = 0;
    virtual Events DoGetAllEvents_raw() = 0;

private:
    bool Changed(bool done);
    bool WriteEvent(const EventPtr& event, bool isNew);
    bool WriteMasterPattern(const EventPtr& master);
    bool RemovePattern(uint32_t patternId);

    Schedules m_schedules;
    std::vector<Category> m_categories;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
    bool m_open = false;
};

using DataPtr = std::shared_ptr<CalendarData>;

class Resource {
public:
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const DataPtr& GetDataProvider() const { return m_data; }
    void SetDataProvider(DataPtr data) { m_data = std::move(data); }
    std::vector<uint32_t>& GetSchedules() { return m_schedules; }
    const std::vector<uint32_t>& GetSchedules() const { return m_schedules; }
    // The provider's events of `day` that this column shows.
    Events RetrieveDayEvents(const QDate& day) const;
    bool ShowsSchedule(uint32_t id) const;

private:
    std::string m_name;
    DataPtr m_data;
    std::vector<uint32_t> m_schedules;
};

using ResourcePtr = std::shared_ptr<Resource>;

class Resources {
public:
    virtual ~Resources() = default;
    void Add(ResourcePtr resource) { m_items.push_back(std::move(resource)); }
    const std::vector<ResourcePtr>& All() const { return m_items; }
    size_t GetCount() const { return m_items.size(); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<ResourcePtr> m_items;
};

} // namespace tx::ui::calendar
