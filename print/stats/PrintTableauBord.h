// The printed dashboard ("Impression du Tableau de bord"): year by year over a range of years,
// the turnover and the margin of each month with the year's chart; over several years, their
// total, the month-by-month comparison of the years with its evolutions and the distribution of
// the turnover between the years, each with its chart.
#pragma once

namespace tx::print::stats {

// The print's dialog and report over the open dossier's dashboard; false when the dialog was
// cancelled.
bool PrintTableauBord();

} // namespace tx::print::stats
