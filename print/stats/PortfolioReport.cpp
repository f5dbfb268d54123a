// The report callback of the order and quote portfolios: the open lines played in the order
// chosen, with their subtotals.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/stats/PortfolioPrint.h"
#include "print/stats/StatPrint.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace {

using tx::rec::Ligne;

// Sections 3 to 9 are not named here because they depend on the portfolio: customer orders use 3
// to 8 for group totals and 9 for the warehouse total, the others 3 to 7 and 8.
enum PortfolioSection {
    kPortfolioDepotHeader = 0,
    kPortfolioLine = 1,
    kPortfolioCurrencyTotal = 2,
    kPortfolioComponent = 10,
};
constexpr int kItemSection = 3;

// The variables of the orders whose value breaks into groups, with the section of their total
// on the customer orders and on the other portfolios (none: no such group).
struct PortfolioGroup {
    const char* field;
    int customerSection;
    int otherSection;
};
// The group whose accelerator equals the job's SortVariable is used. The other portfolios have no
// CodeRepresentant total, so their later numbers are one lower: DateLigne is 7 for customer orders
// and 6 elsewhere.
constexpr PortfolioGroup kPortfolioGroups[] = {
    {"CodeArticle", 3, 3},       {"DateLivraison", 4, 4}, {"CodeTiers", 5, 5},
    {"CodeRepresentant", 6, -1}, {"DateLigne", 7, 6},     {"CodeArtMaster", 8, 7},
};
// What identifies a group total: the values of its last line.
constexpr const char* kPortfolioGroupFields[] = {
    "CodeTiers", "CodeRepresentant", "DateLivraison", "DateLigne", "Gamme1", "Gamme2", "Gamme3"};
// ItemComponent uses positions 0 and 2 of this list directly, so its order must not change.
constexpr const char* kPortfolioGroupLabels[] = {"CodeArtMaster", "CodeArticle", "Designation"};

// The bytes of a line field.
class PortfolioField {
public:
    PortfolioField() = default;
    PortfolioField(const DRubricTable& rubric, const char* name)
        : m_variable(rubric.FindVariable(name)) {}
    explicit operator bool() const { return m_variable != nullptr; }
    // Returns the field's full width as raw bytes, padding included, which suits comparing for a
    // change of group; a field missing from the table gives an empty string.
    std::string Of(const unsigned char* record) const {
        return m_variable == nullptr
                   ? std::string()
                   : std::string(reinterpret_cast<const char*>(record) + m_variable->GetOffset(),
                                 m_variable->GetWidth());
    }
    const DVariable* Variable() const { return m_variable; }
    void Copy(unsigned char* to, const unsigned char* from) const {
        if (m_variable != nullptr)
            std::memcpy(to + m_variable->GetOffset(), from + m_variable->GetOffset(),
                        m_variable->GetWidth());
    }
    uint32_t Accelerator() const {
        return m_variable != nullptr ? m_variable->GetAccelerator() : 0;
    }

private:
    const DVariable* m_variable = nullptr;
};

// The value of field `from` of record `source` into field `to` of `target`, cut or zero-filled
// to its width.
void CopyBetween(const PortfolioField& from, const unsigned char* source, const PortfolioField& to,
                 unsigned char* target) {
    if (!from || !to)
        return;
    const std::string value = from.Of(source);
    const uint32_t width = to.Variable()->GetWidth();
    unsigned char* at = target + to.Variable()->GetOffset();
    std::memset(at, 0, width);
    std::memcpy(at, value.data(), std::min<size_t>(value.size(), width));
}

