// What hangs on a warehouse, read from the dossier: customers, suppliers and item statistics
// that keep it, the records that go with it, and its last inventory after an inventory document
// is deleted.
#include "dictionary/rec/ArtReappro.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/StatArt.h"
#include "documents/CPiece.h"
#include "documents/DependancesDepots.h"
#include "tests/support/ReferenceFixture.h"
#include "tests/support/StoreRecord.h"

#include <cstring>
#include <memory>

using namespace tx::documents;

namespace {

// Checks how records tied to a warehouse steer its deletion, and how deleting an inventory
// document changes the warehouse it was taken in. SetUp opens one warehouse table linked to the
// dependants and adds warehouse "2" beside the main one. The tests then store dependants or
// inventory documents straight into the dossier and act through the warehouse or document table.
// Results are read back from the stored records, so a test sees what was written and not what an
// object remembers.
class WarehouseDependantsTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        m_depots = std::make_unique<CDepot>();
        m_depots->SetDependances(&DependancesDepots::Instance());
        m_depots->CreateDepotPrincipal();
        m_depots->InitBuffer();
        m_depots->Rec().SetCode("2");
        m_depots->Rec().SetLibelle("Annexe");
        ASSERT_GE(m_depots->Insert(), 0);
    }
    void TearDown() override {
        // The table was opened after the dossier, so it is released before the base class takes
        // the dossier down.
        m_depots.reset();
        ReferenceFixture::TearDown();
    }
    // Finds a warehouse by code and leaves the table on it. The key is five zeroed bytes of which
    // at most four are filled, so it stays null-terminated and a longer code is cut. A negative
    // result means no such warehouse.
    int32_t Pos(const char* code) {
        char key[5] = {};
        std::strncpy(key, code, 4);
        return m_depots->GetEqual(0, key, 5);
    }
    // Static so that the capture-free lambdas of the cases can call it. A figure of zero still
    // stores a record, which is how the tests get statistics that exist but hold nothing.
    static void Stat(const char* depot, double entrees, const char* article = "A1") {
        Store<tx::rec::StatArt>([&](tx::rec::StatArt& s) {
            s.SetCodeArticle(article);
            s.SetCodeDepot(depot);
            s.SetAnnee(2026);
            s.SetEntrees(3, entrees);
        });
    }
    // An inventory document of a warehouse, recorded on it as entering it does.
    int32_t Inventaire(const char* depot, int32_t numero, EDate date, bool valide) {
        CPiece pieces;
        pieces.InitBuffer();
        tx::rec::Piece p = pieces.Rec();
        p.SetTypePiece(kInventaire);
        p.SetPrefixe("IN");
        p.SetNumero(numero);
        p.SetDatePiece(date);
        p.SetCodeDepot(depot);
        p.SetEtatTransfert(valide ? 1 : 0);
        const int32_t pos = pieces.Insert();
        m_depots->SetInventaire(depot, &date, "IN", &numero, valide, false);
        return pos;
    }

    std::unique_ptr<CDepot> m_depots; // opened once the dossier is
};

TEST_F(WarehouseDependantsTest, WarehouseKeptByWhatUsesIt) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing.
        void (*make)();
        bool kept;
    } cases[] = {
        {"nothing", [] {}, false},
        {"statistics that are all zero", [] { Stat("2", 0); }, false},
        {"a supplier",
         [] {
             Store<tx::rec::Fourn>([](tx::rec::Fourn& f) {
                 f.SetsFrnCode("F1");
                 f.SetCodeDepot("2");
             });
         },
         true},
        {"a customer",
         [] {
             Store<tx::rec::Client>([](tx::rec::Client& c) {
                 c.SetsCliCode("C1");
                 c.SetCodeDepot("2");
             });
         },
         true},
        {"statistics with a figure", [] { Stat("2", 4, "A2"); }, true},
    };
    // Each case adds to the one before; the first that keeps the warehouse keeps it after.
    bool kept = false;
    // Running through the table, the expected value goes false, false, true, true, true: the zero
    // statistics do not hold the warehouse back, the supplier does. The last case uses item "A2"
    // because "A1" already has a record for that warehouse and year.
    for (const Case& c : cases) {
        c.make();
        kept = kept || c.kept;
        // IsSupprimable is given no code, so the table has to be on warehouse "2" before it is
        // asked.
        ASSERT_GE(Pos("2"), 0);
        EXPECT_EQ(!m_depots->IsSupprimable(nullptr, false), kept) << c.what;
    }
    Store<tx::rec::Client>([](tx::rec::Client& c) {
        c.SetsCliCode("C2");
        c.SetCodeDepot("1");
    });
    // By now customers exist for warehouses "2" and "1", so a false answer for "3" shows that the
    // code is matched and not just the presence of customers.
    EXPECT_FALSE(DependancesDepots::Instance().ClientsDuDepot("3"));
    EXPECT_TRUE(DependancesDepots::Instance().ClientsDuDepot("1"));
}

