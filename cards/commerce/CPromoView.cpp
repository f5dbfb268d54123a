/*
 * Drives the promotion card around one shared index, the line kind, which selects the working
 * table, grid, handler, code list and resource ids together. RefreshControls has LoadLines copy
 * the stored lines into the working tables, which the grids then edit directly. The grid handlers
 * stamp and check each line, and report changes to the card through the same field-modified
 * message its edits use. OnRecordSaved later swaps the stored lines for the working ones in one
 * transaction. Working tables must stay restricted to the current code, because both the grids and
 * the save walk whatever range is set.
 */
#include "cards/commerce/CPromoView.h"

#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"
#include "windows/RadioGroups.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <cstring>

// Commands bound to a single control still use a range from the id to itself, because the range
// form passes the id to the handler. That lets one handler serve both radios, or all three grids,
// and find its kind from the id. The item and family delete ids are adjacent (20193 and 20194) and
// share one entry; the master one (20460) lies apart and needs its own.
IMPLEMENT_DYNCREATE(CPromoView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CPromoView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnPromoFieldModified)
ON_MESSAGE(tx::windows::kMsgRecordsChosen, OnCodesChosen)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_COMMAND_RANGE(CPromoView::kPercentage, CPromoView::kPercentage, OnDiscountKind)
ON_COMMAND_RANGE(CPromoView::kValue, CPromoView::kValue, OnDiscountKind)
ON_COMMAND(CPromoView::kApplyToAll, OnApplyToAll)
ON_UPDATE_COMMAND_UI(CPromoView::kApplyToAll, OnUpdateApplyToAll)
ON_COMMAND_RANGE(CPromoView::kDeleteItemLine, CPromoView::kDeleteFamilyLine, OnDeleteLine)
ON_COMMAND_RANGE(CPromoView::kDeleteMasterLine, CPromoView::kDeleteMasterLine, OnDeleteLine)
ON_COMMAND_RANGE(CPromoView::kItemGridProperties, CPromoView::kItemGridProperties, OnGridProperties)
ON_COMMAND_RANGE(CPromoView::kFamilyGridProperties, CPromoView::kFamilyGridProperties,
                 OnGridProperties)
ON_COMMAND_RANGE(CPromoView::kMasterGridProperties, CPromoView::kMasterGridProperties,
                 OnGridProperties)
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using tx::rec::PromItem;
using tx::rec::Promo;

enum : UINT {
    kPromoCode = 25262,
    kPromoLabel = 25264,
    kPromoStart = 25265,
    kPromoEnd = 25267,
    kPromoPeriodGroup = 26213,
};
constexpr int kPromotionsRight = 176;
constexpr const char* kPromoDiscountMark = " (%)";

// What differs between the three grids.
struct PromoGridKind {
    // The frame around a grid, then the control in whose place the grid is created.
    UINT group, place;
    // The name under which the grid's column layout is loaded in Create and saved in OnDestroy.
    const char* layout;
    // The two commands must differ from one kind to the next: OnDeleteLine and OnGridProperties
    // find the grid by comparing them with the id received.
    UINT headingMenu, linesMenu, deleteCommand, propertiesCommand;
    // The tables whose fields the display properties never offer.
    uint32_t hiddenTables[2];
};
// Indexed by line kind, so the rows must stay in the order of kItemLines, kFamilyLines and
// kMasterLines.
constexpr PromoGridKind kPromoGrids[CPromoView::kKinds] = {
    {7881,
     26210,
     "Grilles/Promo/Articles",
     9164,
     4861,
     CPromoView::kDeleteItemLine,
     CPromoView::kItemGridProperties,
     {tx::rec::Famille::kTable, tx::rec::ArtMaster::kTable}},
    {7882,
     26744,
     "Grilles/Promo/Familles",
     4860,
     4862,
     CPromoView::kDeleteFamilyLine,
     CPromoView::kFamilyGridProperties,
     {tx::rec::Article::kTable, tx::rec::ArtMaster::kTable}},
    {7883,
     7884,
     "Grilles/Promo/Articles Collectifs",
     20632,
     20633,
     CPromoView::kDeleteMasterLine,
     CPromoView::kMasterGridProperties,
     {tx::rec::Article::kTable, tx::rec::Famille::kTable}},
};

