// The job of the item histories: its options, the work table's layout for sales and purchases,
// the item filter and the row made of each line.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticlesHistoAchats.h"
#include "documents/CPiece.h"
#include "print/framework/lists/ItemHistory.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

#include <iterator>
#include <string>
#include <utility>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// The rubrics of a row in the order they are listed, and whether each is part of the key. The
// order's rubric leads the key (the builder's first key variable) and is not copied again; the
// sales rows tell component lines from lines, the purchase rows keep the supplier.
constexpr std::pair<uint32_t, bool> kItemSalesRowRubrics[] = {
    {kHistoCurrency, false}, {kHistoDepot, true},     {kHistoItemCode, true},
    {kHistoFamily, false},   {kHistoDate, true},      {kHistoKind, true},
    {kHistoPrefix, true},    {kHistoNumber, true},    {kHistoLineNumber, true},
    {kHistoLineOrder, true}, {kHistoSubNumber, true}, {kHistoComponentRow, true}};
// There is no sub-number or component mark here, so neither helps to tell purchase rows apart. The
// currency's false flag counts only when all amounts are in the local currency; otherwise
// OnCreateRubric has already put the currency in the key and AddVariable skips this entry.
constexpr std::pair<uint32_t, bool> kItemPurchasesRowRubrics[] = {
    {kHistoDepot, true},     {kHistoItemCode, true}, {kHistoFamily, false},
    {kHistoSupplier, false}, {kHistoDate, true},     {kHistoKind, true},
    {kHistoPrefix, true},    {kHistoNumber, true},   {kHistoLineNumber, true},
    {kHistoLineOrder, true}, {kHistoCurrency, false}};

// Writes straight into the job's Options bytes, seen as the sales record. The detail choice goes
// into two fields, so a job with PlayDetail set stores 1 in both.
void FillItemSalesOptions(SPrintHistoArticle& job) {
    tx::rec::ArticlesHistorique options(job.Options.data());
    options.SetDateDeb(job.Start);
    options.SetDateFin(job.End);
    options.SetDetail(job.PlayDetail ? 1 : 0);
    options.SetDetailJoue(job.PlayDetail ? 1 : 0);
    options.SetBonsLivraison(job.OtherKind ? 1 : 0);
}

// Uses the same Options bytes under the purchases layout, which the constructor's static_assert
// keeps equal in length. Unlike the sales version it also records the currency choice from InEuro.
void FillItemPurchasesOptions(SPrintHistoArticle& job) {
    tx::rec::ArticlesHistoAchats options(job.Options.data());
    options.SetDateDeb(job.Start);
    options.SetDateFin(job.End);
    options.SetMonnaieLocale(job.InEuro);
    options.SetDetail(job.PlayDetail ? 1 : 0);
    options.SetReceptions(job.OtherKind ? 1 : 0);
}

constexpr int kDateTextStyle = 229;
// Upper bound for sFiltreArticle, checked at compile time in ItemFilter: a filter growing past 323
// bytes stops the build instead of running over the fields that follow.
constexpr size_t kItemCriteriaLength = 323;

} // namespace

// Pairs a row's rubric with the component line's field name. AjouteLigne reads document lines by
// rubric number and AjouteComposant reads component lines by name; the report's PlaceInto goes the
// other way, rebuilding a record's key from the row. A key field dropped here would therefore
// break the report's lookups.
const ItemHistoryComponentField kItemHistoryComponentFields[9] = {
    {kHistoCurrency, "CodeDevise"}, {kHistoDepot, "CodeDepot"}, {kHistoDate, "DateLigne"},
    {kHistoKind, "TypePiece"},      {kHistoPrefix, "Prefixe"},  {kHistoNumber, "Numero"},
    {kHistoLineNumber, "NumLigne"}, {kHistoLineOrder, "Ordre"}, {kHistoSubNumber, "NumComposant"}};

