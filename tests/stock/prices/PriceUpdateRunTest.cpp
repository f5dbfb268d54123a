// The price update run over a small item file: the prices it proposes, worked by hand, with
// each family's rounding; which items a selection reaches; and what a stopped or failed run
// leaves: whole lines only, the items never written.
#include "stock/prices/CMAJTarifsTraitement.h"

#include "core/AppServices.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CFamille.h"
#include "tests/stock/prices/StopAtOnce.h"
#include "tests/support/ItemsFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace {

using tx::test::StopAtOnce;

// Runs CMAJTarifsTraitement over items inserted for each test and compares the rows it leaves in
// CMAJArt with figures worked by hand. A test adds items, sets the public members of a run, calls
// LanceTraitement, then reads the proposals back. Lines keeps the first level of each row, keyed
// by item code; Run copies all five levels of the first row and some raw bytes of its record.
// Items and proposals live in the fixture's tables, so successive runs in one test work on the
// same items, while each run replaces the proposals of the one before.
struct Line {
    double ht, ttc, coeff;
    uint8_t tva;
    bool htMarked;
};

class PriceUpdateRun : public tx::test::ItemsFixture {
protected:
    // FHT rounds its lists' prices excluding tax, FTTC those including tax.
    PriceUpdateRun() {
        // The families must exist before items that name them. A second argument of 0 selects
        // rounding on the price excluding tax, 1 on the price including tax.
        AddFamily("FHT", 0);
        AddFamily("FTTC", 1);
    }
    void AddFamily(const char* code, uint8_t arrondi) {
        CFamille f;
        f.InitBuffer();
        f.Rec().SetCodeFam(code);
        for (int n = 0; n < 5; ++n)
            f.Rec().SetArrondi(n, arrondi);
        // ASSERT macros return from the function they stand in and need it to return void. That is
        // why the insertion sits in a helper and not in the constructor itself.
        ASSERT_GE(f.Insert(), 0);
    }
    // Without purchase price: the prices excluding tax stay as given.
    void AddItem(const std::string& code, const char* family, double ht, uint8_t type = 0) {
        CArticle a;
        a.InitBuffer();
        auto r = a.Rec();
        r.SetCode(code);
        r.SetDesignation(("Article " + code).c_str());
        r.SetCodeFam(family);
        r.SetTypeArticle(type);
        // All five levels get the same price, so a test may select any list and start from the
        // same figure.
        for (int n = 0; n < 5; ++n)
            r.SetPxVenteHT(n, ht);
        ASSERT_GE(a.Insert(), 0) << code;
    }
    // The proposal lines by item code.
    static std::map<std::string, Line> Lines() {
        std::map<std::string, Line> lines;
        CMAJArt t;
        for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext()) {
            auto r = t.Rec();
            // Two rows for the same item would fill one entry here, the later one winning. A test
            // that counts rows per item must use GetNbLignes instead.
            lines[std::string(r.CodeArticle())] = {r.PrixVenteHT(0), r.PrixVenteTTC(0),
                                                   r.Coefficient(0), r.CodeTVA(0),
                                                   r.MajPrixHT(0) != 0};
        }
        return lines;
    }
    // Reads through a new CArticle, so the figure comes from the table and not from a buffer the
    // test filled itself.
    static double StoredHT(const char* code) {
        CArticle a;
        EXPECT_GE(a.GetEqualCode(code), 0);
        return a.Rec().PxVenteHT(0);
    }
};