// Null when no schema is current or it has no dictionary, so callers test the result before asking
// for a name.
const DRubricTable* PromoDicoTable(uint32_t table) {
    const ESchema* schema = ESchema::Current();
    return schema && schema->GetDico() ? schema->GetDico()->GetTable(table) : nullptr;
}

// The code a line's kind names in its own table, as the key of that table reads it.
std::string PromoTargetKey(uint8_t kind, std::string_view code) {
    // Same order as the line kinds. The index is not checked, so `kind` must be below kKinds.
    const uint32_t widths[] = {tx::rec::Article::kCodeWidth, tx::rec::Famille::kCodeFamWidth,
                               tx::rec::ArtMaster::kCodeMasterWidth};
    return KeyText(code, widths[kind]);
}

// The code of the record the lookup of `kind` stands on.
std::string_view PromoRecordCode(uint8_t kind, unsigned char* record) {
    switch (kind) {
    case CPromoView::kItemLines:
        return tx::rec::Article(record).Code();
    case CPromoView::kFamilyLines:
        return tx::rec::Famille(record).CodeFam();
    default:
        return tx::rec::ArtMaster(record).CodeMaster();
    }
}

// Restricts `lines` to the lines of `kind` of the promotion `code`.
void RestrictPromoLines(CPromItem& lines, uint8_t kind, std::string_view code) {
    // Each kind has its own key range, so walking or deleting a restricted table touches one kind
    // of one promotion and leaves the others alone.
    if (kind == CPromoView::kItemLines)
        lines.SetKeyRangeArticles(code);
    else if (kind == CPromoView::kFamilyLines)
        lines.SetKeyRangeFamilles(code);
    else
        lines.SetKeyRangeValeurs(code);
}

} // namespace

