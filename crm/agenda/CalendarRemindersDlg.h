// The reminders of the agenda: a modeless window without parent listing the due reminders
// (the event's title, how long until or since it was due), shown when there are some; one
// opens the selected reminder's event, the other dismisses it.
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
    };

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
    void UpdateControlsBySelection();

    tx::ui::calendar::RemindersManager* m_manager = nullptr;
    CListBox m_list;
};

} // namespace tx::crm
