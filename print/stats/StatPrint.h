// What the statistics prints share: the job over a period of months (its options record as the
// models read it, the model family that follows the kind of period, the ranking chosen), the
// dialog whose first page is the monthly period page, the run of the dialog's end code, the
// sums of statistics records, and the ranking of codes by a figure.
#pragma once

#include "platform/engine/EDate.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CLigne;
class CPiece;

class CDepot;
class CDevises;

namespace tx::print::stats {

// Recomputes the current line of `lines` from its document, read into `documents`: its VAT and
// parafiscal tax rates and its exchange rate, converted to the dossier's currency when `local`.
// False when the document is gone; the line then keeps its stored amounts.
bool LineAmountsFromDocument(CLigne& lines, CPiece& documents, bool local);

// Whether the period covers twelve calendar months: its end lies in the eleventh month after
// its start month, whatever the days.
bool CoversTwelveMonths(const EDate& start, const EDate& end);

class SPrintStat : public SPrintOption {
public:
    // `structure`: the dictionary structure of the options ("StatistiquesArticles"), also the
    // stem of the models' family.
    SPrintStat(const char* structure, uint32_t table, size_t optionsLength);

    // The twelve-month flag and the model family ("<structure>!sur 12 Mois" or
    // "<structure>!Périodique") from the dates as they are.
    void FollowPeriod();
    // The options record from the period.
    void FillOptions();
    // Binds the options under the model family and under the structure's own name, then the
    // dossier information and the company.
    void BindOptions();
    // How many more lines a ranking prints once `printed` were: -1 without limit, else what
    // remains of the top count.
    int32_t CountLeft(int32_t printed) const;

    EDate Start, End;
    bool TwelveMonths = false;
    StatRanking Ranking = StatRanking::None;
    int32_t TopCount = 0;
    // Per warehouse: the warehouses from `DepotFrom` to `DepotTo`, each printed apart.
    bool DepotMode = false;
    Chaine DepotFrom, DepotTo;
    const Chaine Structure;
    std::vector<unsigned char> Options;
};

// A statistics print dialog over `table`: the monthly period page first, then what the print
// adds; the model list follows the kind of period while the user changes it.
class CDlgPrintStat : public CPrintDlg {
public:
    CDlgPrintStat(uint32_t table, SPrintStat* job, std::unique_ptr<COptionPeriodeMensuelle> period,
                  const Chaine& title);
    bool ValidateOptions() override;
    // A selection page after the period page: when the user opened it, `table` keeps to its
    // bounds and `opened`, when given, tells so, the page's condition then set on `table`.
    void AddRangePage(std::unique_ptr<CRangeOptionPage> page, CRangePrintTable* table,
                      bool* opened = nullptr);
    // The generic items page, when the dossier uses ranges: `items` then keeps to its bounds
    // once the user opened it.
    void OfferGenericItems(CItemRangeTable* items);
    // The "Dépôts" page last, when the dossier has several warehouses: the print then runs for
    // every warehouse together, the current one or each of a range.
    void OfferDepots();

protected:
    BOOL OnInitDialog() override;
    LRESULT OnPeriodChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    SPrintStat* m_stat;
    std::unique_ptr<COptionPeriodeMensuelle> m_period;
    struct RangeChoice {
        std::unique_ptr<CRangeOptionPage> page;
        CRangePrintTable* table;
        bool* opened;
    };
    std::vector<RangeChoice> m_ranges;
    std::unique_ptr<COptionArticleGenerique> m_generics;
    CItemRangeTable* m_genericItems = nullptr;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// Runs the dialog and hands the job to the report engine with the plain callback, or the
// ranked one when a ranking was chosen; `title` titles the output. False when the dialog was
// cancelled.
bool RunStatPrint(std::unique_ptr<SPrintStat> job, CDlgPrintStat& dialog, const Chaine& title,
                  tx::report::ReportCallback plain, tx::report::ReportCallback ranked);

// Runs `Dialog` over a new `Job` and hands the job to the report engine with `report`, the
// output titled `title`. False when the dialog was cancelled.
template <class Job, class Dialog>
bool RunJobDialog(const Chaine& title, tx::report::ReportCallback report) {
    auto job = std::make_unique<Job>();
    Dialog dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(report, title, nullptr);
    return true;
}

// Codes ranked by a figure: the largest first, equal figures in code order; the first
// `count` only when it is not negative.
struct RankedCode {
    std::string code;
    double figure;
};
void SortRanking(std::vector<RankedCode>& ranking, int32_t count);

// Binds `buffer` (none: the table's own record) to the job's report under the dictionary name
// of `table`.
void BindTableRecord(SPrintOption& job, const EDataTable& table,
                     const unsigned char* buffer = nullptr);

// Whether the currency `code` has a label from `from` to `to`, read in `currencies`: always
// when both are empty, never when the dossier does not know the currency.
bool CurrencyLabelWithin(CDevises& currencies, std::string_view code, const Chaine& from,
                         const Chaine& to);

// A key of `width` bytes holding `code`, zero-filled.
std::string FixedKey(std::string_view code, size_t width);
// Reads the record of `code` (a key of `width` bytes) into `table`: whether there is one, within
// the table's bounds and its condition.
bool RecordWithin(CRangePrintTable& table, std::string_view code, size_t width);
// The text of a fixed-width field, up to its first zero.
std::string FieldText(std::string_view field);
// Per warehouse (`perDepot`): walks the warehouses from code `from` to `to` in code order,
// `depots` standing on each while `play` is given its code, until `play` returns false.
// Otherwise `play` is given no code once, for every warehouse together.
void PlayDepots(CDepot& depots, bool perDepot, const Chaine& from, const Chaine& to,
                const std::function<bool(const char* code)>& play);
// Whether warehouse `depot` lies between `from` and `to` in text order (an empty bound does not
// bound).
bool DepotWithin(std::string_view depot, const Chaine& from, const Chaine& to);
// The header of a warehouse before its first line, each warehouse after the first on a page of
// its own (`printedBefore`); the play's result.
int PlayDepotHeader(TReportTarlen& report, bool printedBefore, int section);

} // namespace tx::print::stats
