/*
 * Edits an item's suppliers, purchase VAT code and replenishment settings in the card's working
 * copies and its record. CArtFrn binds the controls and fills the grids, while two grid handlers
 * react to typed lines: one mirrors the main line's supplier and reference into the item, the
 * other titles the warehouse rows. OnSetActive fills the working copies and raises the loaded
 * flags, one of which ReorderMultiple tests. Changed lines are recorded in PageFlags for the card
 * to write. Reading a grid's table moves the buffer its handler works on, so values needed
 * afterwards are copied first.
 */
#include "cards/items/CArtFrn.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemFields.h"
#include "cards/items/ItemWorkCopies.h"
#include "core/AppServices.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/RangeRows.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/parties/CFourn.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

#include <cstring>

namespace tx::cards::items {

using tx::rec::ArtFourn;
using tx::rec::Article;

// The handler of the suppliers grid: a line names an existing supplier; the main line's
// supplier and reference are the item's.
class CGridFournMsg : public ItemGridMsg {
public:
    using ItemGridMsg::ItemGridMsg;

    void BeforeInsertLine(const unsigned char*, const unsigned char*) override {
        Line().SetCodeArticle(ItemCode());
    }

    // An unknown supplier is let through while typing; BeforeWriteLine is where the line is
    // refused.
    bool OnModifyControl(uint32_t column, const Chaine&) override {
        if (column != CArtFrn::kColSupplier)
            return true;
        ArtFourn line = Line();
        if (!ReadSupplier(line.CodeFournisseur()))
            return true;
        // A supplier chosen is first priced at the item's purchase price.
        const Article item(m_card.Record());
        // Price, multiple and delay are filled together when the grid's focus index is 0 or more,
        // or when the line has no price. With a negative index, a line priced 12.50 keeps its
        // three values and one priced 0 takes new ones.
        if (GetGrid()->GetFocus() >= 0 || line.PxAchatFourn() == 0) {
            line.SetPxAchatFourn(item.PxAchat());
            line.SetMultipleReappro(ReorderMultiple(item));
            // ReadSupplier has just left the chosen supplier's record current in m_suppliers.
            line.SetDelaiLivraison(m_suppliers.Rec().DelaiLivraison());
        }
        Rewritten();
        return true;
    }

    bool BeforeWriteLine() override {
        if (ReadSupplier(Line().CodeFournisseur()))
            return true;
        return Refuse(tx::res::ids::kCodeFournisseurIncorrect, TaskIcon::Warning);
    }

    void AfterWriteLine() override {
        // The line is copied first because HasMainLine reads through the same table and replaces
        // the buffer Line() points at. `written` must outlive `line`, which works on its bytes.
        const std::vector<unsigned char> written(Line().Data(),
                                                 Line().Data() + ArtFourn::kBufferLength);
        const ArtFourn line(const_cast<unsigned char*>(written.data()));
        Article item(m_card.Record());
        auto& links = static_cast<CArtFourn&>(*GetGrid()->GetData());
        if (line.FournPrincipal() != 0) {
            // A positive result means another line lost its main mark, so the grid is read again
            // to show it.
            if (links.RetireFournPrincipal(ItemCode(), line.CodeFournisseur()) > 0)
                GetGrid()->Reset();
            item.SetCodeFourn(line.CodeFournisseur());
            item.SetRefFourn(line.RefFournisseur());
        } else if (!HasMainLine(links)) {
            // Reached when neither the written line nor another one is main. With A main and B
            // plain, unmarking A empties the item's supplier; editing B finds A still marked and
            // leaves the item alone.
            item.SetCodeFourn("");
            item.SetRefFourn("");
        }
        Rewritten();
    }

    void AfterDeleteLine() override {
        // Relies on the table's buffer still holding the deleted line. Deleting a line that is not
        // main leaves the item's supplier as it was.
        if (Line().FournPrincipal() != 0) {
            Article item(m_card.Record());
            item.SetCodeFourn("");
            item.SetRefFourn("");
        }
        Rewritten();
    }

private:
    ArtFourn Line() { return ArtFourn(GetGrid()->GetData()->GetBuffer()); }

    // The item's reorder multiple: with several warehouses, the one the replenishment rows
    // being edited give the program's warehouse.
    float ReorderMultiple(const Article& item) {
        // Without loaded replenishment rows the item's own multiple serves, as on a page that has
        // no replenishment grid, where OnSetActive leaves the flag unset.
        if (!m_card.PageFlags().replenishmentLoaded)
            return item.MultipleReappro();
        // The cast holds because CArtFrn's constructor creates this handler and passes itself as
        // the page.
        EGrid& rows = static_cast<CArtFrn&>(m_page).ReplenishmentGrid();
        // A multiple still being typed must reach the working copy before it is looked up there.
        rows.SaveCurrent();
        const std::string code = ItemCode();
        const float multiple = m_card.WorkCopies()
                                   .Replenishment(code, false)
                                   .GetMultiple(code, ArticleSociete::Get().depotDefaut.c_str());
        // The rows' table was read into: the grid reads its rows again.
        rows.Reset();
        return multiple;
    }