TEST_F(PriceUpdateRun, PlusThreeAndAHalfPercentRoundsAsEachFamilySays) {
    const struct {
        const char* code;
        const char* family;
        double before, ht, ttc; // worked by hand: VAT 20 % on the first list
        bool htRounded;
    } cases[] = {
        {"A1", "FHT", 10.00, 10.35, 12.42, true},
        {"A2", "FHT", 19.99, 20.69, 24.83, true},       // 20.68965 -> 20.69
        {"A3", "FHT", 0.49, 0.51, 0.61, true},          // 0.50715 -> 0.51
        {"A4", "FHT", 1.00, 1.04, 1.242, true},         // 1.035, a half cent: up
        {"A5", "FHT", 15.00, 15.53, 18.63, true},       // 15.525, a half cent: up
        {"B1", "FTTC", 12.34, 12.7719, 15.33, false},   // 15.326280 -> 15.33
        {"B2", "FTTC", 15.00, 15.525, 18.63, false},    // exact
        {"B3", "FTTC", 99.99, 103.48965, 124.19, false} // 124.18758 -> 124.19
    };
    for (const auto& c : cases)
        AddItem(c.code, c.family, c.before);
    AddItem("C1", "FHT", 10.00); // outside the code range

    CMAJTarifsTraitement run;
    // A code range takes effect with "all articles" off and the article selection on. Both bounds
    // belong to the range: A1 and B3 are among the eight lines expected.
    run.m_bTousArticles = false;
    run.m_bSelArticles = true;
    run.m_borneDe = "A1";
    run.m_borneA = "B3";
    // Lists count from 1 here while the record's levels count from 0, so list 1 is level 0. The
    // value 0 selects all five.
    run.m_nTarif = 1;
    run.m_dPourcentage = 3.5;
    ASSERT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
    EXPECT_EQ(run.GetNbLignes(), 8);

    const std::map<std::string, Line> lines = Lines();
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.count("C1"), 0u);
    for (const auto& c : cases) {
        ASSERT_EQ(lines.count(c.code), 1u) << c.code;
        const Line& l = lines.at(c.code);
        // The rounded price is exact; the other one is derived before rounding.
        EXPECT_NEAR(l.ht, c.ht, 1e-9) << c.code;
        // The tolerance is narrow enough to tell the two ways of deriving apart. For A4, 1.035 *
        // 1.2 gives 1.242, whereas starting from the rounded 1.04 would give 1.248, which is 0.006
        // away and fails.
        EXPECT_NEAR(l.ttc, c.ttc, c.htRounded ? 0.005 : 1e-9) << c.code;
        EXPECT_TRUE(l.htMarked) << c.code;
        // The run never writes an item.
        EXPECT_DOUBLE_EQ(StoredHT(c.code), c.before) << c.code;
    }
}

// One item at 20.00 goes through one kind of change per case. The first two cases leave the choice
// of field alone and so rely on the price excluding tax being selected by default; the others must
// switch it off first. The amount case gives 20.00 + 1.50 = 21.50, then 21.50 * 1.2 = 25.80.
TEST_F(PriceUpdateRun, FieldsAndCalculations) {
    AddItem("A1", "FHT", 20.00);
    const struct {
        const char* what;
        void (*set)(CMAJTarifsTraitement&);
        double ht, ttc;
        uint8_t tva;
    } cases[] = {
        {"amount on the price excluding tax",
         [](CMAJTarifsTraitement& r) {
             r.m_bMontant = true;
             r.m_dMontant = 1.5;
         },
         21.50, 25.80, 1},
        {"fixed value wins over the amount",
         [](CMAJTarifsTraitement& r) {
             r.m_bMontant = true;
             r.m_dMontant = 1.5;
             // Both switches are on together. If the amount were applied, the result would be
             // 21.50 and not 30.00.
             r.m_bValeurFixe = true;
             r.m_dNouvelleValeur = 30;
         },
         30.00, 36.00, 1},
        {"10 % on the price including tax",
         [](CMAJTarifsTraitement& r) {
             // The change applies to 20.00 * 1.2 = 24.00, which becomes 26.40; the price excluding
             // tax is then worked back as 26.40 / 1.2 = 22.00.
             r.m_bPrixHT = false;
             r.m_bPrixTTC = true;
             r.m_dPourcentage = 10;
         },
         22.00, 26.40, 1},
        {"new VAT code, prices kept",
         [](CMAJTarifsTraitement& r) {
             // With the VAT code as the only change, the proposal takes code 2 and still shows
             // 20.00 and 24.00.
             r.m_bPrixHT = false;
             r.m_bTVA = true;
             r.m_nNouveauCodeTVA = 2;
         },
         20.00, 24.00, 2},
    };
    for (const auto& c : cases) {
        CMAJTarifsTraitement run;
        run.m_nTarif = 1;
        c.set(run);
        ASSERT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee) << c.what;
        const std::map<std::string, Line> lines = Lines();
        ASSERT_EQ(lines.size(), 1u) << c.what; // each run starts from an empty table
        EXPECT_NEAR(lines.at("A1").ht, c.ht, 1e-9) << c.what;
        EXPECT_NEAR(lines.at("A1").ttc, c.ttc, 1e-9) << c.what;
        EXPECT_EQ(lines.at("A1").tva, c.tva) << c.what;
    }
}

