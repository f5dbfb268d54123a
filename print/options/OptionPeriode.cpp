/*
 * Keeps a period combo and two date edits working on a pair of dates owned by the caller.
 * OnInitDialog creates the controls, then SetDates loads the saved dates and hands over to
 * BindPeriodControls, which other pages call as well. The page holds only pointers, so the dates
 * must outlive it. The journal variant swaps in a sort combo whose orders share a fixed prefix.
 */
#include "print/options/OptionPeriode.h"

#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DRubricTable.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(COptionPeriode, CPrintDefaultPage)
IMPLEMENT_DYNAMIC(COptionPeriodeJournal, COptionPeriode)

namespace {
constexpr uint32_t kKindVariable = 17410, kCurrencyVariable = 17436, kDepotVariable = 23876;
constexpr uint16_t kSegmentLength = 40;
} // namespace

BOOL COptionPeriode::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_periodCombo, *this, IDC_PERIOD);
    tx::windows::CreateInPlaceOf(m_startEdit, *this, IDC_START);
    tx::windows::CreateInPlaceOf(m_endEdit, *this, IDC_END);
    return TRUE;
}

void COptionPeriode::SetDates(sDate* start, sDate* end, const Chaine& keyName, bool lastInventory) {
    m_start = start;
    m_end = end;
    m_keyName = keyName;
    // Before the controls exist the pointers and key are only stored; OnInitDialog does not bind
    // them, so a call made too early has to be repeated.
    if (start == nullptr || end == nullptr || !m_periodCombo.IsWindow())
        return;
    // The dates last confirmed for the report; today when there are none. Without a key the
    // job's dates stay.
    constexpr const char* kStartValue = "Date D\xE9"
                                        "but";
    // Each date falls back alone: with only the start saved, the end becomes today.
    for (auto [date, value] : {std::pair{start, kStartValue}, {end, "Date Fin"}})
        if (!keyName.IsEmpty() && !EComboDefaultDate::ReadSavedDate(keyName, value, *date))
            date->Today();
    BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, start, end, keyName, lastInventory);
}

void BindPeriodControls(CDateEdit& startEdit, CDateEdit& endEdit, EComboDefaultDate& combo,
                        sDate* start, sDate* end, const Chaine& keyName, bool lastInventory) {
    startEdit.BindDate(start);
    endEdit.BindDate(end);
    startEdit.SetComboPeriode(&combo);
    endEdit.SetComboPeriode(&combo);
    combo.Init(&startEdit, &endEdit, start, end, keyName.IsEmpty() ? nullptr : keyName.c_str(),
               lastInventory, sDate{}, 0);
}

void CTriVariableComboPrintJal::BuildSortPrefix() {
    const DRubricTable* table = GetTable();
    // Without a table no segment can be built, and the index stays as it was.
    if (table == nullptr)
        return;
    SortKey prefix;
    // With m_foreignCurrency set and m_choixDepots at 1, the prefix is kind, then currency.
    prefix.Add(SortSegment::Build(*table, kKindVariable, 0, kSegmentLength));
    if (m_foreignCurrency)
        prefix.Add(SortSegment::Build(*table, kCurrencyVariable, 0, kSegmentLength));
    if (m_choixDepots != 1)
        prefix.Add(SortSegment::Build(*table, kDepotVariable, 0, kSegmentLength));
    SetIndex(prefix);
}

// Templates without this box leave m_noDetail with no window, and IsDetailLeftOut then answers
// false.
void COptionPeriodeJournal::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    if (GetDlgItem(IDC_NO_DETAIL) != nullptr)
        DDX_Control(pDX, IDC_NO_DETAIL, m_noDetail);
}

BOOL COptionPeriodeJournal::OnInitDialog() {
    if (GetDlgItem(tx::print::IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintJal>());
    return COptionPeriode::OnInitDialog();
}
