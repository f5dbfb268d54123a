// The reminders of the agenda: a modeless window without parent listing the due reminders
// (the event's title, how long until or since it was due), shown when there are some. Its
// buttons open the selected reminder's event (as a double click does), dismiss it or all of
// them, or snooze it for the delay chosen.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/calendar/RemindersManager.h"

namespace tx::crm {

class CCalendarRemindersDlg : public CDialog {
public:
    enum : UINT {
        kTemplate = 7500,
        kList = 100,
        kOpen = 103,
        kDismiss = 7501,
        kSnoozeDelay = 7704,
        kSnooze = 7705,
        kDismissAll = 7706,
    };
    // The snooze delays offered, in minutes; the first is chosen at opening.
    static constexpr int32_t kSnoozeMinutes[] = {5, 10, 15, 30, 60, 120, 240, 1440};

    CCalendarRemindersDlg();
    ~CCalendarRemindersDlg() override;

    // Creates the window, centred, without parent.
    void CreateAndAttach();
    void AttachManager(tx::ui::calendar::RemindersManager* manager);
    // Lists the manager's active reminders again.
    void UpdateFromManager();
    // The lines listed, as shown.
    std::vector<std::string> Lines() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnOpen();
    void OnDismiss();
    void OnSnooze();
    // The selected reminder's index, or -1.
    int Selected() const;
    void UpdateControlsBySelection();

    tx::ui::calendar::RemindersManager* m_manager = nullptr;
    CListBox m_list;
    CComboBox m_delays;
};

} // namespace tx::crm
