// The agenda's page set-up: portrait or landscape, and the hours of the day the day and
// work-week views print, by half hours. An end before the start is refused by showing the start.
#pragma once

#include "crm/agenda/CalendarPrint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace tx::crm {

class CCalendarPageSetupDlg : public CDialog {
public:
    enum : UINT { kTemplate = 9150, kPortrait = 7831, kLandscape = 7832, kFrom = 7833, kTo = 7834 };

    CCalendarPageSetupDlg(CalendarPrintOptions& options, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CComboBox* Combo(UINT id);

    CalendarPrintOptions& m_options;
    CComboBox m_from, m_to;
};

} // namespace tx::crm
