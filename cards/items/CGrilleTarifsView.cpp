/*
 * Edits a price grid whose item lines and family lines are held in two working tables, so that
 * stored lines are untouched until the record is saved. LoadLines fills the working tables for the
 * record shown, RestrictLines limits both grids to the current code, and OnRecordSaved replaces
 * the stored lines in one transaction. PriceGridLinesMsg answers the events of each grid, works
 * out the dependent prices and reports changes to the card. The line kind selects the table, grid,
 * lookup and layout together, so they must stay in the same order.
 */
#include "cards/items/CGrilleTarifsView.h"

#include "cards/items/ItemFields.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"
#include "windows/controls/GridLayoutStore.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CGrilleTarifsView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CGrilleTarifsView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnPriceGridFieldModified)
ON_MESSAGE(tx::windows::kMsgRecordsChosen, OnCodesChosen)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_COMMAND_RANGE(CGrilleTarifsView::kExcludingVat, CGrilleTarifsView::kIncludingVat, OnRounding)
ON_COMMAND_RANGE(CGrilleTarifsView::kPercentage, CGrilleTarifsView::kPercentage, OnDiscountKind)
ON_COMMAND_RANGE(CGrilleTarifsView::kValue, CGrilleTarifsView::kValue, OnDiscountKind)
ON_COMMAND_RANGE(CGrilleTarifsView::kTakeItemPrices, CGrilleTarifsView::kKeepOwnPrices,
                 OnItemPrices)
ON_COMMAND_RANGE(CGrilleTarifsView::kDeleteItemLine, CGrilleTarifsView::kDeleteFamilyLine,
                 OnDeleteLine)
ON_COMMAND_RANGE(CGrilleTarifsView::kItemGridProperties, CGrilleTarifsView::kFamilyGridProperties,
                 OnGridProperties)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using tx::rec::GrilleTarifs;
using tx::rec::GTArtFam;

enum : UINT {
    kPriceGridCode = 25262,
    kPriceGridLabel = 25264,
    kItemGridPlace = 26210,
    kFamilyGridPlace = 26744
};
// The columns of both grids, in their order.
constexpr const char* kPriceGridColumns[] = {"Code", "PrixHT", "CodeTVA",      "PrixTTC",
                                             "Base", "Seuil",  "ValeurRemise", "PrixArticle"};
constexpr const char* kDiscountMark = " (%)";
// Where each grid keeps its columns, and the table whose fields its properties never offer.
constexpr const char* kPriceGridLayouts[] = {"Grilles/Grille Tarifs/Articles",
                                             "Grilles/Grille Tarifs/Familles"};
// Indexed by line kind, crosswise: the item grid hides the family fields and the family grid hides
// the item fields.
constexpr uint32_t kPriceGridHiddenTables[] = {tx::rec::Famille::kTable, tx::rec::Article::kTable};
enum : UINT {
    kItemLinesMenu = 4867,
    kFamilyLinesMenu = 4868,
    kItemHeadingMenu = 4869,
    kFamilyHeadingMenu = 4870
};

// Ticks `on` and unticks `off`.
void CheckPriceGridRadio(CWnd& card, UINT on, UINT off) {
    // Both buttons are set, since BM_SETCHECK on one radio button does not clear the others of its
    // group.
    for (UINT id : {on, off})
        if (CWnd* radio = card.GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, id == on ? 1 : 0);
}

} // namespace

