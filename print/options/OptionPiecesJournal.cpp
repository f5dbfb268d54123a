/*
 * Shows a journal's subtotal settings as check boxes. OnInitDialog fills the controls from
 * m_subtotals, SetSortVariable maps the sort order to one of three grouping modes, and ReadBack
 * copies the boxes into m_subtotals again. The document numbers skip that last step because their
 * edits write straight to the job. With m_subtotals null the page opens without saved values and
 * ReadBack does nothing.
 */
#include "print/options/OptionPiecesJournal.h"

#include "core/LanguageInfos.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(COptionPiecesJournal, CPrintDefaultPage)

namespace {
constexpr uint32_t kPartyVariable = 17416, kRepresentativeVariable = 17440;
} // namespace

void COptionPiecesJournal::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DAY, m_day);
    DDX_Control(pDX, IDC_WEEK, m_week);
    DDX_Control(pDX, IDC_MONTH, m_month);
    DDX_Control(pDX, IDC_WEEKDAY, m_weekday);
    // The party box's id depends on the template, so it comes from a member.
    DDX_Control(pDX, int(m_partyBox), m_party);
    if (m_withRepresentative)
        DDX_Control(pDX, IDC_REPRESENTATIVE, m_representative);
}

BOOL COptionPiecesJournal::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    const auto& days = ELanguageInfos().DayNames(false);
    for (int i = 0; i < 7; ++i)
        m_weekday.AddString(days[i].c_str());
    if (m_subtotals != nullptr) {
        // weekEndDay counts from 1 and the combo from 0: 7 selects index 6, and ReadBack adds the
        // 1 again.
        m_weekday.SetCurSel(m_subtotals->weekEndDay - 1);
        SetRuptureMode(m_subtotals->groupMode);
        m_party.SetCheck(m_subtotals->party);
        if (m_withRepresentative)
            m_representative.SetCheck(m_subtotals->representative);
        m_day.SetCheck(m_subtotals->day);
        m_week.SetCheck(m_subtotals->week);
        m_month.SetCheck(m_subtotals->month);
    }
    // The numbers are edited in place in the job.
    const auto bindNumber = [this](EEditNoPiece& edit, UINT id, sNumeroPiece* number) {
        if (GetDlgItem(int(id)) == nullptr)
            return;
        tx::windows::CreateInPlaceOf(edit, *this, id);
        edit.InitMask();
        if (number != nullptr)
            edit.SetPieceKey(number);
    };
    bindNumber(m_firstNumber, IDC_FIRST_NUMBER, m_subtotals ? &m_subtotals->firstNumber : nullptr);
    bindNumber(m_lastNumber, IDC_LAST_NUMBER, m_subtotals ? &m_subtotals->lastNumber : nullptr);
    // Applies an order set before the page existed, and has the last word on the day, party and
    // representative boxes.
    SetSortVariable(m_sortVariable);
    return TRUE;
}

void COptionPiecesJournal::SetSortVariable(uint32_t variable) {
    m_sortVariable = variable;
    if (!m_day.IsWindow())
        return;
    // A representative order on a page without that box falls back to mode 1.
    if (variable == kPartyVariable)
        SetRuptureMode(2);
    else if (variable == kRepresentativeVariable && m_withRepresentative)
        SetRuptureMode(3);
    else
        SetRuptureMode(1);
}

void COptionPiecesJournal::SetRuptureMode(int32_t mode) {
    if (mode < 1 || mode > 3 || (mode == 3 && !m_withRepresentative))
        return;
    // Mode 2, for example, checks and enables party and clears day; week and month are not touched
    // here.
    m_day.SetCheck(mode == 1);
    m_party.SetCheck(mode == 2);
    m_party.EnableWindow(mode == 2);
    if (m_withRepresentative) {
        m_representative.SetCheck(mode == 3);
        m_representative.EnableWindow(mode == 3);
    }
}

void COptionPiecesJournal::ReadBack() const {
    // A page whose controls were never created keeps the stored settings.
    if (m_subtotals == nullptr || !m_day.IsWindow())
        return;
    m_subtotals->party = m_party.GetCheck();
    m_subtotals->representative = m_withRepresentative ? m_representative.GetCheck() : 0;
    m_subtotals->day = m_day.GetCheck();
    m_subtotals->week = m_week.GetCheck();
    m_subtotals->month = m_month.GetCheck();
    m_subtotals->groupMode = 1;
    m_subtotals->weekEndDay = m_weekday.GetCurSel() + 1;
}