namespace tx::cards::commerce {

// The user types neither the promotion's code nor the kind, so both are stamped here. They tie the
// new line to this card and this grid; the neighbouring lines are not consulted.
void PromoLinesMsg::BeforeInsertLine(const unsigned char*, const unsigned char*) {
    PromItem line = m_card.WorkingLines(m_kind).Rec();
    line.SetCodePromo(m_card.Code());
    line.SetTypeCible(m_kind);
}

bool PromoLinesMsg::BeforeWriteLine() {
    const std::string code(m_card.WorkingLines(m_kind).Rec().CodeCible());
    if (code.empty())
        return false;
    // A table object of its own does the search, so the record the code list stands on does not
    // move.
    GDataTable known(int(CPromoView::CodeTable(m_kind)));
    const std::string key = PromoTargetKey(m_kind, code);
    if (known.GetEqual(0, key.data(), int(key.size())) >= 0)
        return true;
    // The item and family messages are fixed texts, while the master one is completed with the
    // table's description from the dictionary.
    Chaine text;
    if (m_kind == CPromoView::kItemLines)
        text = tx::core::ResourceText(tx::res::ids::kCodeArticleIncorrect);
    else if (m_kind == CPromoView::kFamilyLines)
        text = tx::core::ResourceText(tx::res::ids::kCodeFamilleIncorrect);
    else if (const DRubricTable* masters = PromoDicoTable(tx::rec::ArtMaster::kTable))
        text.FormatRes(tx::res::ids::kCodeTableIncorrect, masters->GetDescription().c_str());
    TaskMessageBox(&m_card, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

void PromoLinesMsg::AfterWriteLine() {
    m_card.TellLinesChanged();
}

void PromoLinesMsg::AfterDeleteLine() {
    m_card.TellLinesChanged();
}

// The card must accept modification before the cell does: if CanModify refuses, the typed value is
// refused too and the card is not told of a change.
bool PromoLinesMsg::OnModifyControl(uint32_t, const Chaine&) {
    if (!m_card.CanModify())
        return false;
    m_card.TellLinesChanged();
    return true;
}

// Grid columns are identified by the dictionary number of their field, the same number Create
// passes to AddCol.
bool PromoLinesMsg::HasLookup(uint32_t column) {
    return column == CPromoView::LineVariable("CodeCible");
}

void PromoLinesMsg::OnOpenList(uint32_t, const Chaine& text) {
    m_card.OpenCodeList(m_kind, text);
}

void PromoLinesMsg::OnMenu(int zone, CPoint point) {
    EGrid* grid = GetGrid();
    // Zone 1 is the column heading. Its menu opens even on an empty grid, whereas the lines' menu
    // needs at least one row.
    const bool heading = zone == 1;
    if (!grid || (!heading && grid->GetRowCount() == 0))
        return;
    const PromoGridKind& kind = kPromoGrids[m_kind];
    TrackMenu(heading ? kind.headingMenu : kind.linesMenu, point, &m_card);
}

} // namespace tx::cards::commerce

CPromoView::CPromoView() : ReferenceCard(4522, kPromoCode, kPromotionsRight) {}

CPromoView::~CPromoView() {
    // The code lists were created inside the grids, so they are destroyed before them.
    for (auto& lookup : m_codeLookups)
        if (lookup.IsWindow())
            lookup.DestroyWindow();
    // The grids go before the working copies they show.
    for (EGrid& grid : m_grids)
        if (grid.IsWindow())
            grid.DestroyWindow();
}

uint32_t CPromoView::LineVariable(const char* name) {
    return tx::cards::items::TableVariable(PromItem::kName, name);
}

uint32_t CPromoView::CodeTable(uint8_t kind) {
    const uint32_t tables[] = {tx::rec::Article::kTable, tx::rec::Famille::kTable,
                               tx::rec::ArtMaster::kTable};
    return tables[kind];
}

BOOL CPromoView::Create(CWnd* pParent, CCreateContext* pContext) {
    using tx::cards::items::TableVariable;
    if (!CFichiersView::Create(pParent, pContext) ||
        !Bind(*this, kPromoCode, TableVariable(Promo::kName, "CodePromo")) ||
        !Bind(*this, kPromoLabel, TableVariable(Promo::kName, "Libelle")) ||
        !Bind<CDateEdit>(*this, kPromoStart, TableVariable(Promo::kName, "DateDebut")) ||
        !Bind<CDateEdit>(*this, kPromoEnd, TableVariable(Promo::kName, "DateFin")))
        return FALSE;
    // Kept in a member, unlike the other edits, because ShowKind binds it again whenever the
    // number of decimals changes.
    m_discount = Bind(*this, kDiscount, TableVariable(Promo::kName, "Valeur"));
    if (!m_discount)
        return FALSE;
    const CSociete* company = AppTables::Get().societe;
    // Master items are offered only when the company record counts at least one range level;
    // without a company record they stay off.
    m_masters = company && company->Rec().NbNiveauxGammes() != 0;
    const uint32_t code = LineVariable("CodeCible");
    // All three grids are created even when master items are off, so the loops over the kinds
    // elsewhere need no special case.
    for (uint8_t kind = 0; kind < kKinds; ++kind) {
        EGrid& grid = m_grids[kind];
        if (!grid.CreateInPlace(this, kPromoGrids[kind].place))
            return FALSE;
        // The handler and the working table are attached before the columns are added, and the
        // saved layout is loaded last, over the two default columns.
        grid.AttachMsg(&m_msgs[kind]);
        grid.AttachData(&m_lines[kind]);
        grid.AddCol(code);
        grid.AddCol(LineVariable("Valeur"));
        if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
            layouts->Load(grid, kPromoGrids[kind].layout);
        // The list is created in the grid, which must therefore exist already. The callback runs
        // long after this loop, so it captures the kind and the column by value.
        if (!m_codeLookups[kind].CreateIn(
                grid, CodeTable(kind),
                [this, kind, code](const Chaine& chosen) { Grid(kind).SetCellText(code, chosen); }))
            return FALSE;
    }
    if (m_masters) {
        for (UINT id : {kPromoGrids[kMasterLines].group, kPromoGrids[kMasterLines].place})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_SHOW);
        if (const DRubricTable* masters = PromoDicoTable(tx::rec::ArtMaster::kTable))
            SetDlgItemText(int(kPromoGrids[kMasterLines].group),
                           Chaine().Format("%s :", masters->GetHeader().c_str()).c_str());
    }
    tx::windows::GroupRadios(*this, {kPercentage, kValue});
    PlaceGrids();
    return TRUE;
}

std::string CPromoView::Code() {
    return GetRecordBuffer() ? std::string(Promo(GetRecordBuffer()).CodePromo()) : std::string();
}

void CPromoView::TellLinesChanged() {
    // Field id 0 matches no control, so OnPromoFieldModified skips its test on the code and goes
    // straight to OnModification. SendMessage returns only once that is done.
    SendMessage(tx::windows::kMsgFieldModified, 0, 0);
}

void CPromoView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    // Lines typed and not saved yet stay while the card is being modified.
    if (!IsModified())
        LoadLines();
    ShowKind();
}

