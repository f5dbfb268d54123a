// The stock availability print over the program's own start, from its menu command: each stocked
// item's stock, then its open order lines due by the expected delivery date with what stays
// available after each (less what customers await, plus what suppliers will deliver), and their
// totals; the items of one generic item under its footer when ordered by code.
#include "print/stats/AvailabilityPrint.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Gamme1.h"
#include "print/options/RangeValuesPages.h"
#include "tables/items/CArticle.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/WizardPageControls.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::print;
using namespace tx::print::stats;
using namespace tx::test;
using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;
using tx::documents::kFactureFournisseur;

constexpr UINT kAvailability = 20084;
constexpr uint32_t kItemCodeVariable = 1121;

std::string AvailabilityQuantity(double value) {
    return tx::report::FormatNumber(value, 2, false);
}

class AvailabilityPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        ASSERT_GE(Write(tx::rec::ArtMaster::kTable,
                        [](unsigned char* record) {
                            tx::rec::ArtMaster generic(record);
                            generic.SetCodeMaster("G1");
                            generic.SetLibelleMaster("Farines");
                        }),
                  0);
        Item("A", "Farine T55", "G1", false);
        Item("B", "Farine T65", "G1", false);
        Item("N", "Transport", "", true);
        m_party = "FRN01";
        Document(kFactureFournisseur, "FF", 1, {{"A", "Farine T55", 100, 1, 1}});
        Document(kFactureFournisseur, "FF", 2, {{"B", "Farine T65", 10, 1, 1}});
        Order(kCommandeFournisseur, "CF", 3, "A", 50, {12, 3, 2026});
        // Received in full.
        Order(kCommandeFournisseur, "CF", 4, "A", 40, {5, 3, 2026}, 40);
        m_party = "CLI01";
        Order(kCommandeClient, "CC", 5, "A", 30, {10, 3, 2026});
        // Due one day after the expected delivery.
        Order(kCommandeClient, "CC", 6, "A", 20, {16, 3, 2026});
        // Delivered in part: 4 of 6 still awaited.
        Order(kCommandeClient, "CC", 7, "B", 6, {15, 3, 2026}, 2);
        // The expected delivery the dialog opens on.
        const ERegKey key(kRegAppUser, "Impression Disponibilit\xE9 du stock");
        ERegValue(key, "Date Fin").Set(Chaine("2026-03-15"));
    }
    static void Item(const char* code, const char* designation, const char* generic, bool noStock) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article item = items.Rec();
        item.SetCode(code);
        item.SetDesignation(designation);
        item.SetCodeArtMaster(generic);
        item.SetbNonStocke(noStock ? 1 : 0);
        ASSERT_GE(items.Insert(), 0);
    }
    void Order(int kind, const char* prefix, int32_t number, const char* item, double quantity,
               EDate delivery, double delivered = 0) {
        Document(kind, prefix, number, {{item, item, quantity, 1, 1}});
        ChangeLines(kind, number, [&](tx::rec::Ligne line) {
            line.SetDateLivraison(delivery);
            line.SetQuantiteLivree(delivered);
        });
    }
};

TEST_F(AvailabilityPrintTest, OpenOrdersDueByTheDeliveryDateMoveWhatStaysAvailable) {
    const std::string text = PrintedPdf(kAvailability, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Impression Disponibilit\xE9 du stock");
        ChooseOrder(dialog, kItemCodeVariable);
    });
    ASSERT_FALSE(text.empty());
    EXPECT_GE(LinesWith(text, {"Livraison pr\xC3\xA9vue au 15/03/2026"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Farine T55", AvailabilityQuantity(100), AvailabilityQuantity(100)}),
              1u)
        << text;
    // A: 100, less 30 awaited on the 10th, plus 50 due from the supplier on the 12th.
    EXPECT_EQ(LinesWith(text, {"Client", "CC", "CLI01", "10/03/2026", AvailabilityQuantity(30),
                               AvailabilityQuantity(70)}),
              1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Fourn.", "CF", "FRN01", "12/03/2026", AvailabilityQuantity(50),
                               AvailabilityQuantity(120)}),
              1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total commandes", "12/03/2026", AvailabilityQuantity(30),
                               AvailabilityQuantity(50), AvailabilityQuantity(120)}),
              1u)
        << text;
    // B: 10, less the 4 still awaited.
    EXPECT_EQ(LinesWith(text, {"Client", "CC", "15/03/2026", AvailabilityQuantity(4),
                               AvailabilityQuantity(6)}),
              1u)
        << text;
    // The order due on the 16th and the one received in full are not listed.
    EXPECT_EQ(LinesWith(text, {"Client", "CC"}), 2u) << text;
    EXPECT_EQ(LinesWith(text, {"Fourn.", "CF"}), 1u) << text;
    EXPECT_EQ(text.find("16/03/2026"), std::string::npos) << text;
    // Both items under their generic item, whose footer sums their stock.
    EXPECT_EQ(LinesWith(text, {"Total article g\xC3\xA9n\xC3\xA9rique", "Farines",
                               AvailabilityQuantity(110)}),
              1u)
        << text;
    EXPECT_LT(text.find("Farine T65"), text.find("Total article")) << text;
    EXPECT_EQ(text.find("Transport"), std::string::npos) << text;
}

TEST_F(AvailabilityPrintTest, AnItemWithoutOpenOrdersDueByTheDatePrintsItsLineAlone) {
    const std::string text = PrintedPdf(kAvailability, [](CPrintDlg& dialog) {
        CWnd& items = ShowPage(dialog, 1);
        TypeText(items, 25079, "B");
        TypeText(items, 25080, "B");
        // Delivery expected by the 14th: B's order, due the 15th, does not count.
        CWnd& general = ShowPage(dialog, 0);
        TypePageDate(general, COptionStockDispo::IDC_DELIVERY, "14/03/2026");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Farine T65", AvailabilityQuantity(10), AvailabilityQuantity(10)}),
              1u)
        << text;
    for (const char* absent : {"Farine T55", "Commandes en cours", "Total commandes", "Client "})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    // Ordered by code, as the dialog opens: the generic footer sums the items printed.
    EXPECT_EQ(LinesWith(text, {"Total article g\xC3\xA9n\xC3\xA9rique", "Farines",
                               AvailabilityQuantity(10)}),
              1u)
        << text;
}

// In a dossier of ranges the generic items page follows the items page: the items outside the
// generic items chosen are left out.
TEST_F(AvailabilityPrintTest, TheGenericItemsPageKeepsTheVariantsOfTheGenericItemsChosen) {
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("B", "FARINES", "S");
    const std::string text = PrintedPdf(kAvailability, [](CPrintDlg& dialog) {
        ASSERT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(2)), nullptr);
        CWnd& generics = ShowPage(dialog, 2);
        TypeText(generics, COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
        TypeText(generics, COptionArticleGenerique::IDC_MASTER_TO, "FARINES");
    });
    EXPECT_NE(text.find("Farine T65"), std::string::npos) << text;
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
}

} // namespace
