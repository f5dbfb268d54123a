/*
 * Prints a journal from start to end: it walks the documents in key order, skips those the job
 * rejects, and plays report sections for the details, subtotals, grand totals and summary tables.
 * Each kept document first closes the groups it ends, then is printed, then is added to the
 * running totals, so a subtotal never contains the document that closed it. The work table gathers
 * the VAT, tax, payment and currency lines meanwhile. When the currency changes, or at the end,
 * the open groups are closed and those tables are printed and emptied. A section that returns 0
 * stops the whole run.
 */
#include "print/framework/lists/JournalReport.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "documents/TableauxReglements.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/lists/JournalBreaks.h"
#include "print/framework/lists/JournalJob.h"
#include "resources/StringIds.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"

#include <cstring>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Piece;

// The offsets point into the document record and the widths say how many bytes are compared; only
// the date field takes part in week and month logic.
constexpr JournalBreaks::Field kDate{Piece::kDatePieceOffset, 4, true};
constexpr JournalBreaks::Field kParty{Piece::kCodeTiersOffset, Piece::kCodeTiersWidth, false};
constexpr JournalBreaks::Field kRepresentative{Piece::kCodeRepresentantOffset,
                                               Piece::kCodeRepresentantWidth, false};
constexpr JournalBreaks::Field kWarehouse{Piece::kCodeDepotOffset, Piece::kCodeDepotWidth, false};
// These section numbers are the same on both sides; the others come from JournalSide.
enum { kDetail = 0, kHeader = 1, kDayTotal = 2, kWeekTotal = 3, kMonthTotal = 4 };
// The document record's third-party block, from its code on.
constexpr size_t kPartyIdentityLength = 711;
// The type of a work table line, which SetKeyRangeType uses to confine a walk to one summary
// table.
enum { kVat = 0, kTax = 1, kPayment = 2, kCurrency = 3 };

double Round(double value, int decimals) {
    RoundDecimals(value, decimals);
    return value;
}

// One run of the report, made afresh for each callback. The models are bound to fixed buffers, so
// printing means filling a buffer and then playing a section. Documents and totals share m_print
// for that, which leaves the current document intact in the table's buffer while subtotals are
// printed.
class JournalPlay {
public:
    // The breaks keep a pointer to the table's buffer, so they see each document as soon as the
    // table moves to it.
    JournalPlay(tx::report::SReport* context, SPrintJal& job)
        : m_job(job), m_report(context), m_table(job.Documents), m_print(Piece::kBufferLength, 0),
          m_breaks(job.Documents.GetBuffer()), m_precisions(AppContext::Get().precisions) {}