// Returns true for a skipped source, as for one added. Ordered by family, for example, the
// kHistoFamily source is skipped because that rubric already leads the key, while kHistoItemCode
// goes on to the base class.
bool CCreateTemporaryRubricHistoVte::AddVariable(uint32_t sourceId, bool key) {
    // The currency and the order's rubric lead the key: they are in already.
    if ((sourceId == kHistoCurrency && !m_job.LocalCurrency()) || sourceId == GetFirstKeyVariable())
        return true;
    return CCreateTemporaryRubric::AddVariable(sourceId, key);
}

bool CCreateTemporaryRubricHistoVte::OnCreateRubric(DTempRubric&) {
    // Calls the base version explicitly: outside local currency this class's own AddVariable would
    // answer true for kHistoCurrency without adding it, and the rows would have no currency. In
    // local currency nothing is added here, and the currency comes in later as a plain, non-key
    // source.
    return m_job.LocalCurrency() || CCreateTemporaryRubric::AddVariable(kHistoCurrency, true);
}

// Built on the first call and shared by later ones, so the returned reference stays valid for the
// jobs that use it. The initialisers are positional and must follow the member order of
// ItemHistorySide.
const ItemHistorySide& ItemSalesSide() {
    static const ItemHistorySide side{"Articles!Historique",
                                      tx::documents::kFacture,
                                      tx::documents::kBonLivraison,
                                      ids::kHistoVentesArticle,
                                      ids::kHistoBLArticle,
                                      COptionPeriodeHistArt::kSalesTemplate,
                                      kItemSalesRowRubrics,
                                      std::size(kItemSalesRowRubrics),
                                      true,
                                      16,
                                      &FillItemSalesOptions,
                                      [](unsigned char* options, std::string_view title) {
                                          tx::rec::ArticlesHistorique(options).SetTitreGroupe(
                                              title);
                                      }};
    return side;
}

// With the sales flag false, LineWalk deletes no component lines of simple items and LineRow plays
// no title when a group changes.
const ItemHistorySide& ItemPurchasesSide() {
    static const ItemHistorySide side{"Articles!HistoAchats",
                                      tx::documents::kFactureFournisseur,
                                      tx::documents::kReception,
                                      ids::kHistoAchatsArticle,
                                      ids::kHistoReceptionsArticle,
                                      COptionPeriodeHistArt::kPurchasesTemplate,
                                      kItemPurchasesRowRubrics,
                                      std::size(kItemPurchasesRowRubrics),
                                      false,
                                      10,
                                      &FillItemPurchasesOptions,
                                      [](unsigned char* options, std::string_view title) {
                                          tx::rec::ArticlesHistoAchats(options).SetTitreGroupe(
                                              title);
                                      }};
    return side;
}

// The builder receives a reference to the job still under construction and keeps using it, so the
// job must stay at its address for as long as the builder lives.
SPrintHistoArticle::SPrintHistoArticle(const ItemHistorySide& side, bool otherKind)
    : Side(side), OtherKind(otherKind), Options(tx::rec::ArticlesHistorique::kBufferLength, 0),
      Builder(std::make_unique<CCreateTemporaryRubricHistoVte>(*this)) {
    // One buffer, sized by the sales record, serves both sides, and ItemFilter applies the sales
    // offset to both. Either layout changing alone would misplace the purchase filter, so the
    // build stops.
    static_assert(tx::rec::ArticlesHistorique::kBufferLength ==
                      tx::rec::ArticlesHistoAchats::kBufferLength &&
                  tx::rec::ArticlesHistorique::kCodeDebOffset ==
                      tx::rec::ArticlesHistoAchats::kCodeDebOffset);
    ReportName = side.reportName;
    TableNumber = int32_t(tx::rec::Article::kTable);
    for (size_t i = 0; i < side.rubricCount; ++i)
        Builder->AddSource(side.rubrics[i].first, side.rubrics[i].second);
    // A starting order by item code, which holds until ValidateOptions sets the one chosen in the
    // dialog.
    Builder->SetFirstKeyVariable(kHistoItemCode);
}

SPrintHistoArticle::~SPrintHistoArticle() = default;

