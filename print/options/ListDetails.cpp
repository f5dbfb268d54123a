/*
 * Plays reference lists whose records carry lines from a second table. Each public function opens
 * the lines' table through ListLines, then PlayWithLines walks the main table, plays section 0 for
 * a record and calls back for its lines. The callback builds a key prefix from the record's code
 * and leaves the walk of the lines to PlayNestedRecords. A result of 0 from any play that counts
 * is passed back up through the callback.
 */
#include "print/options/ListDetails.h"

#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/RemiseGrille.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintJob.h"
#include "print/options/NestedRecords.h"

#include <string>

namespace tx::print {

namespace {

// The lines' table, its record bound to the report under its dictionary name.
class ListLines {
public:
    // The report is given the address of this table's own buffer, so the object must live through
    // the whole walk; the functions below hold it as a local until they return.
    ListLines(uint32_t table, SPrintOption& job) : m_lines(int(table)) {
        tx::report::AddRubricToReport(m_lines.GetRubric()->GetName(), m_lines.GetBuffer(),
                                      job.ActivePrint());
    }
    EDataTable& operator*() { return m_lines; }

private:
    EDataTable m_lines;
};

// The code at the start of the table's current record, `width` bytes as a key segment.
std::string RecordCode(const EDataTable& table, size_t width) {
    // Relies on the code being the first field of the record. It is read up to its first zero
    // byte, then padded: "AB" with a width of 5 gives those two letters and three zero bytes.
    return KeySegment(reinterpret_cast<const char*>(table.GetBuffer()), width);
}

// Each record of `table` (section 0), then what `lines` plays under it.
template <class Lines>
int PlayWithLines(tx::report::TReport& report, EDataTable& table, SPrintOption& job, Lines lines) {
    return ForEachTableRecord(table, job, false, [&] { return report.Play(0) == 0 ? 0 : lines(); });
}

} // namespace

int PlayDiscountCodes(tx::report::TReport& report, EDataTable& codes, SPrintOption& job) {
    ListLines rates(tx::rec::RemiseGrille::kTable, job);
    return PlayWithLines(report, codes, job, [&] {
        return PlayNestedRecords(report, *rates, 0, RecordCode(codes, 5), {-1, 1, 2, true});
    });
}

int PlayPromotions(tx::report::TReport& report, EDataTable& promotions, SPrintOption& job) {
    ListLines targets(tx::rec::PromItem::kTable, job);
    // These are byte values, not digits: added to the 11-byte code they make a 12-byte prefix
    // ending in 0 or 1.
    constexpr char kItems = 0, kFamilies = 1;
    return PlayWithLines(report, promotions, job, [&] {
        const std::string code = RecordCode(promotions, 11);
        // The final false lets a failed header pass, while a failed line or footer still gives 0.
        // The families are not started once the items have given 0.
        return PlayNestedRecords(report, *targets, 0, code + kItems, {1, 2, 3, false, false}) !=
                           0 &&
                       PlayNestedRecords(report, *targets, 0, code + kFamilies,
                                         {4, 5, 6, false, false}) != 0
                   ? 1
                   : 0;
    });
}

int PlayRepresentatives(tx::report::TReport& report, EDataTable& representatives,
                        SPrintOption& job) {
    ListLines formulas(tx::rec::Formule::kTable, job);
    NestedSections sections{-1, 1, 3, true};
    // Set by name because it follows headerCounts, which keeps its default. Two formulas play 1,
    // 2, 1, 2, 3; none plays 3 alone.
    sections.second = 2;
    return PlayWithLines(report, representatives, job, [&] {
        return PlayNestedRecords(report, *formulas, 0, RecordCode(representatives, 7), sections);
    });
}

int PlayCustomerFamilies(tx::report::TReport& report, EDataTable& families, SPrintOption& job) {
    ListLines invoices(tx::rec::FactPeriode::kTable, job);
    constexpr char kFamilyParty = 1;
    return PlayWithLines(report, families, job, [&] {
        // Here the byte goes in front of the code, and the range is taken on key 1 instead of key
        // 0.
        return PlayNestedRecords(report, *invoices, 1, kFamilyParty + RecordCode(families, 11),
                                 {1, 2, 3});
    });
}

} // namespace tx::print
