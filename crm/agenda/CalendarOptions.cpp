// The options pane over the agenda view's calendar and the user's agenda settings.
#include "crm/agenda/CalendarOptions.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "crm/agenda/CalendarDialogControls.h"
#include "crm/agenda/CalendarGlobals.h"
#include "crm/agenda/CalendarView.h"
#include "platform/ui/calendar/CalendarControl.h"
#include "resources/StringIds.h"

#include <QString>
#include <QTime>

#include <algorithm>
#include <string>
#include <utility>

namespace tx::crm {

namespace {

namespace cal = tx::ui::calendar;

// Connects the options pane's controls to the calendar control and to the user's stored agenda
// settings. OnInitDialog fills the lists with default choices, and RefreshFromControl then
// replaces them with the calendar's state and the stored values. In the other direction, OnCommand
// sends each user action to a handler that changes the calendar, writes a setting, or both.
// Choices about other users' agendas are stored first, and the view then reloads its columns.
// m_initialised keeps the purge delay from being written back while the program itself fills that
// field.
constexpr int kOptionsScales[] = {60, 30, 15, 10, 6, 5};
// The same right number that CalendarGlobals.cpp tests before it builds other users' columns; the
// two must stay equal, or the pane would offer a choice that the columns ignore.
constexpr int kRightOtherAgendas = 230;

} // namespace

CCalendarOptions::CCalendarOptions(CCalendarView* view) : CDialog(kTemplate, view), m_view(view) {}

CComboBox* CCalendarOptions::Combo(UINT id) {
    return DialogControl(kOptionsComboIds, m_combos, id);
}

bool CCalendarOptions::Checked(UINT id) {
    return DialogControl(kOptionsButtonIds, m_buttons, id)->GetCheck() == 1;
}

void CCalendarOptions::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    BindDialogControls(pDX, kOptionsComboIds, m_combos);
    BindDialogControls(pDX, kOptionsButtonIds, m_buttons);
    BindDialogControls(pDX, kCalendarDayBoxes, m_dayBoxes);
    DDX_Control(pDX, kUsers, m_users);
    DDX_Control(pDX, kPurgeSpin, m_purgeSpin);
}

// Null without a view, or when the view gives no control; the handlers test for this before they
// touch the calendar.
cal::CalendarControl* CCalendarOptions::GetCalendarCtrl() const {
    return m_view ? m_view->GetCalendarCtrl() : nullptr;
}

BOOL CCalendarOptions::OnInitDialog() {
    CDialog::OnInitDialog();
    m_users.EnableChecks();
    FillUsers();
    // Bit 0 is Sunday, so bits 1 to 5 tick Monday to Friday, a mask of 62.
    for (int bit = 0; bit < 7; ++bit)
        m_dayBoxes[bit].SetCheck(bit >= 1 && bit <= 5 ? 1 : 0);
    // The value is attached at the index AddString returns, so it stays with its text even if the
    // list places the item elsewhere.
    const auto add = [this](UINT combo, const std::string& text, int data) {
        Combo(combo)->SetItemData(Combo(combo)->AddString(text.c_str()), DWORD_PTR(data));
    };
    const Chaine minutes = tx::core::ResourceText(tx::res::ids::kAgendaEchelleMinutes);
    for (int scale : kOptionsScales)
        add(kScale, Chaine().FormatChecked(minutes.c_str(), scale).c_str(), scale);
    // Item 1 is the 30-minute scale.
    Combo(kScale)->SetCurSel(1);
    const auto& days = ELanguageInfos().DayNames(false); // Monday first
    // Turns the Monday-first index into a day number where Sunday is 1: Monday 0 gives 2, Saturday
    // 5 gives 7, Sunday 6 gives 1. OnFirstDay passes this number to the calendar.
    for (int day = 0; day < 7; ++day)
        add(kFirstDay, days[day].c_str(), (day + 1) % 7 + 1);
    Combo(kFirstDay)->SetCurSel(0);
    // Both lists get one item per half hour, in order, so that an item's index is also its
    // half-hour number. OnWorkTime and RefreshFromControl use the index directly and rely on this.
    for (int halfHour = 0; halfHour < kCalendarHalfHours; ++halfHour)
        for (UINT combo : {UINT(kStartTime), UINT(kEndTime)})
            add(combo, TimeOfHalfHour(halfHour).toString("HH:mm").toStdString(), halfHour);
    Combo(kStartTime)->SetCurSel(16);
    Combo(kEndTime)->SetCurSel(34);
    for (int weeks = 2; weeks <= 6; ++weeks)
        add(kWeeks, std::to_string(weeks), weeks);
    // Item 0 means 2 weeks, hence the subtraction: a stored 5 selects item 3. A stored 9 would
    // give 7, beyond the five items, and falls back to item 0.
    const int weeks = CalendarValue("NombreSemaines").Get(5) - 2;
    Combo(kWeeks)->SetCurSel(weeks >= 0 && weeks < Combo(kWeeks)->GetCount() ? weeks : 0);
    for (UINT id : {UINT(kShowOthers), UINT(kOpenAtStart), UINT(kPurge)})
        static_cast<CButton*>(GetDlgItem(int(id)))->SetCheck(1);
    m_purgeSpin.SetRange(0, 999);
    // m_initialised is still false here, so the change notice from this text does not overwrite
    // the stored delay.
    SetDlgItemText(kPurgeDays, "0");
    m_initialised = true;
    return TRUE;
}

