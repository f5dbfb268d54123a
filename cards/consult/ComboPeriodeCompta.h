// The months of the accounting dossier, from the first day of its financial year to its last
// date: each entry gives the first day of its month and the last one, within the dossier.
#pragma once

#include "platform/engine/EDate.h"
#include "platform/ui/Controls.h"

#include <vector>

class CComboPeriode : public CComboBox {
public:
    // Lists the months from `first` to `last` ("MM/YYYY").
    void Fill(const EDate& first, const EDate& last);
    // The first day of entry `index`'s month; -1 for the current selection.
    EDate GetStartDate(int index = -1) const;
    // The last day of entry `index`'s month, never after the dossier's last date.
    EDate GetEndDate(int index = -1) const;
    // Selects the month holding `date`, first brought within the dossier's months.
    void SelectDate(const EDate& date);

private:
    int Entry(int index) const;

    std::vector<EDate> m_months;
    EDate m_last;
};