namespace tx::cards::items {

CGTArtFam& PriceGridLinesMsg::Lines() {
    return m_card.WorkingLines(m_kind);
}

bool PriceGridLinesMsg::IsEditCol(uint32_t column) {
    const GTArtFam line = Lines().Rec();
    const bool includingVat = m_card.RoundsIncludingVat();
    const uint32_t ht = CGrilleTarifsView::LineVariable("PrixHT");
    const uint32_t ttc = CGrilleTarifsView::LineVariable("PrixTTC");
    const uint32_t vat = CGrilleTarifsView::LineVariable("CodeTVA");
    // A line that takes the item's price has no price of its own.
    if (line.PrixArticle() != 0 && (column == ht || column == ttc || column == vat))
        return false;
    // The price of the grid's own rounding mode is the one typed, and OnModifyControl works out
    // the other. With rounding including VAT, PrixHT is closed and PrixTTC open; otherwise it is
    // the reverse.
    return !(column == ht && includingVat) && !(column == ttc && !includingVat);
}

void PriceGridLinesMsg::BeforeInsertLine(const unsigned char*, const unsigned char*) {
    // A new line gets the grid's code and its kind here, which place it among the lines this grid
    // shows and OnRecordSaved later copies.
    GTArtFam line = Lines().Rec();
    line.SetCodeGrille(m_card.Code());
    line.SetTypeLigne(m_kind);
}

bool PriceGridLinesMsg::BeforeWriteLine() {
    GTArtFam line = Lines().Rec();
    const std::string code(line.Code());
    // A line without a code is refused without a message; an unknown code is refused with one.
    if (code.empty())
        return false;
    const bool items = m_kind == CGrilleTarifsView::kItemLines;
    // A table object of its own, so the search does not move the position of a table used
    // elsewhere on the card.
    GDataTable known(int(items ? tx::rec::Article::kTable : tx::rec::Famille::kTable));
    const std::string key =
        KeyText(code, items ? tx::rec::Article::kCodeWidth : tx::rec::Famille::kCodeFamWidth);
    if (known.GetEqual(0, key.data(), int(key.size())) < 0) {
        TaskMessageBox(&m_card,
                       tx::core::ResourceText(items ? tx::res::ids::kCodeArticleIncorrect
                                                    : tx::res::ids::kCodeFamilleIncorrect),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    // A family line without a price of its own takes the item's price.
    if (!items && line.PrixHT() == 0)
        line.SetPrixArticle(1);
    return true;
}

void PriceGridLinesMsg::AfterWriteLine() {
    m_card.TellLinesChanged();
}

void PriceGridLinesMsg::AfterDeleteLine() {
    m_card.TellLinesChanged();
}

bool PriceGridLinesMsg::OnModifyControl(uint32_t column, const Chaine&) {
    m_card.TellLinesChanged();
    CGTArtFam& lines = Lines();
    // Gives the lines the current grid record before the calculations below, so that they work
    // with its present settings.
    lines.SetGrille(m_card.GetRecordBuffer());
    GTArtFam line = lines.Rec();
    const bool includingVat = m_card.RoundsIncludingVat();
    if (column == CGrilleTarifsView::LineVariable("PrixHT")) {
        // The price typed is the source: the other one is worked out from it first, then the
        // rounding is applied in the grid's mode.
        lines.CalcTTC();
        lines.Arrondir(includingVat);
    } else if (column == CGrilleTarifsView::LineVariable("CodeTVA")) {
        // A new VAT rate keeps the price the grid rounds by and recomputes the other: including
        // VAT, PrixTTC stays and PrixHT follows; excluding VAT, PrixHT stays.
        includingVat ? lines.CalcHT() : lines.CalcTTC();
        lines.Arrondir(includingVat);
    } else if (column == CGrilleTarifsView::LineVariable("PrixTTC")) {
        lines.CalcHT();
        lines.Arrondir(includingVat);
    } else if (column == CGrilleTarifsView::LineVariable("Seuil")) {
        const Precisions& p = AppContext::Get().precisions;
        double threshold = line.Seuil();
        // Base 1 takes the decimals of amounts, other bases those of quantities. With 2 and 3
        // decimals, 10.1234 becomes 10.12 for base 1 and 10.123 otherwise.
        RoundDecimals(threshold, line.Base() == 1 ? p.montant : p.quantite);
        line.SetSeuil(threshold);
    } else if (column == CGrilleTarifsView::LineVariable("PrixArticle") &&
               line.PrixArticle() != 0) {
        // Ticking the box gives up the line's own price. Unticking it does not come here, so the
        // cleared values stay until a price is typed.
        line.SetPrixHT(0);
        line.SetPrixTTC(0);
        line.SetCodeTVA(0);
    }
    // The change of one cell may have altered others of the line, so the whole line is drawn
    // again.
    if (GetGrid())
        GetGrid()->RedrawLine();
    return true;
}

bool PriceGridLinesMsg::HasLookup(uint32_t column) {
    return column == CGrilleTarifsView::LineVariable("Code");
}

void PriceGridLinesMsg::OnOpenList(uint32_t, const Chaine& text) {
    m_card.OpenCodeList(m_kind, text);
}

void PriceGridLinesMsg::OnMenu(int zone, CPoint point) {
    CMenu menu;
    EGrid* grid = GetGrid();
    const bool items = m_kind == CGrilleTarifsView::kItemLines;
    const bool heading = zone == 1;
    // The menu of the lines needs at least one row, while the heading menu also opens over an
    // empty grid.
    if (!grid || (!heading && grid->GetRowCount() == 0))
        return;
    const UINT menuId = heading ? (items ? kItemHeadingMenu : kFamilyHeadingMenu)
                                : (items ? kItemLinesMenu : kFamilyLinesMenu);
    if (!menu.LoadMenu(menuId))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        // The point comes in the grid's client coordinates, and TrackPopupMenu expects screen
        // ones. The card is the owner, so the commands reach the ranges in its message map.
        grid->ClientToScreen(&point);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &m_card);
    }
}

} // namespace tx::cards::items