    // The zero-filled key keeps its last byte as terminator, so a longer code is cut. An empty
    // code fails without a lookup. On success the supplier's record stays current in m_suppliers.
    bool ReadSupplier(std::string_view code) {
        char key[ArtFourn::kCodeFournisseurWidth] = {};
        code.copy(key, sizeof key - 1);
        return key[0] != 0 && m_suppliers.GetEqual(0, key, int(sizeof key)) >= 0;
    }

    // Whether a line of the item is still marked main (the table's buffer is read into).
    bool HasMainLine(CArtFourn& links) {
        for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext())
            if (links.Rec().FournPrincipal() != 0)
                return true;
        return false;
    }

    // The supplier links changed: they are written again with the item.
    void Rewritten() {
        m_card.PageFlags().suppliersRewrite = true;
        TellCard(CArtFrn::kGrid);
    }

    // A table of the handler's own: looking up a supplier leaves the line in the grid's buffer
    // untouched.
    CFourn m_suppliers;
};

// The handler of the replenishment grid: one row per warehouse, titled with its name, and a
// typed setting marks the item's replenishment to be written again.
class CGridArtReapproMsg : public EGridMsg {
public:
    explicit CGridArtReapproMsg(CArticleView& card) : m_card(card) {}

    // Rows are matched to titles by position, and a row outside the list gets an empty title: with
    // three titles, rows 0 to 2 are named and row 3 is blank.
    Chaine GetTitleLine(int row) override {
        return row >= 0 && size_t(row) < titles.size() ? titles[size_t(row)] : Chaine();
    }
    // Typing only tells the card of a change; the flag for writing the rows waits for
    // BeforeWriteLine.
    bool OnModifyControl(uint32_t, const Chaine&) override {
        m_card.SendMessage(tx::windows::kMsgFieldModified, CArtFrn::kReplenishmentGrid, 0);
        return true;
    }
    bool BeforeWriteLine() override {
        m_card.PageFlags().replenishmentModified = true;
        return true;
    }

    // The rows' titles, in the grid's order.
    std::vector<Chaine> titles;

private:
    CArticleView& m_card;
};

namespace {

// The name of warehouse `code` in the program's list; the code when it has none.
Chaine WarehouseTitle(const Chaine& code) {
    for (const InfoDepot& warehouse : AppTables::Get().ListeDepots)
        if (warehouse.code == code && !warehouse.libelle.IsEmpty())
            return warehouse.libelle;
    return code;
}

// The item's fields bound on the page, where its template has them.
struct SupplierPageField {
    UINT id;
    const char* field;
    bool check;
};
// One table serves both templates: BindControls skips the ids a template lacks, and `check`
// selects a button instead of an edit field.
constexpr SupplierPageField kSupplierFields[] = {
    {27573, "bDEEEFournisseur", true},
    {27574, "bEcoMobilierFournisseur", true},
    {28235, "bMultipleReapproDepot", true},
    {27133, "StockMini", false},
    {27132, "StockMaxi", false},
    {25300, "MultipleReappro", false},
};

// The replenishment grid's columns, its rows titled with the warehouses' names.
constexpr const char* kReplenishmentLayout = "Grilles/Article/Reappro";
constexpr int kReplenishmentTitleWidth = 140;

} // namespace

BEGIN_MESSAGE_MAP(CArtFrn, ItemGridPage)
ON_CBN_SELCHANGE(CArtFrn::kPurchaseVat, OnPurchaseVat)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CArtFrn::CArtFrn(CArticleView& card)
    : ItemGridPage(card, ArticleSociete::Get().MultiDepot() ? kMultiTemplate : kSingleTemplate,
                   kGrid, "Grilles/Article/FournisseursV2"),
      m_replenishmentMsg(std::make_unique<CGridArtReapproMsg>(card)) {
    Own(std::make_unique<CGridFournMsg>(*this));
}

// Defined here because the header only declares CGridArtReapproMsg, and destroying its unique_ptr
// needs the complete type.
CArtFrn::~CArtFrn() = default;