    uint32_t Run() {
        const int8_t kind = m_job.List.kind;
        const int key = m_job.KeyRange.key >= 0 ? m_job.KeyRange.key : kKindDateKey;
        // Without order bounds the key range is the document kind alone, one byte long.
        if (m_job.OrderBounds.empty())
            m_table.SetKeyRange(key, &kind, 1, nullptr, 0);
        else
            ApplyOrderBounds(m_table, key, m_job.OrderBounds);
        m_table.SetOrder(m_job.Ascending != 0);
        m_table.SetCondition(m_job.Filter);
        Bind();
        ResetTotals();
        SetupBreaks();
        Chaine currency;
        for (int32_t pos = m_table.GetFirst(); pos >= 0 && m_played != 0; pos = m_table.GetNext()) {
            // A view on the table's buffer, not a copy: what the calculations below store there is
            // read through it.
            const Piece document(m_table.GetBuffer());
            if (!m_job.IsListed(document) || !m_job.PartiesHold(document))
                continue;
            if (m_job.DiscountsOnly) {
                m_table.CalcTotalRemises();
                if (document.TotalRemises() == 0.0)
                    continue;
            }
            // Copied out of the record, because the currency must still be known after the table
            // has moved on.
            const Chaine own(std::string(document.CodeDevise()).c_str());
            m_pageStarted = false;
            if (!m_anyPlayed) {
                // In the dossier's currency one section covers all documents; otherwise the first
                // document's currency opens the first one.
                currency = m_job.InEuro != 0 ? DocumentContext::Get().dossierCurrency : own;
                m_pageStarted = true;
                // Sets m_warehouse now, so that PlayBreaks sees no change of warehouse and does
                // not print the header a second time.
                if (m_job.ByWarehouse())
                    OpenWarehouse(document);
            } else if (m_job.InEuro == 0 && own != currency) {
                // The old currency's totals must be printed before they are cleared.
                CloseCurrency(false);
                ResetTotals();
                currency = own;
                m_report.StartPage();
                m_pageStarted = true;
                // With no warehouse remembered, the next PlayBreaks opens the document's warehouse
                // again, on the page already started.
                m_warehouse.clear();
                // Rebuilt groups are fresh, so the first document of the new currency opens them
                // without printing an empty total.
                SetupBreaks();
            }
            m_table.CalcTotaux(m_job.InEuro != 0);
            tx::documents::LoadEcheances(m_table, m_job.InEuro != 0);
            tx::documents::LoadReglements(m_table, m_job.InEuro != 0);
            // Must come before the copy into m_print, which subtotals overwrite, and before
            // AddToGroups, which would count this document in the groups it closes.
            PlayBreaks(false);
            m_lastDeposit = document.TypePiece() == tx::documents::kFactureAcompte;
            if (m_lastDeposit)
                DepositBreakdown(document);
            else
                Breakdown(document);
            std::memcpy(m_print.data(), m_table.GetBuffer(), m_print.size());
            // Set even when the details are left out, since a journal of totals alone still has
            // something to close.
            m_anyPlayed = true;
            if (m_job.PrintDetail != 0)
                m_played = m_report.PlayRecord(kDetail);
            AddToGroups(document);
        }
        // When no document was kept, nothing is played or ended and the result is 1.
        if (!m_anyPlayed)
            return 1;
        if (m_played != 0)
            CloseCurrency(true);
        // The report is ended even after a stop, but only a complete run returns 0.
        m_report.End();
        return m_played != 0 ? 0 : 1;
    }

private:
    static constexpr int kKindDateKey = 1;
    // The payments' key on their identifier alone.
    static constexpr int kPaymentIdKey = 9;

