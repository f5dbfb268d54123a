// Agenda: events with their day index, filter and computed fields; recurrence patterns.
#include "tables/parties/CCalendar.h"

#include "platform/dictionary/DRubricTable.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

using Event = tx::rec::CalendarEvents;
using tx::dico::RecTime;
using tx::parties::DeleteWithDependants;

namespace {
// Keeps each event in step with its day index while events are inserted, updated, deleted or
// reindexed. Those operations run through transaction helpers and use a separate CCalendarIndexes
// object, which reads the event from the raw record buffer. Filtering and computed fields work on
// the same buffer, with bounds and a party switch set by the caller.
constexpr int32_t kMaitreRecurrence = 1;
constexpr int kKeyIndexEvenement = 1;
// Copied into a set by the constructor, so the order of the numbers here has no effect.
constexpr int kIdentifiants[] = {24328, 15327, 15332, 24329, 24330, 24331, 15329,
                                 24333, 24332, 24334, 24335, 24336, 24338, 24339,
                                 24340, 24341, 24342, 24343, 24344, 24345, 24346,
                                 15390, 24348, 24349, 24350, 24351, 24352, 24337};

// Packs the fields, hours highest, so that one integer comparison orders two times: 10:30 gives 10
// << 24 | 30 << 16, which is below 11:00 at 11 << 24.
uint32_t TimeOrder(const RecTime& t) {
    return uint32_t(t.hours) << 24 | uint32_t(t.minutes) << 16 | uint32_t(t.seconds) << 8 |
           t.hundredths;
}

// Midnight counts as no bound, and hundredths alone do not make a time given.
bool TimeGiven(const RecTime& t) {
    return t.hours != 0 || t.minutes != 0 || t.seconds != 0;
}

// Date and time are tested separately, not as one moment. With a minimum of 1 March and 10:00, an
// event on 2 March at 09:00 is rejected on its time. Bounds are inclusive.
bool Within(const EDate& date, const RecTime& time, const EDate& dateMin, const EDate& dateMax,
            const RecTime& timeMin, const RecTime& timeMax) {
    if ((!dateMin.IsEmpty() && date < dateMin) || (!dateMax.IsEmpty() && date > dateMax))
        return false;
    if (TimeGiven(timeMin) && TimeOrder(time) < TimeOrder(timeMin))
        return false;
    return !TimeGiven(timeMax) || TimeOrder(time) <= TimeOrder(timeMax);
}

// Days with the time as a fraction: 18:00 adds 0.75.
double Moment(const EDate& date, const RecTime& time) {
    return double(date.GetDayNumber()) +
           (time.hours * 3600.0 + time.minutes * 60.0 + time.seconds + time.hundredths / 100.0) /
               86400.0;
}
} // namespace

// -1 and INT32_MAX are the values IsInFilter takes as no bound; change them in both places.
FiltreEvenements::FiltreEvenements()
    : etatMin(-1), etatMax(INT32_MAX), modeleMin(-1), modeleMax(INT32_MAX), debutMax(31, 12, 9999),
      finMax(31, 12, 9999), utilisateurMin{}, utilisateurMax{} {
    heureDebutMax = RecTime{0, 59, 59, 23};
    heureFinMax = RecTime{0, 59, 59, 23};
}

CCalendarIndexes::CCalendarIndexes() : GDataTable(int(tx::rec::CalendarIndexes::kTable)) {}

// Selects by the four bytes of the event's number alone, so the records are found even when the
// buffer already holds new dates.
bool CCalendarIndexes::DeleteIndexes(const unsigned char* event) {
    SetCurKey(kKeyIndexEvenement);
    SetKeyRange(kKeyIndexEvenement, event + Event::kIdEvenementOffset, 4, nullptr, 0);
    return DeleteLoop();
}

bool CCalendarIndexes::BuildIndexes(const unsigned char* record) {
    const Event e(const_cast<unsigned char*>(record));
    InitBuffer();
    Rec().SetIdEvenement(e.IdEvenement());
    EDate day = e.DateDebut();
    // An end that is no date (an event stored without end) covers the start day alone.
    const EDate last =
        e.EtatRecurrence() == kMaitreRecurrence || !e.DateFin().IsValid() ? day : e.DateFin();
    // Both ends are included: 3 to 5 March writes three records. The same buffer serves each day,
    // with only the date changed.
    for (; day <= last; day.AddDays(1)) {
        Rec().SetDateJour(day);
        if (Insert() < 0)
            return false;
    }
    return true;
}

CCalendarEvents::CCalendarEvents()
    : GDataTable(int(Event::kTable)),
      m_identifiants(std::begin(kIdentifiants), std::end(kIdentifiants)) {}

// Defined here because unique_ptr needs the complete CClient and CFourn types to destroy them, and
// the header only declares them.
CCalendarEvents::~CCalendarEvents() = default;

void CCalendarEvents::InitBuffer() {
    GDataTable::InitBuffer();
    auto r = Rec();
    r.SetEtatRecurrence(0);
    r.SetNumModeleRecurrence(0);
    r.SetTypeAction(2);
    r.SetChoixAdresseFourn(1);
}

