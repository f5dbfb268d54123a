// The agenda's store: the calendar's events and recurrence patterns kept in the dossier's
// event, day-index and pattern tables, for every user of the dossier (the owner of an event is
// its user code, shown as a schedule). The customer-relations part of an event (party, contact,
// address, action kind) and any field the dossier adds travel as the event's own properties,
// named after the record's fields. Every event written here about a customer who keeps a
// history is mirrored into the customer's actions.
#pragma once

#include "platform/ui/calendar/CalendarData.h"
#include "tables/parties/CCalendar.h"

class CWnd;
struct sDate;

namespace tx::ui::calendar {
class CalendarControl;
}

namespace tx::crm {

using tx::ui::calendar::EventPtr;
using tx::ui::calendar::Events;
using tx::ui::calendar::PatternPtr;

// A record's date and time as one moment; invalid when they form none.
QDateTime CalendarDateTimeFromRecord(const EDate& date, const tx::dico::RecTime& time);
// The moment into a date and a time field; an invalid moment is stored as the date (-1, -1,
// -1) and the time bytes 0, 0xFF, 0xFF, 0xFF.
void CalendarDateTimeToRecord(const QDateTime& moment, EDate& date, tx::dico::RecTime& time);

class CCalendarDataProvider;

// The event of the current record of `events` (the provider's table or a working copy).
EventPtr CalendarRecordToEvent(CCalendarEvents& events, CCalendarDataProvider& provider,
                               bool exception);
// Fills the buffer of `events` from `event` (without writing it); its number only when asked.
void CalendarEventToRecord(CCalendarEvents& events, const tx::ui::calendar::Event& event,
                           bool withNumber);
// The record's fields that are not the calendar's own, into the event's properties and back.
void CopyRecordToCustomProperties(tx::ui::calendar::Event& event, const CCalendarEvents& events);
void CopyCustomPropertiesToRecord(const tx::ui::calendar::Event& event, CCalendarEvents& events);

class CCalendarDataProvider : public tx::ui::calendar::CalendarData {
public:
    CCalendarDataProvider();
    ~CCalendarDataProvider() override;

    // Rebuilds the users' schedules and deletes the old events the user asked to purge.
    bool Open() override;
    void Close() override;

    EventPtr RecordToEvent(bool exception) {
        return CalendarRecordToEvent(m_events, *this, exception);
    }
    void EventToRecord(const tx::ui::calendar::Event& event, bool withNumber) {
        CalendarEventToRecord(m_events, event, withNumber);
    }
    void PatternToRecord(const tx::ui::calendar::RecurrencePattern& pattern, bool withNumber);
    PatternPtr RecordToPattern();
    void LoadPatternExceptions(tx::ui::calendar::RecurrencePattern& pattern);

    // Off while an action writes its own event, so that the event does not write the action
    // back.
    void SetActionSynchro(bool on) { m_synchroActions = on; }
    bool GetActionSynchro() const { return m_synchroActions; }

    // A new event about the customer (or supplier) record `party`, with the contact record
    // `contact` or its first one, asked in the event dialog; true when the user saved it.
    bool NewEventForCustomer(const unsigned char* party, const unsigned char* contact,
                             int16_t actionKind);
    bool NewEventForSupplier(const unsigned char* party, const unsigned char* contact,
                             int16_t actionKind);
    // The same for party kind `kind` (0 customer, 2 supplier), the dialog made over the
    // agenda's `control` (its selection gives the times) and `parent`, when given.
    bool NewEventForParty(uint8_t kind, const unsigned char* party, const unsigned char* contact,
                          int16_t actionKind, tx::ui::calendar::CalendarControl* control = nullptr,
                          CWnd* parent = nullptr);
    // The event of the action (kind, start, party, subject and action kind alike) opened in
    // the event dialog; false when the action has none.
    bool EditEventOfAction(const unsigned char* action, uint8_t partyKind);

    // The action of an event about a customer who keeps a history, made, changed or removed.
    void CreateActionFromEvent(const tx::ui::calendar::Event& event);
    void UpdateActionFromEvent(const tx::ui::calendar::Event& event);
    void DeleteActionOfEvent(const tx::ui::calendar::Event& event);

protected:
    Events DoRetrieveDayEvents(const QDate& day) override;
    bool DoRemoveAllEvents() override;
    EventPtr DoRead_Event(uint32_t id) override;
    PatternPtr DoRead_RPattern(uint32_t id) override;
    bool DoCreate_Event(const EventPtr& event, uint32_t& newId) override;
    bool DoUpdate_Event(const EventPtr& event) override;
    bool DoDelete_Event(const EventPtr& event) override;
    bool DoCreate_RPattern(const PatternPtr& pattern, uint32_t& newId) override;
    bool DoUpdate_RPattern(const PatternPtr& pattern) override;
    bool DoDelete_RPattern(const PatternPtr& pattern) override;
    Events DoGetUpcomingEvents(const QDateTime& from, int32_t periodMinutes) override;
    Events DoGetAllEvents_raw() override;

private:
    // The events that pass `filter`, in number order.
    Events Select(const FiltreEvenements& filter, bool exceptions);
    void PurgeOldEvents();
    bool ReadEvent(uint32_t id);
    void WriteAction(const tx::ui::calendar::Event& event, bool update);

    CCalendarEvents m_events;
    CCalendarReccurencePatterns m_patterns;
    bool m_synchroActions = true;
};

} // namespace tx::crm
