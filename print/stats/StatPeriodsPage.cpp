/*
 * Runs a dialog page of several periods, from creating its controls to loading and keeping their
 * dates. The constructor allocates the controls, OnInitDialog puts them in place of the
 * template's, SetPeriods then loads the kept dates and binds the edits to the caller's array, and
 * SavePeriods writes that array back under the same keys.
 */
#include "print/stats/StatPeriodsPage.h"

#include "core/ResourceText.h"
#include "print/options/OptionPeriode.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

namespace tx::print::stats {

namespace {
// The literal is split because b is a hex digit and would otherwise be taken into the \xE9 escape.
constexpr const char* kPeriodStartValue = "Date D\xE9"
                                          "but";
constexpr const char* kPeriodEndValue = "Date Fin";
} // namespace

bool StatPeriod::Holds(const sDate& date) const {
    return WithinPeriod(date, start, end);
}

CStatPeriodsPage::CStatPeriodsPage(UINT templateId, std::vector<PeriodControls> controls)
    : CPrintDefaultPage(templateId), m_controls(std::move(controls)) {
    // Period i owns edits 2i and 2i+1, so period 1 has edits 2 and 3. A null combo keeps m_combos
    // at one entry per period.
    for (const PeriodControls& period : m_controls) {
        m_edits.push_back(std::make_unique<CDateEdit>());
        m_edits.push_back(std::make_unique<CDateEdit>());
        m_combos.push_back(period.combo != 0 ? std::make_unique<EComboDefaultDate>() : nullptr);
    }
}

BOOL CStatPeriodsPage::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    for (size_t i = 0; i < m_controls.size(); ++i) {
        tx::windows::CreateInPlaceOf(*m_edits[2 * i], *this, m_controls[i].start);
        tx::windows::CreateInPlaceOf(*m_edits[2 * i + 1], *this, m_controls[i].end);
        if (m_combos[i])
            tx::windows::CreateInPlaceOf(*m_combos[i], *this, m_controls[i].combo);
    }
    return TRUE;
}

// The array needs one element per period and must outlive the page's use of it, since its
// addresses are kept.
void CStatPeriodsPage::SetPeriods(StatPeriod* periods) {
    m_periods = periods;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        StatPeriod& period = periods[i];
        EComboDefaultDate::ReadSavedDate(m_controls[i].key, kPeriodStartValue, period.start);
        EComboDefaultDate::ReadSavedDate(m_controls[i].key, kPeriodEndValue, period.end);
        CDateEdit& start = *m_edits[2 * i];
        CDateEdit& end = *m_edits[2 * i + 1];
        EComboDefaultDate* combo = m_combos[i].get();
        if (combo == nullptr) {
            start.BindDate(&period.start);
            end.BindDate(&period.end);
            continue;
        }
        // The combo shows the dates as given, as a period of the user's own.
        combo->m_notifyAtInit = false;
        BindPeriodControls(start, end, *combo, &period.start, &period.end, Chaine(), false);
        combo->SetCurSel(combo->FindStringExact(
            -1, tx::core::ResourceText(tx::res::ids::kPeriodCustom).c_str()));
    }
}

void CStatPeriodsPage::SavePeriods() const {
    // Does nothing if SetPeriods was never called, as m_periods is then null.
    for (size_t i = 0; i < m_controls.size() && m_periods != nullptr; ++i) {
        EComboDefaultDate::SaveDate(m_controls[i].key, kPeriodStartValue, m_periods[i].start);
        EComboDefaultDate::SaveDate(m_controls[i].key, kPeriodEndValue, m_periods[i].end);
    }
}

} // namespace tx::print::stats