void CPromoView::LoadLines() {
    const std::string code = Code();
    for (uint8_t kind = 0; kind < kKinds; ++kind) {
        // The working files are shared by every promotion card: each keeps to its codes. The
        // lines of the promotion shown before, and those left of this one, go.
        CPromItemTemp& lines = m_lines[kind];
        // Going from promotion A to B deletes the working lines of A, then those of B, before B is
        // copied in. The current code must come last, because the range it sets is the one the
        // insertions below rely on.
        for (const std::string& shown : {m_linesCode, code}) {
            RestrictPromoLines(lines, kind, shown);
            lines.DeleteLoop();
        }
        // A promotion not stored yet, or one without a code, starts with empty grids.
        if (GetPosition() == -1 || code.empty())
            continue;
        CPromItem stored;
        RestrictPromoLines(stored, kind, code);
        for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
            // Only the stored part of the record is copied, since kStoredLength is the part the
            // two tables have in common.
            std::memcpy(lines.GetBuffer(), stored.GetBuffer(), PromItem::kStoredLength);
            if (lines.Insert() < 0)
                break;
        }
    }
    // Remembered so that the next load can clear these lines even though the card will by then
    // show another code.
    m_linesCode = code;
    RestrictLines();
}

void CPromoView::RestrictLines() {
    const std::string code = Code();
    for (uint8_t kind = 0; kind < kKinds; ++kind)
        RestrictPromoLines(m_lines[kind], kind, code);
    // A grid must be reset after its table's range changes, or it would go on showing the rows of
    // the former range.
    for (EGrid& grid : m_grids)
        if (grid.IsWindow())
            grid.Reset();
}

void CPromoView::ShowKind() {
    // Type 1 is a value; anything else is treated as a percentage.
    const bool value = Promo(GetRecordBuffer()).TypePromo() == 1;
    tx::windows::SetRadioCheck(*this, kValue, value);
    tx::windows::SetRadioCheck(*this, kPercentage, !value);
    if (CWnd* sign = GetDlgItem(int(kPercentSign)))
        sign->ShowWindow(value ? SW_HIDE : SW_SHOW);
    // A percentage is shown as precisely as amounts, a value as precisely as rates.
    const Precisions& p = AppContext::Get().precisions;
    // Binding again points the edit at the current record buffer with the right number of
    // decimals, and ValueInString then rewrites its text from that value.
    m_discount->Bind(kTypeDouble, GetRecordBuffer() + Promo::kValeurOffset,
                     int(Promo::kValeurWidth), value ? p.taux : p.montant);
    m_discount->ValueInString();
    const uint32_t discount = LineVariable("Valeur");
    const ESchema* schema = ESchema::Current();
    const DVariable* field =
        schema && schema->GetDico()
            ? schema->GetDico()->FindVariable(std::string(PromItem::kName) + ".Valeur")
            : nullptr;
    if (!field)
        return;
    // The title is rebuilt from the dictionary each time, so the percent mark never piles up when
    // the kind is switched back and forth.
    Chaine title = field->GetHeader().IsEmpty() ? field->GetName() : field->GetHeader();
    if (!value)
        title += kPromoDiscountMark;
    for (EGrid& grid : m_grids)
        grid.SetColTitle(discount, title);
}

BOOL CPromoView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    const Promo promo(GetRecordBuffer());
    // Equal dates pass, which allows a promotion of a single day.
    if (promo.DateFin() < promo.DateDebut()) {
        if (CWnd* end = GetDlgItem(int(kPromoEnd)))
            end->SetFocus();
        Tell(tx::res::ids::kFinAvantDebutPeriode, kTaskOk, TaskIcon::Error);
        return FALSE;
    }
    return TRUE;
}

