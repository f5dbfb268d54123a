// The report callback of the stock movements print: the movements played in the order chosen,
// with their group footers and the kits' component lines.
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/ScratchRows.h"
#include "print/framework/lists/StockMovements.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/Inventaire.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tx::print {

namespace {

namespace docs = tx::documents;
using tx::rec::Ligne;
using tx::rec::LigneComp;

// The sections of the model.
enum StockMovementSection {
    kMvtDepotHeader = 0,
    kMvtLine = 1,
    kMvtItemTotal = 2,
    kMvtCurrencyTotal = 3, // in the dossier's currency, the grand total
    kMvtComponent = 4,
    kMvtDateTotal = 5,
    kMvtGroupTotal = 6,
    kMvtDepotTotal = 8,
};
// The levels whose totals the play keeps.
enum StockMovementLevel {
    kMvtLevelItem,
    kMvtLevelDate,
    kMvtLevelGroup,
    kMvtLevelDepot,
    kMvtLevelCurrency,
    kMvtLevelCount
};
constexpr uint8_t kMvtPlayedItemLine = 1;
constexpr size_t kMvtTitleLength = 127;

// Reads the filled work table back in key order. Each row first closes the groups it leaves, then
// has its document line or kit component read again, added to the totals of all levels and played.
class StockMovementsPlay {
public:
    // Members are built in the order of their declaration: m_kept needs m_rows, m_print takes its
    // size from m_lines, and m_spare takes its size from m_print. Moving a declaration can break
    // this.
    StockMovementsPlay(tx::report::SReport* context, SPrintMouvements& job)
        : m_job(job), m_rows(*job.Builder->GetTable()), m_kept(*job.Builder, m_rows),
          m_report(context), m_print(size_t(m_lines.GetSizeBuffer()), 0),
          m_spare(m_print.size(), 0) {}

    uint32_t Run() {
        Bind();
        for (Totals& level : m_totals)
            level.Clear();
        m_rows.SetKeyRange(0, nullptr, 0, nullptr, 0);
        m_rows.SetOrder(m_job.Ascending != 0);
        for (int32_t pos = m_rows.GetFirst(); pos >= 0; pos = m_rows.GetNext())
            Row();
        if (m_played != 0 && m_started) {
            // Past the last row every group closes.
            m_rows.InitBuffer();
            Breaks();
            // In local currency CurrencyBreak returns at once, so the grand total is played here.
            if (m_printed && m_job.LocalCurrency())
                PlayTotal(kMvtLevelCurrency, kMvtCurrencyTotal);
        }
        if (m_printed)
            m_report.End();
        // m_played starts at 1, so a run without rows also returns 1; 0 means that the latest play
        // failed.
        return m_played != 0 ? 1 : 0;
    }

private:
    // A level's totals: its lines', and its component lines' kept apart until its footer.
    struct Totals {
        CLigne lines, components;
        void Clear() {
            lines.ZeroMontants();
            components.ZeroMontants();
        }
        // The component lines join the lines: quantity and value.
        void Merge() {
            // Line and component records are views on their buffers, so the setters change the
            // totals in place. With 5 pieces worth 50 in the lines and 2 worth 8 in the
            // components, the footer shows 7 and 58.
            Ligne line = lines.Rec();
            const Ligne parts = components.Rec();
            line.SetQuantite(line.Quantite() + parts.Quantite());
            line.SetCoutLigne(line.CoutLigne() + parts.CoutLigne());
            components.ZeroMontants();
        }
    };

    void Bind() {
        tx::report::AddRubricToReport(m_job.ReportName, m_job.Options.data(), m_job.ActivePrint());
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        for (EDataTable* table : std::initializer_list<EDataTable*>{
                 &m_documents, &m_job.Items, &m_components, &m_currencies, &m_depots})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          m_job.ActivePrint());
        // The report gets the address of m_print, not the buffer of m_lines, so that lines and
        // footers can take turns in the same record. The vector must keep its size and storage
        // from here on.
        tx::report::AddRubricToReport(m_lines.GetRubric()->GetName(), m_print.data(),
                                      m_job.ActivePrint());
    }

