// The job of the sales and purchase journals and of the lists of documents: the side it prints
// (its report, titles, document kind and report sections), the kind listed, the period, the
// subtotals chosen, the options record the models print, the running totals of the open groups and
// the work table of the summary lines.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionListePieces.h"
#include "print/options/OptionPiecesJournal.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePrintTable.h"
#include "tables/stats/TablesTravail.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tx::print {

// What tells the sales journal from the purchase journal.
struct JournalSide {
    bool sales;
    const char* reportName; // also the options structure and the models' family
    uint32_t title;         // the report's name after "Impression "
    uint32_t previewTitle;
    int8_t kind; // the documents printed
    // Report sections; -1 where the side has none.
    int partyTotal, representativeTotal, grandTotal, vatTable, taxTable, paymentTable,
        currencyTable, warehouseHeader, warehouseTotal;
};
const JournalSide& SalesJournalSide();
const JournalSide& PurchaseJournalSide();

class SPrintJal : public SPrintOption {
public:
    enum Totals { kDay, kWeek, kMonth, kParty, kRepresentative, kWarehouse, kGrand, kTotalsCount };
    explicit SPrintJal(const JournalSide& side);

    // The document at the table's buffer lies in the period, within the document numbers, the
    // currencies, the warehouses and the party and representative codes chosen and, on a list
    // of documents, is in the states and quote state chosen.
    bool IsListed(const tx::rec::Piece& document) const;
    // The document's party (and on the sales side its representative) within the pages' other
    // bounds and saved filters, once those pages were shown: a party the dossier does not hold
    // is kept, a representative it does not hold is not.
    bool PartiesHold(const tx::rec::Piece& document);
    // A range of warehouses was chosen: only their documents are listed, grouped by warehouse.
    bool ByWarehouse() const { return !DepotFrom.IsEmpty() || !DepotTo.IsEmpty(); }
    // The options record as the models read it, from the period, the detail switch and the
    // currency flag.
    void FillOptions();
    // The group's label and code in the options record.
    void SetGroup(const Chaine& label, std::string_view code);

    const JournalSide& Side;
    // The report's name after "Impression ": the side's, or the variant's.
    uint32_t Title;
    // Only the documents that carry discounts (the sales discount journal).
    bool DiscountsOnly = false;
    JournalSubtotals Subtotals;
    // The kind printed (the journal's invoices, or the kind a list of documents chose) and the
    // list's filters.
    DocumentListChoice List;
    // The summary tables (VAT, taxes, payments, currencies) after each currency's grand total:
    // the journals print them, the lists of documents do not.
    bool Summaries = true;
    EDate Start, End;
    // The first and last warehouse codes chosen; both empty for every warehouse.
    Chaine DepotFrom, DepotTo;
    // The currencies chosen on the currency page, by label.
    CurrencyLabels Currencies;
    // The bounds of the parties' page (customers on the sales side, suppliers on the purchase
    // side) and of the representatives' page, once shown, and their tables held to them.
    std::optional<RecordRange> PartyRange, RepresentativeRange;
    CRangePrintTable Parties, Representatives;
    uint8_t PrintDetail = 1;
    std::vector<unsigned char> Options;
    std::array<std::vector<unsigned char>, kTotalsCount> Group;
    tx::stats::CKRtemp Work;
    CPiece Documents;
};

} // namespace tx::print