// Without schedules the list is left as it is. Otherwise it is rebuilt, each item being ticked
// from the setting named after its schedule.
void CCalendarOptions::FillUsers() {
    const auto& schedules = CCalendarGlobals::GetUserSchedules().All();
    if (schedules.empty())
        return;
    m_users.ResetContent();
    for (size_t i = 0; i < schedules.size(); ++i) {
        ERegValue value = CalendarValue(schedules[i].name.c_str());
        // A user new to the agenda is shown, and written so.
        if (!value.Exists())
            value.SetBool(true);
        const bool shown = value.GetBool(true);
        const int item =
            m_users.AddString(CCalendarGlobals::UserName(schedules[i].name.c_str()).c_str());
        // The item keeps the schedule's index, not its name, because the text shown is the user's
        // name and the setting is found by the schedule's name.
        m_users.SetItemData(item, DWORD_PTR(i));
        m_users.SetCheck(item, shown ? 1 : 0);
    }
}

void CCalendarOptions::RefreshFromControl() {
    cal::CalendarControl* control = GetCalendarCtrl();
    if (control == nullptr)
        return;
    for (int bit = 0; bit < 7; ++bit)
        m_dayBoxes[bit].SetCheck((control->GetWorkWeekMask() >> bit) & 1);
    SyncScaleCombo();
    CComboBox* firstDay = Combo(kFirstDay);
    // Searches by the attached day number, since the list starts on Monday while the numbers start
    // on Sunday. If no item matches, the selection stays.
    for (int item = 0; item < firstDay->GetCount(); ++item)
        if (int(firstDay->GetItemData(item)) == control->GetFirstDayOfWeek())
            firstDay->SetCurSel(item);
    Combo(kStartTime)->SetCurSel(HalfHourOf(control->GetWorkDayStartTime()));
    Combo(kEndTime)->SetCurSel(HalfHourOf(control->GetWorkDayEndTime()));
    static_cast<CButton*>(GetDlgItem(kCompressWeekend))->SetCheck(control->GetCompressWeekend());
    // Here the flow is reversed: in the month view the weeks chosen in the list are applied to the
    // calendar.
    if (control->GetActiveViewType() == cal::kMonthView)
        OnWeeks();
    // Other users' agendas are shown only to a user who may see them.
    const bool mayShowOthers = CCalendarGlobals::HasRight(kRightOtherAgendas);
    const bool others = mayShowOthers && CalendarValue("AfficherAutresUtilisateurs").GetBool(true);
    static_cast<CButton*>(GetDlgItem(kShowOthers))->SetCheck(others ? 1 : 0);
    GetDlgItem(kShowOthers)->EnableWindow(mayShowOthers);
    m_users.EnableWindow(mayShowOthers);
    m_users.ShowWindow(others ? SW_SHOW : SW_HIDE);
    // This installation has no Outlook calendar to show: the box says so and cannot be ticked.
    static_cast<CButton*>(GetDlgItem(kShowOutlook))->SetCheck(0);
    GetDlgItem(kShowOutlook)
        ->SetWindowText(tx::core::ResourceText(tx::res::ids::kAgendaOutlookAbsent).c_str());
    GetDlgItem(kShowOutlook)->EnableWindow(FALSE);
    static_cast<CButton*>(GetDlgItem(kOpenAtStart))
        ->SetCheck(CalendarValue("LancerAuDemarrage").GetBool(false));
    static_cast<CButton*>(GetDlgItem(kPurge))->SetCheck(CalendarValue("Nettoyer").GetBool(false));
    // Writing the delay raises a change notice that OnCommand would store as if typed. The flag is
    // lowered for that one call, then put back to its former value, not simply to true, as the
    // dialog may not be initialised yet.
    const bool initialised = std::exchange(m_initialised, false);
    SetDlgItemText(kPurgeDays, std::to_string(CalendarValue("NbJoursNettoyage").Get(30)).c_str());
    m_initialised = initialised;
}

