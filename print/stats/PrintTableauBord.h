// The printed dashboard ("Impression du Tableau de bord"): year by year over a range of years,
// the turnover and the margin of each month with the year's chart; over several years, their
// total, the month-by-month comparison of the years with its evolutions and the distribution of
// the turnover between the years, each with its chart.
#pragma once

class CTableauBord;

namespace tx::print::stats {

// While it lives, the printed dashboard prints the years held in `chosen` (the company
// dashboard's dossiers added up) rather than the open dossier's, when it holds some.
class DashboardPrintSource {
public:
    explicit DashboardPrintSource(CTableauBord& chosen);
    ~DashboardPrintSource();
    DashboardPrintSource(const DashboardPrintSource&) = delete;
    DashboardPrintSource& operator=(const DashboardPrintSource&) = delete;
    static CTableauBord* Current();

private:
    CTableauBord* m_previous;
};

// The print's dialog and report over the open dossier's dashboard; false when the dialog was
// cancelled.
bool PrintTableauBord();

} // namespace tx::print::stats
