// The reminders window over the agenda's reminders watch.
#include "crm/agenda/CalendarRemindersDlg.h"

#include "core/ResourceText.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarEventTexts.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

#include <cstdlib>

namespace tx::crm {

// Lists the active reminders of a RemindersManager in a modeless window, and passes the user's
// dismissals and snoozes back to it. CreateAndAttach builds the window and AttachManager hooks the
// manager's change callback, which refills the list through UpdateFromManager. That refill does
// nothing before the window exists, so the window should be created first. A row number is also
// the index into GetActiveReminders, so rows must stay in the manager's order.
CCalendarRemindersDlg::CCalendarRemindersDlg() : CDialog(kTemplate) {}

CCalendarRemindersDlg::~CCalendarRemindersDlg() {
    // The manager's callback captures this, so it must be cleared before the object goes. An
    // attached manager must still be alive at this point.
    AttachManager(nullptr);
    if (GetSafeHwnd())
        DestroyWindow();
}

void CCalendarRemindersDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kSnoozeDelay, m_delays);
}

// If creation fails there is no window, and UpdateFromManager then returns at once on each later
// call.
void CCalendarRemindersDlg::CreateAndAttach() {
    if (!Create(kTemplate, nullptr))
        return;
    // The minutes travel as item data, which OnSnooze reads back instead of parsing the text.
    for (int32_t minutes : kSnoozeMinutes)
        m_delays.SetItemData(
            m_delays.AddString(tx::ui::calendar::FormatTimeDuration(minutes).c_str()),
            DWORD_PTR(minutes));
    m_delays.SetCurSel(0);
}

void CCalendarRemindersDlg::AttachManager(tx::ui::calendar::RemindersManager* manager) {
    // The old manager is released before the new one is stored, otherwise it would go on calling
    // this window. The callback is a single slot: attaching replaces whatever was set there.
    if (m_manager != nullptr)
        m_manager->onRemindersChanged = nullptr;
    m_manager = manager;
    if (m_manager != nullptr)
        m_manager->onRemindersChanged = [this] { UpdateFromManager(); };
    UpdateFromManager();
}

void CCalendarRemindersDlg::UpdateFromManager() {
    CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr;
    if (list == nullptr)
        return;
    // The selection is kept by row number, not by reminder. If row 1 of three is dismissed, row 1
    // is selected again and now holds the former row 2; if the last row goes, nothing is selected.
    const int selected = list->GetCurSel();
    list->ResetContent();
    const QDateTime now = QDateTime::currentDateTime();
    if (m_manager != nullptr)
        for (const tx::ui::calendar::Reminder& reminder : m_manager->GetActiveReminders()) {
            // Positive when the due time has passed, negative when it is still ahead. Division
            // drops the seconds: 90 seconds late gives 1, while 30 seconds late gives 0 and no
            // overdue text.
            const int64_t minutes = reminder.due.secsTo(now) / 60;
            std::string line = GetCalendarEventTitle(*reminder.event).c_str();
            line += "\t" + tx::ui::calendar::FormatTimeDuration(int32_t(std::llabs(minutes)));
            if (minutes > 0)
                line += std::string(" ") +
                        tx::core::ResourceText(tx::res::ids::kAgendaEnRetard).c_str();
            list->AddString(line.c_str());
        }
    if (selected >= 0 && selected < list->GetCount())
        list->SetCurSel(selected);
    // Must follow the restored selection, since the buttons depend on it.
    UpdateControlsBySelection();
    // The window shows itself when there are reminders and hides once the list is empty.
    ShowWindow(list->GetCount() > 0 ? SW_SHOW : SW_HIDE);
}

std::vector<std::string> CCalendarRemindersDlg::Lines() const {
    std::vector<std::string> lines;
    if (const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr)
        for (int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetText(i));
    return lines;
}

// Gives a row only if it is also a valid index in the manager's current reminders, and -1 without
// a window or manager. Callers can therefore use m_manager and the index without further tests.
int CCalendarRemindersDlg::Selected() const {
    const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr;
    const int selected = list && m_manager ? list->GetCurSel() : -1;
    return selected >= 0 && size_t(selected) < m_manager->GetActiveReminders().size() ? selected
                                                                                      : -1;
}

void CCalendarRemindersDlg::UpdateControlsBySelection() {
    const bool chosen = Selected() >= 0;
    for (UINT id : {UINT(kOpen), UINT(kDismiss), UINT(kSnooze)})
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(chosen);
    // Depends on the manager's reminders alone, not on a selected row.
    if (CWnd* all = GetDlgItem(kDismissAll))
        all->EnableWindow(m_manager && !m_manager->GetActiveReminders().empty());
}

BOOL CCalendarRemindersDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case kList:
        // A double click opens the event; any other notification from the list just refreshes the
        // buttons.
        if (HIWORD(wParam) == LBN_DBLCLK)
            OnOpen();
        else
            UpdateControlsBySelection();
        return TRUE;
    case kOpen:
        OnOpen();
        return TRUE;
    case kDismiss:
        OnDismiss();
        return TRUE;
    case kDismissAll:
        // The list is not refilled here, nor in OnDismiss or OnSnooze: it follows the manager's
        // onRemindersChanged.
        if (m_manager)
            m_manager->DismissAll();
        return TRUE;
    case kSnooze:
        OnSnooze();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CCalendarRemindersDlg::OnOpen() {
    if (const int selected = Selected(); selected >= 0) {
        CCalendarEventPropertiesDlg dialog(nullptr, false, nullptr, this,
                                           m_manager->GetActiveReminders()[size_t(selected)].event);
        dialog.DoModal();
    }
}

void CCalendarRemindersDlg::OnDismiss() {
    if (const int selected = Selected(); selected >= 0)
        m_manager->Dismiss(size_t(selected));
}

void CCalendarRemindersDlg::OnSnooze() {
    const int selected = Selected();
    const int delay = m_delays.GetCurSel();
    // Without a selected reminder or delay nothing happens. The delay is in minutes and goes with
    // the present time, not the reminder's due time.
    if (selected >= 0 && delay >= 0)
        m_manager->Snooze(size_t(selected), int32_t(m_delays.GetItemData(delay)),
                          QDateTime::currentDateTime());
}

} // namespace tx::crm
