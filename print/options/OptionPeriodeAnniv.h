// "Date anniversaire" of the customer letters: the period the customers' birthdays fall in. The
// page keeps its own two dates, under one key shared by every dialog that shows it, rather than
// under its dialog's report.
#pragma once

#include "print/options/OptionPeriode.h"

class COptionPeriodeAnniv : public COptionPeriode {
    DECLARE_DYNCREATE(COptionPeriodeAnniv)
public:
    static constexpr UINT kTemplate = 4780;
    static constexpr const char* kKeyName = "Selection Date Anniversaire";
    COptionPeriodeAnniv();

    const sDate& Start() const { return m_startDate; }
    const sDate& End() const { return m_endDate; }

protected:
    BOOL OnInitDialog() override;

private:
    sDate m_startDate, m_endDate;
};
