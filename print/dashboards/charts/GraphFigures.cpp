/*
 * Turns one record into the code, name, month dates and monthly series that a chart plots.
 * ComputeGraphFigures dates the twelve months, checks the source, then in the matching case reads
 * the record, runs that table's statistics class through ComputeInto and copies the resulting
 * columns with Fill. The order inside a case matters: the code is stored first because the family
 * computations take it from the result, and the columns are read only after the computation.
 */
#include "print/dashboards/charts/GraphFigures.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/CStatCli.h"
#include "tables/stats/CStatCotes.h"

#include <algorithm>

namespace tx::print::charts {

namespace {

using tx::rec::Article;
using tx::rec::Client;
using tx::rec::FamCli;
using tx::rec::Famille;
using tx::rec::FamilleFourn;
using tx::rec::Fourn;

// Records are fixed-width texts; what the chart shows stops at the first zero byte.
std::string Trimmed(std::string_view text) {
    // The copy into a string lets the result outlive the record buffer it was read from.
    return std::string(TexteChampZ(text));
}

// A negative result from ReadSociete gives an empty depot code instead of stopping the chart.
std::string DefaultDepot() {
    CSociete company;
    return company.ReadSociete() >= 0 ? Trimmed(company.Rec().CodeDepotDefaut()) : std::string();
}

// Copies twelve monthly figures read by `figure(i)` into series `s`.
template <class Read> void Fill(GraphFigures& figures, size_t s, Read figure) {
    for (int i = 0; i < 12; ++i)
        figures.series[s][size_t(i)] = figure(i);
}

// A table computed into its buffer; its buffer is cleared when the computation fails, so that
// the chart shows zeros.
template <class Table, class Compute> void ComputeInto(Table& stat, Compute compute) {
    stat.InitBuffer();
    // Zero is the failure result here. Clearing again drops whatever a computation may have
    // written before it gave up.
    if (compute() == 0)
        stat.InitBuffer();
}

} // namespace

// The dashboard's kGraphTableauBord is not accepted: its document supplies its own figures, so
// ComputeGraphFigures returns an empty chart for it.
bool IsGraphSource(uint32_t table) {
    switch (table) {
    case kGraphArticle:
    case kGraphClient:
    case kGraphFamilleArticle:
    case kGraphFournisseur:
    case kGraphFamilleClient:
    case kGraphFamilleFournisseur:
        return true;
    default:
        return false;
    }
}

GraphFigures ComputeGraphFigures(uint32_t source, const unsigned char* record, const EDate& today) {
    GraphFigures figures;
    // Counting from day 1 keeps every plotted date on the first of its month. With today at 15
    // March 2024, `first` is 1 April 2023, so index 0 is April 2023 and index 11 is March 2024.
    EDate first(1, today.month, today.year);
    first.SetNbMonths(-11);
    for (int i = 0; i < 12; ++i) {
        figures.months[size_t(i)] = first;
        figures.months[size_t(i)].SetNbMonths(i);
    }
    // The months are already dated at this point, so even an empty result carries valid dates. Its
    // source stays kGraphNone, which the view takes as no title and no series.
    if (!IsGraphSource(source) || record == nullptr)
        return figures;
    figures.source = source;
    EDate start = today;
    start.SetNbMonths(-11);
    // The record classes are built on a non-const pointer, hence the cast; this function itself
    // only reads through it.
    auto* buffer = const_cast<unsigned char*>(record);
    switch (source) {
    case kGraphArticle: {
        const Article item(buffer);
        figures.code = Trimmed(item.Code());
        figures.name = Trimmed(item.Designation());
        tx::stats::CStatArt stat(0, false);
        ComputeInto(stat, [&] { return stat.CalcStat(item, DefaultDepot(), start, today); });
        // `s` is laid over the buffer held by `stat`, so `stat` has to stay in scope until the
        // last Fill is done.
        const tx::rec::StatArt s(stat.GetBuffer());
        // Quantities sit in every other column: month 0 reads column 0, month 1 column 2 and month
        // 11 column 22. The amounts below have one column per month and use `i` directly.
        Fill(figures, 0, [&](int i) { return s.ColVentes(2 * i); });
        Fill(figures, 1, [&](int i) { return s.ColVentesNetHT(i); });
        Fill(figures, 2, [&](int i) { return s.ColVentesMarge(i); });
        break;
    }
    case kGraphFamilleArticle: {
        const Famille family(buffer);
        figures.code = Trimmed(family.CodeFam());
        figures.name = Trimmed(family.LibFam());
        tx::stats::CStatFamArt stat;
        // The family is identified by its trimmed code, not by the record, so `figures.code` must
        // be set before this call.
        ComputeInto(stat,
                    [&] { return stat.CalcStat(figures.code, DefaultDepot(), start, today); });
        const tx::rec::StatFamArt s(stat.GetBuffer());
        Fill(figures, 0, [&](int i) { return s.ColVentes(2 * i); });
        Fill(figures, 1, [&](int i) { return s.ColVentesNetHT(i); });
        Fill(figures, 2, [&](int i) { return s.ColVentesMarge(i); });
        break;
    }
    case kGraphClient: {
        const Client customer(buffer);
        figures.code = Trimmed(customer.sCliCode());
        figures.name = Trimmed(customer.sCliRaisonSoc());
        tx::stats::CStatCli stat;
        ComputeInto(stat, [&] { return stat.CalcStat(customer, start, today); });
        const tx::rec::StatCli s(stat.GetBuffer());
        // There is no quantity for customers, so turnover takes series 0 here while it is series 1
        // for items. CGraphView::PieSeries and the series names depend on these positions.
        Fill(figures, 0, [&](int i) { return s.ColNetHT(i); });
        Fill(figures, 1, [&](int i) { return s.ColMarge(i); });
        break;
    }
    case kGraphFamilleClient: {
        const FamCli family(buffer);
        figures.code = Trimmed(family.CodeFam());
        figures.name = Trimmed(family.LibFam());
        tx::stats::CStatFamCli stat;
        ComputeInto(stat, [&] { return stat.CalcStat(figures.code, start, today); });
        const tx::rec::StatFamCli s(stat.GetBuffer());
        Fill(figures, 0, [&](int i) { return s.ColNetHT(i); });
        Fill(figures, 1, [&](int i) { return s.ColMarge(i); });
        break;
    }
    case kGraphFournisseur: {
        const Fourn supplier(buffer);
        figures.code = Trimmed(supplier.sFrnCode());
        figures.name = Trimmed(supplier.sFrnRaisonSoc());
        tx::stats::CStatFrn stat;
        ComputeInto(stat, [&] { return stat.CalcStat(supplier, start, today); });
        const tx::rec::StatFrn s(stat.GetBuffer());
        // One series is filled; the others keep the zeros they were initialised with.
        Fill(figures, 0, [&](int i) { return s.ColNetHT(i); });
        break;
    }
    case kGraphFamilleFournisseur: {
        const FamilleFourn family(buffer);
        figures.code = Trimmed(family.CodeFam());
        figures.name = Trimmed(family.LibFam());
        tx::stats::CStatFamFrn stat;
        ComputeInto(stat, [&] { return stat.CalcStat(figures.code, start, today); });
        const tx::rec::StatFamFrn s(stat.GetBuffer());
        Fill(figures, 0, [&](int i) { return s.ColNetHT(i); });
        break;
    }
    default:
        break;
    }
    return figures;
}

} // namespace tx::print::charts