void CPromoView::OnRecordSaved() {
    const std::string code = Code();
    CPromItem stored;
    // The stored lines of the promotion are replaced by the working ones, all or none.
    TableTransaction transaction(stored);
    bool ok = true;
    for (uint8_t kind = 0; ok && kind < kKinds; ++kind) {
        RestrictPromoLines(stored, kind, code);
        // An empty range skips DeleteLoop and leaves `ok` true, so a promotion with no stored line
        // of this kind goes on to its insertions.
        if (stored.GetFirst() >= 0)
            ok = stored.DeleteLoop();
        CPromItemTemp& lines = m_lines[kind];
        for (int32_t pos = lines.GetFirst(); ok && pos >= 0; pos = lines.GetNext()) {
            // The buffer is initialised before each copy, because the copy covers only the stored
            // length.
            stored.InitBuffer();
            std::memcpy(stored.GetBuffer(), lines.GetBuffer(), PromItem::kStoredLength);
            // The line takes the code the promotion is saved under, whatever the working copy
            // holds.
            PromItem(stored.GetBuffer()).SetCodePromo(code);
            ok = stored.Insert() >= 0;
        }
    }
    // One failed deletion or insertion stops both loops through `ok`, and the transaction is
    // closed with that result.
    transaction.Finish(ok);
}

LRESULT CPromoView::OnPromoFieldModified(WPARAM wParam, LPARAM lParam) {
    // Another code shows the lines of that code: those typed under the code before are left.
    if (UINT(wParam) == kPromoCode && GetPosition() == -1)
        RestrictLines();
    return OnModification(wParam, lParam);
}

void CPromoView::OnDiscountKind(UINT id) {
    // The click may already have moved the radio button, so a refused change calls ShowKind to put
    // the buttons back in line with the record.
    if (!GetRecordBuffer() || !CanModify()) {
        if (GetRecordBuffer())
            ShowKind();
        return;
    }
    Promo promo(GetRecordBuffer());
    const uint8_t kind = id == kValue ? 1 : 0;
    // A real change of kind clears the discount, so that 10 percent does not silently become a
    // value of 10. Clicking the kind already chosen keeps it.
    if (promo.TypePromo() != kind) {
        promo.SetTypePromo(kind);
        promo.SetValeur(0);
    }
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
    ShowKind();
}

bool CPromoView::CanApplyToAll() {
    // A zero discount disables the command, so it cannot be used to clear the discounts of the
    // lines.
    return GetRecordBuffer() && Promo(GetRecordBuffer()).Valeur() != 0;
}

void CPromoView::OnUpdateApplyToAll(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanApplyToAll());
}

void CPromoView::OnApplyToAll() {
    // The lines changed are saved with the promotion: the card enters edit mode first.
    if (!CanApplyToAll() || !CanModify())
        return;
    const double discount = Promo(GetRecordBuffer()).Valeur();
    // The tables are still restricted to this promotion, so the walk reaches its lines only. A
    // failed update ends the walk of that list, and the next list is still processed.
    for (CPromItemTemp& lines : m_lines)
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            lines.Rec().SetValeur(discount);
            if (lines.Update(pos) < 0)
                break;
        }
    // Resets the grids, which would otherwise still show the former discounts.
    RestrictLines();
    TellLinesChanged();
}

void CPromoView::OpenCodeList(uint8_t kind, const Chaine& text) {
    m_codeLookups[kind].Open(*this, text);
}

LRESULT CPromoView::OnCodesChosen(WPARAM wParam, LPARAM lParam) {
    const auto* positions = reinterpret_cast<const std::vector<int32_t>*>(wParam);
    // The sender is recognised by its window pointer. The cast to CWnd gives the pointer the same
    // type as the one compared, as a base class may sit at another address than the whole object.
    for (uint8_t kind = 0; kind < kKinds; ++kind)
        if (positions && lParam == LPARAM(static_cast<CWnd*>(&m_codeLookups[kind])))
            AddLines(kind, *positions);
    return 0;
}