int32_t CCalendarEvents::Insert() {
    return EnUneTransaction(*this, [&] {
        CCalendarIndexes indexes;
        // The event goes first, so the index is built from the buffer as the insertion leaves it,
        // number included.
        const int32_t pos = GDataTable::Insert();
        return pos >= 0 && indexes.BuildIndexes(GetBuffer()) ? pos : -1;
    });
}

int32_t CCalendarEvents::Update(int32_t pos) {
    return EnUneTransaction(*this, [&] {
        CCalendarIndexes indexes;
        // The old days are removed before the new ones are made from the edited buffer; the event
        // itself is written last. Any failure gives -1.
        if (!indexes.DeleteIndexes(GetBuffer()) || !indexes.BuildIndexes(GetBuffer()))
            return -1;
        return GDataTable::Update(pos);
    });
}

bool CCalendarEvents::DeleteOne(int32_t pos) {
    return DeleteWithDependants(*this, pos, [&] {
        CCalendarIndexes indexes;
        return indexes.DeleteIndexes(GetBuffer());
    });
}

bool CCalendarEvents::DeleteLoop() {
    return EnUneTransaction(*this, [&] { return GDataTable::DeleteLoop(); });
}

bool CCalendarEvents::RebuildIndexes() {
    return EnUneTransaction(*this, [&] {
        CCalendarIndexes indexes;
        SetCurKey(0);
        // Empty bounds replace whatever range was set, so the walk covers all events. The table's
        // key, range and current record are changed for the caller too.
        SetKeyRange(0, nullptr, 0, nullptr, 0);
        bool ok = indexes.DeleteLoop();
        // When emptying the index fails, the walk starts at -1 and is skipped. No events at all is
        // a success.
        for (int32_t pos = ok ? GetFirst() : -1; ok && pos >= 0; pos = GetNext())
            ok = indexes.BuildIndexes(GetBuffer());
        return ok;
    });
}

bool CCalendarEvents::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const FiltreEvenements& f = *Filtre;
    auto r = Rec();
    for (auto [value, low, high] : {std::tuple{r.EtatRecurrence(), f.etatMin, f.etatMax},
                                    std::tuple{r.NumModeleRecurrence(), f.modeleMin, f.modeleMax}})
        if ((low >= 0 && value < low) || (high != INT32_MAX && value > high))
            return false;
    if (!Within(r.DateDebut(), r.HeureDebut(), f.debutMin, f.debutMax, f.heureDebutMin,
                f.heureDebutMax) ||
        !Within(r.DateFin(), r.HeureFin(), f.finMin, f.finMax, f.heureFinMin, f.heureFinMax))
        return false;
    const std::string_view user = r.CodeUtilisateur();
    // The length is capped at the array's size, so a name that fills it without a closing zero is
    // not read past its end.
    const std::string_view low(f.utilisateurMin, strnlen(f.utilisateurMin, 21));
    const std::string_view high(f.utilisateurMax, strnlen(f.utilisateurMax, 21));
    return user >= low && (high.empty() || user <= high);
}

void CCalendarEvents::CalcExtensions() {
    GDataTable::CalcExtensions();
    auto r = Rec();
    if (r.EtatRecurrence() != 0) {
        r.SetDuree(0);
    } else {
        double days = Moment(r.DateFin(), r.HeureFin()) - Moment(r.DateDebut(), r.HeureDebut());
        // Half a second is added away from zero before truncating to minutes, because the
        // subtraction of fractions can fall just short: 29.9999999 minutes becomes about 30.008
        // and is stored as 30, not 29.
        days += std::copysign(0.5 / 86400.0, days);
        r.SetDuree(int32_t(std::trunc(days * 1440.0)));
    }
    if (!LireTiers || r.CodeTiers().empty())
        return;
    GDataTable* party = nullptr;
    if (r.bFournisseur() != 0) {
        // Each party table is created at first need and kept, so a list of events does not open it
        // again for every record.
        if (!m_fourn)
            m_fourn = std::make_unique<CFourn>();
        party = m_fourn.get();
    } else {
        if (!m_clients)
            m_clients = std::make_unique<CClient>();
        party = m_clients.get();
    }
    auto key = tx::parties::CodeKey(r.CodeTiers());
    if (party->GetEqual(0, key.data(), tx::parties::kCodeWidth) < 0)
        return;
    // The name is read right behind the code, at the same offset for both tables; customer and
    // supplier records must both keep that layout.
    const char* name = reinterpret_cast<const char*>(party->GetBuffer()) + tx::parties::kCodeWidth;
    r.SetNomTiers(std::string_view(name, strnlen(name, Event::kNomTiersWidth - 1)));
    if (const DRubricTable* rubric = party->GetRubric())
        r.SetLibelleTiers(rubric->GetHeader().c_str());
}

CCalendarReccurencePatterns::CCalendarReccurencePatterns()
    : GDataTable(int(tx::rec::CalendarReccurencePatterns::kTable)) {}

void CCalendarReccurencePatterns::InitBuffer() {
    GDataTable::InitBuffer();
    tx::rec::CalendarReccurencePatterns r(GetBuffer());
    r.SetMethodeFin(2);
    r.SetNbOccurrences(1);
}
