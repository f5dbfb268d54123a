// The job of the stock movements print: the work table's layout, the filters of document lines
// and kit component lines, and which movements the options keep.
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/framework/lists/PrintStockMovements.h"
#include "print/framework/lists/StockMovements.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>
#include <string>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
namespace docs = tx::documents;
using tx::rec::ArticlesMouvements;
using tx::rec::Ligne;
using tx::rec::LigneComp;

// The rubrics of a row in the order they are listed, and whether each is part of the key. The
// order's rubric, and the currency and warehouse when they lead the key, are placed first.
constexpr std::pair<uint32_t, bool> kStockMovementRowRubrics[] = {
    {kMvtItemCode, true},     {kMvtDate, true},       {kMvtKind, true},      {kMvtPrefix, true},
    {kMvtNumber, true},       {kMvtLineNumber, true}, {kMvtLineOrder, true}, {kMvtSubNumber, true},
    {kMvtComponentRow, true}, {kMvtDepot, true},      {kMvtCurrency, false}};

constexpr uint8_t kMvtItemLine = 1;
// A kit whose stock moves through its components only.
constexpr uint8_t kMvtKitByComponents = 2;
constexpr int kMvtDateTextStyle = 229;

Chaine MvtText(std::string_view text) {
    return Chaine(text.data(), int(text.size()));
}

bool ByLineDate(int kind) {
    return kind == docs::kInventaire || kind == docs::kEntreeStock || kind == docs::kSortieStock ||
           kind == docs::kOrdreFabrication;
}

// Within the item page's code bounds (each only when given).
bool WithinItemCodes(ArticlesMouvements options, std::string_view code) {
    const std::string_view from = options.CodeDeb(), to = options.CodeFin();
    return !(!from.empty() && code < from) && !(!to.empty() && code > to);
}

// The document of a line or component line (their records open with its key).
bool ReadMovementDocument(const unsigned char* record, CPiece& documents) {
    sPieceKey key;
    std::memcpy(&key, record, sizeof key);
    return documents.GetEqualPiece(key) >= 0;
}

} // namespace

const StockMovementKind kStockMovementKinds[9] = {
    {25296, docs::kEntreeStock, ArticlesMouvements::kEntreesStockOffset},
    {25302, docs::kFacture, ArticlesMouvements::kFacturesOffset},
    {25304, docs::kSortieStock, ArticlesMouvements::kSortiesStockOffset},
    {25520, docs::kFactureFournisseur, ArticlesMouvements::kFacturesFournOffset},
    {25542, docs::kBonLivraison, ArticlesMouvements::kBonsLivraisonOffset},
    {25543, docs::kReception, ArticlesMouvements::kReceptionsOffset},
    {25544, docs::kOrdreFabrication, ArticlesMouvements::kOrdresFabricationOffset},
    {25827, docs::kInventaire, ArticlesMouvements::kInventairesOffset},
    {25828, docs::kTransfert, ArticlesMouvements::kTransfertsOffset},
};

bool CCreateTemporaryRubricHistoMvt::AddVariable(uint32_t sourceId, bool key) {
    // The order's rubric, and the currency and warehouse that lead the key, are in already.
    if (sourceId == GetFirstKeyVariable() || (sourceId == kMvtCurrency && !m_job.LocalCurrency()) ||
        (sourceId == kMvtDepot && m_job.DepotFilter))
        return true;
    return CCreateTemporaryRubric::AddVariable(sourceId, key);
}

bool CCreateTemporaryRubricHistoMvt::OnCreateRubric(DTempRubric&) {
    const uint32_t group = GetFirstKeyVariable();
    if (!m_job.LocalCurrency() && group != kMvtCurrency &&
        !CCreateTemporaryRubric::AddVariable(kMvtCurrency, true))
        return false;
    return !m_job.DepotFilter || group == kMvtDepot ||
           CCreateTemporaryRubric::AddVariable(kMvtDepot, true);
}

