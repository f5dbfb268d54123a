// The figures a chart window plots for one record of a master-file list: twelve months ending
// with the current one (index 0 is eleven months before it), up to three series per month, and
// the record's code and name for the chart's title.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/TableauBord.h"
#include "platform/engine/EDate.h"

#include <array>
#include <cstdint>
#include <string>

namespace tx::print::charts {

// The chart kinds: the dictionary id of the list's table the chart was opened from.
enum GraphSource : uint32_t {
    kGraphNone = 0,
    kGraphArticle = tx::rec::Article::kTable,
    kGraphClient = tx::rec::Client::kTable,
    kGraphFamilleArticle = tx::rec::Famille::kTable,
    kGraphFournisseur = tx::rec::Fourn::kTable,
    kGraphFamilleClient = tx::rec::FamCli::kTable,
    kGraphFamilleFournisseur = tx::rec::FamilleFourn::kTable,
    kGraphTableauBord = tx::rec::TableauBord::kTable, // the company dashboard's years
};

bool IsGraphSource(uint32_t table);

struct GraphFigures {
    uint32_t source = kGraphNone;
    std::string code, name; // Windows-1252
    // Series 0 to 2 per the source: quantity, turnover, margin for items and their families;
    // turnover, margin for customers and their families; purchases for suppliers. The
    // dashboard: one series per year shown, the newest first.
    std::array<std::array<double, 12>, 4> series{};
    // The dashboard: the year of each series (0: none), and which figure the years show.
    std::array<int32_t, 4> years{};
    bool marginShown = false, inclTaxShown = false;
    // The first day of each month plotted.
    std::array<EDate, 12> months{};
};

// The figures of the record `record` of table `source` over the twelve months that end with
// `today`'s; a record whose statistics cannot be computed plots zeros.
GraphFigures ComputeGraphFigures(uint32_t source, const unsigned char* record, const EDate& today);

} // namespace tx::print::charts
