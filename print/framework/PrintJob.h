// The print job every report of the program runs through, and what a report callback uses to
// bind records and play sections: the job (SPrintOption) carries the report's name, model,
// output and the records' selection; LancerEtat hands it to the report engine, which owns it
// from then on; TReportTarlen starts the report on its first played record.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDataTable.h"
#include "platform/report/TReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCondition;
class EIxIndex;

namespace tx::print {

// End codes of the print dialogs.
enum : int {
    kEndPrint = 27251,
    kEndPreview = 27252,
    kEndPdf = 25161,
    kEndFax = 25892,
    kEndExport = 25505,
    kEndMail = 25217,
    kEndSms = 20722,
    kEndCancel = 2
};

// Bounds on one segment of the key the report reads by, as raw field bytes (a text is its
// characters, a number its stored bytes); an empty side leaves the range open from there.
struct SegmentBounds {
    int segment = 0;
    std::string low, high;
};

class SPrintOption : public tx::report::SPrintBase {
public:
    SPrintOption() = default;
    ~SPrintOption() override = default;

    // The key the report reads by (KeyRange.key, -1: none chosen) and its bounds.
    sKeyRange KeyRange{};
    // The leading segments of the order's key the bounds chosen narrow: the report's table then
    // reads only that run of its key (the filters still decide each record).
    std::vector<SegmentBounds> OrderBounds;
    // The saved filter chosen in the dialog; the report's table reads through it.
    std::shared_ptr<const CCondition> Filter;
    std::vector<int32_t> Selection;
    int32_t TableNumber = 0;
    uint8_t UseKeyRange = 0;
    uint8_t PrintSelection = 0;
    uint8_t InEuro = 1;
    uint8_t InThousands = 0;
    uint8_t Ascending = 1;
    uint8_t DocumentOption = 0;
    int32_t EndCode = 0;
    int32_t SortVariable = 0;
    Chaine Title;
    tx::report::CompositeDoc* CompositeDoc = nullptr;
    tx::report::ReportCallback Callback = nullptr;
    // The preview document was opened for this job alone (by SetOutputForEndCode).
    bool OpensPreview = false;

    // A copy of a record bound for the report's length (the dossier information).
    unsigned char* KeepRecord(const unsigned char* record, size_t length);

    // Keeps the title, callback and composite, then starts the report. With a sort index the
    // table of `TableNumber` first gets a key serving that order (built when the file has
    // none), whose number the job reads by.
    void Run(tx::report::ReportCallback callback, const Chaine& title,
             tx::report::CompositeDoc* composite, const EIxIndex* sortIndex = nullptr);
    // Gives the job to the engine: titles the preview document and calls LancerEtat. The job
    // belongs to the engine afterwards.
    virtual int StartReport();

private:
    std::vector<std::vector<unsigned char>> m_kept;
};

// The key of table `tableNumber` that serves `order`, built when the table has none; -1 when it
// could not be.
int SortKeyOf(uint32_t tableNumber, const EIxIndex& order);

// Whether an end code sends the report to a device (printer, PDF converter, fax) rather than
// the preview.
bool IsDirectOutput(int endCode);

// Runs a report without a sort index: 1 when the report went out. The engine owns `job`.
int LancerEtat(const Chaine& title, tx::report::ReportCallback callback, SPrintOption* job,
               tx::report::CompositeDoc* composite, int endCode);

// The program's report: the report starts on its first played record.
class TReportTarlen : public tx::report::TReport {
public:
    using TReport::TReport;
    // 0 when the report could not start or the play was refused (cancelled).
    int PlayRecord(int section);

private:
    int m_started = 0;
};

// Sets the job's output for its end code: the PDF file ChoosePdfOutput gives for `title`, the
// export, the printer, or a new preview document titled `title`. False for any other end code
// (the dialog was cancelled) or a PDF given no file: nothing is to print.
bool SetOutputForEndCode(SPrintOption& job, const Chaine& title);
// Where the PDF a print dialog makes for `title` goes ("Générer un PDF"): the file the user
// chooses when the program asks, else (a run without a user) the temporary file; false when the
// user gave none and nothing is to be printed.
bool ChoosePdfOutput(const Chaine& title, Chaine& path);
// The title a job of end code `endCode` runs under: for a preview, its window's caption
// ("Aperçu " and `title`, the print's own name); otherwise the print's own name, which the
// printed document and the PDF file carry.
Chaine RunTitle(int endCode, const Chaine& title);

// Binds `record` (laid out as the structure named after the job's report) under the report
// name, then the dossier information; a null record binds the information alone.
int AddRecordToReport(SPrintOption* job, const void* record);
// Binds the dossier information ("Infos"), the company identity ("Entreprise") and the company
// record.
int AddInfosToReport(SPrintOption* job);
// Plays section 0 of `report` once per record of `table`: the job's selection in its order when
// the job prints its selection (a position that cannot be read is skipped, or ends the selection
// with `endAtUnreadable`), else the table from its first record to its last. 0 when the engine
// stopped the run.
int PlayTableRecords(tx::report::TReport& report, EDataTable& table, const SPrintOption& job,
                     bool endAtUnreadable);
// The same walk with `play` run on each record read instead of section 0.
int ForEachTableRecord(EDataTable& table, const SPrintOption& job, bool endAtUnreadable,
                       const std::function<int()>& play);
int AddSocieteToReport(SPrintOption* job);
// Binds the buffer of `table` under its dictionary name; a table without one binds nothing.
void BindTableToReport(EDataTable& table, SPrintOption* job);
// Restricts `table` to the run of its key `key` within `bounds`.
void ApplyOrderBounds(EDataTable& table, int key, const std::vector<SegmentBounds>& bounds);
// The whole table read in the order the job chose (its key, else key 0), ascending or not,
// within the job's order bounds.
void ReadInJobOrder(EDataTable& table, const SPrintOption& job);

} // namespace tx::print