CGrilleTarifsView::CGrilleTarifsView() : ReferenceCard(4582, kPriceGridCode, 0) {}

CGrilleTarifsView::~CGrilleTarifsView() {
    // The lookups were created in the grids and their callbacks write to grid cells, so they are
    // closed before the grids.
    for (auto& lookup : m_codeLookups)
        if (lookup.IsWindow())
            lookup.DestroyWindow();
    // The grids go before the working copies they show.
    for (EGrid* grid : {&m_itemGrid, &m_familyGrid})
        if (grid->IsWindow())
            grid->DestroyWindow();
}

uint32_t CGrilleTarifsView::LineVariable(const char* name) {
    return tx::cards::items::TableVariable(GTArtFam::kName, name);
}

BOOL CGrilleTarifsView::Create(CWnd* pParent, CCreateContext* pContext) {
    using tx::cards::items::TableVariable;
    if (!CFichiersView::Create(pParent, pContext) ||
        !Bind(*this, kPriceGridCode, TableVariable(GrilleTarifs::kName, "CodeGrille")) ||
        !Bind(*this, kPriceGridLabel, TableVariable(GrilleTarifs::kName, "Libelle")))
        return FALSE;
    const std::pair<uint8_t, UINT> grids[] = {{kItemLines, kItemGridPlace},
                                              {kFamilyLines, kFamilyGridPlace}};
    for (auto [kind, place] : grids) {
        // The loop sets up the item grid and the family grid alike; a failure in either makes the
        // whole creation fail.
        EGrid& grid = Grid(kind);
        // The grid fills its place, which follows the card's size.
        if (!grid.CreateInPlace(this, place))
            return FALSE;
        grid.AttachMsg(kind == kItemLines ? &m_itemMsg : &m_familyMsg);
        grid.AttachData(&WorkingLines(kind));
        for (const char* column : kPriceGridColumns)
            grid.AddCol(LineVariable(column));
        // The columns the user chose replace these.
        if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
            layouts->Load(grid, kPriceGridLayouts[kind]);
        // Must follow the loading of the layout, which can replace the columns that these choices,
        // flags and decimals are set on.
        SetColumnEditing(kind);
        const uint32_t codes =
            kind == kItemLines ? tx::rec::Article::kTable : tx::rec::Famille::kTable;
        // The structured binding is captured through a copy: clang before 16 refuses to
        // capture one by name.
        if (!m_codeLookups[kind].CreateIn(grid, codes, [this, lines = kind](const Chaine& code) {
                Grid(lines).SetCellText(LineVariable("Code"), code);
            }))
            return FALSE;
    }
    // Each pair is grouped apart, so that choosing a rounding mode does not clear the kind of
    // discount.
    tx::parties::GroupRadios(*this, {kExcludingVat, kIncludingVat});
    tx::parties::GroupRadios(*this, {kPercentage, kValue});
    return TRUE;
}