bool CLignePrintMouvements::IsInFilter() {
    BothSides = false;
    Ligne line = Rec();
    if (line.TypeLigne() != kMvtItemLine)
        return false;
    ArticlesMouvements options = m_job.Rec();
    if (m_items.GetEqualCode(line.CodeArticle()) >= 0 && m_items.IsNonStocke(false) &&
        options.HorsStock() == 0)
        return false;
    const int kind = line.TypePiece();
    if (!m_job.KindChosen(kind))
        return false;
    const bool transfer = kind == docs::kTransfert;
    if (!m_job.DepotFilter) {
        BothSides = true;
    } else if (m_job.InDepots(line.CodeDepot())) {
        BothSides = transfer;
    } else if (transfer && m_job.InDepots(line.CodeDepotDestination())) {
        // The line stands for its arriving side only.
        line.SetCodeDepot(line.CodeDepotDestination());
    } else {
        return false;
    }
    const EDate date = ByLineDate(kind) ? line.DateLigne() : line.DateLivraison();
    if (!WithinPeriod(date, m_job.Start, m_job.End) ||
        !WithinItemCodes(options, line.CodeArticle()))
        return false;
    if (kind != docs::kBonLivraison && kind != docs::kReception && kind != docs::kInventaire)
        return true;
    if (!ReadMovementDocument(GetBuffer(), m_documents))
        return false;
    // A count moves stock once validated; a delivery note (reception) carried into an invoice
    // moves it through the invoice.
    const bool transferred = m_documents.Rec().EtatTransfert() != 0;
    return kind == docs::kInventaire ? transferred : !transferred;
}

bool CLigneCompPrintMouvements::IsInFilter() {
    const LigneComp component = Rec();
    const int kind = component.TypePiece();
    if (!m_job.KindChosen(kind))
        return false;
    uint8_t parentNature = 0;
    const std::vector<unsigned char> lineKey(GetBuffer(), GetBuffer() + kMvtLineKeyLength);
    if (m_lines.GetEqual(0, lineKey.data(), int(kMvtLineKeyLength)) >= 0 &&
        m_items.GetEqualCode(m_lines.Rec().CodeArticle()) >= 0)
        parentNature = m_items.Rec().TypeArticle();
    if (m_job.DepotFilter && !m_job.InDepots(component.CodeDepot()))
        return false;
    // A stocked component moves stock itself only inside a kit moved by its components, or
    // when it is made.
    if (m_items.GetEqualCode(component.CodeArticle()) >= 0 && !m_items.IsNonStocke(false) &&
        kind != docs::kOrdreFabrication && parentNature != kMvtKitByComponents)
        return false;
    if (!WithinPeriod(component.DateLigne(), m_job.Start, m_job.End) ||
        !WithinItemCodes(m_job.Rec(), component.CodeArticle()))
        return false;
    if (kind != docs::kBonLivraison)
        return true;
    return ReadMovementDocument(GetBuffer(), m_documents) && m_documents.Rec().EtatTransfert() == 0;
}

SPrintMouvements::SPrintMouvements()
    : Options(ArticlesMouvements::kBufferLength, 0),
      Builder(std::make_unique<CCreateTemporaryRubricHistoMvt>(*this)) {
    ReportName = "Articles!Mouvements";
    TableNumber = int32_t(tx::rec::Ligne::kTable);
    for (const auto& [rubric, key] : kStockMovementRowRubrics)
        Builder->AddSource(rubric, key);
    Builder->SetFirstKeyVariable(kMvtItemCode);
    // Every movement, the items kept out of stock too; never the till receipts.
    ArticlesMouvements options = Rec();
    for (const StockMovementKind& kind : kStockMovementKinds)
        Options[kind.offset] = 1;
    options.SetHorsStock(1);
    options.SetTickets(0);
    options.SetNature(-1);
    Items.sFiltre = &ItemFilter();
}

sFiltreArticle& SPrintMouvements::ItemFilter() {
    static_assert(sizeof(sFiltreArticle) <=
                  ArticlesMouvements::kBufferLength - ArticlesMouvements::kCodeDebOffset);
    return *reinterpret_cast<sFiltreArticle*>(Options.data() + ArticlesMouvements::kCodeDebOffset);
}

