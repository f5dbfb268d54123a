// The discount-code card of the program started on the demonstration dossier, opened from the
// discount codes list as the menu opens it: the sales breaks and price-grid lines typed and
// stored with the code, the thresholds that must not decrease, the kinds of break and discount.
#include "cards/commerce/CRemisesView.h"
#include "cards/commerce/DiscountPages.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FamilyCards.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "platform/engine/EDate.h"
#include "tables/base/TextesCles.h"
#include "tests/support/ProgramListsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::cards::commerce::DiscountPurchasePage;
using tx::cards::commerce::DiscountSalesPage;
using tx::rec::Remise;

constexpr unsigned kDiscountsList = 20010;

class DiscountCardTest : public tx::test::ProgramListsTest {
protected:
    CRemisesView* NewDiscount(const char* code) {
        CRemisesView* card = NewCard<CRemisesView>(kDiscountsList, Remise::kTable);
        if (card) {
            Type(card->GetDlgItem(CRemisesView::kCode), code);
            Type(card->GetDlgItem(CRemisesView::kLabel), "Essai");
        }
        return card;
    }
    // Types `values` into the cells of break row `row` (0: the thresholds).
    static void TypeBreaks(CRemisesView& card, int row, std::vector<const char*> values) {
        EGrid& grid = card.Sales().Breaks();
        ASSERT_TRUE(grid.SetFocusLine(row)) << row;
        const std::vector<uint32_t> columns = grid.GetColumns();
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_TRUE(grid.SetCellText(columns[i], values[i])) << row << " " << values[i];
    }
    static std::vector<unsigned char> Stored(const char* code) {
        GDataTable discounts{int(Remise::kTable)};
        char key[Remise::kCodeRemiseWidth] = {};
        std::strncpy(key, code, sizeof key - 1);
        if (discounts.GetEqual(0, key, sizeof key) < 0)
            return {};
        return {discounts.GetBuffer(), discounts.GetBuffer() + discounts.GetSizeBuffer()};
    }
    static void WritePriceGrid(const char* code) {
        GDataTable grids{int(tx::rec::GrilleTarifs::kTable)};
        grids.InitBuffer();
        tx::rec::GrilleTarifs(grids.GetBuffer()).SetCodeGrille(code);
        ASSERT_GE(grids.Insert(), 0);
    }
    static void Close(CRemisesView& card) {
        card.SendMessage(WM_COMMAND, ID_CARD_RESTORE);
        card.GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
};

// The breaks, the turnover kind and a price-grid line typed on a new code are stored with it,
// the line carrying the code and its percent flag; a zero threshold passes, the purchase side
// keeps what a new code starts with, and the record is stamped with the day.
TEST_F(DiscountCardTest, BreaksAndPriceGridLinesAreStoredWithTheCode) {
    WritePriceGrid("GRIL1");
    CRemisesView* card = NewDiscount("R1");
    ASSERT_NE(card, nullptr);
    Click(card->Sales().GetDlgItem(DiscountSalesPage::kTurnover));
    TypeBreaks(*card, 0, {"10", "0", "5"});
    TypeBreaks(*card, 1, {"2", "3", "4"});
    TypeBreaks(*card, 5, {"0", "0", "0", "0", "9"});
    EGrid& lines = card->Sales().Lines();
    ASSERT_TRUE(lines.OnInsert());
    EXPECT_TRUE(lines.SetCellText(DiscountSalesPage::kGridCode, "GRIL1"));
    EXPECT_TRUE(lines.SetCellText(DiscountSalesPage::kGridRates + 1, "7"));
    EXPECT_EQ(Save(*card), "");

    const std::vector<unsigned char> record = Stored("R1");
    ASSERT_FALSE(record.empty());
    const Remise discount(const_cast<unsigned char*>(record.data()));
    EXPECT_EQ(discount.BaseVente(), 1);
    EXPECT_EQ(discount.ModeVente(), 1);
    const double thresholds[] = {10, 0, 5, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(discount.SeuilVente(i), thresholds[i]) << i;
    EXPECT_DOUBLE_EQ(discount.TauxVente(1), 3);
    EXPECT_DOUBLE_EQ(discount.TauxVente(24), 9) << "price list 5, fifth break";
    EXPECT_EQ(discount.BaseAchat(), 0);
    EXPECT_EQ(discount.ModeAchat(), 1);
    EDate today;
    today.Today();
    EXPECT_EQ(discount.DateModif(), today);

    CRemiseGrille stored;
    stored.SetKeyRangeCode("R1");
    ASSERT_GE(stored.GetFirst(), 0);
    EXPECT_EQ(std::string(TexteChampZ(stored.Rec().CodeGrille())), "GRIL1");
    EXPECT_DOUBLE_EQ(stored.Rec().Taux(1), 7);
    EXPECT_EQ(stored.Rec().Mode(), 1);
    EXPECT_LT(stored.GetNext(), 0) << "one line";
    EXPECT_EQ(card->Sales().Lines().GetRowCount(), 1) << "the stored lines shown again";
}

// Price grids picked together in their list each give the code a line of their own.
TEST_F(DiscountCardTest, PriceGridsPickedTogetherEachGiveALine) {
    WritePriceGrid("GRIL1");
    WritePriceGrid("GRIL2");
    CRemisesView* card = NewDiscount("R2");
    ASSERT_NE(card, nullptr);
    std::vector<int32_t> picked;
    for (const char* code : {"GRIL2", "GRIL1"})
        picked.push_back(PositionOf(tx::rec::GrilleTarifs::kTable, code, 7));
    card->SendMessage(tx::windows::kMsgRecordsChosen, WPARAM(&picked),
                      LPARAM(static_cast<CWnd*>(&card->Sales().GridLookup())));
    EXPECT_EQ(card->Sales().Lines().GetRowCount(), 2);
    EXPECT_EQ(Save(*card), "");

    CRemiseGrille stored;
    stored.SetKeyRangeCode("R2");
    std::vector<std::string> grids;
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext())
        grids.emplace_back(TexteChampZ(stored.Rec().CodeGrille()));
    std::sort(grids.begin(), grids.end());
    EXPECT_EQ(grids, (std::vector<std::string>{"GRIL1", "GRIL2"}));
}

// Thresholds that decrease, on either side, and an empty code are refused with their messages,
// and nothing is written.
TEST_F(DiscountCardTest, DecreasingThresholdsAndAnEmptyCodeAreRefused) {
    struct Case {
        const char* code;
        std::vector<const char*> sales;
        std::vector<const char*> purchases;
        const char* message;
    };
    const Case cases[] = {
        {"VTE", {"10", "5"}, {}, "5.00"},
        {"ACH", {}, {"20", "30", "25"}, "25.00"},
        {"", {}, {}, "saisir un code"},
    };
    for (const Case& c : cases) {
        CRemisesView* card = NewDiscount(c.code);
        ASSERT_NE(card, nullptr);
        if (!c.code[0])
            Type(card->GetDlgItem(CRemisesView::kLabel), "Sans code");
        if (!c.sales.empty())
            TypeBreaks(*card, 0, c.sales);
        for (size_t i = 0; i < c.purchases.size(); ++i)
            Type(card->Purchases().GetDlgItem(DiscountPurchasePage::kThresholds[i]),
                 c.purchases[i]);
        EXPECT_EQ(Save(*card, {{IDOK, c.message}}), "") << c.code;
        EXPECT_TRUE(card->IsModified()) << c.code;
        if (c.code[0]) {
            EXPECT_TRUE(Stored(c.code).empty()) << c.code;
        }
        Close(*card);
    }
}

// The kinds of discount change the titles of both grids and the purchase labels; a purchase
// break kind chosen is stored, and the card offers no delete.
TEST_F(DiscountCardTest, KindsFollowTheRadioButtons) {
    CRemisesView* card = NewDiscount("KIND");
    ASSERT_NE(card, nullptr);
    DiscountSalesPage& sales = card->Sales();
    const uint32_t firstRate = sales.Breaks().GetColumns().front();
    EXPECT_EQ(std::string(sales.Breaks().GetCellText(0, firstRate).c_str()), "0,00");
    Click(sales.GetDlgItem(DiscountSalesPage::kValue));
    Click(card->Purchases().GetDlgItem(DiscountPurchasePage::kTurnover));
    Click(card->Purchases().GetDlgItem(DiscountPurchasePage::kValue));
    EXPECT_EQ(Text(card->Purchases().GetDlgItem(DiscountPurchasePage::kThresholdsLabel)),
              "&C.A. :");
    EXPECT_EQ(Text(card->Purchases().GetDlgItem(DiscountPurchasePage::kRatesLabel)), "Remise :");
    EXPECT_EQ(Save(*card), "");
    const std::vector<unsigned char> record = Stored("KIND");
    ASSERT_FALSE(record.empty());
    const Remise discount(const_cast<unsigned char*>(record.data()));
    EXPECT_EQ(discount.ModeVente(), 0);
    EXPECT_EQ(discount.BaseAchat(), 1);
    EXPECT_EQ(discount.ModeAchat(), 0);

    struct EnableProbe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
    } probe;
    probe.m_nID = ID_CARD_DELETE;
    probe.DoUpdate(card, FALSE);
    EXPECT_FALSE(probe.enabled);
}

