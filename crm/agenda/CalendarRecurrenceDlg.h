// The recurrence of an agenda event: the rule (daily, every working day, weekly on chosen
// days, monthly on a day or on the nth day of a kind, yearly likewise), its first date and its
// end (none, after a number of occurrences, on a date). OK writes the rule into the pattern;
// "Supprimer la périodicité" ends the dialog with kRemove, and the event stops recurring.
#pragma once

#include "crm/agenda/CalendarDialogControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/calendar/CalendarEvent.h"

#include <iterator>

namespace tx::crm {

class CCalendarRecurrenceDlg : public CDialog {
public:
    enum : UINT {
        kTemplate = 9083,
        kRemove = 103,
        kRule = 7610,
        kInterval = 7611,
        kDayOfMonth = 7612,
        kWhich = 7613,
        kDayKind = 7614,
        kMonth = 7615,
        kPatternStart = 7616,
        kEndMethod = 7617,
        kOccurrences = 7618,
        kPatternEnd = 7619,
    };

    CCalendarRecurrenceDlg(tx::ui::calendar::RecurrencePattern& pattern, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateControlsState();
    int32_t SelectedData(UINT combo);
    void SelectData(UINT combo, int32_t data);
    int32_t Number(UINT edit) const;
    CComboBox* Combo(UINT id);

    tx::ui::calendar::RecurrencePattern& m_pattern;
    static constexpr UINT kRecurrenceComboIds[] = {kRule, kWhich, kDayKind, kMonth, kEndMethod};
    CComboBox m_combos[std::size(kRecurrenceComboIds)];
    CButton m_dayBoxes[std::size(kCalendarDayBoxes)];
};

} // namespace tx::crm
