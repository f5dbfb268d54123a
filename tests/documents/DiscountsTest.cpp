// Discount resolution against price grids, discount codes and promotions stored in a dossier.
#include "core/Rounding.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "documents/CCalculLigne.h"
#include "documents/DocumentContext.h"
#include "documents/PricingReader.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <cmath>
#include <functional>
#include <vector>

using tx::rec::Ligne;

namespace {

// Discount code `code` with sales breaks on `basis` at 10 / 50 / 100 and rates 5 / 8 / 10 %
// for price list 0 (2 / 3 / 4 % for list 1).
void Code(const char* code, int basis, int mode = 1) {
    // Basis 0 compares the quantity with the thresholds and basis 1 the gross amount. Mode 1 makes
    // the values percentages.
    Store<tx::rec::Remise>([&](tx::rec::Remise& r) {
        r.SetCodeRemise(code);
        r.SetBaseVente(uint8_t(basis));
        r.SetModeVente(uint8_t(mode));
        const double thresholds[] = {10, 50, 100}, rates[] = {5, 8, 10}, rates1[] = {2, 3, 4};
        for (int b = 0; b < 3; ++b) {
            r.SetSeuilVente(b, thresholds[b]);
            r.SetTauxVente(b, rates[b]);
            // The rates of all price lists lie in one row, and those of list 1 begin at index 5.
            r.SetTauxVente(5 + b, rates1[b]);
        }
    });
}

// One line of a price grid, valid from the given threshold. Target 0 names an item and target 1 a
// family.
void Grid(const char* grid, int target, const char* code, double threshold, float value) {
    Store<tx::rec::GTArtFam>([&](tx::rec::GTArtFam& g) {
        g.SetCodeGrille(grid);
        g.SetTypeLigne(uint8_t(target));
        g.SetCode(code);
        g.SetBase(0);
        g.SetSeuil(threshold);
        g.SetValeurRemise(value);
        g.SetModeRemise(1);
    });
}

// Kind 0 takes the value as a percentage, kind 1 as an amount.
void Promotion(const char* code, int kind, double value) {
    Store<tx::rec::Promo>([&](tx::rec::Promo& p) {
        p.SetCodePromo(code);
        p.SetTypePromo(uint8_t(kind));
        p.SetValeur(value);
    });
}

// A value for one item (target 0) or one family (target 1), which takes the place of the
// promotion's general value.
void PromotionItem(const char* code, int target, const char* item, double value) {
    Store<tx::rec::PromItem>([&](tx::rec::PromItem& p) {
        p.SetCodePromo(code);
        p.SetTypeCible(uint8_t(target));
        p.SetCodeCible(item);
        p.SetValeur(value);
    });
}

// A sales line with its header, both zeroed at first. The records made by L and H work on the two
// vectors, so a setter called through either changes what the calculation reads.
struct Line {
    std::vector<unsigned char> line = std::vector<unsigned char>(Ligne::kBufferLength);
    std::vector<unsigned char> header = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
    Ligne L() { return Ligne(line.data()); }
    tx::rec::Piece H() { return tx::rec::Piece(header.data()); }
    Line() {
        H().SetTypePiece(23);
        L().SetTypePiece(23);
        L().SetCodeDevise("EUR");
    }
};

// One row of the table: the setup changes the line and the inputs, then one of the two resolutions
// runs. A netUnitHT of 0 means that the net price is not compared.
struct DiscountCase {
    const char* name;
    std::function<void(Line&, PriceInputs&)> setup;
    bool promotion; // resolve the promotion rather than the discount
    double rate, netUnitHT;
};

class DiscountsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentContext::Get().dossierCurrency = "EUR";
        Code("A", 0);
        Code("C", 0);
        Store<tx::rec::Remise>([](tx::rec::Remise& r) {
            r.SetCodeRemise("CUST");
            r.SetBaseVente(0);
            r.SetModeVente(1);
            r.SetSeuilVente(0, 1);
            r.SetTauxVente(0, 20);
        });
        Code("TURN", 1);
        // The mode is not set, and the 15 is then an amount off the whole line. On 4 x 25 = 100 it
        // is 15 %, so 21.25 net a unit. On 10 x 1 = 10 it exceeds the line and stops at 100 %; on
        // a zero quantity it gives 0.
        Store<tx::rec::Remise>([](tx::rec::Remise& r) { // an amount of 15 from quantity 1
            r.SetCodeRemise("AMT");
            r.SetSeuilVente(0, 1);
            r.SetTauxVente(0, 15);
        });
        Grid("G1", 1, "FAM", 1, 3.0f);
        // G2 has a family line and an item line that both match the test item, while G1 has the
        // family line only; this shows which of the two wins.
        Grid("G2", 1, "FAM", 1, 3.0f);
        Grid("G2", 0, "ITEM", 1, 6.0f);
        Promotion("P10", 0, 10);
        Promotion("PBIG", 1, 500);
        // Three values that could apply, 10 in general, 25 for the item and 15 for the family, so
        // the resulting rate tells which one was used.
        Promotion("PITEM", 0, 10);
        PromotionItem("PITEM", 0, "ITEM", 25);
        PromotionItem("PITEM", 1, "FAM", 15);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
};