std::string CGrilleTarifsView::Code() {
    return GetRecordBuffer() ? std::string(GrilleTarifs(GetRecordBuffer()).CodeGrille())
                             : std::string();
}

bool CGrilleTarifsView::RoundsIncludingVat() {
    // Without a record the answer is false, which callers take as rounding excluding VAT.
    return GetRecordBuffer() && GrilleTarifs(GetRecordBuffer()).PrixTTC() != 0;
}

void CGrilleTarifsView::TellLinesChanged() {
    // The zero control number differs from kPriceGridCode, so the handler marks the card modified
    // without restricting the lines again.
    SendMessage(tx::windows::kMsgFieldModified, 0, 0);
}

void CGrilleTarifsView::SetColumnEditing(uint8_t kind) {
    EGrid& grid = Grid(kind);
    ChoiceList bases, rates;
    FillComboBaseGrille(bases);
    grid.SetColChoices(LineVariable("Base"), bases);
    // Without a company table the VAT column gets no list of choices.
    if (CSociete* company = AppTables::Get().societe) {
        company->FillComboTVA(rates);
        grid.SetColChoices(LineVariable("CodeTVA"), rates);
    }
    grid.SetColFlags(LineVariable("PrixArticle"), EGrid::kColCheck);
    // A threshold is a quantity or a turnover: shown with the larger of their decimals, and
    // rounded to its own kind's once typed.
    const Precisions& p = AppContext::Get().precisions;
    // With 2 decimals for amounts and 3 for quantities, the column shows 3.
    grid.SetColDecimals(LineVariable("Seuil"), std::max(p.montant, p.quantite));
}

void CGrilleTarifsView::OpenCodeList(uint8_t kind, const Chaine& text) {
    m_codeLookups[kind].Open(*this, text);
}

LRESULT CGrilleTarifsView::OnCodesChosen(WPARAM wParam, LPARAM lParam) {
    // The message carries a pointer to the chosen positions, and lParam tells which of the two
    // lookups sent it. The cast to CWnd gives the address in the form it is compared in.
    const auto* positions = reinterpret_cast<const std::vector<int32_t>*>(wParam);
    for (uint8_t kind : {kItemLines, kFamilyLines})
        if (positions && lParam == LPARAM(static_cast<CWnd*>(&m_codeLookups[kind])))
            AddLines(kind, *positions);
    return 0;
}

void CGrilleTarifsView::AddLines(uint8_t kind, const std::vector<int32_t>& positions) {
    CWaitCursor wait;
    EGrid& grid = Grid(kind);
    // The line being typed gives way to the records chosen.
    if (grid.GetFocus() == EGrid::kNewRow)
        grid.OnCancel();
    else if (!grid.SaveCurrent())
        return;
    // The records are read from the lookup's own table, the one the positions belong to.
    EDataTable* records = m_codeLookups[kind].GetTable();
    CGTArtFam& lines = WorkingLines(kind);
    std::vector<std::vector<unsigned char>> added;
    for (int32_t position : positions) {
        // A position that can no longer be read is skipped, and the others are still added.
        if (!records || records->RePos(position) < 0)
            continue;
        unsigned char* record = records->GetBuffer();
        // The buffer of the working table serves as a scratch line. It is cleared for each record,
        // so nothing carries over from the one before.
        lines.InitBuffer();
        GTArtFam line = lines.Rec();
        line.SetCodeGrille(Code());
        line.SetTypeLigne(kind);
        line.SetCode(kind == kItemLines ? tx::rec::Article(record).Code()
                                        : tx::rec::Famille(record).CodeFam());
        // The bytes are copied out because the next pass overwrites the buffer; the lines enter
        // the grid together below.
        added.emplace_back(lines.GetBuffer(), lines.GetBuffer() + lines.GetSizeBuffer());
    }
    // A negative focus means that no existing row is current, and is passed on as -1.
    grid.NewDatas(grid.GetFocus() >= 0 ? grid.GetFocus() : -1, added);
    grid.Reset();
}

