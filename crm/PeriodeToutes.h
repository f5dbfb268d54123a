// A period combo with "Toutes" after the usual periods: that entry empties both dates, so that
// nothing is narrowed by date.
#pragma once

#include "windows/controls/PeriodCombo.h"

class CPeriodeToutes : public EComboDefaultDate {
public:
    // Adds "Toutes" at the end of the list (after Init).
    void AddToutes();
    void SelectToutes();
    void SelectPersonnalisee();
    bool EstToutes() const { return m_toutes >= 0 && GetCurSel() == m_toutes; }
    bool ApplyPeriod() override;

private:
    int m_toutes = -1;
};