    uint32_t Group() const { return m_job.GroupRubric(); }
    Chaine Text(uint32_t rubric) {
        Chaine text = m_kept.Field(rubric).GetValue().GetText();
        text.TrimRight(' ');
        return text;
    }
    // Always false in local currency, where amounts of all documents share one total.
    bool CurrencyChanged() { return !m_job.LocalCurrency() && !m_kept.Same(kMvtCurrency); }
    bool DepotChanged() { return m_job.DepotFilter && !m_kept.Same(kMvtDepot); }

    void SetCurrency(const Chaine& code) {
        m_currency = code;
        const std::string key = KeyText(code.c_str(), 9);
        // A code that is not found leaves a blank record, so the report does not go on showing the
        // previous currency.
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }
    void SetDepot(const Chaine& code) {
        m_depot = code;
        const std::string key = KeyText(code.c_str(), CDepot::kCodeLength);
        if (m_depots.GetEqual(0, key.data(), int(key.size())) < 0)
            m_depots.InitBuffer();
    }
    void PlayDepotHeader() {
        // The header is bound to the warehouse record, so this is read for the current row before
        // the section plays. It also sets m_depot, the code DepotBreak compares with.
        SetDepot(Text(kMvtDepot));
        m_played = m_report.PlayRecord(kMvtDepotHeader);
    }

    void PlayTotal(StockMovementLevel level, int section) {
        Totals& totals = m_totals[level];
        // The components must be merged before the copy, as the report only sees m_print. The
        // level is cleared after the play, ready for the next group.
        totals.Merge();
        std::memcpy(m_print.data(), totals.lines.GetBuffer(), m_print.size());
        m_played = m_report.PlayRecord(section);
        totals.Clear();
    }

    // Each footer whose group the current row leaves, innermost first, while the plays go well.
    void Breaks() {
        const uint32_t group = Group();
        // A date total also closes when an outer key changes. In item order, going from item A to
        // item B on the same day plays the date total and then the item total.
        if ((group == kMvtDate || group == kMvtItemCode) &&
            (CurrencyChanged() || DepotChanged() || !m_kept.Same(kMvtDate) ||
             (group == kMvtItemCode && !m_kept.Same(kMvtItemCode)))) {
            PlayTotal(kMvtLevelDate, kMvtDateTotal);
            // Only this footer's own rubric is taken over. The tests further down still need the
            // previous row's item, currency and warehouse to see their own change.
            m_kept.Take(kMvtDate);
        }
        // BreakPerItem adds the item total to the orders that are not by item.
        if (m_played != 0 && (group == kMvtItemCode || m_job.BreakPerItem) &&
            (CurrencyChanged() || DepotChanged() || !m_kept.Same(kMvtItemCode))) {
            PlayTotal(kMvtLevelItem, kMvtItemTotal);
            m_kept.Take(kMvtItemCode);
        }
        // Footer of the remaining orders. In prefix order the number counts as part of the group,
        // so going from number 12 to 13 under one prefix closes it.
        if (m_played != 0 && group != kMvtItemCode && group != kMvtDate &&
            (CurrencyChanged() || !m_kept.Same(group) ||
             (group == kMvtPrefix && !m_kept.Same(kMvtNumber)))) {
            // The title has to be set before the play, which shows it, and before Take, which
            // replaces the previous values it is built from.
            SetGroupTitle();
            PlayTotal(kMvtLevelGroup, kMvtGroupTotal);
            m_kept.Take(group);
            m_kept.Take(kMvtNumber);
        }
        if (m_played != 0)
            DepotBreak();
        if (m_played != 0)
            CurrencyBreak();
    }

    // The generic footer's title: the order's description and the group's value, or "Aucun".
    void SetGroupTitle() {
        Chaine value = m_kept.Previous(Group()).GetValue().GetText();
        value.TrimRight(' ');
        // Prefix "FA" and number 12 give "FA 12". The added space keeps the value from being empty
        // in this order, even with a blank prefix.
        if (Group() == kMvtPrefix)
            value = value + " " + m_kept.Previous(kMvtNumber).GetValue().GetText();
        const Chaine title =
            m_job.SortDescription + " : " +
            (value.IsEmpty() ? tx::core::ResourceText(tx::res::ids::kNoValue) : value);
        const std::string_view text(title.c_str(), size_t(title.GetLength()));
        // The title goes into the options record bound to the report, cut to kMvtTitleLength
        // characters.
        m_job.Rec().SetTitreGroupe(text.substr(0, kMvtTitleLength));
    }

