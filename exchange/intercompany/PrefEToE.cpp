/*
 * Loads the period of the mail check, held in seconds, and the check on opening into a preferences
 * page that shows the period in minutes. The page edits its own members only, and Save hands both
 * settings back to GEToEManager.
 */
#include "exchange/intercompany/PrefEToE.h"

#include "exchange/intercompany/EToEManager.h"
#include "platform/ui/DataExchange.h"

namespace tx::exchange {

IMPLEMENT_DYNAMIC(CPrefEToE, GResizablePage)

CPrefEToE::CPrefEToE() : GResizablePage(IDD, 0) {}

BOOL CPrefEToE::OnInitDialog() {
    m_seconds = GEToEManager::CheckTime();
    // A period of part of a minute shows as the whole minute that holds it.
    m_minutes = m_shownMinutes = (m_seconds + 59) / 60;
    m_checkOnStart = GEToEManager::CheckOnStart() ? 1 : 0;
    const BOOL result = GResizablePage::OnInitDialog();
    tx::ui::SetSpinBuddy(m_spin.GetWidget(), GetDlgItem(int(kCheckMinutes))->GetWidget());
    m_spin.SetRange(0, kMaxMinutes);
    return result;
}

void CPrefEToE::DoDataExchange(CDataExchange* pDX) {
    GResizablePage::DoDataExchange(pDX);
    DDX_Control(pDX, kCheckSpin, m_spin);
    DDX_Check(pDX, kCheckOnStart, m_checkOnStart);
    DDX_Text(pDX, kCheckMinutes, m_minutes);
    DDV_MinMaxInt(pDX, m_minutes, 0, kMaxMinutes);
}

bool CPrefEToE::Save() {
    if (!IsWindow() || !UpdateData(TRUE))
        return false;
    // Showing whole minutes loses seconds: 90 shows as 2, so an untouched 2 saves 90 again, while
    // a typed 3 saves 180.
    return GEToEManager::SetCheckSchedule(m_minutes == m_shownMinutes ? m_seconds : m_minutes * 60,
                                          m_checkOnStart != 0);
}

} // namespace tx::exchange