    // Registers the buffers by address. Each section prints what they hold at that moment, so they
    // must not be reallocated during the run.
    void Bind() {
        // The options record is read under its structure's name, whatever the models' family.
        tx::report::AddRubricToReport(m_job.Side.reportName, m_job.Options.data(),
                                      m_job.ActivePrint());
        AddInfosToReport(&m_job);
        tx::report::AddRubricToReport(m_table.GetRubric()->GetName(), m_print.data(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_methods.GetRubric()->GetName(), m_methods.GetBuffer(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_currencies.GetRubric()->GetName(), m_currencies.GetBuffer(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_depots.GetRubric()->GetName(), m_depots.GetBuffer(),
                                      m_job.ActivePrint());
        tx::report::AddRubricToReport(m_job.Work.GetRubric()->GetName(), m_job.Work.GetBuffer(),
                                      m_job.ActivePrint());
    }

    void ResetTotals() {
        for (size_t i = 0; i < m_job.Group.size(); ++i)
            ResetTotals(i);
        // These sums mirror the lines put into the work table, so they restart together with the
        // grand total they are compared with.
        m_sumBases = m_sumVat = m_sumTaxBases = m_sumTax = 0;
    }
    // Zeroes one total and dates it today. Day totals later take the document's date, and week and
    // month totals take their period's date just before printing.
    void ResetTotals(size_t which) {
        std::vector<unsigned char>& totals = m_job.Group[which];
        std::fill(totals.begin(), totals.end(), 0);
        EDate today;
        today.Today();
        Piece(totals.data()).SetDatePiece(today);
    }

    // The groups the subtotals ask for, in the order they close. Under a range of warehouses
    // every group also closes at a change of warehouse, whose own group comes last.
    void SetupBreaks() {
        m_breaks.Clear();
        const JournalSubtotals& s = m_job.Subtotals;
        const int mode = s.groupMode;
        // Any other mode leaves no group at all, not even the warehouse's; only the grand total
        // remains.
        if (mode < 1 || mode > 3)
            return;
        const bool byWarehouse = m_job.ByWarehouse();
        const JournalBreaks::Field party = mode == 3 ? kRepresentative : kParty;
        // Puts the warehouse first among the fields when one is needed and adds nothing for a
        // subtotal not asked for. In mode 2 with warehouses, day and party subtotals give three
        // groups: day on warehouse, party and date; party on warehouse and party; then the
        // warehouse itself.
        const auto add = [&](int32_t wanted, int section, JournalBreaks::Kind kind,
                             SPrintJal::Totals totals, bool header, auto... fields) {
            std::vector<JournalBreaks::Field> all;
            if (byWarehouse)
                all.push_back(kWarehouse);
            all.insert(all.end(), {fields...});
            if (wanted != 0)
                m_breaks.Add(section, kind, m_job.Group[totals].data(), header, std::move(all));
        };
        if (mode == 1) {
            add(s.day, kDayTotal, JournalBreaks::kPlain, SPrintJal::kDay, false, kDate);
            add(s.week, kWeekTotal, JournalBreaks::kWeek, SPrintJal::kWeek, false, kDate);
            add(s.month, kMonthTotal, JournalBreaks::kMonth, SPrintJal::kMonth, false, kDate);
        } else {
            // The party is part of the key, so a new party closes the day even when the date stays
            // the same.
            add(s.day, kDayTotal, JournalBreaks::kPlain, SPrintJal::kDay, false, party, kDate);
            add(s.week, kWeekTotal, JournalBreaks::kWeek, SPrintJal::kWeek, false, party, kDate);
            add(s.month, kMonthTotal, JournalBreaks::kMonth, SPrintJal::kMonth, false, party,
                kDate);
            if (mode == 2)
                add(s.party, m_job.Side.partyTotal, JournalBreaks::kPlain, SPrintJal::kParty, true,
                    party);
            else
                add(s.representative, m_job.Side.representativeTotal, JournalBreaks::kPlain,
                    SPrintJal::kRepresentative, true, party);
        }
        // PlayBreaks recognises this group by its section number and relies on its being last: the
        // party's label and code are already set when the warehouse header is played.
        if (byWarehouse)
            m_breaks.Add(m_job.Side.warehouseTotal, JournalBreaks::kPlain,
                         m_job.Group[SPrintJal::kWarehouse].data(), true, {kWarehouse});
    }

    // The document's warehouse becomes the current one, under its header.
    void OpenWarehouse(const Piece& document) {
        m_warehouse = std::string(document.CodeDepot());
        // An unknown code blanks the record, otherwise the header would show whatever the buffer
        // held before.
        if (m_depots.GetEqual(0, m_warehouse.data(), int(m_warehouse.size())) < 0)
            m_depots.InitBuffer();
        m_played = m_report.PlayRecord(m_job.Side.warehouseHeader);
    }
    bool WarehouseChanged(const Piece& document) const {
        return m_job.ByWarehouse() && document.CodeDepot() != m_warehouse;
    }

    bool GroupHeadersWanted() const {
        return m_job.Subtotals.party != 0 || m_job.Subtotals.representative != 0;
    }

    // The totals of the groups that close at the current document (all with `force`), then
    // the header of a new third party's or representative's group, or of a new warehouse (on
    // a new page) with the group's header under it.
    void PlayBreaks(bool force) {
        // Groups are taken from the innermost to the outermost, so a day's total is printed above
        // that of the party it belongs to. A stop ends the pass at once.
        for (size_t i = 0; i < m_breaks.Count() && m_played != 0; ++i) {
            const JournalBreaks::Group& group = m_breaks.At(i);
            const bool fresh = group.fresh;
            sDate period;
            if (!m_breaks.IsBreak(i, m_job.Subtotals.weekEndDay, force, &period))
                continue;
            // A fresh group has received no document yet, so it has no total to print, but its
            // header below is still played.
            if (!fresh) {
                // Plain groups keep the date already in their totals; a week gets its closing day
                // and a month its last document's date.
                if (group.kind != JournalBreaks::kPlain)
                    Piece(group.totals).SetDatePiece(EDate(period));
                PlayTotals(group.totals, group.section);
                // Emptied as soon as it is printed, because the current document is added to it
                // afterwards.
                std::fill(group.totals, group.totals + Piece::kBufferLength, 0);
            }
            if (!force && group.header && group.section == m_job.Side.warehouseTotal) {
                const Piece document(m_table.GetBuffer());
                // The first document's warehouse was already opened by Run, so its header is
                // skipped here.
                if (!WarehouseChanged(document))
                    continue;
                // The first document, or a change of currency, may already have begun a page; a
                // second call would break the page twice.
                if (!m_pageStarted)
                    m_report.StartPage();
                m_pageStarted = true;
                if (!m_warehouse.empty())
                    ResetTotals(SPrintJal::kWarehouse);
                OpenWarehouse(document);
                if (m_played != 0 && GroupHeadersWanted())
                    m_played = m_report.PlayRecord(kHeader);
            } else if (!force && group.header) {
                const Piece document(m_table.GetBuffer());
                const bool byParty = m_job.Subtotals.groupMode == 2;
                // Set even when no header is printed here, since the warehouse branch may play
                // that header later in the same pass.
                m_job.SetGroup(tx::core::ResourceText(!byParty           ? ids::kGroupeCommercial
                                                      : m_job.Side.sales ? ids::kGroupeClient
                                                                         : ids::kGroupeFournisseur),
                               byParty ? document.CodeTiers() : document.CodeRepresentant());
                // A new warehouse plays the group's header under its own.
                if (GroupHeadersWanted() && !WarehouseChanged(document))
                    m_played = m_report.PlayRecord(kHeader);
            }
        }
        // Updates the groups that stayed open too, which is how a month with documents on 3 and 20
        // January is dated the 20th when February begins. A forced pass skips this: it is followed
        // by new groups or by the end of the run.
        if (!force)
            m_breaks.Remember();
    }

    // The models read m_print, so the totals are copied there and the document it held is lost.
    void PlayTotals(const unsigned char* totals, int section) {
        std::memcpy(m_print.data(), totals, m_print.size());
        m_played = m_report.PlayRecord(section);
    }

    void AddToGroups(const Piece& document) {
        // The day's total is printed only after the table has moved to another day, so its date is
        // stored while still at hand.
        Piece(m_job.Group[SPrintJal::kDay].data()).SetDatePiece(document.DatePiece());
        // A deposit invoice counts for its down payment.
        if (m_job.List.kind == tx::documents::kFactureAcompte) {
            // A deposit invoice whose payment cannot be read adds nothing to the totals.
            if (ReadDeposit(document))
                for (auto& totals : m_job.Group)
                    CPiece::CumulAcompte(totals.data(), m_deposits.GetBuffer());
            return;
        }
        // Every total is fed, whether or not a group prints it.
        for (auto& totals : m_job.Group)
            CPiece::CumulTotaux(totals.data(), m_table.GetBuffer());
        // The third party's totals carry its identity (code, name, addresses) for its footer.
        std::memcpy(m_job.Group[SPrintJal::kParty].data() + Piece::kCodeTiersOffset,
                    m_table.GetBuffer() + Piece::kCodeTiersOffset, kPartyIdentityLength);
    }

    // Right-aligned, so that the summary's rates sort by value; written the French way.
    Chaine RateText(double rate) const {
        // With two decimals, 5.5 becomes "  5,50 %" and 20 becomes " 20,00 %": the leading spaces
        // make 5,50 sort before 20,00, which plain text would not.
        Chaine text = Chaine().Format("%6.*f", int(m_precisions.taxes), rate);
        text.Replace('.', ',');
        return text + " %";
    }
    double Amount(double value) const { return Round(value, m_precisions.montant); }

    // The document's lines of the summary tables: VAT and parafiscal tax by rate, freight,
    // the exempt base, payments by method and by currency.
    void Breakdown(const Piece& document) {
        tx::stats::CKRtemp& work = m_job.Work;
        const bool sales = m_job.Side.sales;
        for (int code = 1; code <= 9; ++code) {
            // The purchase journal does not test the exemption of codes 1 to 9.
            const bool exempt = sales && document.TVANonFacturee(code) != 0;
            const double rate = document.TauxTVA(code);
            // A code without rate or base gives no line; code 0 is handled further down as the
            // exempt base.
            if (!exempt && rate != 0 && document.BaseTVA(code) != 0)
                AddVat(RateText(rate), Amount(document.BaseTVA(code)),
                       Amount(document.MontantTVA(code)));
            const double taxRate = document.TauxTPF(code);
            if (sales && taxRate != 0 && document.BaseTPF(code) != 0)
                AddTax(RateText(taxRate), Amount(document.BaseTPF(code)),
                       Amount(document.MontantTPF(code)));
        }
        const int freightCode = document.CodeTVAPort();
        const bool freightExempt = sales && document.TVANonFacturee(freightCode) != 0;
        const double freightRate = document.TauxTVA(freightCode);
        // Freight joins the line of its own rate when it bears VAT; with a zero rate, or when it
        // is not subject to VAT, it goes under the exempt freight label.
        const Chaine freightLabel =
            freightRate != 0 && document.PortNonSoumisTVA() == 0 && !freightExempt
                ? RateText(freightRate)
                : tx::core::ResourceText(ids::kFraisPortExo);
        if (document.MontantPortHT() != 0 && !freightExempt) {
            const double net = Amount(document.MontantPortHT());
            AddVat(freightLabel, net, Amount(document.TVAPort()));
            // Freight has no line in the parafiscal table, but it is part of the net total. Left
            // out of this sum, it would look like a rounding gap in CloseCurrency and be added to
            // a tax line.
            m_sumTaxBases += net;
        }
        const Chaine exemptLabel =
            tx::core::ResourceText(document.RegimeTVA() == 1   ? ids::kRegimeUE
                                   : document.RegimeTVA() == 2 ? ids::kJournalExport
                                                               : ids::kJournalExo);
        // The exempt base carries a label in place of a rate, chosen by the document's VAT regime.
        // It counts in the sum of bases, as the grand total's net amount is compared with that
        // sum.
        if (document.BaseTVA(0) != 0) {
            work.AddCumul(kVat, exemptLabel.c_str(), document.BaseTVA(0), document.MontantTVA(0));
            m_sumBases += document.BaseTVA(0);
        }
        if (sales && document.BaseTPF(0) != 0)
            AddTax(exemptLabel, document.BaseTPF(0), document.MontantTPF(0));
        m_table.CumulReglements(work, m_job.InEuro != 0, true);
    }
    // The down payment a deposit invoice was made from; false when it is gone.
    bool ReadDeposit(const Piece& document) {
        // An identifier of 0 means no payment is linked, so no lookup is made.
        const int32_t id = document.IdPaiementAcompte();
        return id != 0 && m_deposits.GetEqual(kPaymentIdKey, &id, int(sizeof id)) >= 0;
    }

    // A deposit invoice's lines of the summary tables come from its down payment: its VAT at
    // the payment's rate, its method and its currency.
    void DepositBreakdown(const Piece& document) {
        // With no payment to read, the invoice leaves no line in the summary tables either.
        if (!ReadDeposit(document))
            return;
        const tx::rec::Paiement payment = m_deposits.Rec();
        const double rate = payment.TauxTVAAcompte();
        if (rate != 0 && payment.AcompteHT() != 0)
            AddVat(RateText(rate), Amount(payment.AcompteHT()), Amount(payment.TVAAcompte()));
        m_table.CumulReglement(m_job.Work, m_deposits.GetBuffer(), m_job.InEuro != 0);
    }

    // Lines with the same label are merged in the work table, while the sums run over all of them
    // for the comparison with the grand total.
    void AddVat(const Chaine& label, double base, double vat) {
        m_job.Work.AddCumul(kVat, label.c_str(), base, vat);
        m_sumBases += base;
        m_sumVat += vat;
    }
    void AddTax(const Chaine& label, double base, double tax) {
        m_job.Work.AddCumul(kTax, label.c_str(), base, tax);
        m_sumTaxBases += base;
        m_sumTax += tax;
    }

    // The pending subtotals, the grand total and the summary tables of the currency. At the end
    // of a journal whose last document is a deposit invoice, no gap is corrected and the
    // parafiscal table is left out.
    void CloseCurrency(bool atEnd) {
        const bool deposit = atEnd && m_lastDeposit;
        // Subtotals still open must be printed before the grand total; a stop during them leaves
        // the rest out.
        PlayBreaks(true);
        if (m_played == 0)
            return;
        const Piece grand(m_job.Group[SPrintJal::kGrand].data());
        PlayTotals(grand.Data(), m_job.Side.grandTotal);
        // Rounding gaps between the documents' totals and the summary lines go to a VAT line,
        // so that the VAT table's total equals the grand total.
        if (!deposit) {
            // If the documents add up to 100.00 and the VAT lines to 99.99, the gap is 0.01. Sales
            // put it on the first VAT line; purchases correct the base only, on the last line.
            const double baseGap = Amount(grand.TotalHT() - m_sumBases);
            const double vatGap = m_job.Side.sales ? Amount(grand.TotalTVA() - m_sumVat) : 0;
            CorrectLine(kVat, baseGap, vatGap, m_job.Side.sales);
            if (m_job.Side.sales)
                CorrectLine(kTax, Amount(grand.TotalHT() - m_sumTaxBases),
                            Amount(grand.TotalTPF() - m_sumTax), true);
        }
        if (!m_job.Summaries) {
            // The lines were gathered all the same and have to go, or they would be merged with
            // those of the next currency.
            for (const int kind : {kVat, kTax, kPayment, kCurrency})
                DropKind(kind);
            return;
        }
        m_report.StartPage();
        PlaySummary(kVat, m_job.Side.vatTable);
        // A parafiscal table without any tax amount is not printed, but its lines are still
        // removed.
        if (m_job.Side.sales && !deposit && HasTax())
            PlaySummary(kTax, m_job.Side.taxTable);
        else
            DropKind(kTax);
        PlaySummary(kPayment, m_job.Side.paymentTable);
        PlaySummary(kCurrency, m_job.Side.currencyTable);
    }

    // Adds the gaps to the first line of a kind (sales) or the base gap to its last (purchases).
    void CorrectLine(int kind, double baseGap, double amountGap, bool first) {
        tx::stats::CKRtemp& work = m_job.Work;
        // When the kind has no line at all, there is nowhere to put the gap and nothing is
        // changed.
        if ((baseGap == 0 && amountGap == 0) || !work.SetKeyRangeType(kind))
            return;
        int32_t pos = work.GetFirst();
        // For the first line this loop does not run; for the last it walks to the end and keeps
        // the latest valid position.
        for (int32_t next = pos; !first && next >= 0; next = work.GetNext())
            pos = next;
        // The walk has moved past that line, so the table goes back to it before its record is
        // changed and written.
        if (pos < 0 || work.RePos(pos, false) < 0)
            return;
        tx::rec::KRtemp line = work.Rec();
        line.SetMontant1(line.Montant1() + baseGap);
        line.SetMontant2(line.Montant2() + amountGap);
        work.Update(pos);
    }

    // One line with a tax amount is enough; lines that carry only a base do not count.
    bool HasTax() {
        tx::stats::CKRtemp& work = m_job.Work;
        work.SetKeyRangeType(kTax);
        for (int32_t pos = work.GetFirst(); pos >= 0; pos = work.GetNext())
            if (work.Rec().Montant2() != 0)
                return true;
        return false;
    }

    void DropKind(int kind) {
        tx::stats::CKRtemp& work = m_job.Work;
        work.SetKeyRangeType(kind);
        // Starts again from the first line after each deletion rather than stepping on from a line
        // that is gone.
        for (int32_t pos = work.GetFirst(); pos >= 0; pos = work.GetFirst())
            work.DeleteOne(pos);
    }

    // Header `section`, one line per entry of `kind` (section + 1), total (section + 2); the
    // lines are used up.
    void PlaySummary(int kind, int section) {
        tx::stats::CKRtemp& work = m_job.Work;
        work.SetKeyRangeType(kind);
        // An empty kind prints neither header nor total.
        if (m_played == 0 || work.GetFirst() < 0)
            return;
        m_played = m_report.PlayRecord(section);
        double total1 = 0, total2 = 0, total3 = 0;
        for (int32_t pos = work.GetFirst(); pos >= 0 && m_played != 0; pos = work.GetNext()) {
            const tx::rec::KRtemp line = work.Rec();
            if (kind == kPayment) {
                // A payment line carries two codes, the method and the currency, and both records
                // must be loaded before the line is played.
                ReadCurrency(line.Code2());
                const std::string code(line.Code());
                if (m_methods.GetEqual(0, code.data(), int(code.size())) < 0) {
                    // A method that is not found is shown under its code, in place of a label left
                    // from the line before.
                    m_methods.InitBuffer();
                    tx::rec::ModeRegl(m_methods.GetBuffer()).SetLibelle(line.Code());
                }
            } else if (kind == kCurrency) {
                ReadCurrency(line.Code());
            }
            m_played = m_report.PlayRecord(section + 1);
            // Adds the line now in the work buffer, so it has to run before GetNext replaces it.
            work.AddToTotaux(total1, total2, total3);
        }
        // The lines go first, because the work table's buffer, to which the models are bound, is
        // then reused for the three totals. They are only printed, not stored in the table.
        DropKind(kind);
        tx::rec::KRtemp totals = work.Rec();
        totals.SetMontant1(total1);
        totals.SetMontant2(total2);
        totals.SetMontant3(total3);
        if (m_played != 0)
            m_played = m_report.PlayRecord(section + 2);
    }

    void ReadCurrency(std::string_view code) {
        const std::string key(code);
        // A currency that is not found prints blank instead of keeping the preceding line's.
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    SPrintJal& m_job;
    TReportTarlen m_report;
    CPiece& m_table;
    std::vector<unsigned char> m_print;
    JournalBreaks m_breaks;
    const Precisions& m_precisions;
    CModeRegl m_methods;
    CDevises m_currencies;
    CDepot m_depots;
    CPaiement m_deposits;
    // The warehouse of the open group; whether a page was started for the current document.
    std::string m_warehouse;
    bool m_pageStarted = false;
    // The bases and amounts of the VAT and parafiscal lines since the last reset, used only to
    // find the gaps in CloseCurrency.
    double m_sumBases = 0, m_sumVat = 0, m_sumTaxBases = 0, m_sumTax = 0;
    bool m_anyPlayed = false;
    // The kind of the last document kept, which decides at the end whether gaps are corrected.
    bool m_lastDeposit = false;
    // The result of the last section played; once it is 0 no further section is played.
    int m_played = 1;
};

} // namespace

uint32_t PrintJournalCallback(tx::report::SReport* context) {
    // The cast is not checked at run time: this callback may be used only with a context whose job
    // is an SPrintJal.
    auto* job = static_cast<SPrintJal*>(context->job);
    return JournalPlay(context, *job).Run();
}

} // namespace tx::print
