// The agenda's page set-up dialog.
#include "crm/agenda/CalendarPageSetupDlg.h"

#include "crm/agenda/CalendarDialogControls.h"

#include <algorithm>

namespace tx::crm {

// Edits the orientation and printed hours of a CalendarPrintOptions held by reference, so the
// caller's object must outlive the dialog. OnInitDialog fills both hour lists with the same half
// hours, which makes a list index a half-hour number. OnCommand keeps the end from preceding the
// start while the user chooses, and only OnOK writes back, so cancelling changes nothing.
CCalendarPageSetupDlg::CCalendarPageSetupDlg(CalendarPrintOptions& options, CWnd* parent)
    : CDialog(kTemplate, parent), m_options(options) {}

CComboBox* CCalendarPageSetupDlg::Combo(UINT id) {
    return id == kFrom ? &m_from : &m_to;
}

BOOL CCalendarPageSetupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_from.SubclassDlgItem(kFrom, this);
    m_to.SubclassDlgItem(kTo, this);
    for (CComboBox* combo : {&m_from, &m_to})
        for (int halfHour = 0; halfHour < kCalendarHalfHours; ++halfHour)
            combo->AddString(TimeOfHalfHour(halfHour).toString("HH:mm").toStdString().c_str());
    m_from.SetCurSel(HalfHourOf(m_options.from));
    m_to.SetCurSel(HalfHourOf(m_options.to));
    GetDlgItem(m_options.landscape ? kLandscape : kPortrait)->SendMessage(BM_SETCHECK, 1);
    return TRUE;
}

BOOL CCalendarPageSetupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // With 08:00 to 18:00 shown, choosing 19:00 as the start moves the end to 19:00. Equal hours
    // pass the test.
    const UINT id = LOWORD(wParam);
    if ((id == kFrom || id == kTo) && HIWORD(wParam) == CBN_SELCHANGE &&
        m_to.GetCurSel() < m_from.GetCurSel())
        Combo(id == kFrom ? kTo : kFrom)->SetCurSel(Combo(id)->GetCurSel());
    return CDialog::OnCommand(wParam, lParam);
}

void CCalendarPageSetupDlg::OnOK() {
    m_options.landscape = GetDlgItem(kLandscape)->SendMessage(BM_GETCHECK) != 0;
    // GetCurSel gives -1 when nothing is selected; max turns that into half hour 0.
    m_options.from = TimeOfHalfHour(std::max(0, m_from.GetCurSel()));
    m_options.to = TimeOfHalfHour(std::max(0, m_to.GetCurSel()));
    CDialog::OnOK();
}

} // namespace tx::crm
