// The display properties of the lines grid, worked from the document window of the program
// started on its demonstration dossier: the columns chosen among the fields of the lines (never
// those the document's kind keeps hidden, never through links), shown at once, and kept for the
// next document of the same kind and price basis only; the promotion column thus shown drops
// down the promotions of the line's item and prices the line with the one chosen.
#include "tests/entry/EntryFixture.h"

#include "lists/grid/EGridPropSheet.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/PromosRemises.h"

#include <QTreeWidget>

namespace tx::test {
namespace {

// Fields of the lines: the promotion (sales only), the landed cost (never on sales), the line's
// net amount and the line's document number (never offered).
constexpr uint32_t kLayoutPromotion = 18707, kLayoutFraisApproche = 18705,
                   kLayoutMontantNet = 18682, kLayoutNumeroPiece = 18653;

class LinesLayoutTest : public EntryFixture {
protected:
    static constexpr unsigned kNewInvoice = 6212, kNewSupplierOrder = 6238;
    static constexpr UINT kSheet = 4740;

    void NewInvoice() {
        Command(kNewInvoice);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
    }
    void NewSupplierOrder() {
        Command(kNewSupplierOrder);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty<CEnteteFrnTabView>("F0001");
    }
    // Runs the lines' properties command; `act` works the columns page and answers how the
    // sheet ends.
    std::string Properties(std::function<int(CGridPropData&)> act) {
        tx::ui::ModalScript script;
        script.ExpectDialog(kSheet, [&](CWnd& wnd) {
            CGridPropData* page = static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
            EXPECT_NE(page, nullptr);
            EXPECT_EQ(static_cast<EGridPropSheet&>(wnd).GetPageCount(), 1);
            return page != nullptr ? act(*page) : IDCANCEL;
        });
        Tab<CFactureView>()->OnCmdMsg(CFactureView::kCmdProprietes, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        return script.Verify();
    }
    static bool Has(const std::vector<uint32_t>& columns, uint32_t variable) {
        return std::find(columns.begin(), columns.end(), variable) != columns.end();
    }
    // Adds the column of `variable` through the properties.
    void ShowColumn(uint32_t variable) {
        EXPECT_EQ(Properties([variable](CGridPropData& page) {
                      page.SelectTreeItem(page.FindField(variable, {}));
                      page.OnAdd();
                      return IDOK;
                  }),
                  "");
    }
    // A promotion of `rate` percent on every item.
    static void AddPromotion(const char* code, double rate) {
        CPromo promos;
        promos.InitBuffer();
        promos.Rec().SetCodePromo(code);
        promos.Rec().SetValeur(rate);
        ASSERT_GE(promos.Insert(), 0);
    }
    void CloseWithoutSaving() {
        tx::ui::ModalScript close;
        close.ExpectMessageBox(IDNO, "nregistrer");
        CloseWindow();
        close.Verify();
    }
};

TEST_F(LinesLayoutTest, ChosenColumnsShowAtOnceAndStayForTheNextDocumentOfTheKind) {
    NewInvoice();
    const std::vector<uint32_t> defaults = Grid().GetColumns();
    ASSERT_TRUE(Has(defaults, kLayoutMontantNet));
    EXPECT_EQ(Properties([](CGridPropData& page) {
                  EXPECT_EQ(page.FindField(kLayoutFraisApproche, {}), nullptr) << "hidden on sales";
                  EXPECT_EQ(page.FindField(kLayoutNumeroPiece, {}), nullptr) << "never offered";
                  // The grid shows the lines' own fields only: no link to follow.
                  const QTreeWidgetItem* root = page.Tree()->topLevelItem(0);
                  for (int i = 0; i < root->childCount(); ++i)
                      EXPECT_EQ(root->child(i)->childCount(), 0) << i;
                  EXPECT_NE(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
                  page.SelectTreeItem(page.FindField(kLayoutPromotion, {}));
                  page.OnAdd();
                  page.SelectTreeItem(page.FindField(kLayoutMontantNet, {}));
                  page.OnRemove();
                  return IDOK;
              }),
              "");
    std::vector<uint32_t> chosen = Grid().GetColumns();
    EXPECT_TRUE(Has(chosen, kLayoutPromotion));
    EXPECT_FALSE(Has(chosen, kLayoutMontantNet));
    CloseWithoutSaving();

    // The next invoice takes the layout; a supplier order keeps its own.
    NewInvoice();
    EXPECT_EQ(Grid().GetColumns(), chosen);
    CloseWithoutSaving();
    NewSupplierOrder();
    EXPECT_FALSE(Has(Grid().GetColumns(), kLayoutPromotion));
    EXPECT_TRUE(Has(Grid().GetColumns(), kLayoutMontantNet));
    // Cancelled, the sheet changes nothing.
    const std::vector<uint32_t> purchase = Grid().GetColumns();
    EXPECT_EQ(Properties([](CGridPropData& page) {
                  EXPECT_EQ(page.FindField(kLayoutPromotion, {}), nullptr) << "hidden on purchases";
                  page.SelectTreeItem(page.FindField(kLayoutFraisApproche, {}));
                  page.OnAdd();
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(Grid().GetColumns(), purchase);
}

} // namespace
} // namespace tx::test

namespace tx::test {
namespace {

TEST_F(LinesLayoutTest, ThePromotionCellOffersTheItemsPromotionsAndPricesTheLineWithTheChosenOne) {
    AddPromotion("P1", 10);
    AddPromotion("P2", 25);
    NewInvoice();
    ShowColumn(kLayoutPromotion);
    EGrid& grid = Grid();
    TypeCell(grid, grid.GetRowCount(), CFactureMsg::kColArticle, "QUINC003");
    TypeCell(grid, grid.GetFocusRow(), CFactureMsg::kColQuantite, "1");
    const auto line = [&] { return Doc()->Copie().Lignes()->Rec(); };
    EXPECT_EQ(std::string(line().CodePromo()), "P1") << "the first valid one by default";
    EXPECT_DOUBLE_EQ(line().TauxRemise(), 10);

    ChoiceList choices;
    ASSERT_TRUE(grid.GetDropDownList(kLayoutPromotion, choices));
    std::vector<std::string> texts;
    for (const ChoiceList::Item& item : choices.Items())
        texts.emplace_back(item.text.c_str());
    EXPECT_EQ(texts, (std::vector<std::string>{"", "P1", "P2"}));
    EXPECT_FALSE(grid.GetDropDownList(CFactureMsg::kColQuantite, choices)) << "typed as text";

    TypeCell(grid, grid.GetFocusRow(), kLayoutPromotion, "P2");
    EXPECT_DOUBLE_EQ(line().TauxRemise(), 25);
    TypeCell(grid, grid.GetFocusRow(), kLayoutPromotion, "");
    EXPECT_DOUBLE_EQ(line().TauxRemise(), 0) << "no promotion, no discount of its own";
    ASSERT_TRUE(grid.SaveCurrent());
    CloseWithoutSaving();
}

} // namespace
} // namespace tx::test