    void DepotBreak() {
        if (!m_printed || !m_job.DepotFilter || (Text(kMvtDepot) == m_depot && !CurrencyChanged()))
            return;
        const bool currencyChanged = CurrencyChanged();
        // Reads the record of the warehouse being left again, for its footer; m_depot still holds
        // that code.
        SetDepot(m_depot);
        PlayTotal(kMvtLevelDepot, kMvtDepotTotal);
        m_kept.Take(kMvtDepot);
        // When the currency changes too, CurrencyBreak starts the new page and plays the header,
        // so doing it here would give both twice.
        if (m_played == 0 || currencyChanged)
            return;
        m_depot = Text(kMvtDepot);
        // The blank row used after the last movement has no warehouse, so no page is opened for
        // it.
        if (m_depot.IsEmpty())
            return;
        m_report.StartPage();
        PlayDepotHeader();
    }

    void CurrencyBreak() {
        if (m_job.LocalCurrency() || m_kept.Same(kMvtCurrency))
            return;
        // The bound line is the footer's while it plays.
        m_spare.assign(m_print.begin(), m_print.end());
        // The total plays before SetCurrency, while the bound currency record is still that of the
        // group being closed.
        PlayTotal(kMvtLevelCurrency, kMvtCurrencyTotal);
        m_print.assign(m_spare.begin(), m_spare.end());
        m_kept.Take(kMvtCurrency);
        SetCurrency(Text(kMvtCurrency));
        // An empty code comes from the blank row that ends the run: the total is out and no page
        // follows.
        if (!m_printed || m_currency.IsEmpty())
            return;
        m_report.StartPage();
        if (m_job.DepotFilter)
            PlayDepotHeader();
    }

    void Row() {
        // m_started turns true with the first line or component played. Until then there is no
        // group to close, and each row simply becomes the one to compare with.
        if (!m_started) {
            m_kept.TakeAll();
            SetCurrency(m_job.LocalCurrency() ? DocumentContext::Get().dossierCurrency
                                              : Text(kMvtCurrency));
        } else {
            Breaks();
        }
        const std::string item = KeyText(Text(kMvtItemCode).c_str(), 17);
        // The bound item record is replaced only after Breaks, so the footers still show the item
        // that was left.
        if (m_job.Items.GetEqual(0, item.data(), int(item.size())) < 0)
            m_job.Items.InitBuffer();
        // Has to follow Breaks as well: earlier, the footers would carry the keys of the new row.
        TakeKeys();
        if (m_kept.Field(kMvtComponentRow).GetValue().GetLong() != 0)
            Component();
        else
            Line();
    }

    // The footers show the keys of their group: each level's total takes them from the row.
    void TakeKeys() {
        const std::pair<StockMovementLevel, uint32_t> keys[] = {{kMvtLevelItem, kMvtItemCode},
                                                                {kMvtLevelDate, kMvtDate},
                                                                {kMvtLevelGroup, kMvtNumber},
                                                                {kMvtLevelGroup, Group()},
                                                                {kMvtLevelDepot, kMvtDepot}};
        for (const auto& [level, rubric] : keys) {
            EField field = m_totals[level].lines.Fields().FieldByNumber(rubric);
            // The order's rubric may have no field in a document line; that key is then left out.
            if (field.IsValid())
                field.SetValue(m_kept.Field(rubric).GetValue());
        }
    }

    // Reads into `table` the line (component line) at the row's place: kind, prefix, number,
    // line number and order (and component number), the first `keyLength` bytes of its record.
    bool ReadPlaceOfRow(EDataTable& table, bool component, size_t keyLength) {
        table.InitBuffer();
        EFieldSet& fields = table.Fields();
        for (const auto& [rubric, name] : {std::pair{kMvtKind, "TypePiece"},
                                           {kMvtPrefix, "Prefixe"},
                                           {kMvtNumber, "Numero"},
                                           {kMvtLineNumber, "NumLigne"},
                                           {kMvtLineOrder, "Ordre"},
                                           {kMvtSubNumber, "NumComposant"}})
            if (component || rubric != kMvtSubNumber)
                fields.Field(name).SetValue(m_kept.Field(rubric).GetValue());
        // The key is copied out first because the search reads its result into the same buffer.
        const std::vector<unsigned char> key(table.GetBuffer(), table.GetBuffer() + keyLength);
        return table.GetEqual(0, key.data(), int(keyLength)) >= 0;
    }