// Plays the report over the job's selected lines. Run takes one of two walks: Line follows the
// chosen order and closes groups as their values change, while Items goes item by item and gathers
// lines and kit components. Both feed the group, currency and warehouse sums, which PlayTotal
// prints. m_played holds the last play's result, and 0 stops the loops; m_printed says whether a
// line was counted yet, which tells the first line from a later one.
class PortfolioPlay {
public:
    PortfolioPlay(tx::report::SReport* context, SPrintPortefeuille& job)
        : m_job(job), m_report(context), m_lines(*job.Lines),
          m_scratch(size_t(m_lines.GetSizeBuffer()), 0) {
        const DRubricTable& rubric = *m_lines.GetRubric();
        for (const PortfolioGroup& group : kPortfolioGroups) {
            PortfolioField field(rubric, group.field);
            const int section = customers() ? group.customerSection : group.otherSection;
            // Testing field matters: a missing variable reports accelerator 0, the same as a
            // SortVariable of 0, which the job holds when there is no order combo. Without a match
            // m_group stays empty and no group totals are played.
            if (section >= 0 && field && int32_t(field.Accelerator()) == job.SortVariable) {
                m_group = field;
                m_groupSection = section;
            }
        }
        m_depotField = PortfolioField(rubric, "CodeDepot");
        const DRubricTable& components = *job.Components.GetRubric();
        // Line and component names are resolved side by side, so one index means the same field in
        // both lists; a name that is not found still takes its place.
        for (const char* name : kPortfolioGroupFields) {
            m_identity.emplace_back(rubric, name);
            m_componentIdentity.emplace_back(components, name);
        }
        for (const char* name : kPortfolioGroupLabels) {
            m_labels.emplace_back(rubric, name);
            m_componentLabels.emplace_back(components, name);
        }
    }

    uint32_t Run() {
        AddInfosToReport(&m_job);
        for (const EDataTable* table :
             std::initializer_list<const EDataTable*>{&m_lines, &m_job.Items, &m_job.Parties,
                                                      &m_currencies, &m_depots, &m_job.Documents})
            BindTableRecord(m_job, *table);
        if (customers())
            BindTableRecord(m_job, m_job.Components);
        for (CLigne* sum : {&m_groupSum, &m_currencySum, &m_depotSum})
            sum->InitBuffer();
        m_depotGrouping = !m_job.DepotFrom.IsEmpty() || !m_job.DepotTo.IsEmpty();
        if (ItemWalk()) {
            Items();
        } else {
            ReadInJobOrder(m_lines, m_job);
            if (m_job.KindLeads) {
                const char kind = char(m_job.DocumentKind);
                // With the kind leading the key, its single byte narrows the walk before the
                // filter tests a line. A negative key number is read as key 0.
                m_lines.SetKeyRange(std::max(m_job.KeyRange.key, 0), &kind, 1, nullptr, 0);
            }
            for (int32_t pos = m_lines.GetFirst(); pos >= 0 && m_played != 0;
                 pos = m_lines.GetNext())
                Line();
        }
        if (!m_printed) {
            TellNothingToPrint();
            return 0;
        }
        // After a failed play the totals are skipped, the report is still ended and Run returns 1.
        if (m_played != 0)
            LastTotals();
        m_report.End();
        return m_played != 0 ? 0 : 1;
    }

private:
    bool customers() const { return m_job.Kind == PortfolioKind::CustomerOrders; }
    // Customer orders by item with the kits' components: every item ordered or component of an
    // ordered kit gets its block and total, the kit lines themselves not printed.
    bool ItemWalk() const {
        return customers() && m_job.WithComponents && m_group && m_groupSection == kItemSection;
    }

    void Items() {
        if (m_job.InEuro != 0)
            TakeCurrency(AppTables::Get().DeviseDossier().c_str());
        // The cast holds because ItemWalk requires customer orders, for which PortfolioLines
        // creates this class.
        auto& lines = static_cast<CLigneEtatComCli&>(m_lines);
        CLigneCompEtatComCli& components = m_job.Components;
        CRangePrintTable& items = m_job.Items;
        items.SetKeyRange(0, nullptr, 0, nullptr, 0);
        items.SetCurKey(0);
        for (int32_t pos = items.GetFirst(); pos >= 0 && m_played != 0; pos = items.GetNext()) {
            const std::string code = FieldText(tx::rec::Article(items.GetBuffer()).Code());
            m_groupSum.InitBuffer();
            // The item code is put in the empty sum because ItemComponent does not copy one: an
            // item found solely inside kits would otherwise have a total with no code.
            tx::rec::Ligne(m_groupSum.GetBuffer()).SetCodeArticle(code.c_str());
            bool added = false;
            for (int32_t at = lines.GetFirstForArticle(code); at >= 0 && m_played != 0;
                 at = lines.GetNext()) {
                // A line with components is skipped because those components are counted under
                // their own items; adding the kit as well would count it twice in the currency and
                // warehouse sums.
                if (lines.Rec().HorsStatistiques() != 0 ||
                    components.GetFirstForLigne(lines.GetBuffer()) >= 0 ||
                    !LineAmountsFromDocument(lines, m_job.Documents, m_job.InEuro != 0))
                    continue;
                Add(false);
                added = true;
            }
            // This loop must follow the line loop, not run inside it: both move the same
            // components table, and GetFirstForLigne repositions it while the lines are tested.
            for (int32_t at = components.GetFirstForArticle(code); at >= 0 && m_played != 0;
                 at = components.GetNext()) {
                ItemComponent();
                added = true;
            }
            if (added && m_played != 0)
                PlayTotal(m_groupSum, kItemSection);
        }
    }