void CGrilleTarifsView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    const GrilleTarifs grid(GetRecordBuffer());
    const bool includingVat = grid.PrixTTC() != 0, percentage = grid.Nouvelle() != 0;
    CheckPriceGridRadio(*this, includingVat ? kIncludingVat : kExcludingVat,
                        includingVat ? kExcludingVat : kIncludingVat);
    CheckPriceGridRadio(*this, percentage ? kPercentage : kValue,
                        percentage ? kValue : kPercentage);
    // Loading also resets both grids, so their discount titles are set afterwards.
    LoadLines();
    UpdateDiscountTitles();
}

void CGrilleTarifsView::LoadLines() {
    const std::string code = Code();
    // The lines of the grid shown before, and those left of this one, are not this record's.
    for (uint8_t kind : {kItemLines, kFamilyLines}) {
        CGTArtFam& lines = WorkingLines(kind);
        // Gives the working lines the record now shown, before any of its lines are loaded.
        lines.SetGrille(GetRecordBuffer());
        // Going from grid A to grid B clears the working lines of A, then any left under B, before
        // those stored for B are read. Without the second pass, loading B again would meet its own
        // earlier copies.
        for (const std::string& shown : {m_linesCode, code}) {
            kind == kItemLines ? lines.SetKeyRangeArticles(shown)
                               : lines.SetKeyRangeFamilles(shown);
            lines.DeleteLoop();
        }
        // A new grid, or one without a code, starts with empty working tables.
        if (GetPosition() == -1 || code.empty())
            continue;
        // A separate object reads the stored lines, so this loop does not disturb the key range or
        // position of the working table.
        CGTArtFam stored;
        kind == kItemLines ? stored.SetKeyRangeArticles(code) : stored.SetKeyRangeFamilles(code);
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
            // Copies the stored part of the line and no more; the same limit applies on the way
            // back in OnRecordSaved.
            std::memcpy(lines.GetBuffer(), stored.GetBuffer(), GTArtFam::kStoredLength);
            if (lines.Insert() < 0)
                break;
        }
    }
    // Remembered once both kinds are done, since each needs the former code to clear its lines.
    // The next load clears what is left under this one.
    m_linesCode = code;
    RestrictLines();
}

void CGrilleTarifsView::RestrictLines() {
    const std::string code = Code();
    // The ranges also limit the loops of OnItemPrices and OnRecordSaved: lines typed under another
    // code are neither changed nor saved.
    m_itemLines.SetKeyRangeArticles(code);
    m_familyLines.SetKeyRangeFamilles(code);
    for (EGrid* grid : {&m_itemGrid, &m_familyGrid})
        if (grid->IsWindow())
            grid->Reset();
}

void CGrilleTarifsView::UpdateDiscountTitles() {
    const uint32_t discount = LineVariable("ValeurRemise");
    const DVariable* field =
        ESchema::Current()->GetDico()->FindVariable(std::string(GTArtFam::kName) + ".ValeurRemise");
    if (!field || !GetRecordBuffer())
        return;
    // The title starts from the dictionary text each time, not from the one on screen, so the mark
    // is not added twice when the kind of discount changes back and forth. A field without a
    // header uses its name.
    Chaine title = field->GetHeader().IsEmpty() ? field->GetName() : field->GetHeader();
    if (GrilleTarifs(GetRecordBuffer()).Nouvelle() != 0)
        title += kDiscountMark;
    for (EGrid* grid : {&m_itemGrid, &m_familyGrid})
        grid->SetColTitle(discount, title);
}

LRESULT CGrilleTarifsView::OnPriceGridFieldModified(WPARAM wParam, LPARAM lParam) {
    // Another code shows the lines of that code: those typed under the code before are left.
    if (UINT(wParam) == kPriceGridCode && GetPosition() == -1)
        RestrictLines();
    return OnModification(wParam, lParam);
}

