// The report callback of the item histories: item by item, its lines under a header, grouped by
// currency or rubric, closed by the item's total.
#include "core/ResourceText.h"
#include "dictionary/rec/Famille.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/framework/lists/ScratchRows.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CFamille.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tx::print {

namespace {

using tx::rec::Ligne;
using tx::rec::LigneComp;

// Sections of the models; where two are named, the second is for an item (a family) whose
// fourth option is set. The section closing another order's value is the side's.
enum ItemHistorySection {
    kItemHistoTitle = 1,
    kItemHistoLine = 2,
    kItemHistoItemTotal = 4,
    kItemHistoFamilyTotal = 6,
    kItemHistoCurrencyTotal = 9,
    kItemHistoComponent = 10,
};
// Keys of the lines and component lines by their place.
enum { kItemHistoLineKey = 0, kItemHistoLineKeyLength = 21, kItemHistoComponentKeyLength = 23 };
// The family's byte that keeps the quantity in its total.
constexpr uint32_t kFamilyQuantityFlagOffset = 505;

// The amounts of a component line total that its line total takes at a footer.
constexpr std::pair<uint32_t, uint32_t> kItemHistoMergedAmounts[] = {
    {Ligne::kMontantBrutHTOffset, LigneComp::kMontantBrutHTOffset},
    {Ligne::kMontantNetHTOffset, LigneComp::kMontantNetHTOffset},
    {Ligne::kNetHTApresRemisesOffset, LigneComp::kNetHTApresRemisesOffset},
    {Ligne::kNetTTCApresRemisesOffset, LigneComp::kNetTTCApresRemisesOffset},
    {Ligne::kRemiseHTOffset, LigneComp::kRemiseHTOffset},
    {Ligne::kMargeOffset, LigneComp::kMargeOffset},
    {Ligne::kMargeApresRemisesOffset, LigneComp::kMargeApresRemisesOffset},
    {Ligne::kPartRemise1HTOffset, LigneComp::kPartRemise1HTOffset},
    {Ligne::kPartRemise2HTOffset, LigneComp::kPartRemise2HTOffset},
    {Ligne::kRemisesHTOffset, LigneComp::kRemisesHTOffset},
    {Ligne::kPartRemise1TTCOffset, LigneComp::kRemisesCumul1Offset},
    {Ligne::kRemisesTTCOffset, LigneComp::kRemisesCumul2Offset}};

double ItemHistoryAmount(const unsigned char* record, uint32_t offset) {
    double value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

class ItemHistoryPlay {
public:
    ItemHistoryPlay(tx::report::SReport* context, SPrintHistoArticle& job)
        : m_job(job), m_rows(*job.Builder->GetTable()), m_kept(*job.Builder, m_rows),
          m_report(context), m_print(size_t(m_lines.GetSizeBuffer()), 0) {}

    uint32_t Run() {
        Bind();
        for (int level = 0; level < kLevelCount; ++level)
            ClearLevel(level);
        m_rows.SetKeyRange(0, nullptr, 0, nullptr, 0);
        m_rows.SetOrder(m_job.Ascending != 0);
        for (int32_t pos = m_rows.GetFirst(); pos >= 0 && m_played != 0; pos = m_rows.GetNext())
            Row();
        if (!m_printed)
            return 1;
        CloseAll();
        if (m_played != 0) {
            MergeLevel(kLevelCurrency, false);
            PlayTotal(kLevelCurrency, kItemHistoCurrencyTotal);
        }
        m_report.End();
        return m_played != 0 ? 1 : 0;
    }

private:
    void Bind() {
        // The options record is bound as it stays: the group titles are written into it as the
        // play goes.
        tx::report::AddRubricToReport(m_job.ReportName, m_job.Options.data(), m_job.ActivePrint());
        AddRecordToReport(&m_job, nullptr);
        AddInfosToReport(&m_job);
        for (EDataTable* table : std::initializer_list<EDataTable*>{
                 &m_job.Items, &m_documents, &m_families, &m_components, &m_currencies})
            tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(),
                                          m_job.ActivePrint());
        tx::report::AddRubricToReport(m_lines.GetRubric()->GetName(), m_print.data(),
                                      m_job.ActivePrint());
    }

    uint32_t Sort() const { return m_job.SortRubric(); }
    bool ByItem() const { return Sort() == kHistoItemCode || Sort() == kHistoFamily; }

    // A row's field and the previous rows' copy of it; not valid for a rubric the rows lack.
    EField Field(uint32_t rubric) { return m_kept.Field(rubric); }
    EField Previous(uint32_t rubric) { return m_kept.Previous(rubric); }
    bool Same(uint32_t rubric) { return m_kept.Same(rubric); }
    void Take(uint32_t rubric) { m_kept.Take(rubric); }
    // Agreement on the currency (unless every amount is in the dossier's) and on `rubric`.
    bool SameGroup(uint32_t rubric) {
        return (m_job.LocalCurrency() || Same(kHistoCurrency)) && Same(rubric);
    }

    void ClearLevel(int level) {
        m_job.LineTotals[size_t(level)].ZeroMontants();
        m_job.ComponentTotals[size_t(level)].ZeroMontants();
    }
    bool LevelHasFigures(int level) {
        const Ligne line(m_job.LineTotals[size_t(level)].GetBuffer());
        const LigneComp component(m_job.ComponentTotals[size_t(level)].GetBuffer());
        return line.Quantite() != 0 || line.NetHTApresRemises() != 0 || component.Quantite() != 0 ||
               component.NetHTApresRemises() != 0;
    }
    // The level's component lines join its lines' total: the currency's amounts only.
    void MergeLevel(int level, bool withQuantity) {
        CLigne& total = m_job.LineTotals[size_t(level)];
        const unsigned char* components = m_job.ComponentTotals[size_t(level)].GetBuffer();
        unsigned char* lines = total.GetBuffer();
        Ligne line(lines);
        if (withQuantity) {
            total.CalcLigne(true);
            line.SetQuantite(line.Quantite() +
                             LigneComp(const_cast<unsigned char*>(components)).Quantite());
        }
        for (const auto& [lineOffset, componentOffset] : kItemHistoMergedAmounts) {
            const double sum = ItemHistoryAmount(lines, lineOffset) +
                               ItemHistoryAmount(components, componentOffset);
            std::memcpy(lines + lineOffset, &sum, sizeof sum);
        }
    }
    void PlayTotal(int level, int section) {
        std::memcpy(m_print.data(), m_job.LineTotals[size_t(level)].GetBuffer(), m_print.size());
        m_played = m_report.PlayRecord(section);
    }
    int ItemSection(int section) const {
        return section + (tx::rec::Article(m_job.Items.GetBuffer()).Option4() != 0 ? 1 : 0);
    }
    int FamilySection() const {
        return kItemHistoFamilyTotal +
               (tx::rec::Famille(m_families.GetBuffer()).Option4() != 0 ? 1 : 0);
    }

    // The group title: the order's description and the previous row's value of it.
    void BuildTitle() {
        const EField field = Previous(Sort());
        Chaine value = field.GetValue().GetText();
        value.TrimRight(' ');
        Chaine title = m_job.SortDescription + " : " +
                       (value.IsEmpty() ? tx::core::ResourceText(tx::res::ids::kNoValue) : value);
        m_job.SetGroupTitle(std::string_view(title.c_str(), size_t(title.GetLength())));
    }
    void PlayTitle() {
        BuildTitle();
        m_played = m_report.PlayRecord(kItemHistoTitle);
    }

    void SetCurrency(std::string_view code) {
        const std::string key = KeyText(code, 9);
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    // The previous row takes the first printed row's group values.
    void StartGroups() {
        m_kept.Clear();
        Take(Sort());
        Take(kHistoItemCode);
        Take(kHistoFamily);
        if (m_job.LocalCurrency()) {
            SetCurrency(DocumentContext::Get().dossierCurrency.c_str());
        } else {
            Take(kHistoCurrency);
            SetCurrency(Field(kHistoCurrency).GetValue().GetText().c_str());
        }
    }

    void ItemBreak() {
        if (!ByItem() || SameGroup(kHistoItemCode))
            return;
        MergeLevel(kLevelItem, true);
        PlayTotal(kLevelItem, ItemSection(kItemHistoItemTotal));
        ClearLevel(kLevelItem);
        Take(kHistoItemCode);
        m_groupChanged = true;
    }

    // The family's total; without the family's quantity flag it shows no quantity.
    void PlayFamilyTotal() {
        CLigne& total = m_job.LineTotals[kLevelFamily];
        if (m_families.GetBuffer()[kFamilyQuantityFlagOffset] == 0)
            Ligne(total.GetBuffer()).SetQuantite(0);
        total.CalcLigne(true);
        PlayTotal(kLevelFamily, FamilySection());
    }

    void FamilyBreak() {
        if (Sort() != kHistoFamily || SameGroup(kHistoFamily))
            return;
        MergeLevel(kLevelFamily, true);
        Take(kHistoFamily);
        if (!m_familyRowsPending)
            return;
        PlayFamilyTotal();
        ClearLevel(kLevelFamily);
        m_familyRowsPending = false;
        m_groupChanged = true;
    }

    void GroupBreak(bool force) {
        if (ByItem() || (!force && Same(Sort())))
            return;
        MergeLevel(kLevelGroup, true);
        BuildTitle();
        PlayTotal(kLevelGroup, m_job.Side.groupTotal);
        ClearLevel(kLevelGroup);
        Take(Sort());
        m_groupChanged = true;
    }

    // Each currency closes with its total and the next one opens on a new page.
    void CurrencyBreak() {
        if (m_job.LocalCurrency() || Same(kHistoCurrency))
            return;
        MergeLevel(kLevelCurrency, false);
        PlayTotal(kLevelCurrency, kItemHistoCurrencyTotal);
        ClearLevel(kLevelCurrency);
        Take(kHistoCurrency);
        SetCurrency(Field(kHistoCurrency).GetValue().GetText().c_str());
        if (m_played == 0)
            return;
        if (m_printed)
            m_report.StartPage();
        if (!m_familyRowsPending)
            PlayTitle();
    }

    void Row() {
        m_groupChanged = !m_printed;
        if (!m_printed)
            StartGroups();
        ItemBreak();
        if (m_played != 0)
            FamilyBreak();
        if (m_played != 0)
            GroupBreak(false);
        if (m_played != 0)
            CurrencyBreak();
        if (m_played == 0)
            return;
        const Chaine item = Field(kHistoItemCode).GetValue().GetText();
        if (m_job.Items.GetEqualCode(item.c_str()) < 0)
            return;
        if (Sort() == kHistoBarcode && m_job.Items.Rec().CodeBarre().empty())
            return;
        const std::string family = KeyText(Field(kHistoFamily).GetValue().GetText().c_str(), 9);
        if (m_families.GetEqual(0, family.data(), int(family.size())) < 0)
            m_families.InitBuffer();
        if (Field(kHistoComponentRow).GetValue().GetLong() != 0)
            ComponentRow();
        else
            LineRow();
    }

    // The row's place, into `table`'s buffer: its key by place.
    void PlaceInto(EDataTable& table, bool component) {
        table.InitBuffer();
        for (const ItemHistoryComponentField& f : kItemHistoryComponentFields) {
            EField target =
                component ? table.Fields().Field(f.field) : table.Fields().FieldByNumber(f.rubric);
            target.SetValue(Field(f.rubric).GetValue());
        }
    }

    void AddToLevels(bool component, const unsigned char* record) {
        for (int level = 0; level < kLevelCount; ++level)
            if (component)
                m_job.ComponentTotals[size_t(level)].CumulComposant(record, true);
            else
                m_job.LineTotals[size_t(level)].CumulLigne(record, true);
    }

    // A component row is played even when its document is gone, but not counted then.
    void ComponentRow() {
        PlaceInto(m_components, true);
        if (m_components.GetEqual(kItemHistoLineKey, m_components.GetBuffer(),
                                  kItemHistoComponentKeyLength) < 0)
            return;
        if (CalcComponentFromDocument(m_components, m_documents, m_job.LocalCurrency())) {
            m_familyRowsPending = true;
            AddToLevels(true, m_components.GetBuffer());
        }
        if (m_job.PlayDetail)
            m_played = m_report.PlayRecord(ItemSection(kItemHistoComponent));
        m_printed = true;
    }

    void LineRow() {
        PlaceInto(m_lines, false);
        if (m_lines.GetEqual(kItemHistoLineKey, m_lines.GetBuffer(), kItemHistoLineKeyLength) < 0 ||
            !CalcLineFromDocument(m_lines, m_documents, m_job.LocalCurrency()))
            return;
        if (m_lines.Rec().TypeLigne() == CLigne::kArticle) {
            m_familyRowsPending = true;
            AddToLevels(false, m_lines.GetBuffer());
        }
        // The sales history titles each group's lines; the purchases' only a new currency.
        if (m_groupChanged && m_job.Side.sales)
            PlayTitle();
        if (m_job.PlayDetail && m_played != 0) {
            std::memcpy(m_print.data(), m_lines.GetBuffer(), m_print.size());
            m_played = m_report.PlayRecord(ItemSection(kItemHistoLine));
        }
        m_printed = true;
    }

    // The footers of the last groups.
    void CloseAll() {
        if (ByItem() && LevelHasFigures(kLevelItem)) {
            MergeLevel(kLevelItem, true);
            PlayTotal(kLevelItem, ItemSection(kItemHistoItemTotal));
            m_job.ComponentTotals[kLevelItem].ZeroMontants();
        }
        if (m_played != 0 && Sort() == kHistoFamily && LevelHasFigures(kLevelFamily)) {
            MergeLevel(kLevelFamily, true);
            PlayFamilyTotal();
        }
        if (m_played != 0 && !ByItem() && LevelHasFigures(kLevelGroup))
            GroupBreak(true);
    }

    SPrintHistoArticle& m_job;
    EDataTable& m_rows;
    ScratchRowPrevious m_kept; // the group values of the rows before
    TReportTarlen m_report;
    CLigne m_lines;
    CLigneComp m_components;
    CPiece m_documents;
    CFamille m_families;
    CDevises m_currencies;
    std::vector<unsigned char> m_print; // the line or total the report shows
    bool m_printed = false;
    bool m_groupChanged = false;
    bool m_familyRowsPending = false;
    int m_played = 1;
};

} // namespace

uint32_t ReportHistoArticle(tx::report::SReport* context) {
    return ItemHistoryPlay(context, *static_cast<SPrintHistoArticle*>(context->job)).Run();
}

} // namespace tx::print
