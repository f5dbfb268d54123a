// The agenda window's options pane: the day view's scale, the working days, the first day of
// the week, the working hours, the month view's weekends and weeks act on the calendar at
// once; the agendas shown (other users', each user's), the opening with the dossier and the
// deletion of old appointments are the user's agenda settings ("Calendrier").
#pragma once

#include "crm/agenda/CalendarDialogControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <iterator>

namespace tx::ui::calendar {
class CalendarControl;
}

namespace tx::crm {

class CCalendarView;

class CCalendarOptions : public CDialog {
public:
    enum : UINT {
        kTemplate = 4770,
        kFirstDay = 1005,
        kWeeks = 1006,
        kStartTime = 1009,
        kScale = 1016,
        kCompressWeekend = 1022,
        kEndTime = 1023,
        kUsersGroup = 1042,
        kShowOthers = 27578,
        kShowOutlook = 27579,
        kOpenAtStart = 26356,
        kPurge = 26357,
        kPurgeDays = 26358,
        kPurgeSpin = 26359,
        kUsers = 28163,
    };

    explicit CCalendarOptions(CCalendarView* view);
    BOOL OnInitDialog() override;
    // The pane shows what the calendar and the settings hold.
    void RefreshFromControl();
    // The scale list shows the day view's scale.
    void SyncScaleCombo();
    // The month view takes the pane's weekends, first day and weeks.
    void OnViewSwitched(int type);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    tx::ui::calendar::CalendarControl* GetCalendarCtrl() const;
    void FillUsers();
    void OnWorkDays();
    void OnFirstDay();
    void OnWorkTime(UINT changed);
    void OnCompressWeekend();
    void OnWeeks();
    void OnAgendasShown();
    void RefreshDayView();
    CComboBox* Combo(UINT id);
    bool Checked(UINT id);

    CCalendarView* m_view;
    static constexpr UINT kOptionsComboIds[] = {kFirstDay, kWeeks, kStartTime, kScale, kEndTime};
    static constexpr UINT kOptionsButtonIds[] = {kCompressWeekend, kShowOthers, kShowOutlook,
                                                 kOpenAtStart, kPurge};
    CComboBox m_combos[std::size(kOptionsComboIds)];
    CButton m_buttons[std::size(kOptionsButtonIds)];
    CButton m_dayBoxes[std::size(kCalendarDayBoxes)];
    CCheckListBox m_users;
    CSpinButtonCtrl m_purgeSpin;
    bool m_initialised = false;
};

} // namespace tx::crm