// The gross amount is set here by hand because the turnover thresholds are compared with it: 6 x
// 10 = 60 passes the break at 50 although the quantity is below 10.
void Sale(Line& l, PriceInputs& in, double q, double price, const char* code) {
    l.L().SetQuantite(q);
    l.L().SetPrixUnitaireHT(price);
    l.L().SetMontantBrutHT(q * price);
    in.itemDiscountCode = code;
}

TEST_F(DiscountsTest, Resolution) {
    const std::vector<DiscountCase> cases = {
        {"quantity_60", [](Line& l, PriceInputs& in) { Sale(l, in, 60, 10, "A"); }, false, 8, 0},
        {"quantity_9", [](Line& l, PriceInputs& in) { Sale(l, in, 9, 10, "A"); }, false, 0, 0},
        {"quantity_100_last_break_wins",
         [](Line& l, PriceInputs& in) { Sale(l, in, 100, 10, "A"); }, false, 10, 0},
        {"price_list_1",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 60, 10, "A");
             // Quantity 60 reaches the second break as before, but list 1 gives 3 % there instead
             // of 8 %.
             l.H().SetCategoriePrix(1);
         },
         false, 3, 0},
        {"turnover_compares_gross_amount",
         [](Line& l, PriceInputs& in) { Sale(l, in, 6, 10, "TURN"); }, false, 8, 0},
        {"turnover_foreign_thresholds_converted",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 6, 10, "TURN");
             l.L().SetCodeDevise("USD");
             // The gross amount of 60 now reaches only the first break, 20, hence 5 %; against
             // unconverted thresholds it would earn 8 %.
             l.H().SetTauxDevise(2); // thresholds 20 / 100 / 200
         },
         false, 5, 0},
        {"amount_discount", [](Line& l, PriceInputs& in) { Sale(l, in, 4, 25, "AMT"); }, false, 15,
         21.25},
        {"amount_beyond_gross", [](Line& l, PriceInputs& in) { Sale(l, in, 10, 1, "AMT"); }, false,
         100, 0},
        {"amount_on_zero_quantity", [](Line& l, PriceInputs& in) { Sale(l, in, 0, 25, "AMT"); },
         false, 0, 0},
        {"item_code_when_option_off",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 60, 10, "A");
             in.customerDiscountCode = "CUST";
         },
         false, 8, 0},
        {"customer_code_when_option_on",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 60, 10, "A");
             in.customerDiscountCode = "CUST";
             // Both codes are present in this case and the previous one; this option alone turns
             // the 8 % of the item into the 20 % of the customer.
             DocumentContext::Get().remiseClientPrioritaire = true;
         },
         false, 20, 0},
        {"grid_family_line",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 5, 10, "");
             l.L().SetCodeGrille("G1");
         },
         false, 3, 0},
        {"grid_item_line_wins",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 5, 10, "");
             l.L().SetCodeGrille("G2");
         },
         false, 6, 0},
        {"promotion_line_untouched_by_discounts",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 60, 10, "A");
             // Code A would give 8 %, so a rate still at 33 shows that the discount was not
             // resolved at all.
             l.L().SetTauxRemise(33);
             l.L().SetCodePromo("P10");
         },
         false, 33, 0},
        {"promotion_replaces_discount",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 60, 10, "A");
             // The promotion's 10 % replaces the 8 % already on the line; the two are not added
             // up.
             l.L().SetTauxRemise(8);
             l.L().SetCodePromo("P10");
         },
         true, 10, 0},
        {"promotion_amount_beyond_gross_price",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 1, 10, "");
             // 500 off a price of 10 is limited to 100 %, so the net price cannot become negative.
             l.L().SetCodePromo("PBIG");
         },
         true, 100, 0},
        {"promotion_item_value",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 1, 10, "");
             l.L().SetCodePromo("PITEM");
         },
         true, 25, 0},
        {"promotion_family_value",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 1, 10, "");
             l.L().SetCodePromo("PITEM");
             // No promotion line names this item, so the family's 15 % applies before the general
             // 10 %.
             in.item = "OTHER";
         },
         true, 15, 0},
        {"unknown_promotion_clears_rate",
         [](Line& l, PriceInputs& in) {
             Sale(l, in, 1, 10, "");
             // A rate left from before must not survive a promotion code that is not found.
             l.L().SetTauxRemise(12);
             l.L().SetCodePromo("NONE");
         },
         true, 0, 0},
    };
    for (const DiscountCase& c : cases) {
        // One case turns this option on, so it is switched off before each setup.
        DocumentContext::Get().remiseClientPrioritaire = false;
        Line l;
        PriceInputs in{"ITEM", "FAM", "", ""};
        // The setup fills the buffers before the calculation object is built on them.
        c.setup(l, in);
        DossierPricingReader reader;
        CCalculLigne calc(l.line.data(), l.header.data());
        if (c.promotion)
            calc.AppliquerPromotion(reader, in);
        else
            calc.CalcRemise(reader, in);
        double rate = l.L().TauxRemise();
        // The comparison below is exact, so the rate is first rounded to two decimals.
        RoundDecimals(rate, 2);
        EXPECT_EQ(rate, c.rate) << c.name;
        if (c.netUnitHT != 0) {
            EXPECT_EQ(l.L().PrixNetHT(), c.netUnitHT) << c.name;
        }
        // Checked in all cases, but aimed at those with a zero quantity, where working out a
        // percentage could divide by a gross amount of 0.
        EXPECT_TRUE(std::isfinite(l.L().PrixNetHT())) << c.name;
    }
}

} // namespace