SPrintMouvements::~SPrintMouvements() = default;

bool SPrintMouvements::KindChosen(int kind) {
    for (const StockMovementKind& chosen : kStockMovementKinds)
        if (chosen.kind == kind)
            return Options[chosen.offset] != 0;
    return false;
}

bool SPrintMouvements::InDepots(std::string_view depot) const {
    if (!DepotFilter)
        return true;
    const Chaine code = MvtText(depot);
    return !(code < DepotFrom) && !(DepotTo < code);
}

bool SPrintMouvements::ItemKept() {
    return Items.IsInFilter() && Items.IsInCondition();
}

void SPrintMouvements::InsertRow(CProgressPrintDlg& progress, std::string_view prefix,
                                 int32_t number, const EDate& date) {
    Chaine text;
    text.FormatRes(ids::kPieceNumeroDu, std::string(prefix).c_str(), long(number),
                   date.IsValid() ? date.DateToString(kMvtDateTextStyle).c_str() : "");
    progress.SetOperationText(text.c_str());
    Builder->GetTable()->Insert();
}

void SPrintMouvements::AjouteLigne(CProgressPrintDlg& progress, CLigne& lines, bool bothSides) {
    EDataTable& rows = *Builder->GetTable();
    const EFieldSet& line = lines.Fields();
    rows.InitBuffer();
    Builder->GetTempField(GroupRubric(), rows.Fields())
        .SetValue(line.FieldByNumber(GroupRubric()).GetValue());
    for (const auto& [rubric, key] : kStockMovementRowRubrics)
        if (rubric != kMvtSubNumber && rubric != kMvtComponentRow && rubric != GroupRubric())
            Builder->GetTempField(rubric, rows.Fields())
                .SetValue(line.FieldByNumber(rubric).GetValue());
    Ligne rec = lines.Rec();
    const bool transfer = rec.TypePiece() == docs::kTransfert;
    EField kind = Builder->GetTempField(kMvtKind, rows.Fields());
    if (bothSides && transfer)
        kind.SetValue(int(kMvtTransferOut));
    InsertRow(progress, rec.Prefixe(), rec.Numero(), rec.DateLigne());
    if (!bothSides || !transfer)
        return;
    // The arriving side, unless its warehouse lies outside the range printed.
    if (DepotFilter && !InDepots(rec.CodeDepotDestination()))
        return;
    Builder->GetTempField(kMvtDepot, rows.Fields()).SetValue(MvtText(rec.CodeDepotDestination()));
    kind.SetValue(int(docs::kTransfert));
    InsertRow(progress, rec.Prefixe(), rec.Numero(), rec.DateLigne());
}

void SPrintMouvements::AjouteComposant(CProgressPrintDlg& progress, CLigneComp& components) {
    EDataTable& rows = *Builder->GetTable();
    const EFieldSet& component = components.Fields();
    rows.InitBuffer();
    // The component's field named as the line's holds the group's value; the rows' own
    // fields below write it again where the group is one of them.
    if (const DDicoBase* group = ESchema::Current()->GetItem(GroupRubric())) {
        const EField same = component.Field(group->GetName().c_str());
        if (same.IsValid())
            Builder->GetTempField(GroupRubric(), rows.Fields()).SetValue(same.GetValue());
    }
    for (const auto& [rubric, field] : kItemHistoryComponentFields)
        Builder->GetTempField(rubric, rows.Fields()).SetValue(component.Field(field).GetValue());
    Builder->GetTempField(kMvtItemCode, rows.Fields())
        .SetValue(component.Field("CodeArticle").GetValue());
    Builder->GetTempField(kMvtComponentRow, rows.Fields()).SetValue(1);
    const LigneComp rec = components.Rec();
    InsertRow(progress, rec.Prefixe(), rec.Numero(), rec.DateLigne());
}

} // namespace tx::print