void CArtFrn::BindControls() {
    for (const SupplierPageField& f : kSupplierFields) {
        if (!GetDlgItem(int(f.id)))
            continue;
        std::unique_ptr<EControl> control;
        if (f.check)
            control = std::make_unique<EButton>();
        else
            control = std::make_unique<EEdit>();
        PlaceItemField(*this, f.id, *control, f.field, m_card.Record());
        m_fields.push_back(std::move(control));
    }
    ChoiceList rates;
    CSociete company;
    // If the company can't be read, the list stays empty and the combo offers no rate.
    if (company.ReadSociete() >= 0)
        company.FillComboTVA(rates);
    tx::windows::CreateInPlaceOf(m_purchaseVat, *this, kPurchaseVat);
    FillCombo(m_purchaseVat, rates);
    MakeGrid(m_card.WorkCopies().Suppliers(Article(m_card.Record()).Code(), false),
             {kColMain, kColSupplier, kColReference, kColPrice, kColMultiple, kColDelay, kColDeee,
              kColFurniture});
    // Where the template lacks this control, m_replenishment gets no window, which the later
    // window tests rely on.
    if (GetDlgItem(int(kReplenishmentGrid)))
        MakeReplenishmentGrid();
}

void CArtFrn::MakeReplenishmentGrid() {
    tx::windows::CreateInPlaceOf(m_replenishment, *this, kReplenishmentGrid);
    // The grid is given a plain pointer. The handler is declared before the grid in the class, so
    // it is destroyed after it.
    m_replenishment.AttachMsg(m_replenishmentMsg.get());
    m_replenishment.AttachData(
        &m_card.WorkCopies().Replenishment(Article(m_card.Record()).Code(), false));
    m_replenishment.SetModeInsert(false);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    if (layouts == nullptr || !layouts->Load(m_replenishment, kReplenishmentLayout)) {
        // Default columns and title width, used when there is no layout store or it could not load
        // this grid's layout.
        for (uint32_t column : {kColAlert, kColMinimum, kColReorderMultiple})
            m_replenishment.AddCol(column);
        m_replenishment.SetSelectorWidth(kReplenishmentTitleWidth);
    }
    ResetReplenishment();
}

void CArtFrn::OnDestroy() {
    // The layout is saved before the base class handles the destruction, and only if the grid was
    // created.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
        layouts && m_replenishment.IsWindow())
        layouts->Save(m_replenishment, kReplenishmentLayout);
    ItemGridPage::OnDestroy();
}

void CArtFrn::ResetReplenishment() {
    if (!m_replenishment.GetSafeHwnd())
        return;
    // The titles are rebuilt before the grid is reset, so that it doesn't pair new rows with old
    // names.
    m_replenishmentMsg->titles.clear();
    CArtReappro& rows = m_card.WorkCopies().Replenishment(Article(m_card.Record()).Code(), false);
    for (const auto& row : RangeRows(rows))
        m_replenishmentMsg->titles.push_back(
            WarehouseTitle(Chaine(reinterpret_cast<const char*>(row.data()) +
                                  tx::rec::ArtReappro::kCodeDepotReapproOffset)));
    m_replenishment.Reset();
}

// Suppliers go first; if their line is refused, the replenishment line is not attempted.
bool CArtFrn::SaveLines() {
    return m_grid.SaveCurrent() && m_replenishment.SaveCurrent();
}

BOOL CArtFrn::OnKillActive() {
    m_replenishment.SaveCurrent();
    return ItemGridPage::OnKillActive();
}

void CArtFrn::Reload() {
    // The purchase VAT combo holds the codes of the rates in use: its items carry the code.
    SelectCode(m_purchaseVat, Article(m_card.Record()).TVAAchat());
    ItemGridPage::Reload();
}

void CArtFrn::OnPurchaseVat() {
    int code = 0;
    if (!SelectedCode(m_purchaseVat, code))
        return;
    // The record takes the code before the card is called, so the card finds the new rate there.
    Article(m_card.Record()).SetTVAAchat(uint8_t(code));
    m_card.OnPurchaseVatChosen();
    TellCard(kPurchaseVat);
}

BOOL CArtFrn::OnSetActive() {
    // The working copy is requested before the grid is reset to show it. The second argument is
    // true only for an item that is not new.
    m_card.WorkCopies().Suppliers(Article(m_card.Record()).Code(), !m_card.IsNewItem());
    m_grid.Reset();
    m_card.PageFlags().suppliersLoaded = true;
    if (m_replenishment.GetSafeHwnd()) {
        m_card.WorkCopies().Replenishment(Article(m_card.Record()).Code(), !m_card.IsNewItem());
        m_card.PageFlags().replenishmentLoaded = true;
        ResetReplenishment();
    }
    return ItemGridPage::OnSetActive();
}

} // namespace tx::cards::items
