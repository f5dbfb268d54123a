// The agenda's process-wide state, from the dossier's opening to its closing: the users'
// schedules (one per login user) and the user-code dictionary, the columns shown (one per user
// whose agenda is shown, all on the one store of the dossier), the reminders watch and its
// dialog. The action history, the lists and the cards reach the agenda through it even when no
// agenda window is open.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/calendar/CalendarData.h"
#include "platform/ui/calendar/RemindersManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace tx::crm {

class CCalendarDataProvider;
class CCalendarRemindersDlg;

// The agenda's value `name` among the user's settings ("Calendrier").
ERegValue CalendarValue(const char* name);

class CCalendarResources : public tx::ui::calendar::Resources {
public:
    // The store of the first column kept by the dossier's agenda, or none.
    CCalendarDataProvider* GetAgendaDataProvider() const;
};

// What the agenda asks of the program's logins; without them every event is stored without
// owner and every right is granted.
struct AgendaLogins {
    std::function<bool()> active;
    std::function<std::vector<Chaine>()> users;
    std::function<Chaine(const Chaine&)> userName;
    std::function<bool(int)> hasRight;
};

class CCalendarGlobals {
public:
    static void SetLogins(AgendaLogins logins);
    static bool LoginActive();
    static Chaine CurrentUser();
    static Chaine UserName(const Chaine& code);
    static bool HasRight(int right);
    // Whether the user may change or delete the agenda events of schedule `scheduleId`: with
    // the right to change events, and for another user's events the right to theirs.
    static bool CanChangeEventOf(uint32_t scheduleId);

    static tx::ui::calendar::Schedules& GetUserSchedules();
    static uint32_t ScheduleIdFromUser(const Chaine& code);
    static Chaine UserFromScheduleId(uint32_t id);
    static bool IsScheduleUser(const Chaine& code);

    static std::shared_ptr<CCalendarResources> GetCalendarResources(bool rebuild);
    static void ReleaseCalendarResources();

    static void StartReminders(bool on);
    static void ShowRemindersDialog();
    static tx::ui::calendar::RemindersManager* GetRemindersManager();
    static CCalendarRemindersDlg* GetRemindersDialog();
};

} // namespace tx::crm
