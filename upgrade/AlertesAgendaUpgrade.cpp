// Agenda events of an older version: each takes the user's alert delay, when one is set, and
// the action kind of an event with an alert.
#include "upgrade/UpgradeSteps.h"

#include "tables/parties/CCalendar.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

namespace {
constexpr int16_t kActionAlerte = 2;
} // namespace

bool UpgradeAlertesAgenda(bool aDelai, int32_t delai) {
    CCalendarEvents evenements;
    return ForEachRecord(evenements, [&] {
        tx::rec::CalendarEvents e = evenements.Rec();
        if (aDelai)
            e.SetTempsAlerte(delai);
        e.SetTypeAction(kActionAlerte);
        return Written(evenements.Update(-1));
    });
}

} // namespace tx::upgrade