// The item has a purchase price and a coefficient but no selling price set. The coefficient goes
// from 2 to 2.2, and the price follows as 5 * 2.2 = 11.
TEST_F(PriceUpdateRun, CoefficientOfTwoUpTenPercentDrivesThePrice) {
    CArticle a;
    a.InitBuffer();
    a.Rec().SetCode("K1");
    a.Rec().SetCodeFam("FHT");
    a.Rec().SetPxAchat(5);
    a.Rec().SetCoeff(0, 2);
    ASSERT_GE(a.Insert(), 0);
    CMAJTarifsTraitement run;
    run.m_bPrixHT = false;
    run.m_bCoefficient = true;
    run.m_nTarif = 1;
    run.m_dPourcentage = 10;
    ASSERT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
    const Line l = Lines().at("K1");
    EXPECT_NEAR(l.coeff, 2.2, 1e-9);
    EXPECT_NEAR(l.ht, 11.0, 1e-9);
}

TEST_F(PriceUpdateRun, VatFilterSkipsItemsWithoutTheCode) {
    AddItem("A1", "FHT", 10);
    AddItem("A2", "FHT", 10);
    CArticle a;
    // The record is loaded first so that Update changes the VAT code of the existing A2 and keeps
    // its other fields. A1 keeps the code it was inserted with.
    ASSERT_GE(a.GetEqualCode("A2"), 0);
    a.Rec().SetCodeTVA(0, 3);
    ASSERT_GE(a.Update(), 0);
    CMAJTarifsTraitement run;
    run.m_bPrixHT = false;
    run.m_bTVA = true;
    run.m_nTarif = 1;
    // The filter counts only with "all VAT codes" off. It looks for code 3, the one held before
    // the change, and code 2 is what the proposal must then carry.
    run.m_bTousCodesTVA = false;
    run.m_nFiltreCodeTVA = 3;
    run.m_nNouveauCodeTVA = 2;
    ASSERT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
    const std::map<std::string, Line> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.at("A2").tva, 2);
}

// A supplier selection walks the item-supplier links, so an item gives one line per link in range:
// A1 with F1 and F2 makes two, and F9 falls outside F1 to F2.
TEST_F(PriceUpdateRun, SupplierRangeProcessesEachLinkAndKitsOnlyReachKits) {
    AddItem("A1", "FHT", 10);
    AddItem("A2", "FHT", 10);
    AddItem("KIT", "FHT", 10, 1);
    CArtFourn links;
    // The first pair fixes the element type, which the bare braces after it then take.
    for (auto [item, supplier] : {std::pair{"A1", "F1"}, {"A1", "F2"}, {"A2", "F9"}}) {
        links.InitBuffer();
        links.Rec().SetCodeArticle(item);
        links.Rec().SetCodeFournisseur(supplier);
        ASSERT_GE(links.Insert(), 0);
    }
    CMAJTarifsTraitement bySupplier;
    bySupplier.m_bTousArticles = false;
    bySupplier.m_bSelFournisseurs = true;
    bySupplier.m_borneDe = "F1";
    bySupplier.m_borneA = "F2";
    bySupplier.m_dPourcentage = 5;
    ASSERT_EQ(bySupplier.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
    EXPECT_EQ(bySupplier.GetNbLignes(), 2); // A1 twice, A2 out of range

    CMAJTarifsTraitement kits;
    // Ordinary items are switched off and composed ones on, so only the item inserted with type 1
    // remains. The size of 1 also shows that the supplier run's lines are gone.
    kits.m_bMaj = false;
    kits.m_bMajComposes = true;
    ASSERT_EQ(kits.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
    const std::map<std::string, Line> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.count("KIT"), 1u);
}

TEST_F(PriceUpdateRun, AStoppedRunKeepsTheLinesComputedSoFar) {
    // Starting at 100 keeps every code at three digits, so text order is insertion order: the 31st
    // item is S130.
    for (int i = 0; i < 40; ++i)
        AddItem("S" + std::to_string(100 + i), "FHT", 10);
    CMAJTarifsTraitement run;
    run.m_dPourcentage = 3.5;
    StopAtOnce progress;
    EXPECT_EQ(run.LanceTraitement(&progress), CMAJTarifsTraitement::Fin::Interrompue);
    // Asked every 32 items: 31 items were processed before the question.
    EXPECT_EQ(run.GetNbLignes(), 31);
    // The lines are read back from the table, so stopping must also write the lines of a batch
    // still being filled.
    EXPECT_EQ(Lines().size(), 31u);
    EXPECT_EQ(progress.last, "S130");
    EXPECT_DOUBLE_EQ(StoredHT("S100"), 10);
}

// The figures hold only for a batch size from 491 to 510. With a smaller one there would be at
// most 510 items and the trigger would never fire; with a larger one the failure would come before
// the first commit and no line would remain.
TEST_F(PriceUpdateRun, AFailedWriteDropsItsBatchAndKeepsTheCommittedOnes) {
    CArticle items;
    ASSERT_TRUE(EnUneTransaction(items, [&] {
        for (int i = 0; i < CMAJTarifsTraitement::kLignesParLot + 20; ++i)
            AddItem("X" + std::to_string(1000 + i), "FHT", 10);
        return true;
    }));
    // The 511th line cannot be written, as on a full disk.
    CMAJArt result;
    sqlite3* db = nullptr;
    // The trigger is created through a separate SQLite connection. It is stored in the database
    // file itself, so it also acts on the inserts the run makes through its own connection.
    ASSERT_EQ(sqlite3_open(result.GetPathFileName().c_str(), &db), SQLITE_OK);
    const std::string table = "t" + std::to_string(tx::rec::MAJArt::kTable);
    // The count includes rows the run has inserted but not yet committed. ABORT undoes only the
    // failing insert and leaves the transaction open, so dropping the rest of the batch depends on
    // the run rolling back.
    const std::string sql = "CREATE TRIGGER full BEFORE INSERT ON " + table +
                            " WHEN (SELECT count(*) FROM " + table +
                            ") >= 510 BEGIN SELECT RAISE(ABORT, 'full'); END";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    CMAJTarifsTraitement run;
    run.m_dPourcentage = 3.5;
    EXPECT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Echouee);
    EXPECT_EQ(run.GetNbLignes(), CMAJTarifsTraitement::kLignesParLot);
    EXPECT_EQ(Lines().size(), size_t(CMAJTarifsTraitement::kLignesParLot));
}