    // A component line of the item walk: counted in every total, the item's block named after
    // it.
    void ItemComponent() {
        CLigneComp& components = m_job.Components;
        const unsigned char* component = components.GetBuffer();
        for (size_t i = 0; i < m_identity.size(); ++i)
            CopyBetween(m_componentIdentity[i], component, m_identity[i], m_groupSum.GetBuffer());
        // Priced first, so that the sums below add the amounts made with the order's rates and the
        // chosen currency.
        PriceComponent();
        for (CLigne* sum : {&m_currencySum, &m_depotSum, &m_groupSum})
            sum->CumulComposant(component, true);
        // Position 1, CodeArticle, is left out: Items has already set it from the item being
        // walked.
        CopyBetween(m_componentLabels[0], component, m_labels[0], m_groupSum.GetBuffer());
        CopyBetween(m_componentLabels[2], component, m_labels[2], m_groupSum.GetBuffer());
        // Set even when the detail is left out, otherwise a report of totals alone would be taken
        // as having nothing to print.
        m_printed = true;
        if (m_job.PrintDetail)
            m_played = m_report.PlayRecord(kPortfolioComponent);
    }

    // The current component priced with its order's rates (the order read by the filter).
    void PriceComponent() {
        CLigneComp& components = m_job.Components;
        const tx::rec::Piece document = m_job.Documents.Rec();
        double vat[10], tax[10];
        for (int i = 0; i < 10; ++i) {
            vat[i] = document.TauxTVA(i);
            tax[i] = document.TauxTPF(i);
        }
        components.SetHeader(m_job.Documents.GetBuffer());
        components.CalcComposant(vat, tax, document.TauxDevise(), m_job.InEuro != 0);
        components.CalcLigneComp();
    }
    int DepotTotalSection() const { return customers() ? 9 : 8; }

    void Line() {
        const Ligne line = m_lines.Rec();
        // DocumentSelected stays last: it takes the party from m_job.Documents, which the quote
        // filter does not read, and leaves m_job.Parties on the document's party for the play.
        if (line.HorsStatistiques() != 0 || !PartySelected() || !ItemSelected() ||
            !LineAmountsFromDocument(m_lines, m_job.Documents, m_job.InEuro != 0) ||
            !DocumentSelected())
            return;
        const std::string currency = m_job.InEuro != 0
                                         ? std::string(AppTables::Get().DeviseDossier().c_str())
                                         : FieldText(line.CodeDevise());
        const std::string depot = m_depotField.Of(m_lines.GetBuffer());
        if (!m_printed) {
            TakeCurrency(currency);
            TakeGroup();
            m_depot = depot;
            if (m_depotGrouping && !DepotHeader())
                return;
        } else {
            const bool currencyChanged = m_job.InEuro == 0 && currency != m_currency;
            const bool depotChanged = m_depotGrouping && depot != m_depot;
            // A new currency or warehouse also closes the group, even if its own value stays the
            // same. Grouped by customer with warehouse bounds set, C1 in warehouse A followed by
            // C1 in warehouse B gives two totals for C1.
            if (currencyChanged || depotChanged ||
                (m_group && m_group.Of(m_lines.GetBuffer()) != m_groupValue))
                if (!Break(currency, depot, currencyChanged, depotChanged))
                    return;
        }
        // A kit line shows through its component lines when asked, and when it has some.
        const bool components =
            m_job.WithComponents && m_job.Components.GetFirstForLigne(m_lines.GetBuffer()) >= 0;
        Add(components);
    }

