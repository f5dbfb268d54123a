/*
 * Carries a monthly statistics print from its dialog to the report engine, with helpers for the
 * report plays. The dialog's period page fills the job's dates; FollowPeriod derives the
 * twelve-month flag and the model family from them, and ValidateOptions gathers ranking, order,
 * ranges and warehouses before it writes the options record. RunStatPrint shows the dialog and,
 * unless it was cancelled, gives up the job and runs it with the plain or the ranked callback.
 * Among the helpers, FixedKey and FieldText turn codes into fixed-width keys and fields back into
 * text for the lookups and bound tests.
 */
#include "print/stats/StatPrint.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/StatistiquesClient.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/RangeFilters.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>

namespace tx::print::stats {

namespace ids = tx::res::ids;

bool LineAmountsFromDocument(CLigne& lines, CPiece& documents, bool local) {
    sPieceKey key;
    // The line's record begins with the key of its document, so its first bytes serve for the
    // lookup. `documents` is left standing on the document found.
    std::memcpy(&key, lines.GetBuffer(), sizeof key);
    if (documents.GetEqualPiece(key) < 0)
        return false;
    const tx::rec::Piece document = documents.Rec();
    double vat[10], tax[10];
    for (int i = 0; i < 10; ++i) {
        vat[i] = document.TauxTVA(i);
        tax[i] = document.TauxTPF(i);
    }
    lines.SetHeader(documents.GetBuffer());
    lines.CalcMontants(vat, tax, document.TauxDevise(), local);
    return true;
}

bool CoversTwelveMonths(const EDate& start, const EDate& end) {
    EDate last = start;
    // Day 1 exists in every month, so moving on 11 months cannot meet a missing day. A start of 15
    // March 2023 gives February 2024, and an end on any day of that month passes.
    last.day = 1;
    last.SetNbMonths(11);
    return end.month == last.month && end.year == last.year;
}

SPrintStat::SPrintStat(const char* structure, uint32_t table, size_t optionsLength)
    : Structure(structure), Options(optionsLength, 0) {
    TableNumber = int32_t(table);
    FollowPeriod();
}

void SPrintStat::FollowPeriod() {
    // With either date invalid the period counts as periodic, and CoversTwelveMonths is not asked.
    TwelveMonths = Start.IsValid() && End.IsValid() && CoversTwelveMonths(Start, End);
    ReportName = Structure + (TwelveMonths ? "!sur 12 Mois" : "!P\xE9riodique");
}

void SPrintStat::FillOptions() {
    // Every statistics options record opens on the period and its twelve-month flag.
    tx::rec::StatistiquesClient options(Options.data());
    options.SetDateDebut(Start);
    options.SetDateFin(End);
    options.SetDouzeMois(TwelveMonths ? 1 : 0);
}

void SPrintStat::BindOptions() {
    AddRecordToReport(this, Options.data());
    AddInfosToReport(this);
    tx::report::AddRubricToReport(Structure, Options.data(), ActivePrint());
}

int32_t SPrintStat::CountLeft(int32_t printed) const {
    // SortRanking takes a negative count as no limit. With a top count of 10, 4 lines printed
    // leave 6 and 12 leave 0: the floor at 0 keeps a used-up limit from reading as none.
    if (Ranking == StatRanking::None || TopCount <= 0)
        return -1;
    return std::max(TopCount - printed, 0);
}

BEGIN_MESSAGE_MAP(CDlgPrintStat, CPrintDlg)
ON_MESSAGE(COptionPeriodeMensuelle::kMsgPeriodChanged, OnPeriodChanged)
END_MESSAGE_MAP()

CDlgPrintStat::CDlgPrintStat(uint32_t table, SPrintStat* job,
                             std::unique_ptr<COptionPeriodeMensuelle> period, const Chaine& title)
    : CPrintDlg(table, job), m_stat(job), m_period(std::move(period)) {
    // The dialog starts from an empty period; the page restores the dates kept for it.
    job->Start = EDate();
    job->End = EDate();
    job->FollowPeriod();
    AddPage(m_period.get());
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + title);
}

