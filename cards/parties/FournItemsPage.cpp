/*
 * Edits a supplier's item links in a grid over a temporary table, so that the stored links stay
 * untouched until StoreLinks. LoadLinks fills the working table when the page is first shown, the
 * grid's handler completes and checks lines and reports changes through LinesChanged, and
 * StoreLinks replaces the stored links with the working ones. m_rowsCode is the supplier code the
 * working rows are kept under, m_loaded tells whether they were read, and m_changed whether there
 * is anything to write. Reload empties the working table and starts again from the card's current
 * code.
 */
#include "cards/parties/FournItemsPage.h"

#include "cards/parties/FournView.h"
#include "cards/parties/GridLineMenu.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/GDataTable.h"
#include "resources/StringIds.h"
#include "tables/base/RangeRows.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/EGridMsg.h"
#include "windows/controls/GridLayoutStore.h"

#include <cstring>
#include <string>

namespace tx::parties {

namespace {

using tx::rec::ArtFourn;

enum : uint32_t {
    kLinkItemColumn = 31830,
    kLinkReferenceColumn = 31832,
    kLinkPriceColumn = 31833,
    kLinkMultipleColumn = 33940,
    kLinkWasteColumn = 31835,
    kLinkFurnitureColumn = 31838,
};
constexpr int kLinksBySupplierKey = 1;
// What the levies' lookups show of a levy: the label of an electrical-waste levy, the code of
// a furniture one.
constexpr uint32_t kWasteLabel = 22620, kFurnitureCode = 27947;
constexpr const char* kItemsLayout = "Grilles/Fourn/ArticlesV2";
constexpr UINT kGridProperties = 5584;

// The handler of the items grid: a line belongs to the supplier and names an existing item.
class SupplierItemLinesMsg : public EGridMsg {
public:
    SupplierItemLinesMsg(CFrnArticles& page, CFournView& card) : m_page(page), m_card(card) {}

    // The line takes the code the working rows are kept under. With another code it would fall
    // outside the range set by Restrict.
    void BeforeInsertLine(const unsigned char*, const unsigned char*) override {
        Line().SetCodeFournisseur(std::string(m_page.RowsCode()));
    }
    // Answers true even for an unknown item: price and multiple then stay as they were, and
    // BeforeWriteLine refuses the line later.
    bool OnModifyControl(uint32_t column, const Chaine&) override {
        // An item chosen comes with its purchase price and reorder multiple.
        if (column == kLinkItemColumn && ReadItem()) {
            // ReadItem has just placed m_items on the chosen item, so Rec() is that item's record.
            Line().SetPxAchatFourn(m_items.Rec().PxAchat());
            Line().SetMultipleReappro(m_items.Rec().MultipleReappro());
        }
        // A levy chosen shows its label at once (none for a number that names no levy).
        if (column == kLinkWasteColumn) {
            // The search key is the two bytes of this int16_t. Number 0 skips the search and, like
            // a number not found, clears the label.
            int16_t number = Line().CodeDEEE();
            GDataTable levies(tx::rec::DEEE::kTable);
            const bool found = number != 0 && levies.GetEqual(0, &number, 2) >= 0;
            Line().SetLibelleDEEE(found ? tx::rec::DEEE(levies.GetBuffer()).LibelleDEEE() : "");
        } else if (column == kLinkFurnitureColumn) {
            int16_t number = Line().CodeEcoMobilier();
            GDataTable levies(tx::rec::EcoMobilier::kTable);
            const bool found = number != 0 && levies.GetEqual(0, &number, 2) >= 0;
            Line().SetLibelleEcoMobilier(found ? tx::rec::EcoMobilier(levies.GetBuffer()).CodeEco()
                                               : "");
        }
        return true;
    }
    // The item is read again because a line can get here without its item column having been
    // changed, for example a new line with no code.
    bool BeforeWriteLine() override {
        if (ReadItem())
            return true;
        TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kCodeArticleIncorrect),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    void AfterWriteLine() override { m_page.LinesChanged(); }
    void AfterDeleteLine() override { m_page.LinesChanged(); }
    bool HasLookup(uint32_t column) override {
        return column == kLinkItemColumn || column == kLinkWasteColumn ||
               column == kLinkFurnitureColumn;
    }
    void OnOpenList(uint32_t column, const Chaine& text) override {
        m_page.OpenLookup(column, text);
    }
    void OnMenu(int, CPoint point) override { m_page.ShowMenu(point); }

private:
    // A view over the buffer of the grid's data, so its setters change the line in place.
    ArtFourn Line() { return ArtFourn(GetGrid()->GetData()->GetBuffer()); }
    // The key is filled with zeros and the code cut to the width less one, so the last byte stays
    // zero. An empty code fails without a search. On success m_items stands on the item found,
    // which OnModifyControl relies on.
    bool ReadItem() {
        char key[tx::rec::Article::kCodeWidth] = {};
        Line().CodeArticle().copy(key, sizeof key - 1);
        return key[0] != 0 && m_items.GetEqual(0, key, int(sizeof key)) >= 0;
    }

