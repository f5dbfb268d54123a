// The agenda events of calls and appointments.
#include "tables/parties/AgendaCalendrier.h"

#include "tables/base/TextesCles.h"
#include "tables/parties/CCalendar.h"

#include <cstring>
#include <vector>

using tx::dico::RecTime;
using tx::rec::CalendarEvents;
using tx::rec::HistAction;

namespace {

constexpr uint32_t kCorpsMax = 254;             // the longest note the event's body takes
constexpr uint32_t kEvenementNumContact = 1638; // the contact's number, after its block

bool HeureValide(const RecTime& t) {
    return t.hundredths < 100 && t.seconds < 60 && t.minutes < 60 && t.hours < 24;
}

bool Correspond(const CalendarEvents& event, const HistAction& action) {
    const RecTime debut = event.HeureDebut(), heure = action.HeureAction();
    return event.EtatRecurrence() == 0 && event.bFournisseur() == 0 &&
           CompareSansCasse(event.CodeTiers(), action.CodeClient()) == 0 &&
           CompareSansCasse(event.CodeUtilisateur(), action.CodeUtilisateur()) == 0 &&
           CompareSansCasse(event.Sujet(), action.Objet()) == 0 &&
           event.DateDebut() == action.DateAction() && debut.hours == heure.hours &&
           debut.minutes == heure.minutes && debut.seconds == heure.seconds &&
           event.TypeAction() == action.TypeAction();
}

// The positions of the events of the action's day that are its events, found through the day
// index (read whole before any of them changes).
std::vector<int32_t> EvenementsDe(CCalendarEvents& events, const HistAction& action) {
    CCalendarIndexes jour;
    unsigned char date[4];
    action.DateAction().ToBytes(date);
    jour.SetCurKey(0);
    jour.SetKeyRange(0, date, sizeof date, nullptr, 0);
    std::vector<int32_t> numeros;
    for (int32_t pos = jour.GetFirst(); pos >= 0; pos = jour.GetNext())
        numeros.push_back(jour.Rec().IdEvenement());
    std::vector<int32_t> found;
    for (int32_t numero : numeros) {
        const int32_t pos = events.GetEqual(0, &numero, sizeof numero);
        if (pos >= 0 && Correspond(events.Rec(), action))
            found.push_back(pos);
    }
    return found;
}

// The moment `minutes` after a date and time (before it when negative).
void Decale(EDate& date, RecTime& time, int32_t minutes) {
    constexpr int32_t kJour = 24 * 60;
    int32_t total = time.hours * 60 + time.minutes + minutes;
    int32_t jours = total / kJour;
    total %= kJour;
    if (total < 0) {
        total += kJour;
        --jours;
    }
    date.AddDays(jours);
    time.hours = uint8_t(total / 60);
    time.minutes = uint8_t(total % 60);
}

// The action's note as the event's body: its plain text when it fits, else nothing.
std::string Corps(const CHistAction& table) {
    const EBlobValue& note = table.GetBlob(0);
    if (note.GetData() == nullptr || note.GetSize() == 0)
        return {};
    Chaine texte(std::string(note.GetData(), note.GetSize()).c_str());
    // The note's last paragraph mark ends the document, not the text.
    texte.RtfFragmentToText().TrimRight(Chaine("\r\n"));
    const std::string corps(texte.c_str());
    return corps.size() <= kCorpsMax ? corps : std::string();
}

void Remplit(CalendarEvents event, const CHistAction& table) {
    const HistAction action = table.Rec();
    EDate date = action.DateAction();
    RecTime heure = action.HeureAction();
    if (!HeureValide(heure))
        heure = HeureCourante();
    event.SetDateDebut(date);
    event.SetHeureDebut(heure);
    Decale(date, heure, action.Duree());
    event.SetDateFin(date);
    event.SetHeureFin(heure);
    event.SetEtatRecurrence(0);
    event.SetSujet(action.Objet());
    event.SetCorps(Corps(table));
    event.SetCodeUtilisateur(action.CodeUtilisateur());
    event.SetbFournisseur(0);
    event.SetCodeTiers(action.CodeClient());
    std::memcpy(event.BlocContact(), action.Contact(), HistAction::kContactWidth);
    const int16_t numContact = action.NumContact();
    std::memcpy(event.Data() + kEvenementNumContact, &numContact, sizeof numContact);
    event.SetTypeAction(action.TypeAction());
    event.SetbRappel(action.Executee() == 0 ? 1 : 0);
}

} // namespace

bool AgendaCalendrier::DeleteHistEvent(const CHistAction& action) {
    CCalendarEvents events;
    for (int32_t pos : EvenementsDe(events, action.Rec()))
        if (!events.DeleteOne(pos))
            return false;
    return true;
}

bool AgendaCalendrier::WriteHistEvent(const CHistAction& action) {
    CCalendarEvents events;
    const std::vector<int32_t> found = EvenementsDe(events, action.Rec());
    if (!found.empty())
        return events.RePos(found.front()) >= 0 && events.Update(found.front()) >= 0;
    events.InitBuffer();
    Remplit(events.Rec(), action);
    return events.Insert() >= 0;
}