// Points into Options and owns nothing; resizing that buffer would leave this pointer and
// Items.sFiltre dangling.
sFiltreArticle* SPrintHistoArticle::ItemFilter() {
    // The options record's item criteria block is laid out as the items' filter reads it.
    static_assert(sizeof(sFiltreArticle) <= kItemCriteriaLength);
    return reinterpret_cast<sFiltreArticle*>(Options.data() +
                                             tx::rec::ArticlesHistorique::kCodeDebOffset);
}

// Copies what the row takes from the item: the order's rubric, the code and the family. Ordered by
// item code, the same value is simply written twice. The caller must have cleared the row buffer
// first.
void SPrintHistoArticle::FillRow(EFieldSet& item) {
    EDataTable& rows = *Builder->GetTable();
    for (uint32_t rubric : {SortRubric(), uint32_t(kHistoItemCode), uint32_t(kHistoFamily)})
        Builder->GetTempField(rubric, rows.Fields())
            .SetValue(item.FieldByNumber(rubric).GetValue());
}

// Expects the row buffer to be complete; number, prefix and date serve only the progress text.
void SPrintHistoArticle::InsertRow(CProgressPrintDlg& progress, std::string_view prefix,
                                   int32_t number, const sDate& date) {
    Chaine text;
    text.FormatRes(ids::kPieceNumeroDu, std::string(prefix).c_str(), long(number),
                   date.DateToString(kDateTextStyle).c_str());
    progress.SetOperationText(text.c_str());
    // A row reached twice (a component line from its kit and from its own item) keeps its first.
    Builder->GetTable()->Insert();
}

// Items must still stand on the item being walked, since FillRow reads its current record. The
// line's fields are written after the item's, so for a rubric both supply, such as an order by
// depot, the line's value wins.
void SPrintHistoArticle::AjouteLigne(CProgressPrintDlg& progress, CLigne& lines) {
    EDataTable& rows = *Builder->GetTable();
    // Clearing the buffer removes the previous row's values; without it a line row could inherit a
    // component row's sub-number and mark.
    rows.InitBuffer();
    FillRow(Items.Fields());
    // A line has no sub-number: its row's stays 0, before its component lines' rows.
    for (const auto& [rubric, field] : kItemHistoryComponentFields)
        if (rubric != kHistoSubNumber)
            Builder->GetTempField(rubric, rows.Fields())
                .SetValue(lines.Fields().FieldByNumber(rubric).GetValue());
    // The supplier, unless it is the item's supplier the rows are ordered by.
    if (SortRubric() != kHistoSupplier)
        Builder->GetTempField(kHistoSupplier, rows.Fields())
            .SetValue(lines.Fields().Field("CodeTiers").GetValue());
    const tx::rec::Ligne line = lines.Rec();
    const EDate date = line.DateLigne();
    // An invalid date is replaced by an empty one for the progress text only; the row keeps the
    // value copied from the line.
    InsertRow(progress, line.Prefixe(), line.Numero(), date.IsValid() ? date : EDate());
}

// Looks the component's item up through ComponentItems, not Items, so the outer walk over Items
// keeps its position. If the item is not found it returns false and inserts nothing.
bool SPrintHistoArticle::AjouteComposant(CProgressPrintDlg& progress, CLigneComp& components) {
    const tx::rec::LigneComp component = components.Rec();
    if (ComponentItems.GetEqualCode(component.CodeArticle()) < 0)
        return false;
    EDataTable& rows = *Builder->GetTable();
    rows.InitBuffer();
    FillRow(ComponentItems.Fields());
    for (const auto& [rubric, field] : kItemHistoryComponentFields)
        Builder->GetTempField(rubric, rows.Fields())
            .SetValue(components.Fields().Field(field).GetValue());
    // This mark makes the report read the row back as a component line: Row() calls ComponentRow
    // for a non-zero value and LineRow for 0.
    Builder->GetTempField(kHistoComponentRow, rows.Fields()).SetValue(1);
    InsertRow(progress, component.Prefixe(), component.Numero(), component.DateLigne());
    return true;
}

} // namespace tx::print
