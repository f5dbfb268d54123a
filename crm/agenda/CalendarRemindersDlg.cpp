// The reminders window over the agenda's reminders watch.
#include "crm/agenda/CalendarRemindersDlg.h"

#include "core/ResourceText.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/agenda/CalendarEventTexts.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

#include <cstdlib>

namespace tx::crm {

CCalendarRemindersDlg::CCalendarRemindersDlg() : CDialog(kTemplate) {}

CCalendarRemindersDlg::~CCalendarRemindersDlg() {
    AttachManager(nullptr);
    if (GetSafeHwnd())
        DestroyWindow();
}

void CCalendarRemindersDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

void CCalendarRemindersDlg::CreateAndAttach() {
    Create(kTemplate, nullptr);
}

void CCalendarRemindersDlg::AttachManager(tx::ui::calendar::RemindersManager* manager) {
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
    const int selected = list->GetCurSel();
    list->ResetContent();
    const QDateTime now = QDateTime::currentDateTime();
    if (m_manager != nullptr)
        for (const tx::ui::calendar::Reminder& reminder : m_manager->GetActiveReminders()) {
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
    UpdateControlsBySelection();
    ShowWindow(list->GetCount() > 0 ? SW_SHOW : SW_HIDE);
}

std::vector<std::string> CCalendarRemindersDlg::Lines() const {
    std::vector<std::string> lines;
    if (const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr)
        for (int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetText(i));
    return lines;
}

void CCalendarRemindersDlg::UpdateControlsBySelection() {
    const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr;
    const bool chosen = list && m_manager && list->GetCurSel() >= 0 &&
                        size_t(list->GetCurSel()) < m_manager->GetActiveReminders().size();
    for (UINT id : {UINT(kOpen), UINT(kDismiss)})
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(chosen);
}

BOOL CCalendarRemindersDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case kList:
        UpdateControlsBySelection();
        return TRUE;
    case kOpen:
        OnOpen();
        return TRUE;
    case kDismiss:
        OnDismiss();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CCalendarRemindersDlg::OnOpen() {
    const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr;
    if (!m_manager || !list || list->GetCurSel() < 0 ||
        size_t(list->GetCurSel()) >= m_manager->GetActiveReminders().size())
        return;
    CCalendarEventPropertiesDlg dialog(
        nullptr, false, nullptr, this,
        m_manager->GetActiveReminders()[size_t(list->GetCurSel())].event);
    dialog.DoModal();
}

void CCalendarRemindersDlg::OnDismiss() {
    const CListBox* list = m_list.GetSafeHwnd() ? &m_list : nullptr;
    if (m_manager && list && list->GetCurSel() >= 0)
        m_manager->Dismiss(size_t(list->GetCurSel()));
}

} // namespace tx::crm