TEST_F(WarehouseDependantsTest, DeletedWarehouseTakesItsStatisticsAndReplenishment) {
    Stat("2", 4);
    Stat("1", 4);
    for (const char* depot : {"1", "2"})
        Store<tx::rec::ArtReappro>([&](tx::rec::ArtReappro& r) {
            r.SetCodeArticleReappro("A1");
            r.SetCodeDepotReappro(depot);
        });
    // Two records stand in both tables at this point, one per warehouse. One left in each means
    // the deletion neither forgot its own record nor emptied the table.
    ASSERT_TRUE(m_depots->DeleteOne(Pos("2")));
    for (int table : {int(tx::rec::StatArt::kTable), int(tx::rec::ArtReappro::kTable)}) {
        GDataTable records(table);
        EXPECT_EQ(records.GetNbDatas(false), 1) << table << ": the other warehouse's stays";
    }
}

TEST_F(WarehouseDependantsTest, DeletingAnInventoryGivesBackThePreviousOne) {
    const EDate mars(2, 3, 2026), mai(4, 5, 2026), juin(1, 6, 2026);
    // The May inventory belongs to warehouse "2" and is later than the March one of "1". When June
    // goes, a search that ignored the warehouse would give back May instead of March.
    const int32_t premier = Inventaire("1", 1, mars, true);
    const int32_t autre = Inventaire("2", 2, mai, true);
    const int32_t dernier = Inventaire("1", 3, juin, false);
    ASSERT_GE(dernier, 0);
    EXPECT_EQ(CDepot::GetDateDernierInventaire("1"), juin);
    EXPECT_FALSE(CDepot::IsInventaireValide("1"));

    CPiece pieces;
    // The deletion goes through the document table alone, and the warehouse has to follow. Its
    // validated flag returns with the date: June was not validated, March was.
    ASSERT_TRUE(pieces.DeleteOne(dernier));
    EXPECT_EQ(CDepot::GetDateDernierInventaire("1"), mars);
    EXPECT_TRUE(CDepot::IsInventaireValide("1"));
    EXPECT_EQ(CDepot::GetDateDernierInventaire("2"), mai) << "another warehouse's stays";

    ASSERT_TRUE(pieces.DeleteOne(premier));
    EXPECT_FALSE(CDepot::GetDateDernierInventaire("1").IsValid());
    EXPECT_EQ(CDepot::GetDateDernierInventaire("2"), mai);

    ASSERT_TRUE(pieces.DeleteOne(autre));
    EXPECT_FALSE(CDepot::GetDateDernierInventaire("2").IsValid()) << "no inventory left";
}

// A warehouse that cannot be rewritten keeps the inventory document being deleted, and the
// warehouse its inventory.
TEST_F(WarehouseDependantsTest, InventoryKeptWhenTheWarehouseCannotBeRewritten) {
    const EDate mars(2, 3, 2026), juin(1, 6, 2026);
    ASSERT_GE(Inventaire("1", 1, mars, true), 0);
    const int32_t dernier = Inventaire("1", 2, juin, false);
    ASSERT_GE(dernier, 0);
    // Set after both inventories are in, since recording them on the warehouse needs the same
    // writes. Deleting June has to put March back on the warehouse, and that is the update refused
    // here.
    RefuseWrites(CDepot::kTable, "UPDATE");
    CPiece pieces;
    EXPECT_FALSE(pieces.DeleteOne(dernier));
    EXPECT_GE(pieces.RePos(dernier), 0) << "the document stays";
    EXPECT_EQ(CDepot::GetDateDernierInventaire("1"), juin);
}

} // namespace
