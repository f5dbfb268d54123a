/*
 * Builds the pages of the journal dialog and turns what the user chose into the fields of the
 * print job. The constructor picks the pages by side, document kind and number of warehouses;
 * ValidateOptions then reads them back in a fixed order, since the order bounds need the party
 * range and the options record needs nearly everything else. A page that was not shown yields no
 * range, which the job reads as no restriction.
 */
#include "print/framework/lists/JournalDialog.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EIxIndex.h"
#include "print/framework/lists/JournalJob.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

namespace tx::print {

namespace {
constexpr uint32_t kDateVariable = 17414, kPartyVariable = 17416, kRepresentativeVariable = 17440;
} // namespace

namespace {
std::unique_ptr<COptionPeriodeJournal> JournalPeriodPage(bool sales) {
    if (sales)
        return std::make_unique<COptionPeriodeJournalVente>();
    return std::make_unique<COptionPeriodeJournalAchat>();
}
std::unique_ptr<COptionPiecesJournal> JournalOptionsPage(bool sales) {
    if (sales)
        return std::make_unique<COptionPieceVente>();
    return std::make_unique<COptionPiecesAchat>();
}
} // namespace

// The pages are made here and handed to the protected constructor, so a derived dialog can pass
// its own pages and still share the rest of the set-up.
CDlgPrintJournal::CDlgPrintJournal(SPrintJal* job)
    : CDlgPrintJournal(job, JournalPeriodPage(job->Side.sales), JournalOptionsPage(job->Side.sales),
                       tx::core::ResourceText(tx::res::ids::kImpressionPrefix) +
                           tx::core::ResourceText(job->Title)) {}

CDlgPrintJournal::CDlgPrintJournal(SPrintJal* job, std::unique_ptr<COptionPeriodeJournal> period,
                                   std::unique_ptr<COptionPiecesJournal> pieces,
                                   const Chaine& title)
    : CPrintDlg(tx::rec::Piece::kTable, job), m_jal(job), m_period(std::move(period)),
      m_pieces(std::move(pieces)) {
    // The page receives the address of the job's subtotals and m_jal keeps the job itself, so the
    // job must outlive the dialog.
    m_pieces->SetJob(&job->Subtotals);
    AddPage(m_period.get());
    if (job->Side.sales) {
        m_parties = std::make_unique<COptionClient>();
        m_representatives = std::make_unique<COptionRepresentant>();
        AddPage(m_parties.get());
        AddPage(m_representatives.get());
    } else {
        m_parties = std::make_unique<COptionFournisseur>();
        AddPage(m_parties.get());
    }
    AddPage(m_pieces.get());
    // The deposit invoices are in the dossier's currency.
    if (job->List.kind != tx::documents::kFactureAcompte)
        AddPage(&m_currencies);
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
    SetReportTitle(title);
}

BOOL CDlgPrintJournal::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    m_period->SetDates(&m_jal->Start, &m_jal->End, GetReportTitle(), false);
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

void CDlgPrintJournal::SetSortVariable(uint32_t variable) {
    CPrintDlg::SetSortVariable(variable);
    m_pieces->SetSortVariable(variable);
}

bool CDlgPrintJournal::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintJal& job = *m_jal;
    job.PrintDetail = m_period->IsDetailLeftOut() ? 0 : 1;
    const bool piecesOpened = m_pieces->IsActivated();
    if (piecesOpened)
        m_pieces->ReadBack();
    TakeParties();
    TakeCurrencies();
    // A negative number is allowed: the report then falls back on its own key by kind and date.
    job.KeyRange.key = GetSortKeyNumber();
    // The order's variable after the fixed segments decides the groups.
    const CTriVariableComboPrint* orders = m_period->GetSortVariableCombo();
    const uint32_t variable = orders != nullptr ? orders->GetSortVariable() : kDateVariable;
    JournalSubtotals& subtotals = job.Subtotals;
    // The switch is forced on only when the options page stayed closed; a user who opened it keeps
    // what was ticked there.
    if (variable == kPartyVariable) {
        subtotals.groupMode = 2;
        if (!piecesOpened)
            subtotals.party = 1;
    } else if (variable == kRepresentativeVariable && job.Side.sales) {
        subtotals.groupMode = 3;
        if (!piecesOpened)
            subtotals.representative = 1;
    } else {
        subtotals.groupMode = 1;
    }
    TakeOrderBounds();
    // Two empty codes make ByWarehouse() false, so a range left by an earlier confirmation has to
    // be wiped here.
    if (!m_depots || !m_depots->GetDepotRange(m_jal->DepotFrom, m_jal->DepotTo))
        m_jal->DepotFrom = m_jal->DepotTo = Chaine();
    // Comes last because it copies the period, ranges, numbers, currency flag and detail switch
    // set above.
    job.FillOptions();
    return true;
}

namespace {
// A null page counts as not shown, which covers the representatives' page on the purchase side.
bool Shown(const CPrintDefaultPage* page) {
    return page != nullptr && page->IsActivated() && page->IsWindow();
}
} // namespace

void CDlgPrintJournal::TakeParties() {
    const auto take = [](CRangeOptionPage* page, std::optional<RecordRange>& range,
                         CRangePrintTable& table) {
        // Cleared first, so that a page not shown leaves no old range behind. The table may keep
        // earlier bounds, but PartiesHold consults it only when the range is set.
        range.reset();
        if (!Shown(page))
            return;
        range = page->TakeRange();
        table.SetRange(*range);
    };
    take(m_parties.get(), m_jal->PartyRange, m_jal->Parties);
    take(m_representatives.get(), m_jal->RepresentativeRange, m_jal->Representatives);
}

// An order by party code right after the document kind reads only the party page's codes.
void CDlgPrintJournal::TakeOrderBounds() {
    m_jal->OrderBounds.clear();
    const EIxIndex* order = GetSortIndex();
    if (order == nullptr || order->Count() < 2 || !m_jal->PartyRange)
        return;
    const EIxSegment& party = order->Segments()[1];
    const RecordRange& range = *m_jal->PartyRange;
    // The codes are handed over as a plain from and to, so only an ascending, case-sensitive
    // segment qualifies. Otherwise the bounds stay empty, the report reads the whole document kind
    // and IsListed applies the codes.
    if (party.variable == nullptr || party.variable->GetAccelerator() != kPartyVariable ||
        party.descending || party.noCase || (range.codeFrom.IsEmpty() && range.codeTo.IsEmpty()))
        return;
    const std::string kind(1, char(m_jal->List.kind));
    // Segment 0 is pinned to the kind and segment 1 runs over the codes, for instance from C10 to
    // C20.
    m_jal->OrderBounds = {{0, kind, kind}, {1, range.codeFrom.c_str(), range.codeTo.c_str()}};
}

// The "Devises" page's currencies and flag once shown, else the report's last flag.
void CDlgPrintJournal::TakeCurrencies() {
    const CurrencyChoice choice = TakeCurrencyChoice(m_currencies, GetReportTitle());
    m_jal->InEuro = choice.local ? 1 : 0;
    m_jal->Currencies = {choice.firstLabel, choice.lastLabel};
}

} // namespace tx::print