// Follows a scale changed outside the pane, in the day view only. A scale that is not in the list,
// such as 20 minutes, leaves the current choice in place.
void CCalendarOptions::SyncScaleCombo() {
    cal::CalendarControl* control = GetCalendarCtrl();
    if (control == nullptr || control->GetActiveViewType() != cal::kDayView)
        return;
    CComboBox* scales = Combo(kScale);
    const int selected = scales->GetCurSel();
    if (selected >= 0 && int(scales->GetItemData(selected)) == control->GetScaleMinutes())
        return;
    for (int item = 0; item < scales->GetCount(); ++item)
        if (int(scales->GetItemData(item)) == control->GetScaleMinutes()) {
            scales->SetCurSel(item);
            return;
        }
}

// Applies the pane's month choices to the calendar. It must run once the month view is active,
// because OnWeeks does nothing in any other view.
void CCalendarOptions::OnViewSwitched(int type) {
    if (type != cal::kMonthView)
        return;
    OnCompressWeekend();
    OnFirstDay();
    OnWeeks();
}

// In the day view with a valid selection, the day where the selection starts is shown again; in
// every other case the calendar is just repopulated.
void CCalendarOptions::RefreshDayView() {
    cal::CalendarControl* control = GetCalendarCtrl();
    if (control == nullptr)
        return;
    if (control->GetActiveViewType() == cal::kDayView && control->GetSelection().valid)
        control->ShowDay(control->GetSelection().start.date());
    else
        control->Populate();
}

// Bit n of the mask stands for box n, Sunday first: Monday and Wednesday ticked give 2 + 8 = 10.
void CCalendarOptions::OnWorkDays() {
    int mask = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (m_dayBoxes[bit].GetCheck() == 1)
            mask |= 1 << bit;
    // A week without working days keeps Sunday.
    if (mask == 0) {
        m_dayBoxes[0].SetCheck(1);
        mask = 1;
    }
    if (cal::CalendarControl* control = GetCalendarCtrl()) {
        control->SetWorkWeekMask(mask);
        RefreshDayView();
    }
}

void CCalendarOptions::OnFirstDay() {
    cal::CalendarControl* control = GetCalendarCtrl();
    const int item = Combo(kFirstDay)->GetCurSel();
    if (control == nullptr || item < 0)
        return;
    control->SetFirstDayOfWeek(int(Combo(kFirstDay)->GetItemData(item)));
    RefreshDayView();
}

// The chosen time goes to the calendar; the other list never shows a time on the wrong side.
void CCalendarOptions::OnWorkTime(UINT changed) {
    const int start = Combo(kStartTime)->GetCurSel(), end = Combo(kEndTime)->GetCurSel();
    if (start < 0 || end < 0)
        return;
    if (end < start)
        Combo(changed == kStartTime ? kEndTime : kStartTime)
            ->SetCurSel(changed == kStartTime ? start : end);
    cal::CalendarControl* control = GetCalendarCtrl();
    if (control == nullptr)
        return;
    // The print's hours of the day follow the working day chosen.
    CalendarPrintOptions& print = m_view->GetPrintOptions();
    if (changed == kStartTime) {
        control->SetWorkDayTimes(TimeOfHalfHour(start), control->GetWorkDayEndTime());
        print.from = TimeOfHalfHour(start);
    } else {
        control->SetWorkDayTimes(control->GetWorkDayStartTime(), TimeOfHalfHour(end));
        print.to = TimeOfHalfHour(end);
    }
    control->Populate();
}

