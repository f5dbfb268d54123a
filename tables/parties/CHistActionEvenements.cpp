// The history records of the agenda's events: one per event of a customer whose history switch
// is on, found again by the customer, the event's date and its start time.
#include "tables/parties/CHistAction.h"

#include "dictionary/rec/CalendarEvents.h"

#include <cstring>

using tx::rec::CalendarEvents;
using tx::rec::HistAction;

namespace {

// Where the agenda record keeps the contact's number, after the contact block.
constexpr uint32_t kEvenementNumContact = 1638;

// The history key (customer, date, time) of an event. Hundredths are never stored with an
// action, so they take no part in finding it again.
void CleEvenement(const CalendarEvents& event,
                  unsigned char (&key)[HistAction::kCodeClientWidth + 8]) {
    std::memset(key, 0, sizeof key);
    const std::string_view code = event.CodeTiers();
    std::memcpy(key, code.data(), std::min<size_t>(code.size(), HistAction::kCodeClientWidth - 1));
    const EDate date = event.DateDebut();
    tx::dico::RecTime time = event.HeureDebut();
    time.hundredths = 0;
    std::memcpy(key + HistAction::kCodeClientWidth, &date, 4);
    std::memcpy(key + HistAction::kCodeClientWidth + 4, &time, 4);
}

} // namespace

bool CHistAction::FindEvenement(const unsigned char* event, int32_t& found) {
    const CalendarEvents rec(const_cast<unsigned char*>(event));
    if (!ClientHistorise(rec.CodeTiers()))
        return false;
    unsigned char key[HistAction::kCodeClientWidth + 8];
    CleEvenement(rec, key);
    found = GetEqual(3, key, sizeof key);
    return true;
}

int32_t CHistAction::MajHistoEvent(const unsigned char* event) {
    const CalendarEvents agenda(const_cast<unsigned char*>(event));
    int32_t found = -1;
    if (!FindEvenement(event, found))
        return 0;
    HistAction rec = Rec();
    if (found < 0) {
        InitBuffer();
        rec.SetCodeClient(agenda.CodeTiers());
        rec.SetDateAction(agenda.DateDebut());
        rec.SetHeureAction(agenda.HeureDebut());
        SetNextNum();
    }
    rec.SetCodeClient(agenda.CodeTiers());
    std::memcpy(rec.Contact(), agenda.BlocContact(), HistAction::kContactWidth);
    int16_t numContact = 0;
    std::memcpy(&numContact, event + kEvenementNumContact, sizeof numContact);
    rec.SetNumContact(numContact);
    rec.SetDateAction(agenda.DateDebut());
    rec.SetHeureAction(agenda.HeureDebut());
    rec.SetCodeUtilisateur(agenda.CodeUtilisateur());
    rec.SetDuree(agenda.Duree());
    rec.SetObjet(agenda.Sujet().substr(0, HistAction::kObjetWidth - 1));
    rec.SetExecutee(agenda.bRappel() != 0 ? 0 : 1);
    rec.SetTypeAction(agenda.TypeAction());
    SetBlob(0, Chaine(std::string(agenda.Corps()).c_str()).SetRtfFromText(Chaine()).c_str());
    return found < 0 ? Insert() : Update(found);
}

int32_t CHistAction::DeleteHistoEvent(const unsigned char* event) {
    int32_t found = -1;
    if (!FindEvenement(event, found))
        return 0;
    if (found < 0)
        return -1;
    return DeleteOne(found) ? 1 : -1;
}