// "Remise Article :" of a customer and of a customer family opens the card of the discount code
// they carry.
TEST_F(DiscountCardTest, TheCustomerAndFamilyLinksOpenTheirCodesCard) {
    GDataTable discounts{int(Remise::kTable)};
    for (const char* code : {"RA", "RB", "RC"}) {
        discounts.InitBuffer();
        Remise(discounts.GetBuffer()).SetCodeRemise(code);
        ASSERT_GE(discounts.Insert(), 0) << code;
    }
    GDataTable customers{int(tx::rec::Client::kTable)};
    customers.InitBuffer();
    tx::rec::Client(customers.GetBuffer()).SetsCliCode("ZRC1");
    tx::rec::Client(customers.GetBuffer()).SetCodeIssuFamille1("RB");
    ASSERT_GE(customers.Insert(), 0);
    GDataTable families{int(tx::rec::FamCli::kTable)};
    families.InitBuffer();
    tx::rec::FamCli(families.GetBuffer()).SetCodeFam("ZRF1");
    tx::rec::FamCli(families.GetBuffer()).SetCodeIssu1("RC");
    ASSERT_GE(families.Insert(), 0);

    const auto follow = [this](CPropertyPage* page, UINT link, UINT lookup, const char* code) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(page->GetDlgItem(int(lookup))), code);
        Click(page->GetDlgItem(int(link)));
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* card = child ? dynamic_cast<CRemisesView*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(card, nullptr) << code;
        EXPECT_EQ(TexteChampZ(Remise(card->GetRecordBuffer()).CodeRemise()), code);
    };
    CClientView* customer = StoredCard<CClientView>(5579, tx::rec::Client::kTable, "ZRC1");
    ASSERT_NE(customer, nullptr);
    customer->ShowPage(CClientView::kSales);
    QApplication::processEvents();
    follow(customer->GetPage(CClientView::kSales), 26528, 26865, "RB");
    CFamCliView* family = StoredCard<CFamCliView>(6166, tx::rec::FamCli::kTable, "ZRF1", 7);
    ASSERT_NE(family, nullptr);
    follow(family->GetPage(), 26528, 26070, "RC");
}

} // namespace