void CCalendarOptions::OnCompressWeekend() {
    if (cal::CalendarControl* control = GetCalendarCtrl()) {
        control->SetCompressWeekend(Checked(kCompressWeekend));
        control->Populate();
    }
}

void CCalendarOptions::OnWeeks() {
    cal::CalendarControl* control = GetCalendarCtrl();
    const int item = Combo(kWeeks)->GetCurSel();
    if (control == nullptr || item < 0 || control->GetActiveViewType() != cal::kMonthView)
        return;
    // The week count comes from the item's position: item 3 gives 5 weeks. This holds as long as
    // the list starts at 2 and runs without gaps.
    control->SetMonthWeeks(item + 2);
    control->Populate();
}

void CCalendarOptions::OnAgendasShown() {
    // Stored before the reload, because GetCalendarResources reads this setting when it builds the
    // columns.
    CalendarValue("AfficherAutresUtilisateurs").SetBool(Checked(kShowOthers));
    m_users.ShowWindow(Checked(kShowOthers) ? SW_SHOW : SW_HIDE);
    if (m_view != nullptr)
        m_view->ReloadResources();
}

BOOL CCalendarOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Lists act on a new choice, boxes on a click.
    const bool list = std::find(std::begin(kOptionsComboIds), std::end(kOptionsComboIds), id) !=
                      std::end(kOptionsComboIds);
    // Other notices, such as a list gaining the focus, go straight to the base class. The users
    // list and the purge delay pass with any code, since their own cases below test for the one
    // they want.
    if ((list && code != CBN_SELCHANGE) ||
        (id != kUsers && id != kPurgeDays && !list && code != BN_CLICKED))
        return CDialog::OnCommand(wParam, lParam);
    if (std::find(std::begin(kCalendarDayBoxes), std::end(kCalendarDayBoxes), id) !=
        std::end(kCalendarDayBoxes)) {
        OnWorkDays();
        return TRUE;
    }
    switch (id) {
    case kFirstDay:
        OnFirstDay();
        break;
    case kStartTime:
    case kEndTime:
        OnWorkTime(id);
        break;
    case kScale:
        if (const int item = Combo(kScale)->GetCurSel(); item >= 0 && m_view != nullptr)
            m_view->SetScale(int(Combo(kScale)->GetItemData(item)));
        break;
    case kCompressWeekend:
        OnCompressWeekend();
        break;
    case kWeeks:
        OnWeeks();
        break;
    case kShowOthers:
        OnAgendasShown();
        break;
    case kUsers:
        if (code == CCheckListBox::CLBN_CHKCHANGE) {
            // The list is read in full before OnAgendasShown, since a rebuild of the columns frees
            // these schedules.
            const auto& schedules = CCalendarGlobals::GetUserSchedules().All();
            // Writes the state of every user, not just the one clicked. The index test skips an
            // item whose schedule is no longer in the list.
            for (int item = 0; item < m_users.GetCount(); ++item)
                if (const size_t index = m_users.GetItemData(item); index < schedules.size())
                    CalendarValue(schedules[index].name.c_str()).SetBool(m_users.GetCheck(item));
            OnAgendasShown();
        }
        break;
    case kOpenAtStart:
        CalendarValue("LancerAuDemarrage").SetBool(Checked(kOpenAtStart));
        break;
    case kPurge:
        CalendarValue("Nettoyer").SetBool(Checked(kPurge));
        break;
    case kPurgeDays:
        // Only typed changes are stored. Text that is not a whole number, an empty field included,
        // is stored as 0.
        if (m_initialised && code == EN_CHANGE)
            CalendarValue("NbJoursNettoyage")
                .Set(QString::fromStdString(GetDlgItemText(kPurgeDays)).trimmed().toInt());
        break;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

} // namespace tx::crm