    CFrnArticles& m_page;
    CFournView& m_card;
    CArticle m_items;
};

// The levies are numbered: the number picked goes to the cell.
constexpr int kLevyByLabelKey = 1;
Chaine WasteNumber(const unsigned char* record) {
    return Chaine(
        std::to_string(tx::rec::DEEE(const_cast<unsigned char*>(record)).NumDEEE()).c_str());
}
Chaine FurnitureNumber(const unsigned char* record) {
    return Chaine(
        std::to_string(tx::rec::EcoMobilier(const_cast<unsigned char*>(record)).CodeEcoMobilier())
            .c_str());
}

// The key spans the field's full width with zeros after the code, so "F1" and "F10" give different
// keys.
void RangeSupplierLinks(EDataTable& links, std::string_view code) {
    char key[ArtFourn::kCodeFournisseurWidth] = {};
    code.copy(key, sizeof key - 1);
    links.SetCurKey(kLinksBySupplierKey);
    links.SetKeyRange(kLinksBySupplierKey, key, int(sizeof key), nullptr, 0);
}

} // namespace

CFrnArticles::CFrnArticles(CFournView& card)
    : FournPage(card, 4129), m_links(Temporaire{}),
      m_handler(std::make_unique<SupplierItemLinesMsg>(*this, card)) {}

CFrnArticles::~CFrnArticles() {
    // Done first, while the grid's window still exists; SaveLayout does nothing without one.
    SaveLayout();
    // The lookups live in the grid's window.
    for (GridCodeLookup* lookup : {&m_items, &m_waste, &m_furniture})
        if (lookup->IsWindow())
            lookup->DestroyWindow();
    // DeleteRangeRows works on the table's range, so the range is first set to the code the rows
    // were loaded under.
    Restrict(m_rowsCode);
    DeleteRangeRows(m_links);
}

BOOL CFrnArticles::OnInitDialog() {
    FournPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_grid, *this, kItemsGrid);
    // The grid receives bare pointers to the handler and the table. Both are members of the page
    // and must stay alive while the grid uses them.
    m_grid.AttachMsg(m_handler.get());
    m_grid.AttachData(&m_links);
    // When there is no layout service or no layout loads, the grid gets the six default columns.
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    if (layouts == nullptr || !layouts->Load(m_grid, kItemsLayout))
        for (uint32_t column : {kLinkItemColumn, kLinkReferenceColumn, kLinkPriceColumn,
                                kLinkMultipleColumn, kLinkWasteColumn, kLinkFurnitureColumn})
            m_grid.AddCol(column);
    // The lookups are created inside the grid, so the grid's window has to come first. Each
    // callback puts the chosen value in its own column.
    m_items.CreateIn(m_grid, tx::rec::Article::kTable,
                     [this](const Chaine& code) { m_grid.SetCellText(kLinkItemColumn, code); });
    m_waste.CreateIn(
        m_grid, tx::rec::DEEE::kTable,
        [this](const Chaine& number) { m_grid.SetCellText(kLinkWasteColumn, number); },
        kLevyByLabelKey, WasteNumber);
    m_waste.SetDefaultRubric(kWasteLabel);
    m_furniture.CreateIn(
        m_grid, tx::rec::EcoMobilier::kTable,
        [this](const Chaine& number) { m_grid.SetCellText(kLinkFurnitureColumn, number); },
        kLevyByLabelKey, FurnitureNumber);
    m_furniture.SetDefaultRubric(kFurnitureCode);
    return TRUE;
}

