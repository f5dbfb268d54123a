// The stock the upgrading opening's data recalculation leaves on the items of a manufacturing
// order: the kit made and the components its component lines move.
#include "tests/upgrade/UpgradeSupport.h"

#include "dictionary/rec/Article.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RecalculStocksTest : public tx::test::UpgradeFixture {};

} // namespace

// The old dossier's order posts 2 KIT made, and its component lines hold +2 ART1 and +2 ART2
// (entered as lines under the kit line); its invoices sell 6 KIT. A kit made beforehand is
// sold alone: its components move with the order only, by the quantity of their component
// lines with its sign (an assembly's are negative, what it consumes; these give back).
TEST_F(RecalculStocksTest, AManufacturingOrderMovesItsKitAndItsComponents) {
    tx::test::FillOldDossier(DataFolder(), 40, 0);
    ASSERT_TRUE(OpenOnce()) << ::testing::PrintToString(boxes.shown);
    app.reset();
    StartApp();
    ASSERT_EQ(app->OpenDossier(path.c_str()), 1);
    const struct {
        const char* article;
        double stock;
    } cases[] = {{"KIT", 2 - 6}, {"ART1", 2}, {"ART2", 2}};
    {
        EDataTable articles(tx::rec::Article::kTable);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.article);
            const std::string code(c.article);
            ASSERT_GE(articles.GetEqual(0, code.c_str(), int(code.size()) + 1), 0);
            EXPECT_DOUBLE_EQ(tx::rec::Article(articles.GetBuffer()).StockReel(), c.stock);
        }
    }
    app->ReleaseTables();
}