    // Supplier orders and quotes: the line's party within the party page's bounds, and the
    // quote of the state chosen.
    bool PartySelected() {
        if (customers())
            return true;
        const Ligne line = m_lines.Rec();
        // A party that is not found is let through here; DocumentSelected refuses the line later
        // if the document's own party is not found.
        if (m_job.PartyPageShown && ReadParty(line.CodeTiers()) &&
            !(m_job.Parties.IsInFilter() && m_job.Parties.IsInCondition()))
            return false;
        if (m_job.Kind != PortfolioKind::Quotes || !m_job.QuoteStateFilter)
            return true;
        sPieceKey key;
        std::memcpy(&key, m_lines.GetBuffer(), sizeof key);
        return m_job.Documents.GetEqualPiece(key) < 0 ||
               int32_t(m_job.Documents.Rec().EtatDevis()) == m_job.WantedQuoteState;
    }

    bool ItemSelected() {
        // A line whose item code is not in the item table is left out even when no item bounds
        // were chosen.
        const std::string code = FixedKey(m_lines.Rec().CodeArticle(), Ligne::kCodeArticleWidth);
        return m_job.Items.GetEqual(0, code.data(), int(code.size())) >= 0 &&
               m_job.Items.IsInFilter() && m_job.Items.IsInCondition();
    }

    // The document's party, found and within the party page's bounds (the customer orders'
    // filter saw to it already).
    bool DocumentSelected() {
        // The read is made for customer orders too, although its result does not matter there, so
        // that m_job.Parties is on this document's party when the line is played.
        const bool found = ReadParty(m_job.Documents.Rec().CodeTiers());
        return customers() || (found && m_job.Parties.IsInFilter());
    }

    bool ReadParty(std::string_view code) {
        const std::string key = FixedKey(code, tx::rec::Client::ksCliCodeWidth);
        if (m_job.Parties.GetEqual(0, key.data(), int(key.size())) >= 0)
            return true;
        m_job.Parties.InitBuffer();
        return false;
    }

