// The first pages of the prints that compare several periods: per period two date edits, and a
// period combo when the template offers one, each period kept under its own settings key
// ("Date Début", "Date Fin") for the next print.
#pragma once

#include "platform/engine/EDate.h"
#include "print/framework/PrintDefaultPage.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

#include <memory>
#include <vector>

namespace tx::print::stats {

struct StatPeriod {
    EDate start, end;
    // Whether `date` lies within the period; an invalid bound does not bound.
    bool Holds(const sDate& date) const;
};

class CStatPeriodsPage : public CPrintDefaultPage {
public:
    struct PeriodControls {
        const char* key; // settings key of the period's dates
        UINT start, end;
        UINT combo; // 0: no period combo
    };
    CStatPeriodsPage(UINT templateId, std::vector<PeriodControls> controls);

    // Binds the edits to `periods` (one per period of the page, in order); a date kept under
    // the period's key replaces the one given. Called once the page exists.
    void SetPeriods(StatPeriod* periods);
    // Keeps each period's dates for the next print.
    void SavePeriods() const;

protected:
    BOOL OnInitDialog() override;

private:
    std::vector<PeriodControls> m_controls;
    std::vector<std::unique_ptr<CDateEdit>> m_edits; // start and end of each period
    std::vector<std::unique_ptr<EComboDefaultDate>> m_combos;
    StatPeriod* m_periods = nullptr;
};

} // namespace tx::print::stats