void CPromoView::AddLines(uint8_t kind, const std::vector<int32_t>& positions) {
    CWaitCursor wait;
    EGrid& grid = m_grids[kind];
    // The line being typed gives way to the records chosen.
    if (grid.GetFocus() == EGrid::kNewRow)
        grid.OnCancel();
    else if (!grid.SaveCurrent())
        return;
    EDataTable* records = m_codeLookups[kind].GetTable();
    CPromItemTemp& lines = m_lines[kind];
    std::vector<std::vector<unsigned char>> added;
    for (int32_t position : positions) {
        // A record that can no longer be read at its position is skipped, and the others are still
        // added.
        if (!records || records->RePos(position) < 0)
            continue;
        // Starting from a fresh buffer keeps anything of the preceding line out of this one. The
        // discount is not set here: the promotion's own reaches these lines only through
        // OnApplyToAll.
        lines.InitBuffer();
        PromItem line = lines.Rec();
        line.SetCodePromo(Code());
        line.SetTypeCible(kind);
        line.SetCodeCible(PromoRecordCode(kind, records->GetBuffer()));
        // The whole buffer is copied, because the next turn of the loop reuses it.
        added.emplace_back(lines.GetBuffer(), lines.GetBuffer() + lines.GetSizeBuffer());
    }
    // The rows go in at the focused row, or -1 is passed when no existing row has the focus.
    grid.NewDatas(grid.GetFocus() >= 0 ? grid.GetFocus() : -1, added);
    grid.Reset();
}

void CPromoView::OnDeleteLine(UINT id) {
    for (uint8_t kind = 0; kind < kKinds; ++kind)
        if (kPromoGrids[kind].deleteCommand == id && CanModify())
            m_grids[kind].OnDelete();
}

void CPromoView::OnGridProperties(UINT id) {
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    for (uint8_t kind = 0; layouts && kind < kKinds; ++kind) {
        const PromoGridKind& grid = kPromoGrids[kind];
        if (grid.propertiesCommand == id)
            layouts->ShowProperties(m_grids[kind], grid.layout, this,
                                    {grid.hiddenTables[0], grid.hiddenTables[1]});
    }
}

void CPromoView::OnSize(UINT nType, int cx, int cy) {
    ReferenceCard::OnSize(nType, cx, cy);
    PlaceGrids();
}

void CPromoView::PlaceGrids() {
    CWnd* period = GetDlgItem(int(kPromoPeriodGroup));
    // Sizing messages can arrive while the window is being created, before the controls exist;
    // Create calls this again once they do.
    if (!period || !GetWidget())
        return;
    CRect client, above;
    GetClientRect(&client);
    period->GetWindowRect(&above);
    ScreenToClient(&above);
    const int top = above.bottom + 5, bottom = client.bottom - 10;
    // In a client area 1000 wide the edges are 5, 300, 600 and 995. With the gap of 5 before the
    // second and third groups, these span 5 to 300, 305 to 600 and 605 to 995.
    const int edges[] = {client.left + 5, client.Width() * 30 / 100, client.Width() * 60 / 100,
                         client.right - 5};
    for (uint8_t column = 0; column < kKinds; ++column) {
        CWnd* group = GetDlgItem(int(kPromoGrids[column].group));
        CWnd* place = GetDlgItem(int(kPromoGrids[column].place));
        const int left = edges[column] + (column == 0 ? 0 : 5), right = edges[column + 1];
        // A group that would be under 40 in either direction keeps its former place, which also
        // keeps the grid's reduced size (20 less in width, 25 less in height) positive.
        if (!group || !place || right - left < 40 || bottom - top < 40)
            continue;
        group->MoveWindow(left, top, right - left, bottom - top);
        place->MoveWindow(left + 10, top + 15, right - left - 20, bottom - top - 25);
    }
}

void CPromoView::OnDestroy() {
    // Layouts are saved while the grid windows still exist: a parent receives this message before
    // its children are destroyed.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
        for (uint8_t kind = 0; kind < kKinds; ++kind)
            if (m_grids[kind].IsWindow())
                layouts->Save(m_grids[kind], kPromoGrids[kind].layout);
    ReferenceCard::OnDestroy();
}