// A column other than item or waste goes to the furniture lookup; HasLookup names just these
// three.
void CFrnArticles::OpenLookup(uint32_t column, const Chaine& text) {
    if (column == kLinkItemColumn)
        m_items.Open(m_card, text);
    else
        (column == kLinkWasteColumn ? m_waste : m_furniture).OpenDialog(m_card, text);
}

void CFrnArticles::ShowMenu(CPoint point) {
    ShowGridLineMenu(m_grid, point, *this);
}

// Insert and delete count as handled even when OneGridLineSelected refuses them, so they do not go
// on to the base page.
BOOL CFrnArticles::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case kGridInsertLine:
        if (OneGridLineSelected(m_grid))
            m_grid.OnInsert(m_grid.GetFocusRow());
        return TRUE;
    case kGridDeleteLine:
        if (OneGridLineSelected(m_grid))
            m_grid.OnDelete();
        return TRUE;
    case kGridProperties:
        if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
            layouts->ShowProperties(m_grid, kItemsLayout, &m_card, {});
        return TRUE;
    default:
        return FournPage::OnCommand(wParam, lParam);
    }
}

void CFrnArticles::SaveLayout() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->Save(m_grid, kItemsLayout);
}

void CFrnArticles::Restrict(std::string_view code) {
    RangeSupplierLinks(m_links, code);
}

// Lines are read at the first activation after a Reload; later activations keep the working rows
// with their unsaved edits.
BOOL CFrnArticles::OnSetActive() {
    if (!m_loaded)
        LoadLinks();
    return FournPage::OnSetActive();
}

BOOL CFrnArticles::OnKillActive() {
    // The line under edit goes to the working table before the page is left.
    m_grid.SaveCurrent();
    return FournPage::OnKillActive();
}

// Drops the working rows, including edits not stored, then takes the card's code. The order
// matters: the rows are found through the old m_rowsCode, and setting the new one first would
// leave them behind in the table.
void CFrnArticles::Reload() {
    Restrict(m_rowsCode);
    DeleteRangeRows(m_links);
    m_loaded = m_changed = false;
    m_rowsCode = std::string(m_card.Code());
    // Only the page in front shows its lines at once.
    if (IsWindow() && IsWindowVisible())
        LoadLinks();
}

void CFrnArticles::LoadLinks() {
    m_rowsCode = std::string(m_card.Code());
    Restrict(m_rowsCode);
    // Links are copied only for a card with a position and while the range is empty, so a second
    // call does not insert the same rows twice.
    if (m_card.GetPosition() != -1 && m_links.GetFirst() < 0) {
        CArtFourn stored;
        RangeSupplierLinks(stored, m_rowsCode);
        for (const auto& row : RangeRows(stored)) {
            std::memcpy(m_links.GetBuffer(), row.data(), ArtFourn::kStoredLength);
            if (m_links.Insert() < 0)
                break;
        }
        Restrict(m_rowsCode);
    }
    // Set even when no link was found, so that the first lines of a supplier without any can be
    // stored.
    m_loaded = true;
    if (m_grid.IsWindow())
        m_grid.Reset();
}

// The lines lie outside the supplier's record, so the card has to be told of the change as if the
// grid were one of its fields.
void CFrnArticles::LinesChanged() {
    m_changed = true;
    m_card.SendMessage(tx::windows::kMsgFieldModified, kItemsGrid, 0);
}

// The code may differ from the one the rows were loaded under: rows loaded as "F1" and stored with
// code "F2" are found through m_rowsCode and written as "F2".
void CFrnArticles::StoreLinks(std::string_view code) {
    // An unloaded page has no working rows; going on would delete the stored links and put nothing
    // back.
    if (!m_loaded || !m_changed)
        return;
    m_grid.SaveCurrent();
    CArtFourn stored;
    RangeSupplierLinks(stored, code);
    // On this return m_changed stays true, so a later call tries again.
    if (!DeleteRangeRows(stored))
        return;
    Restrict(m_rowsCode);
    for (const auto& row : RangeRows(m_links)) {
        std::memcpy(stored.GetBuffer(), row.data(), ArtFourn::kStoredLength);
        ArtFourn(stored.GetBuffer()).SetCodeFournisseur(std::string(code));
        if (stored.Insert() < 0)
            break;
    }
    m_changed = false;
}

} // namespace tx::parties