void CGrilleTarifsView::OnRounding(UINT id) {
    if (!CanModify() || !GetRecordBuffer())
        return;
    GrilleTarifs(GetRecordBuffer()).SetPrixTTC(id == kIncludingVat ? 1 : 0);
    // Both working tables receive the record with its new rounding mode before the card is told of
    // the change.
    for (uint8_t kind : {kItemLines, kFamilyLines})
        WorkingLines(kind).SetGrille(GetRecordBuffer());
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CGrilleTarifsView::OnDiscountKind(UINT id) {
    if (!GetRecordBuffer())
        return;
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
    // The kind of discount is held by the grid record here; OnRecordSaved copies it to each line
    // it writes.
    GrilleTarifs(GetRecordBuffer()).SetNouvelle(id == kPercentage ? 1 : 0);
    UpdateDiscountTitles();
}

void CGrilleTarifsView::OnItemPrices(UINT id) {
    for (uint8_t kind : {kItemLines, kFamilyLines}) {
        CGTArtFam& lines = WorkingLines(kind);
        // Walks the lines of the current code in each working table; the stored lines wait for the
        // save.
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            GTArtFam line = lines.Rec();
            if (id == kTakeItemPrices) {
                line.SetPrixHT(0);
                line.SetPrixTTC(0);
                line.SetCodeTVA(0);
            }
            // Keeping own prices only clears the mark: prices set to zero by an earlier choice do
            // not come back.
            line.SetPrixArticle(id == kTakeItemPrices ? 1 : 0);
            lines.Update(pos);
        }
    }
    // The lines were changed directly in the tables, so the grids are reset to read them again.
    RestrictLines();
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CGrilleTarifsView::OnDeleteLine(UINT id) {
    Grid(id == kDeleteItemLine ? kItemLines : kFamilyLines).OnDelete();
}

void CGrilleTarifsView::OnGridProperties(UINT id) {
    const uint8_t kind = id == kItemGridProperties ? kItemLines : kFamilyLines;
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
        layouts->ShowProperties(Grid(kind), kPriceGridLayouts[kind], this,
                                {kPriceGridHiddenTables[kind]});
    // The properties may have changed the columns, so their choices, flags and decimals are set
    // again, as after the first loading.
    SetColumnEditing(kind);
}

void CGrilleTarifsView::OnDestroy() {
    // Done before the base class handles WM_DESTROY, while the grids still have their windows and
    // columns.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
        for (uint8_t kind : {kItemLines, kFamilyLines})
            if (Grid(kind).IsWindow())
                layouts->Save(Grid(kind), kPriceGridLayouts[kind]);
    ReferenceCard::OnDestroy();
}

void CGrilleTarifsView::OnRecordSaved() {
    const std::string code = Code();
    // Taken from the grid record once, so that the lines of both kinds are written with the same
    // kind of discount.
    const uint8_t discountKind = GrilleTarifs(GetRecordBuffer()).Nouvelle();
    CGTArtFam stored;
    // Every stored line of the grid is replaced by the working lines, or none is.
    TableTransaction transaction(stored);
    bool ok = true;
    for (uint8_t kind : {kItemLines, kFamilyLines}) {
        kind == kItemLines ? stored.SetKeyRangeArticles(code) : stored.SetKeyRangeFamilles(code);
        // The old lines go before the new ones are inserted, so a line removed in the grid also
        // disappears from the stored table.
        stored.DeleteLoop();
        CGTArtFam& lines = WorkingLines(kind);
        // The first insertion that fails ends this loop and keeps the one for the other kind from
        // starting.
        for (int32_t pos = lines.GetFirst(); ok && pos >= 0; pos = lines.GetNext()) {
            // The part of the buffer beyond kStoredLength is not copied, so it is initialised for
            // each line.
            stored.InitBuffer();
            std::memcpy(stored.GetBuffer(), lines.GetBuffer(), GTArtFam::kStoredLength);
            // Set after the copy, which would otherwise bring back the value the working line had
            // when it was loaded.
            GTArtFam(stored.GetBuffer()).SetModeRemise(discountKind);
            ok = stored.Insert() >= 0;
        }
    }
    // The result of the insertions decides here whether the deletions and new lines are kept
    // together or given up together.
    transaction.Finish(ok);
}
