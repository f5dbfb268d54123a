// The agenda's store over the dossier's tables: conversions between records and calendar
// objects, the selections, the writes and their mirror in the customers' actions.
#include "crm/agenda/CalendarDataProvider.h"

#include "core/ResourceText.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarGlobals.h"
#include "dictionary/rec/HistAction.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <climits>
#include <cstring>

using tx::dico::RecTime;
using tx::rec::CalendarEvents;
using tx::rec::CalendarReccurencePatterns;
using tx::ui::calendar::Event;
using tx::ui::calendar::RecurrencePattern;

namespace tx::crm {

namespace {

constexpr int kRecordCategories = CalendarEvents::kCategoriesCount;
constexpr int32_t kDefaultPurgeDays = 30;

// Copies the text, so that an event built from a record no longer depends on the record's buffer
// once another record is read.
std::string TextOf(std::string_view text) {
    return std::string(text);
}

// At most `width - 1` characters of `text`.
std::string_view Fitted(const std::string& text, uint32_t width) {
    return std::string_view(text).substr(0, width - 1);
}

// The calendar's own fields lie before the party: everything from there on travels as the
// event's properties.
bool IsCalendarField(const DVariable& variable) {
    return variable.GetOffset() < CalendarEvents::kbFournisseurOffset;
}

// Walks the dictionary's own variables, then the custom ones, leaving out computed fields and
// those that would end past the full buffer. Both copy functions go through this walk, so they
// handle the same set of fields and can use each offset and width without leaving the buffer.
template <class Visit> void ForEachCustomField(const CCalendarEvents& events, Visit visit) {
    const DRubricTable* rubric = events.GetRubric();
    if (rubric == nullptr)
        return;
    auto walk = [&](const DVariable& v) {
        if (!IsCalendarField(v) && !v.IsComputed() &&
            v.GetOffset() + v.GetWidth() <= rubric->GetFullBufferLength())
            visit(v);
    };
    for (const auto& v : rubric->GetVariables())
        walk(*v);
    for (const DVariable* v : rubric->GetCustomVariables())
        walk(*v);
}

} // namespace

// Gives a null moment when either half is invalid. The 0xFF bytes written for an unset time read
// as hour 255, which QTime refuses, so an unset moment stays unset after a round trip.
QDateTime CalendarDateTimeFromRecord(const EDate& date, const RecTime& time) {
    const QDate day(date.year, date.month, date.day);
    const QTime hour(time.hours, time.minutes, time.seconds);
    if (!day.isValid() || !hour.isValid())
        return {};
    return QDateTime(day, hour);
}

void CalendarDateTimeToRecord(const QDateTime& moment, EDate& date, RecTime& time) {
    if (!moment.isValid()) {
        date = EDate(-1, -1, -1);
        time = RecTime{0, 0xFF, 0xFF, 0xFF};
        return;
    }
    date = EDate(moment.date().day(), moment.date().month(), moment.date().year());
    // The time's parts run from the smallest to the hours: 09:30:15 becomes {0, 15, 30, 9}.
    // Milliseconds are dropped, so a moment that has some does not compare equal after being
    // stored and read.
    time = RecTime{0, uint8_t(moment.time().second()), uint8_t(moment.time().minute()),
                   uint8_t(moment.time().hour())};
}

namespace {

QDateTime StartOf(const CalendarEvents& r) {
    return CalendarDateTimeFromRecord(r.DateDebut(), r.HeureDebut());
}

// Takes the two setters as member pointers, so that a date and its time are written together and
// an unset moment puts its markers in both.
void PutMoment(const QDateTime& moment, CalendarEvents& r, void (CalendarEvents::*setDate)(EDate),
               void (CalendarEvents::*setTime)(RecTime)) {
    EDate date;
    RecTime time;
    CalendarDateTimeToRecord(moment, date, time);
    (r.*setDate)(date);
    (r.*setTime)(time);
}

} // namespace

// Each field travels as its raw bytes at full width, whatever its type and with any nulls inside,
// under its variable name. The copy back needs the same name to find it.
void CopyRecordToCustomProperties(Event& event, const CCalendarEvents& events) {
    const unsigned char* buffer = events.GetBuffer();
    ForEachCustomField(events, [&](const DVariable& v) {
        event.properties[v.GetName().c_str()] =
            std::string(reinterpret_cast<const char*>(buffer + v.GetOffset()), v.GetWidth());
    });
}

void CopyCustomPropertiesToRecord(const Event& event, CCalendarEvents& events) {
    unsigned char* buffer = events.GetBuffer();
    ForEachCustomField(events, [&](const DVariable& v) {
        const auto found = event.properties.find(v.GetName().c_str());
        // A field without a property, or whose property is not a string, keeps what the buffer
        // already holds. A shorter value fills only the first bytes of the field and a longer one
        // is cut at its width.
        if (found == event.properties.end())
            return;
        if (const auto* bytes = std::get_if<std::string>(&found->second))
            std::memcpy(buffer + v.GetOffset(), bytes->data(),
                        std::min<size_t>(bytes->size(), v.GetWidth()));
    });
}

// Builds a new event from the current record of `events`. `exception` tells which kind the caller
// selected: it sets the recurrence state itself and decides whether the replaced moments and the
// deleted mark are read.
EventPtr CalendarRecordToEvent(CCalendarEvents& events, CCalendarDataProvider& provider,
                               bool exception) {
    events.CalcExtensions();
    const CalendarEvents r = events.Rec();
    EventPtr event = provider.CreateNewEvent(uint32_t(r.IdEvenement()));
    event->end = CalendarDateTimeFromRecord(r.DateFin(), r.HeureFin());
    event->start = StartOf(r);
    event->allDay = r.bJourneeEntiere() != 0;
    event->subject = TextOf(r.Sujet());
    event->location = TextOf(r.Lieu());
    event->body = TextOf(r.Corps());
    event->reminderSound = TextOf(r.SonRappel());
    event->busyStatus = r.Disponibilite();
    event->importance = r.Importance();
    event->label = r.NumLibelle();
    event->created = CalendarDateTimeFromRecord(r.DateCreation(), r.HeureCreation());
    event->modified = CalendarDateTimeFromRecord(r.DateModif(), r.HeureModif());
    event->meeting = r.bReunion() != 0;
    event->privateFlag = r.bPrive() != 0;
    event->reminder = r.bRappel() != 0;
    event->reminderMinutes = r.TempsAlerte();
    CopyRecordToCustomProperties(*event, events);
    const Chaine user(TextOf(r.CodeUtilisateur()).c_str());
    // A user who has no schedule leaves the event with the schedule it was created with.
    if (CCalendarGlobals::IsScheduleUser(user))
        event->scheduleId = CCalendarGlobals::ScheduleIdFromUser(user);
    // Zero marks an empty slot. Slots holding 2, 0, 5 give the categories 2 and 5, which close up
    // when the event is written again.
    for (int i = 0; i < kRecordCategories; ++i)
        if (r.Categories(i) != 0)
            event->categories.push_back(r.Categories(i));
    event->patternId = uint32_t(r.NumModeleRecurrence());
    if (exception) {
        event->recurrenceState = tx::ui::calendar::kException;
        event->replacedStart =
            CalendarDateTimeFromRecord(r.DateDebutRemplacee(), r.HeureDebutRemplacee());
        event->replacedEnd =
            CalendarDateTimeFromRecord(r.DateFinRemplacee(), r.HeureFinRemplacee());
        event->deletedOccurrence = r.bOccurrenceSupprimee() != 0;
    } else {
        event->recurrenceState = r.EtatRecurrence();
    }
    return event;
}

// Fills the whole buffer from the event, after clearing it: a field that neither the event nor its
// properties carry goes back to its initial value. Without `withNumber` the event number is left
// unset, as a record about to be inserted needs.
void CalendarEventToRecord(CCalendarEvents& events, const Event& event, bool withNumber) {
    events.InitBuffer();
    CalendarEvents r = events.Rec();
    if (withNumber)
        r.SetIdEvenement(int32_t(event.GetEventID()));
    PutMoment(event.start, r, &CalendarEvents::SetDateDebut, &CalendarEvents::SetHeureDebut);
    PutMoment(event.end, r, &CalendarEvents::SetDateFin, &CalendarEvents::SetHeureFin);
    r.SetbJourneeEntiere(event.allDay ? 1 : 0);
    r.SetSujet(Fitted(event.subject, CalendarEvents::kSujetWidth));
    r.SetLieu(Fitted(event.location, CalendarEvents::kLieuWidth));
    r.SetCorps(Fitted(event.body, CalendarEvents::kCorpsWidth));
    r.SetSonRappel(Fitted(event.reminderSound, CalendarEvents::kSonRappelWidth));
    r.SetDisponibilite(event.busyStatus);
    r.SetImportance(event.importance);
    r.SetNumLibelle(event.label);
    PutMoment(event.created, r, &CalendarEvents::SetDateCreation,
              &CalendarEvents::SetHeureCreation);
    PutMoment(event.modified, r, &CalendarEvents::SetDateModif, &CalendarEvents::SetHeureModif);
    r.SetbReunion(event.meeting ? 1 : 0);
    r.SetbPrive(event.privateFlag ? 1 : 0);
    r.SetbRappel(event.reminder ? 1 : 0);
    r.SetTempsAlerte(event.reminderMinutes);
    // An occurrence is never stored: it is the master's.
    r.SetEtatRecurrence(event.recurrenceState == tx::ui::calendar::kOccurrence
                            ? tx::ui::calendar::kMaster
                            : event.recurrenceState);
    r.SetNumModeleRecurrence(int32_t(event.patternId));
    PutMoment(event.replacedStart, r, &CalendarEvents::SetDateDebutRemplacee,
              &CalendarEvents::SetHeureDebutRemplacee);
    PutMoment(event.replacedEnd, r, &CalendarEvents::SetDateFinRemplacee,
              &CalendarEvents::SetHeureFinRemplacee);
    r.SetbOccurrenceSupprimee(event.deletedOccurrence ? 1 : 0);
    // The record keeps sixteen categories; further ones are not stored.
    for (int i = 0; i < kRecordCategories && size_t(i) < event.categories.size(); ++i)
        r.SetCategories(i, event.categories[size_t(i)]);
    CopyCustomPropertiesToRecord(event, events);
    // Written after the properties, so that the event's schedule decides the user even if a
    // property carried that field.
    const std::string user = CCalendarGlobals::UserFromScheduleId(event.scheduleId).c_str();
    r.SetCodeUtilisateur(Fitted(user, CalendarEvents::kCodeUtilisateurWidth));
    events.CalcExtensions();
}

CCalendarDataProvider::CCalendarDataProvider() {
    // The six coloured categories an appointment may be filed under, numbered from 1 as the
    // records keep them.
    namespace ids = tx::res::ids;
    // These numbers are what the categories' slots of saved records hold, so changing one would
    // refile existing events. Zero cannot be used, as it marks an empty slot.
    SetCategories(
        {{1, tx::core::ResourceText(ids::kAgendaCategorieBleue).c_str(), qRgb(0, 102, 204)},
         {2, tx::core::ResourceText(ids::kAgendaCategorieVerte).c_str(), qRgb(0, 153, 51)},
         {3, tx::core::ResourceText(ids::kAgendaCategorieOrange).c_str(), qRgb(255, 140, 0)},
         {4, tx::core::ResourceText(ids::kAgendaCategorieViolette).c_str(), qRgb(128, 64, 160)},
         {5, tx::core::ResourceText(ids::kAgendaCategorieRouge).c_str(), qRgb(204, 0, 0)},
         {6, tx::core::ResourceText(ids::kAgendaCategorieJaune).c_str(), qRgb(230, 200, 0)}});
}

CCalendarDataProvider::~CCalendarDataProvider() = default;

// Loads the users' schedules and purges before the store is marked open.
bool CCalendarDataProvider::Open() {
    GetSchedules() = CCalendarGlobals::GetUserSchedules();
    PurgeOldEvents();
    MarkOpen(true);
    return true;
}

void CCalendarDataProvider::Close() {
    if (IsOpen())
        CalendarData::Close();
}

// Does nothing unless the user's setting asks for it, and it is off by default. The number of days
// falls back to 30, and zero or less turns the purge off.
void CCalendarDataProvider::PurgeOldEvents() {
    const ERegKey key(kRegAppUser, "Calendrier");
    if (!ERegValue(key, "Nettoyer").GetBool(false))
        return;
    const int32_t days = ERegValue(key, "NbJoursNettoyage").Get(kDefaultPurgeDays);
    if (days <= 0)
        return;
    EDate limit;
    limit.Today();
    // The limit bounds the end of the events: with 30 days, on 31 March it is 1 March.
    limit.AddDays(-days);
    FiltreEvenements filter;
    // The same state as both bounds selects single events only. A series' master or exception is
    // left out, since its series may still be running however old the record is.
    filter.etatMin = filter.etatMax = tx::ui::calendar::kNotRecurring;
    filter.finMax = limit;
    // With logins, each user purges only the own events.
    if (CCalendarGlobals::LoginActive()) {
        const Chaine user = CCalendarGlobals::CurrentUser();
        // The same user as lower and upper bound narrows the filter to that one.
        std::strncpy(filter.utilisateurMin, user.c_str(), sizeof filter.utilisateurMin - 1);
        std::strncpy(filter.utilisateurMax, user.c_str(), sizeof filter.utilisateurMax - 1);
    }
    // The table keeps the address of this local filter, so it must be taken off again before the
    // function returns. The range without bounds lets the loop go over the whole key.
    m_events.Filtre = &filter;
    m_events.SetCurKey(0);
    m_events.SetKeyRange(0, nullptr, 0, nullptr, 0);
    m_events.DeleteLoop();
    m_events.Filtre = nullptr;
}

// Walks the whole events table by its first key and turns each record that passes the filter into
// an event. It moves the current record of m_events and leaves the table with no filter, so a
// caller must not count on either afterwards.
Events CCalendarDataProvider::Select(const FiltreEvenements& filter, bool exceptions) {
    Events found;
    m_events.Filtre = &filter;
    m_events.SetCurKey(0);
    m_events.SetKeyRange(0, nullptr, 0, nullptr, 0);
    for (int32_t pos = m_events.GetFirst(); pos >= 0; pos = m_events.GetNext())
        if (m_events.IsInFilter())
            found.push_back(RecordToEvent(exceptions));
    m_events.Filtre = nullptr;
    return found;
}

Events CCalendarDataProvider::DoRetrieveDayEvents(const QDate& day) {
    Events found;
    EDate date;
    RecTime time;
    // Midnight only serves to use the common conversion; the key is made from the date alone, and
    // the time is not used.
    CalendarDateTimeToRecord(QDateTime(day, QTime(0, 0)), date, time);
    unsigned char key[4];
    date.ToBytes(key);
    CCalendarIndexes index;
    index.SetCurKey(0);
    index.SetKeyRange(0, key, sizeof key, nullptr, 0);
    // The day index gives event numbers only. They are all gathered first, then each event is read
    // from its own table; a number whose event cannot be read is skipped.
    std::vector<uint32_t> numbers;
    for (int32_t pos = index.GetFirst(); pos >= 0; pos = index.GetNext())
        numbers.push_back(uint32_t(index.Rec().IdEvenement()));
    for (uint32_t number : numbers) {
        if (!ReadEvent(number))
            continue;
        // Exceptions are left out here because they come with their pattern, loaded by
        // LoadPatternExceptions. A series is returned once, as its master.
        const int32_t state = m_events.Rec().EtatRecurrence();
        if (state == tx::ui::calendar::kNotRecurring || state == tx::ui::calendar::kMaster)
            found.push_back(RecordToEvent(false));
    }
    return found;
}

// Makes the event the current record of m_events, which the callers then read, update or delete.
// The key range is opened first, so that bounds left by an earlier walk cannot hide the number.
bool CCalendarDataProvider::ReadEvent(uint32_t id) {
    const int32_t number = int32_t(id);
    m_events.SetCurKey(0);
    m_events.SetKeyRange(0, nullptr, 0, nullptr, 0);
    return m_events.GetEqual(0, &number, sizeof number) >= 0;
}

bool CCalendarDataProvider::DoRemoveAllEvents() {
    // No filter and no bounds, so that the loop reaches each event. The patterns' table is not
    // touched here.
    m_events.Filtre = nullptr;
    m_events.SetCurKey(0);
    m_events.SetKeyRange(0, nullptr, 0, nullptr, 0);
    return m_events.DeleteLoop();
}

EventPtr CCalendarDataProvider::DoRead_Event(uint32_t id) {
    return ReadEvent(id) ? RecordToEvent(false) : nullptr;
}

PatternPtr CCalendarDataProvider::DoRead_RPattern(uint32_t id) {
    const int32_t number = int32_t(id);
    if (m_patterns.GetEqual(0, &number, sizeof number) < 0)
        return nullptr;
    return RecordToPattern();
}

// The number is known only once the record is inserted: it is read back from the buffer, then
// given to both the event and the caller. The customer's action is written only after a successful
// insert, and its outcome does not change the result.
bool CCalendarDataProvider::DoCreate_Event(const EventPtr& event, uint32_t& newId) {
    EventToRecord(*event, false);
    if (m_events.Insert() < 0)
        return false;
    newId = uint32_t(m_events.Rec().IdEvenement());
    event->SetEventID(newId);
    if (m_synchroActions)
        CreateActionFromEvent(*event);
    return true;
}

bool CCalendarDataProvider::DoUpdate_Event(const EventPtr& event) {
    if (!ReadEvent(event->GetEventID()))
        return false;
    // The position is taken before EventToRecord refills the buffer, and the update is made at
    // that position. An event no longer in the table ends above, with nothing written.
    const int32_t pos = m_events.GetCurrent();
    EventToRecord(*event, true);
    if (m_events.Update(pos) < 0)
        return false;
    if (m_synchroActions)
        UpdateActionFromEvent(*event);
    return true;
}

bool CCalendarDataProvider::DoDelete_Event(const EventPtr& event) {
    if (!ReadEvent(event->GetEventID()))
        return false;
    m_events.DeleteOne(m_events.GetCurrent());
    // The action is looked for with a record rebuilt from the event itself, so it can still be
    // found after the stored event is deleted.
    if (m_synchroActions)
        DeleteActionOfEvent(*event);
    return true;
}

// Writes both ways of ending, whichever applies; the end method stored beside them tells
// RecordToPattern which one to read. Without `withNumber` the pattern's number is left unset for
// the insert.
void CCalendarDataProvider::PatternToRecord(const RecurrencePattern& pattern, bool withNumber) {
    m_patterns.InitBuffer();
    CalendarReccurencePatterns r(m_patterns.GetBuffer());
    if (withNumber)
        r.SetIdModele(int32_t(pattern.GetPatternID()));
    r.SetIdEvenementMaitre(int32_t(pattern.masterEventId));
    EDate date;
    RecTime time;
    CalendarDateTimeToRecord(pattern.patternStart, date, time);
    r.SetDateDebutModele(date);
    r.SetHeureDebutModele(time);
    r.SetMethodeFin(pattern.endMethod);
    CalendarDateTimeToRecord(pattern.patternEnd, date, time);
    r.SetDateFinModele(date);
    r.SetHeureFinModele(time);
    r.SetNbOccurrences(pattern.occurrences);
    for (int i = 0; i < 4; ++i)
        r.SetOptionsRecurrence(i, pattern.options[i]);
    // The occurrence's start is stored with its date as well as its hour, then its length in
    // minutes: one from 09:00 to 10:30 has 90.
    CalendarDateTimeToRecord(pattern.startTime, date, time);
    r.SetDateHeureOccurrence(date);
    r.SetHeureOccurrence(time);
    r.SetDureeOccurrence(pattern.durationMinutes);
}

PatternPtr CCalendarDataProvider::RecordToPattern() {
    const CalendarReccurencePatterns r(m_patterns.GetBuffer());
    PatternPtr pattern = CreateNewRecurrencePattern(uint32_t(r.IdModele()));
    pattern->masterEventId = uint32_t(r.IdEvenementMaitre());
    pattern->patternStart = CalendarDateTimeFromRecord(r.DateDebutModele(), r.HeureDebutModele());
    // Only the value that goes with the end method is read: the end date or the number of
    // occurrences. An unknown method becomes a series without end, so the pattern never carries a
    // method that is not handled.
    pattern->endMethod = r.MethodeFin();
    if (pattern->endMethod == RecurrencePattern::kEndByDate)
        pattern->patternEnd = CalendarDateTimeFromRecord(r.DateFinModele(), r.HeureFinModele());
    else if (pattern->endMethod == RecurrencePattern::kEndAfterOccurrences)
        pattern->occurrences = r.NbOccurrences();
    else
        pattern->endMethod = RecurrencePattern::kNoEndDate;
    for (int i = 0; i < 4; ++i)
        pattern->options[i] = r.OptionsRecurrence(i);
    pattern->startTime = CalendarDateTimeFromRecord(r.DateHeureOccurrence(), r.HeureOccurrence());
    pattern->durationMinutes = r.DureeOccurrence();
    // Comes after the pattern has its number, by which its exceptions are selected.
    LoadPatternExceptions(*pattern);
    return pattern;
}

// Equal bounds select the exceptions of this one pattern. The selection moves the current record
// of m_events, so an event read there before has to be read again before it is updated or deleted.
void CCalendarDataProvider::LoadPatternExceptions(RecurrencePattern& pattern) {
    FiltreEvenements filter;
    filter.etatMin = filter.etatMax = tx::ui::calendar::kException;
    filter.modeleMin = filter.modeleMax = int32_t(pattern.GetPatternID());
    pattern.exceptions = Select(filter, true);
}

bool CCalendarDataProvider::DoCreate_RPattern(const PatternPtr& pattern, uint32_t& newId) {
    PatternToRecord(*pattern, false);
    if (m_patterns.Insert() < 0)
        return false;
    newId = uint32_t(CalendarReccurencePatterns(m_patterns.GetBuffer()).IdModele());
    return true;
}

bool CCalendarDataProvider::DoUpdate_RPattern(const PatternPtr& pattern) {
    const int32_t number = int32_t(pattern->GetPatternID());
    // The position is found before PatternToRecord clears and refills the same buffer; an unknown
    // pattern is refused without a write.
    const int32_t pos = m_patterns.GetEqual(0, &number, sizeof number);
    if (pos < 0)
        return false;
    PatternToRecord(*pattern, true);
    return m_patterns.Update(pos) >= 0;
}

bool CCalendarDataProvider::DoDelete_RPattern(const PatternPtr& pattern) {
    const int32_t number = int32_t(pattern->GetPatternID());
    const int32_t pos = m_patterns.GetEqual(0, &number, sizeof number);
    // An unknown number gives false and nothing is deleted.
    return pos >= 0 && m_patterns.DeleteOne(pos);
}

// Neither argument narrows the result: it holds every single event and series master that has a
// reminder, whatever its date. A master's own start says little about its next occurrence, which
// may come years later.
Events CCalendarDataProvider::DoGetUpcomingEvents(const QDateTime&, int32_t) {
    FiltreEvenements filter;
    filter.etatMin = tx::ui::calendar::kNotRecurring;
    filter.etatMax = tx::ui::calendar::kMaster;
    Events found = Select(filter, false);
    std::erase_if(found, [](const EventPtr& e) { return !e->reminder; });
    return found;
}

Events CCalendarDataProvider::DoGetAllEvents_raw() {
    FiltreEvenements filter;
    // The states are the bounds of a range, so one numbered between these two would be selected as
    // well. Exceptions must stay outside it, as they come with their patterns.
    filter.etatMin = tx::ui::calendar::kNotRecurring;
    filter.etatMax = tx::ui::calendar::kMaster;
    return Select(filter, false);
}

bool CCalendarDataProvider::NewEventForParty(uint8_t kind, const unsigned char* party,
                                             const unsigned char* contact, int16_t actionKind,
                                             tx::ui::calendar::CalendarControl* control,
                                             CWnd* parent) {
    // The party's record begins with its code. The length is bounded because a code that fills its
    // whole width may have no closing null.
    const char* code = reinterpret_cast<const char*>(party);
    CCalendarEventPropertiesDlg dialog(control, true, this, parent);
    dialog.SetParty(kind, std::string_view(code, strnlen(code, tx::parties::kCodeWidth)), contact,
                    actionKind);
    return dialog.DoModal() == IDOK;
}

bool CCalendarDataProvider::NewEventForCustomer(const unsigned char* party,
                                                const unsigned char* contact, int16_t actionKind) {
    // The kind of party is 0 for a customer and 2 for a supplier; EditEventOfAction compares the
    // same field of the event's record with the kind it is given.
    return NewEventForParty(0, party, contact, actionKind);
}

bool CCalendarDataProvider::NewEventForSupplier(const unsigned char* party,
                                                const unsigned char* contact, int16_t actionKind) {
    return NewEventForParty(2, party, contact, actionKind);
}

// Finds the event of an action without any shared number: on the action's day, it must have the
// same start to the second, party, subject and action kind, code and subject compared without
// regard to case. The first match is opened. True means that one was found, even if the dialog is
// then cancelled.
bool CCalendarDataProvider::EditEventOfAction(const unsigned char* record, uint8_t partyKind) {
    const tx::rec::HistAction action(const_cast<unsigned char*>(record));
    const EDate date = action.DateAction();
    const RecTime time = action.HeureAction();
    const QDateTime start = CalendarDateTimeFromRecord(date, time);
    for (const EventPtr& event : RetrieveDayEvents(QDate(date.year, date.month, date.day))) {
        // The party and the action kind travel as raw properties of the event, so it is turned
        // back into a record to read them as fields. A separate table object keeps the provider's
        // current record in place.
        CCalendarEvents working;
        CalendarEventToRecord(working, *event, true);
        const CalendarEvents r = working.Rec();
        if (r.bFournisseur() == partyKind && event->start == start &&
            CompareSansCasse(r.CodeTiers(), action.CodeClient()) == 0 &&
            CompareSansCasse(r.Sujet(), action.Objet()) == 0 &&
            r.TypeAction() == action.TypeAction()) {
            CCalendarEventPropertiesDlg dialog(nullptr, false, this, nullptr, event);
            dialog.DoModal();
            return true;
        }
    }
    return false;
}

// Works on its own record, so the current one of m_events stays as it is. `update` also decides
// whether that record carries the event's number: a new action is written from one without it.
void CCalendarDataProvider::WriteAction(const Event& event, bool update) {
    // A deleted occurrence only marks a hole in its series: there is no appointment to record.
    if (event.deletedOccurrence)
        return;
    CCalendarEvents record;
    CalendarEventToRecord(record, event, update);
    CHistAction actions;
    // Switched off before the write, so that the mirror runs one way, from the agenda to the
    // actions, and the write does not come back as another event.
    actions.SetSynchroAgenda(false);
    actions.MajHistoEvent(record.GetBuffer());
}

// Tests the setting itself, so that a direct call also respects it.
void CCalendarDataProvider::CreateActionFromEvent(const Event& event) {
    if (m_synchroActions)
        WriteAction(event, false);
}

void CCalendarDataProvider::UpdateActionFromEvent(const Event& event) {
    if (m_synchroActions)
        WriteAction(event, true);
}

// The record carries the event's number here. Unlike WriteAction, a deleted occurrence is not
// passed over, so an action it may have is removed too.
void CCalendarDataProvider::DeleteActionOfEvent(const Event& event) {
    if (!m_synchroActions)
        return;
    CCalendarEvents record;
    CalendarEventToRecord(record, event, true);
    CHistAction actions;
    actions.SetSynchroAgenda(false);
    actions.DeleteHistoEvent(record.GetBuffer());
}

} // namespace tx::crm