// The proposal of one item, as the update window reads it.
struct Proposal {
    double ht[5], ttc[5];
    uint8_t tva[5], htMarks[5], tvaKinds[5], reserved;
};

class PriceUpdateLevels : public PriceUpdateRun {
protected:
    // Level n sells at 10 * (n + 1) excluding tax, with a stale price including tax of 99.
    void AddLevelledItem(const uint8_t (&codes)[5]) {
        CArticle a;
        a.InitBuffer();
        auto r = a.Rec();
        r.SetCode("L1");
        r.SetCodeFam("FHT");
        for (int n = 0; n < 5; ++n) {
            r.SetPxVenteHT(n, 10.0 * (n + 1));
            r.SetPxVenteTTC(n, 99);
            r.SetCodeTVA(n, codes[n]);
        }
        ASSERT_GE(a.Insert(), 0);
    }
    // Runs the update and answers the item's proposal; false when the run wrote none.
    static bool Run(CMAJTarifsTraitement& run, Proposal& p) {
        // EXPECT is used because this method returns a value, which ASSERT does not allow.
        EXPECT_EQ(run.LanceTraitement(nullptr), CMAJTarifsTraitement::Fin::Terminee);
        CMAJArt t;
        if (t.GetFirst() < 0)
            return false;
        auto r = t.Rec();
        const unsigned char* b = t.GetBuffer();
        for (int n = 0; n < 5; ++n) {
            p.ht[n] = r.PrixVenteHT(n);
            p.ttc[n] = r.PrixVenteTTC(n);
            p.tva[n] = r.CodeTVA(n);
            // The marks and VAT kinds are read straight from the record's bytes, at offsets 257 to
            // 261 and 272 to 276. A change in the record's layout must be carried over here.
            p.htMarks[n] = b[257 + n];
            p.tvaKinds[n] = b[272 + n];
        }
        p.reserved = b[357];
        // A second row makes the answer false too. The proposal is copied before this call moves
        // the table on.
        return t.GetNext() < 0; // one proposal only
    }
};

