// The agenda's process-wide state: schedules, columns, reminders.
#include "crm/agenda/CalendarGlobals.h"

#include "crm/agenda/CalendarDataProvider.h"
#include "crm/agenda/CalendarRemindersDlg.h"
#include "dossier/AppContext.h"
#include "platform/os/RegKey.h"

#include <map>
#include <set>

namespace tx::crm {

namespace {

// Holds the agenda's shared state in one AgendaState and builds its parts on demand. The user
// schedules come from the logins; the columns come from the schedules, the rights and the user's
// settings, and share one data provider; the reminders manager watches those columns and feeds its
// dialog. ReleaseCalendarResources undoes all of this except the logins, and a later call builds
// it again. The logins must be set before the schedules are first asked for, since the list then
// built is kept until the release.
constexpr int kRightOtherUsersAgendas = 230;
constexpr int kRightChangeEvents = 178;
constexpr int kRightOtherUsersEvents = 231;
constexpr int32_t kRemindersLookAheadMinutes = 120;

struct AgendaState {
    AgendaLogins logins;
    std::unique_ptr<tx::ui::calendar::Schedules> schedules;
    // Filled together with `schedules` and cleared with it: GetUserSchedules adds entries only
    // while `schedules` is null.
    std::map<std::string, uint32_t> users; // user code -> schedule number
    std::shared_ptr<CCalendarResources> resources;
    std::unique_ptr<tx::ui::calendar::RemindersManager> reminders;
    std::unique_ptr<CCalendarRemindersDlg> remindersDialog;
};

AgendaState& State() {
    // Never destroyed with the program's statics: it holds the reminders' window, which must
    // not be torn down after the window system's own tables (a display whose connection broke
    // ends the program through exit()); the agenda is released when the dossier closes.
    static auto& state = *new AgendaState;
    return state;
}

bool CalendarSetting(const char* name, bool fallback) {
    return CalendarValue(name).GetBool(fallback);
}

std::shared_ptr<tx::ui::calendar::Resource>
NewResource(const std::shared_ptr<CCalendarDataProvider>& provider) {
    auto resource = std::make_shared<tx::ui::calendar::Resource>();
    resource->SetDataProvider(provider);
    return resource;
}

// The column of the current user: that user's schedule, named after the user.
void ShowCurrentUser(tx::ui::calendar::Resource& resource) {
    const Chaine user = CCalendarGlobals::CurrentUser();
    resource.GetSchedules().assign(1, CCalendarGlobals::ScheduleIdFromUser(user));
    resource.SetName(CCalendarGlobals::UserName(user).c_str());
}

} // namespace

ERegValue CalendarValue(const char* name) {
    return ERegValue(ERegKey(kRegAppUser, "Calendrier"), name);
}

// Takes the first column whose provider really is a CCalendarDataProvider; columns with another
// kind of provider, or with none, are passed over.
CCalendarDataProvider* CCalendarResources::GetAgendaDataProvider() const {
    for (const auto& resource : All())
        if (auto* provider =
                dynamic_cast<CCalendarDataProvider*>(resource->GetDataProvider().get()))
            return provider;
    return nullptr;
}

void CCalendarGlobals::SetLogins(AgendaLogins logins) {
    State().logins = std::move(logins);
}

bool CCalendarGlobals::LoginActive() {
    return State().logins.active && State().logins.active();
}

Chaine CCalendarGlobals::CurrentUser() {
    return AppContext::Get().currentUser;
}

Chaine CCalendarGlobals::UserName(const Chaine& code) {
    return State().logins.userName ? State().logins.userName(code) : code;
}

// Without a hasRight callback every right is granted, so the checks built on this one pass too.
bool CCalendarGlobals::HasRight(int right) {
    return !State().logins.hasRight || State().logins.hasRight(right);
}

// One's own event needs right 178 alone; an event of another user needs 178 and 231. Without 178
// the owner is not even looked up.
bool CCalendarGlobals::CanChangeEventOf(uint32_t scheduleId) {
    return HasRight(kRightChangeEvents) &&
           (UserFromScheduleId(scheduleId) == CurrentUser() || HasRight(kRightOtherUsersEvents));
}

tx::ui::calendar::Schedules& CCalendarGlobals::GetUserSchedules() {
    AgendaState& state = State();
    if (state.schedules)
        return *state.schedules;
    // An empty list is kept as well: if no login is active now, later calls return the same empty
    // schedules until ReleaseCalendarResources drops them.
    state.schedules = std::make_unique<tx::ui::calendar::Schedules>();
    if (LoginActive() && state.logins.users)
        for (const Chaine& user : state.logins.users()) {
            state.schedules->AddNewSchedule(user.c_str());
            // The new schedule's number is read from the end of the list, which relies on
            // AddNewSchedule appending.
            state.users[user.c_str()] = state.schedules->All().back().id;
        }
    return *state.schedules;
}

// The first call makes sure the dictionary is filled. A code without a schedule gives 0.
uint32_t CCalendarGlobals::ScheduleIdFromUser(const Chaine& code) {
    GetUserSchedules();
    const auto found = State().users.find(code.c_str());
    return found != State().users.end() ? found->second : 0;
}

Chaine CCalendarGlobals::UserFromScheduleId(uint32_t id) {
    return GetUserSchedules().GetScheduleName(id).c_str();
}

bool CCalendarGlobals::IsScheduleUser(const Chaine& code) {
    GetUserSchedules();
    return State().users.count(code.c_str()) != 0;
}

std::shared_ptr<CCalendarResources> CCalendarGlobals::GetCalendarResources(bool rebuild) {
    AgendaState& state = State();
    // A list emptied by a release counts as not built. Otherwise the existing columns are
    // returned, with any closed store opened again.
    if (!rebuild && state.resources && state.resources->GetCount() > 0) {
        for (const auto& resource : state.resources->All())
            if (const auto& data = resource->GetDataProvider(); data && !data->IsOpen())
                data->Open();
        return state.resources;
    }
    // A rebuild empties the existing list object and fills it again, so holders of the shared
    // pointer see the new columns. The release also ends the reminders and drops the schedules.
    if (state.resources)
        ReleaseCalendarResources();
    else
        state.resources = std::make_shared<CCalendarResources>();
    const ERegKey key(kRegAppUser, "Calendrier");
    const bool others =
        CalendarSetting("AfficherAutresUtilisateurs", true) && HasRight(kRightOtherUsersAgendas);
    auto provider = std::make_shared<CCalendarDataProvider>();
    auto first = NewResource(provider);
    provider->Create();
    const auto& schedules = provider->GetSchedules().All();
    if (!schedules.empty() && others) {
        for (const auto& schedule : schedules) {
            // The column made before Create() serves the first schedule; each later one gets its
            // own column on the same provider. If the first schedule is hidden, `first` is dropped
            // with it and the next schedule gets a new column.
            auto resource =
                state.resources->GetCount() == 0 && first ? first : NewResource(provider);
            if (resource == first)
                first = nullptr;
            // Each user has a setting named after the schedule; a missing one means shown.
            if (!ERegValue(key, schedule.name.c_str()).GetBool(true))
                continue;
            resource->SetName(UserName(schedule.name.c_str()).c_str());
            resource->GetSchedules().assign(1, schedule.id);
            state.resources->Add(resource);
        }
        // With every user hidden, one column is still added. An empty list would be taken as not
        // built and rebuilt at each call.
        if (state.resources->GetCount() == 0) {
            auto resource = NewResource(provider);
            if (LoginActive())
                ShowCurrentUser(*resource);
            state.resources->Add(resource);
        }
    } else {
        if (LoginActive())
            ShowCurrentUser(*first);
        state.resources->Add(first);
    }
    return state.resources;
}

void CCalendarGlobals::ReleaseCalendarResources() {
    AgendaState& state = State();
    // The dialog goes before the manager because it was handed a plain pointer to it.
    state.remindersDialog.reset();
    state.reminders.reset();
    if (state.resources) {
        // Several columns share a store, so the set lets each store be saved and closed only once.
        std::set<tx::ui::calendar::CalendarData*> closed;
        for (const auto& resource : state.resources->All())
            if (const auto& data = resource->GetDataProvider();
                data && data->IsOpen() && closed.insert(data.get()).second) {
                data->Save();
                data->Close();
            }
        state.resources->RemoveAll();
    }
    state.schedules.reset();
    state.users.clear();
}

void CCalendarGlobals::StartReminders(bool on) {
    AgendaState& state = State();
    if (!on) {
        if (state.reminders)
            state.reminders->StopMonitoring();
        state.reminders.reset();
        return;
    }
    if (state.reminders)
        return;
    // The columns are fetched before the manager is made: building them over an emptied list runs
    // the release, which would destroy a manager already stored in the state.
    auto resources = GetCalendarResources(false);
    state.reminders = std::make_unique<tx::ui::calendar::RemindersManager>();
    ShowRemindersDialog();
    state.reminders->StartMonitoring(resources, kRemindersLookAheadMinutes);
}

// Creates the dialog object and its window only where missing, then attaches the current manager,
// which is null when reminders are off.
void CCalendarGlobals::ShowRemindersDialog() {
    AgendaState& state = State();
    if (!state.remindersDialog)
        state.remindersDialog = std::make_unique<CCalendarRemindersDlg>();
    if (state.remindersDialog->GetSafeHwnd() == nullptr)
        state.remindersDialog->CreateAndAttach();
    state.remindersDialog->AttachManager(state.reminders.get());
}

tx::ui::calendar::RemindersManager* CCalendarGlobals::GetRemindersManager() {
    return State().reminders.get();
}

CCalendarRemindersDlg* CCalendarGlobals::GetRemindersDialog() {
    return State().remindersDialog.get();
}

} // namespace tx::crm