BOOL CDlgPrintStat::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // The page gets the addresses of the job's own dates, which is why OnPeriodChanged and
    // ValidateOptions can read them from the job.
    m_period->SetDates(&m_stat->Start, &m_stat->End, GetReportTitle());
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

LRESULT CDlgPrintStat::OnPeriodChanged(WPARAM, LPARAM) {
    const Chaine before = m_stat->ReportName;
    m_stat->FollowPeriod();
    // New dates of the same kind of period leave the family as it was, and the model list is then
    // not refilled.
    if (m_stat->ReportName != before)
        m_period->FillModelCombo();
    return 0;
}

void CDlgPrintStat::AddRangePage(std::unique_ptr<CRangeOptionPage> page, CRangePrintTable* table,
                                 bool* opened) {
    // The page is added before the move below, which leaves `page` null. m_ranges then owns it for
    // as long as the dialog lives.
    AddPage(page.get());
    m_ranges.push_back({std::move(page), table, opened});
}

void CDlgPrintStat::OfferGenericItems(CItemRangeTable* items) {
    // Without a generic items page m_genericItems stays null, and ValidateOptions takes no bounds
    // from it.
    if ((m_generics = GenericItemsPage())) {
        AddPage(m_generics.get());
        m_genericItems = items;
    }
}

void CDlgPrintStat::OfferDepots() {
    if (!AppTables::Get().PlusieursDepots())
        return;
    m_depots = std::make_unique<COptionPrintDepots>();
    AddPage(m_depots.get());
}

bool CDlgPrintStat::ValidateOptions() {
    // The family first: the model chosen is kept under it.
    m_stat->FollowPeriod();
    CPrintDlg::ValidateOptions();
    SPrintStat& job = *m_stat;
    // Repeated so that the flag and the family match the dates as the base class left them.
    job.FollowPeriod();
    // A period page of another type offers no ranking; the job then keeps None and a top count of
    // 0.
    if (const auto* ranking = dynamic_cast<const COptionPeriodeClassement*>(m_period.get())) {
        job.Ranking = ranking->Ranking();
        job.TopCount = ranking->Count();
    }
    job.KeyRange.key = GetSortKeyNumber();
    const CTriVariableComboPrint* orders = m_period->GetSortVariableCombo();
    job.SortVariable = orders != nullptr ? int32_t(orders->GetSortVariable()) : 0;
    for (RangeChoice& range : m_ranges) {
        // A page the user never opened has no window to read a range from, so its table keeps the
        // bounds it had.
        const bool opened = range.page->IsActivated() && range.page->IsWindow();
        if (opened)
            range.table->SetRange(range.page->TakeRange());
        if (range.opened != nullptr)
            *range.opened = opened;
    }
    if (m_genericItems != nullptr)
        TakeGenericBounds(m_generics.get(), *m_genericItems);
    job.DepotMode = m_depots && m_depots->GetDepotRange(job.DepotFrom, job.DepotTo);
    // Comes after the last FollowPeriod, since the record copies the dates and the flag as they
    // stand now.
    job.FillOptions();
    return true;
}

bool RunStatPrint(std::unique_ptr<SPrintStat> job, CDlgPrintStat& dialog, const Chaine& text,
                  tx::report::ReportCallback plain, tx::report::ReportCallback ranked) {
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, text))
        return false;
    // Taken while `job` still owns the object: release() below leaves it null. On a cancelled
    // dialog the job is destroyed with the pointer instead.
    const bool rank = job->Ranking != StatRanking::None;
    const Chaine runTitle = RunTitle(job->EndCode, text);
    // A ranking reads its codes by their figure: no order of the table to build.
    job.release()->Run(rank ? ranked : plain, runTitle, nullptr,
                       rank ? nullptr : dialog.GetSortIndex());
    return true;
}