// List 3 changes only level 2, 30 to 33; the other levels are still copied with their present
// prices, unmarked. List 0 changes and marks all five.
TEST_F(PriceUpdateLevels, TheProposalCarriesEveryLevelAndMarksTheSelectedOnes) {
    const uint8_t codes[5] = {1, 1, 1, 1, 1};
    AddLevelledItem(codes);
    const struct {
        int32_t list;
        double ht[5];
        uint8_t marks[5];
    } cases[] = {
        {3, {10, 20, 33, 40, 50}, {0, 0, 1, 0, 0}},
        {0, {11, 22, 33, 44, 55}, {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        CMAJTarifsTraitement run;
        run.m_nTarif = c.list;
        run.m_dPourcentage = 10;
        Proposal p{};
        ASSERT_TRUE(Run(run, p)) << c.list;
        for (int n = 0; n < 5; ++n) {
            EXPECT_NEAR(p.ht[n], c.ht[n], 1e-9) << c.list << " level " << n;
            EXPECT_EQ(p.htMarks[n], c.marks[n]) << c.list << " level " << n;
            EXPECT_EQ(p.tvaKinds[n], 0) << c.list << " level " << n;
        }
        EXPECT_EQ(p.reserved, 0);
    }
}

// In the last case the first level's 10 gives 12 including tax, plus 6 is 18, hence 15 excluding
// tax. Starting from the stored 99 would give 105 and 87.50.
TEST_F(PriceUpdateLevels, EveryChangeRuleEdge) {
    const uint8_t codes[5] = {1, 1, 1, 1, 1};
    AddLevelledItem(codes);
    const struct {
        const char* what;
        void (*set)(CMAJTarifsTraitement&);
        double ht, ttc; // of the first list
    } cases[] = {
        {"minus 100 % gives nothing", [](CMAJTarifsTraitement& r) { r.m_dPourcentage = -100; }, 0,
         0},
        {"the new value wins over the amount still held",
         [](CMAJTarifsTraitement& r) {
             r.m_bMontant = r.m_bValeurFixe = true;
             r.m_dMontant = 100;
             r.m_dNouvelleValeur = 15;
         },
         15, 18},
        {"the price including tax changes from the one worked out, not the stale one",
         [](CMAJTarifsTraitement& r) {
             r.m_bPrixHT = false;
             r.m_bPrixTTC = true;
             r.m_bMontant = true;
             r.m_dMontant = 6;
         },
         15, 18},
    };
    for (const auto& c : cases) {
        CMAJTarifsTraitement run;
        run.m_nTarif = 1;
        c.set(run);
        Proposal p{};
        ASSERT_TRUE(Run(run, p)) << c.what;
        EXPECT_NEAR(p.ht[0], c.ht, 1e-9) << c.what;
        EXPECT_NEAR(p.ttc[0], c.ttc, 0.005) << c.what;
    }
}

// The item is inserted without any price, so the amount is added to zero. List 2 is level 1; level
// 0 is checked to stay at zero.
TEST_F(PriceUpdateLevels, AnAmountOnAFreePriceGivesTheAmount) {
    CArticle a;
    a.InitBuffer();
    a.Rec().SetCode("Z1");
    a.Rec().SetCodeFam("FHT");
    ASSERT_GE(a.Insert(), 0);
    CMAJTarifsTraitement run;
    run.m_nTarif = 2;
    run.m_bMontant = true;
    run.m_dMontant = 7.5;
    Proposal p{};
    ASSERT_TRUE(Run(run, p));
    EXPECT_NEAR(p.ht[1], 7.5, 1e-9);
    EXPECT_NEAR(p.ht[0], 0, 1e-9);
}

// The VAT kind is 2 when the price excluding tax is to be worked out again, 1 when the one
// including tax is, and 0 on a level not selected. It is set even on selected levels whose code
// does not change: in the first case levels 1 to 4 keep code 1 and still get kind 2.
TEST_F(PriceUpdateLevels, TheVatKindFollowsTheChoiceOnEverySelectedLevel) {
    // Only the first level holds the code to replace.
    const uint8_t codes[5] = {3, 1, 1, 1, 1};
    AddLevelledItem(codes);
    const struct {
        const char* what;
        int32_t list;
        bool recalcHT, allCodes;
        uint8_t newCode;
        uint8_t tva[5], kinds[5];
    } cases[] = {
        {"excluding tax worked out again", 0, true, false, 2, {2, 1, 1, 1, 1}, {2, 2, 2, 2, 2}},
        {"including tax worked out again", 0, false, false, 2, {2, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"first list only", 1, true, false, 2, {2, 1, 1, 1, 1}, {2, 0, 0, 0, 0}},
        {"every code, held one too", 0, true, true, 1, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        CMAJTarifsTraitement run;
        run.m_bPrixHT = false;
        run.m_bTVA = true;
        run.m_nTarif = c.list;
        run.m_bRecalculHT = c.recalcHT;
        run.m_bTousCodesTVA = c.allCodes;
        run.m_nFiltreCodeTVA = 3;
        run.m_nNouveauCodeTVA = c.newCode;
        Proposal p{};
        ASSERT_TRUE(Run(run, p)) << c.what;
        for (int n = 0; n < 5; ++n) {
            EXPECT_EQ(p.tva[n], c.tva[n]) << c.what << " level " << n;
            EXPECT_EQ(p.tvaKinds[n], c.kinds[n]) << c.what << " level " << n;
            // No price is worked out again here.
            EXPECT_NEAR(p.ht[n], 10.0 * (n + 1), 1e-9) << c.what;
        }
    }
}

} // namespace