    void Component() {
        if (!ReadPlaceOfRow(m_components, true, kMvtComponentKeyLength))
            return;
        // A component whose amounts cannot be worked out still prints, but adds nothing to the
        // totals.
        if (CalcComponentFromDocument(m_components, m_documents, m_job.LocalCurrency())) {
            const LigneComp component = m_components.Rec();
            const Chaine depot = AppTables::Get().DepotDefaut();
            // Components delivered before the default warehouse's last inventory are printed
            // without being totalled. With an inventory on the 10th, one of the 9th is left out
            // and one of the 10th counts.
            if (!(component.DateLivraison() < CDepot::GetDateDernierInventaire(depot.c_str())))
                for (Totals& level : m_totals)
                    level.components.CumulComposant(m_components.GetBuffer(), false);
        }
        Play(kMvtComponent);
    }

    void Line() {
        const bool leaving = m_kept.Field(kMvtKind).GetValue().GetLong() == kMvtTransferOut;
        // The leaving side exists only in the work table; the document line is stored as
        // kTransfert. The row takes that kind for the search and gets its own back afterwards,
        // whether or not the line was found.
        if (leaving)
            m_kept.Field(kMvtKind).SetValue(int(docs::kTransfert));
        const bool read = ReadPlaceOfRow(m_lines, false, kMvtLineKeyLength);
        if (leaving)
            m_kept.Field(kMvtKind).SetValue(int(kMvtTransferOut));
        // Unlike a component, a line whose amounts cannot be worked out is neither printed nor
        // totalled.
        if (!read || !CalcLineFromDocument(m_lines, m_documents, m_job.LocalCurrency()))
            return;
        // Breaks opens a warehouse only on a change, so the first header is played here, once a
        // line has been read for it.
        if (!m_started && m_job.DepotFilter) {
            PlayDepotHeader();
            m_printed = true;
        }
        Ligne line = m_lines.Rec();
        // The leaving side of a transfer takes its quantity and value out of its warehouse.
        if (leaving) {
            // A transfer of 5 pieces worth 40 gives -5 and -40 on this row, and 5 and 40 on the
            // arriving one.
            line.SetQuantite(-line.Quantite());
            line.SetCoutLigne(-line.CoutLigne());
        }
        // On the arriving side the row holds the destination, not the line's own warehouse. The
        // inventory test and the printed line both need the row's code.
        line.SetCodeDepot(std::string_view(Text(kMvtDepot).c_str()));
        // Lines that fail the inventory test are still printed, only not added up.
        if (line.TypeLigne() == kMvtPlayedItemLine &&
            tx::stats::IsDateApresInventaire(m_inventories, line.CodeArticle(), line.CodeDepot(),
                                             line.DateLigne(), line.DateLivraison()))
            for (Totals& level : m_totals)
                level.lines.CumulLigne(m_lines.GetBuffer(), false);
        std::memcpy(m_print.data(), m_lines.GetBuffer(), m_print.size());
        Play(kMvtLine);
    }

    void Play(int section) {
        m_played = m_report.PlayRecord(section);
        m_started = m_printed = true;
    }

    SPrintMouvements& m_job;
    EDataTable& m_rows;
    ScratchRowPrevious m_kept;
    TReportTarlen m_report;
    CPiece m_documents;
    CLigne m_lines;
    CLigneComp m_components;
    CDevises m_currencies;
    CDepot m_depots;
    CArtInventaire m_inventories;
    std::vector<unsigned char> m_print; // the line the report shows
    std::vector<unsigned char> m_spare;
    std::array<Totals, kMvtLevelCount> m_totals;
    Chaine m_currency, m_depot;
    // m_started is set by a line or component; m_printed also by the first warehouse header, and
    // it decides whether the report is ended.
    bool m_started = false, m_printed = false;
    int m_played = 1;
};

} // namespace

// The cast is unchecked: the callback must run with an SPrintMouvements as the context's job, as
// PrintMouvements starts it.
uint32_t PrintMouvementsCallback(tx::report::SReport* context) {
    return StockMovementsPlay(context, *static_cast<SPrintMouvements*>(context->job)).Run();
}

} // namespace tx::print
