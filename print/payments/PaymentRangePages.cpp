/*
 * Fills the range pages and ties their fields to the job. Controls are created when a page is
 * initialised, then bound to pointers into the job, so the job must outlive the page. Text still
 * being edited reaches the job only through the Take methods, which the dialog has to call before
 * the job is used.
 */
#include "print/payments/PaymentRangePages.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

void CTriVariableComboPrintFixe::BuildSortPrefix() {
    constexpr uint16_t kFixedSegmentLength = 40;
    const DRubricTable* table = GetTable();
    if (table == nullptr)
        return;
    // The order of this list is the order of the key: the fixed variables first, then the
    // selection's, then the foreign currency's. The bank remittance page thus begins with date,
    // side, prefix and number.
    std::vector<uint32_t> variables = m_start.always;
    if (m_printSelection && m_start.whenSelection != 0)
        variables.push_back(m_start.whenSelection);
    if (m_foreignCurrency && m_start.whenForeignCurrency != 0)
        variables.push_back(m_start.whenForeignCurrency);
    // Without fixed variables no index is set here, which leaves the table's own orders.
    if (variables.empty())
        return;
    SortKey prefix;
    for (const uint32_t variable : variables)
        prefix.Add(SortSegment::Build(*table, variable, 0, kFixedSegmentLength));
    SetIndex(prefix);
}

BOOL COptionPeriodeFixe::OnInitDialog() {
    // The combo is handed over before the base initialises the page, and only if the template has
    // a place for it.
    if (GetDlgItem(tx::print::IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintFixe>(m_start));
    return COptionPeriode::OnInitDialog();
}

void NumberBounds::Create(CWnd& page) {
    for (auto [edit, id] : {std::pair{&m_from, IDC_FROM}, {&m_to, IDC_TO}}) {
        tx::windows::CreateInPlaceOf(*edit, page, id);
        edit->InitMask();
    }
}

void NumberBounds::Bind(sNumeroPiece* from, sNumeroPiece* to) {
    // Both bounds are bound or neither is; a page whose job gave none keeps unbound fields.
    if (from != nullptr && to != nullptr) {
        m_from.SetPieceKey(from);
        m_to.SetPieceKey(to);
    }
}

void NumberBounds::Take() {
    // A field that was not created or not edited is skipped, so its bound stays as it was.
    for (EEditNoPiece* edit : {&m_from, &m_to})
        if (edit->IsWindow() && edit->IsTextModified())
            edit->OnModifyValue();
}

void COptionTraites::SetJob(sDate* start, sDate* end, sNumeroPiece* from, sNumeroPiece* to,
                            const Chaine& keyPrefix) {
    m_start = start;
    m_end = end;
    m_from = from;
    m_to = to;
    m_dueDatesKey = keyPrefix + tx::core::ResourceText(tx::res::ids::kOngletEcheances);
}

BOOL COptionTraites::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_periodCombo, *this, COptionPeriode::IDC_PERIOD);
    tx::windows::CreateInPlaceOf(m_startEdit, *this, COptionPeriode::IDC_START);
    tx::windows::CreateInPlaceOf(m_endEdit, *this, COptionPeriode::IDC_END);
    m_numbers.Create(*this);
    return TRUE;
}

BOOL COptionTraites::OnSetActive() {
    // Bound at the first showing: until then the job keeps the bounds its dialog gave it.
    if (m_toBind && m_start != nullptr && m_end != nullptr) {
        // The saved dates are read into the job's own dates first, so that the controls bound next
        // start from them. The literal is split because the "b" would otherwise be read as part of
        // the hexadecimal escape.
        for (auto [date, value] : {std::pair{m_start, "Date D\xE9"
                                                      "but"},
                                   {m_end, "Date Fin"}})
            EComboDefaultDate::ReadSavedDate(m_dueDatesKey, value, *date);
        BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, m_start, m_end, m_dueDatesKey,
                           false);
        m_numbers.Bind(m_from, m_to);
        // Cleared so that a later showing does not read the saved dates again over what the user
        // entered.
        m_toBind = false;
    }
    return CPrintDefaultPage::OnSetActive();
}

bool COptionTraites::Take() {
    // A page never shown leaves the job's bounds alone and saves nothing.
    if (m_toBind)
        return false;
    m_numbers.Take();
    m_periodCombo.SaveSettings();
    return true;
}

BOOL COptionRemise::OnInitDialog() {
    COptionPeriodeFixe::OnInitDialog();
    m_numbers.Create(*this);
    // SetRemiseRange must have been called by now; with null pointers Bind does nothing.
    m_numbers.Bind(m_from, m_to);
    return TRUE;
}