    void TakeCurrency(const std::string& code) {
        m_currency = code;
        const std::string key = FixedKey(code, Ligne::kCodeDeviseWidth);
        if (m_currencies.GetEqualKey(key.data(), 0, int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    void TakeGroup() {
        m_groupValue = m_group ? m_group.Of(m_lines.GetBuffer()) : std::string();
        m_groupSum.InitBuffer();
    }

    bool DepotHeader() {
        const std::string key = FixedKey(FieldText(m_depot), tx::rec::Depot::kCodeWidth);
        if (m_depots.GetEqualKey(key.data(), 0, int(key.size())) < 0)
            m_depots.InitBuffer();
        m_played = m_report.PlayRecord(kPortfolioDepotHeader);
        return m_played != 0;
    }

    // The totals of the groups the line leaves, then the headers of those it enters; false
    // when a play failed.
    bool Break(const std::string& currency, const std::string& depot, bool currencyChanged,
               bool depotChanged) {
        if (m_group) {
            // The new line has already moved m_job.Parties to its own party, so the party of the
            // closing group is read back for its total.
            ReadParty(Ligne(m_groupSum.GetBuffer()).CodeTiers());
            if (!PlayTotal(m_groupSum, m_groupSection))
                return false;
        }
        TakeGroup();
        // Back to the new line's party, for the lines played after this.
        ReadParty(m_job.Documents.Rec().CodeTiers());
        if (m_depotGrouping && (depotChanged || currencyChanged)) {
            if (!PlayTotal(m_depotSum, DepotTotalSection()))
                return false;
            m_depotSum.InitBuffer();
            m_depot = depot;
            // When the currency changes as well, the new page and the warehouse header wait until
            // the currency total below is played, so the header comes once, on the new page.
            if (!currencyChanged) {
                m_report.StartPage();
                if (!DepotHeader())
                    return false;
            }
        }
        // TakeCurrency comes after the total, which still has to print under the old currency.
        if (currencyChanged) {
            if (!PlayTotal(m_currencySum, kPortfolioCurrencyTotal))
                return false;
            m_currencySum.InitBuffer();
            TakeCurrency(currency);
            m_report.StartPage();
            if (m_depotGrouping && !DepotHeader())
                return false;
        }
        return true;
    }

    // A total prints through the line's own fields: the sums take the line's place meanwhile.
    bool PlayTotal(const CLigne& sum, int section) {
        std::memcpy(m_scratch.data(), m_lines.GetBuffer(), m_scratch.size());
        std::memcpy(m_lines.GetBuffer(), sum.GetBuffer(), m_scratch.size());
        m_played = m_report.PlayRecord(section);
        // The line is restored even after a failed play, and callers go on using it: after a
        // break, Add counts it in the emptied sums.
        std::memcpy(m_lines.GetBuffer(), m_scratch.data(), m_scratch.size());
        return m_played != 0;
    }

    void Add(bool components) {
        unsigned char* record = m_lines.GetBuffer();
        // line writes into the current record, so the sums and the play below get the new amount:
        // 3 units remaining at a net price of 12.50 give 37.50.
        Ligne line = m_lines.Rec();
        // The amounts were made again with the document's rates: so is what remains due.
        line.SetMontantRestant(line.QuantiteRestante() * line.PrixNetHT());
        for (const PortfolioField& field : m_identity)
            field.Copy(m_groupSum.GetBuffer(), record);
        for (CLigne* sum : {&m_currencySum, &m_depotSum, &m_groupSum})
            sum->CumulLigne(record, true);
        if (components) {
            ShowComponents();
            return;
        }
        for (const PortfolioField& field : m_labels)
            field.Copy(m_groupSum.GetBuffer(), record);
        m_printed = true;
        if (m_job.PrintDetail)
            m_played = m_report.PlayRecord(kPortfolioLine);
    }

    // The component lines of the kit line, each priced with the order's rates; the totals keep
    // the kit line's figures.
    void ShowComponents() {
        CLigneComp& components = m_job.Components;
        // Line has already placed Components on the first one through GetFirstForLigne, so pos
        // starts at 0 merely to enter the loop, and GetNext moves on from there.
        for (int32_t pos = 0; pos >= 0 && m_played != 0; pos = components.GetNext()) {
            PriceComponent();
            for (size_t i = 0; i < m_labels.size(); ++i)
                CopyBetween(m_componentLabels[i], components.GetBuffer(), m_labels[i],
                            m_groupSum.GetBuffer());
            m_printed = true;
            if (m_job.PrintDetail)
                m_played = m_report.PlayRecord(kPortfolioComponent);
        }
    }

    void LastTotals() {
        // The item walk played each item's total already.
        if (m_group && !ItemWalk() && Ligne(m_groupSum.GetBuffer()).NetHTApresRemises() != 0) {
            ReadParty(Ligne(m_groupSum.GetBuffer()).CodeTiers());
            if (!PlayTotal(m_groupSum, m_groupSection))
                return;
        }
        if (m_depotGrouping && !PlayTotal(m_depotSum, DepotTotalSection()))
            return;
        PlayTotal(m_currencySum, kPortfolioCurrencyTotal);
    }

    SPrintPortefeuille& m_job;
    TReportTarlen m_report;
    CLigne& m_lines;
    CDevises m_currencies;
    CDepot m_depots;
    CLigne m_groupSum, m_currencySum, m_depotSum;
    // Holds the line while a total borrows its buffer; its size is read from m_lines, which must
    // stay declared above it.
    std::vector<unsigned char> m_scratch;
    PortfolioField m_group, m_depotField;
    int m_groupSection = 0;
    std::vector<PortfolioField> m_identity, m_labels, m_componentIdentity, m_componentLabels;
    std::string m_groupValue, m_currency, m_depot;
    bool m_depotGrouping = false;
    bool m_printed = false;
    int m_played = 1;
};

} // namespace

uint32_t PlayPortefeuille(tx::report::SReport* context) {
    // The job pointer is cast without a check, so this callback must be run with an
    // SPrintPortefeuille.
    return PortfolioPlay(context, *static_cast<SPrintPortefeuille*>(context->job)).Run();
}

} // namespace tx::print::stats