// The code breaks ties, so equal figures come out in the same order at each run. With B 50, A 50,
// C 80 and a count of 2, C and A remain; the cut has to follow the sort to keep the largest.
void SortRanking(std::vector<RankedCode>& ranking, int32_t count) {
    std::sort(ranking.begin(), ranking.end(), [](const RankedCode& a, const RankedCode& b) {
        return a.figure != b.figure ? a.figure > b.figure : a.code < b.code;
    });
    if (count >= 0 && ranking.size() > size_t(count))
        ranking.resize(size_t(count));
}

void BindTableRecord(SPrintOption& job, const EDataTable& table, const unsigned char* buffer) {
    // A given `buffer` lets the models show a record built elsewhere under the table's name, as
    // the stock state play does with its line.
    tx::report::AddRubricToReport(table.GetRubric()->GetName(),
                                  buffer != nullptr ? buffer : table.GetBuffer(),
                                  job.ActivePrint());
}

// The last byte stays zero whatever the code's length, so `width` counts that zero and must be at
// least 1. At width 5, "AB" gives "AB" and three zeros, while "ABCDEF" is cut to "ABCD" and one
// zero.
std::string FixedKey(std::string_view code, size_t width) {
    std::string key(width, '\0');
    key.replace(0, std::min(code.size(), width - 1), code.substr(0, width - 1));
    return key;
}

bool CurrencyLabelWithin(CDevises& currencies, std::string_view code, const Chaine& from,
                         const Chaine& to) {
    // Tested before the lookup, so without bounds even an unknown currency passes.
    if (from.IsEmpty() && to.IsEmpty())
        return true;
    const std::string key = FixedKey(code, tx::rec::Devises::kCodeWidth);
    if (currencies.GetEqualKey(key.data(), 0, int(key.size())) < 0)
        return false;
    // Labels compare byte by byte, case included. An upper bound of "E" shuts out "EURO", which
    // sorts after it.
    const std::string label = FieldText(currencies.Rec().Libelle());
    return (from.IsEmpty() || label >= from.c_str()) && (to.IsEmpty() || label <= to.c_str());
}

bool RecordWithin(CRangePrintTable& table, std::string_view code, size_t width) {
    const std::string key = FixedKey(code, width);
    // The record has to be read first: the two tests that follow look at the table's current
    // record. The table stays on it afterwards.
    return table.GetEqual(0, key.data(), int(key.size())) >= 0 && table.IsInFilter() &&
           table.IsInCondition();
}

std::string FieldText(std::string_view field) {
    // A field filled to its full width has no zero; find then gives npos and substr keeps the
    // whole field.
    return std::string(field.substr(0, field.find('\0')));
}

void PlayDepots(CDepot& depots, bool perDepot, const Chaine& from, const Chaine& to,
                const std::function<bool(const char* code)>& play) {
    if (!perDepot) {
        play(nullptr);
        return;
    }
    const std::string low = FixedKey(from.c_str(), CDepot::kCodeLength);
    const std::string high = FixedKey(to.c_str(), CDepot::kCodeLength);
    depots.SetKeyRange(0, low.data(), int(low.size()), high.data(), int(high.size()));
    // The text passed to `play` is a temporary that dies when the call returns, so `play` must
    // copy a code it wants to keep.
    for (int32_t pos = depots.GetFirst(); pos >= 0; pos = depots.GetNext())
        if (!play(FieldText(depots.Rec().Code()).c_str()))
            return;
}

bool DepotWithin(std::string_view depot, const Chaine& from, const Chaine& to) {
    const std::string code = FieldText(depot);
    // Text order, not numeric: "10" lies between "1" and "2", and "9" comes after "10".
    return (from.IsEmpty() || code >= from.c_str()) && (to.IsEmpty() || code <= to.c_str());
}

int PlayDepotHeader(TReportTarlen& report, bool printedBefore, int section) {
    // The first warehouse starts no page, which would otherwise leave an empty one ahead of it.
    if (printedBefore)
        report.StartPage();
    return report.PlayRecord(section);
}

} // namespace tx::print::stats
