// Warehouses: the main warehouse, deletion with what depends on it, the deletion checks, the
// inventory state and the combo boxes.
#include "tables/reference/CDepot.h"

#include "tests/support/ReferenceFixture.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Stands in for what depends on a warehouse. The queries answer from containers the test fills,
// and the two writing calls record their arguments, so a test can check both the answers CDepot
// received and the calls it made.
class FakeDependances : public IDepotDependances {
public:
    bool ClientsDuDepot(const Chaine& d) override { return clients.count(d.c_str()) > 0; }
    bool FournisseursDuDepot(const Chaine& d) override { return fournisseurs.count(d.c_str()) > 0; }
    bool StatistiquesDuDepot(const Chaine& d) override { return stats.count(d.c_str()) > 0; }
    // The code is recorded before the answer is chosen, so a refused call leaves an entry in
    // supprimes too.
    bool SupprimeDonneesDepot(const Chaine& d) override {
        supprimes.push_back(d.c_str());
        return !refuseSuppression;
    }
    // The prefix may fill its four bytes without a terminator, hence strnlen. A complete inventory
    // INV number 1 is recorded as "INV1", a partial one number 2 as "INV2p".
    bool ValideInventaire(const char prefixe[4], int32_t numero, bool partiel) override {
        valides.push_back(std::string(prefixe, strnlen(prefixe, 4)) + std::to_string(numero) +
                          (partiel ? "p" : ""));
        return true;
    }
    // Returns the first entry, in vector order, that is not the excluded one. A null exclu
    // excludes nothing, and found is left untouched when the answer is false.
    bool PremierInventaire(const sInventaire* exclu, sInventaire& found) override {
        for (const sInventaire& i : inventaires)
            if (exclu == nullptr || !i.Meme(*exclu))
                return found = i, true;
        return false;
    }
    // Has no early return: each match overwrites found, so the last one in vector order wins.
    // Dates are not compared, so a test must list its inventories oldest first.
    bool DernierInventaire(const Chaine& depot, const sInventaire* exclu,
                           sInventaire& found) override {
        bool any = false;
        for (const sInventaire& i : inventaires)
            if (i.depot == depot && (exclu == nullptr || !i.Meme(*exclu)))
                found = i, any = true;
        return any;
    }

    std::set<std::string> clients, fournisseurs, stats;
    std::vector<std::string> supprimes, valides;
    std::vector<sInventaire> inventaires;
    bool refuseSuppression = false;
};

// Builds an inventory in the order of the key, date and flags. At most three prefix characters are
// copied, so the terminator after a three-letter prefix comes from the fresh struct and not from
// strncpy.
sInventaire Inventaire(const char* depot, const char* prefixe, int32_t numero, EDate date,
                       bool valide, bool partiel) {
    sInventaire i;
    std::strncpy(i.prefixe, prefixe, 3);
    i.numero = numero;
    i.date = date;
    i.depot = depot;
    i.valide = valide;
    i.partiel = partiel;
    return i;
}

class DepotTest : public ReferenceFixture {
protected:
    void SetUp() override {
        // The fixture base goes first, then the dependencies are attached before the main
        // warehouse is created. Each test therefore starts with warehouse "1" as main and with
        // empty answers from deps.
        ReferenceFixture::SetUp();
        depots = std::make_unique<CDepot>();
        depots->SetDependances(&deps);
        depots->CreateDepotPrincipal();
    }
    int32_t Add(const char* code, const char* label) {
        depots->InitBuffer();
        depots->Rec().SetCode(code);
        depots->Rec().SetLibelle(label);
        return depots->Insert();
    }
    // Moves the current record to the warehouse before reading its flag; a missing warehouse
    // counts as not main. The key is five bytes, up to four characters padded with zeros, so a
    // longer code would be cut.
    bool Principal(const char* code) {
        char key[5] = {};
        std::strncpy(key, code, 4);
        return depots->GetEqual(0, key, 5) >= 0 && depots->Rec().bPrincipal();
    }
    // Gives the position that DeleteOne and SetDepotPrincipal expect, negative when the code is
    // absent. The warehouse found also becomes the current record, which later calls to Rec() and
    // IsSupprimable rely on.
    int32_t Pos(const char* code) {
        char key[5] = {};
        std::strncpy(key, code, 4);
        return depots->GetEqual(0, key, 5);
    }

    // Declared before depots so that it is destroyed after it: depots was given the address of
    // this object.
    FakeDependances deps;
    std::unique_ptr<CDepot> depots;
};

TEST_F(DepotTest, MainWarehouseIsCreatedOnceAndBecomesTheDefault) {
    // SetUp has already created the main warehouse, so this second call must add nothing.
    depots->CreateDepotPrincipal();
    ASSERT_EQ(AppTables::Get().ListeDepots.size(), 2u) << "empty entry and warehouse 1";
    EXPECT_TRUE(AppTables::Get().ListeDepots[0].code.IsEmpty());
    EXPECT_STREQ(AppTables::Get().ListeDepots[1].libelle.c_str(), "D\xE9p\xF4t principal");
    EXPECT_EQ(AppTables::Get().DepotDefaut(), "1");
    Add("2", "Annexe");
    // The call returns the code of the former main warehouse. The flag must leave "1" as well as
    // reach "2", since only one warehouse may be main.
    EXPECT_EQ(depots->SetDepotPrincipal(Pos("2")), "1");
    EXPECT_FALSE(Principal("1"));
    EXPECT_TRUE(Principal("2"));
    EXPECT_EQ(AppTables::Get().DepotDefaut(), "2");
}

TEST_F(DepotTest, DeletingTheNextToLastMakesTheLastTheMainWarehouse) {
    Add("2", "Annexe");
    depots->SetDepotPrincipal(Pos("2"));
    // Two warehouses exist and the main one goes. The single one left must take over the flag and
    // become the default, without a call to SetDepotPrincipal.
    ASSERT_TRUE(depots->DeleteOne(Pos("2")));
    EXPECT_EQ(deps.supprimes, std::vector<std::string>{"2"});
    EXPECT_TRUE(Principal("1"));
    EXPECT_EQ(AppTables::Get().DepotDefaut(), "1");
    EXPECT_EQ(AppTables::Get().ListeDepots.size(), 2u);
}

TEST_F(DepotTest, AFailedCascadeKeepsTheWarehouse) {
    Add("2", "Annexe");
    deps.refuseSuppression = true;
    // The dependent data are refused, so the warehouse record must survive. The list still holds
    // three entries: the empty one, "1" and "2".
    EXPECT_FALSE(depots->DeleteOne(Pos("2")));
    EXPECT_GE(Pos("2"), 0);
    EXPECT_EQ(AppTables::Get().ListeDepots.size(), 3u);
}

TEST_F(DepotTest, DeletionChecksNameTheWarehouse) {
    Add("2", "Annexe");
    deps.stats = {"2"};
    deps.fournisseurs = {"2"};
    // The rows follow the order of the checks: main warehouse, customers, suppliers, then items.
    // Lower-ranked dependents stay set in the rows above their own, which proves that the first
    // obstacle found gives the message. The second row, for instance, has all three kinds and must
    // name the customers.
    struct Case {
        const char* code;
        std::set<std::string> clients;
        bool fournisseurs;
        bool stats;
        const char* message; // null: deletable
    } cases[] = {
        {"1",
         {},
         false,
         false,
         "Le d\xE9p\xF4t 1 est d\xE9"
         "fini comme d\xE9p\xF4t principal..."},
        {"2",
         {"2"},
         true,
         true,
         "Le d\xE9p\xF4t 2 est rattach\xE9 \xE0 un ou plusieurs clients..."},
        {"2",
         {},
         true,
         true,
         "Le d\xE9p\xF4t 2 est rattach\xE9 \xE0 un ou plusieurs fournisseurs..."},
        {"2", {}, false, true, "Le d\xE9p\xF4t 2 est rattach\xE9 \xE0 un ou plusieurs articles..."},
        {"2", {}, false, false, nullptr},
    };
    CWnd* parent = reinterpret_cast<CWnd*>(&deps); // any window: the message is recorded
    for (const Case& c : cases) {
        deps.clients = c.clients;
        deps.fournisseurs = c.fournisseurs ? std::set<std::string>{"2"} : std::set<std::string>{};
        deps.stats = c.stats ? std::set<std::string>{"2"} : std::set<std::string>{};
        // Both records are emptied for each row; otherwise the last row, which expects no message,
        // would see the one left by the row before.
        boxes.shown.clear();
        boxes.lastContent.clear();
        // IsSupprimable receives no code: it judges the current record, which this look-up sets.
        ASSERT_GE(Pos(c.code), 0);
        EXPECT_EQ(depots->IsSupprimable(parent, true), c.message == nullptr) << c.code;
        EXPECT_EQ(boxes.shown.size(), c.message ? 1u : 0u);
        EXPECT_EQ(boxes.lastContent, c.message ? c.message : "");
    }
}

// With a single warehouse the code passed does not matter: an unknown, empty or null one gets the
// answer of warehouse "1".
TEST_F(DepotTest, OneWarehouseAnswersEveryInventoryQuery) {
    // Without any inventory the state counts as validated, and even a date in 1990 is accepted.
    EXPECT_TRUE(CDepot::IsInventaireValide("ZZ")) << "never inventoried";
    EXPECT_TRUE(CDepot::CheckDateInventaire(nullptr, nullptr, EDate(1, 1, 1990), true));
    const EDate d(31, 12, 2023);
    const int32_t numero = 7;
    // Neither validated nor partial, so this inventory is in progress, and IsInventaireValide must
    // turn false.
    depots->SetInventaire("1", &d, "INV", &numero, false, false);
    for (const char* code : {"1", "ZZ", ""}) {
        EXPECT_EQ(CDepot::GetDateDernierInventaire(code), d) << code;
        EXPECT_FALSE(CDepot::IsInventaireValide(code)) << code;
        // The limit is inclusive: with an inventory on 31 December, the 30th is refused and the
        // 31st itself is accepted.
        EXPECT_FALSE(CDepot::CheckDateInventaire(nullptr, code, EDate(30, 12, 2023), false));
        EXPECT_TRUE(CDepot::CheckDateInventaire(nullptr, code, d, false));
    }
    EXPECT_TRUE(CDepot::IsInventaireEnCours(false));
    EXPECT_EQ(CDepot::GetDateInventaireEnCours("1"), d);
}

TEST_F(DepotTest, InventoryStateFollowsTheDocuments) {
    // The steps build on each other: each row gives the document to record, then the four dates
    // expected once all the rows up to it have been applied. Moving a row would change what the
    // next ones should find. An empty EDate means that the date is not set.
    struct Step {
        EDate date;
        int32_t numero;
        bool valide, partiel;
        EDate dernier, valideLe, complet, enCours;
    } steps[] = {
        // a complete inventory in progress
        {EDate(1, 1, 2024), 1, false, false, EDate(1, 1, 2024), EDate(), EDate(),
         EDate(1, 1, 2024)},
        // validated: becomes the last complete one, nothing in progress
        {EDate(1, 1, 2024), 1, true, false, EDate(1, 1, 2024), EDate(1, 1, 2024), EDate(1, 1, 2024),
         EDate()},
        // a partial one, validated: only the validated date moves
        {EDate(1, 3, 2024), 2, true, true, EDate(1, 3, 2024), EDate(1, 3, 2024), EDate(1, 1, 2024),
         EDate()},
        // an older document does not move the last inventory back
        {EDate(1, 2, 2024), 3, false, true, EDate(1, 3, 2024), EDate(1, 3, 2024), EDate(1, 1, 2024),
         EDate()},
    };
    for (const Step& s : steps) {
        depots->SetInventaire("1", &s.date, "INV", &s.numero, s.valide, s.partiel);
        // The warehouse is read again after the write, so the dates compared are the stored ones.
        ASSERT_GE(Pos("1"), 0);
        const tx::rec::Depot r = depots->Rec();
        EXPECT_EQ(r.DateDernierInventaire(), s.dernier) << s.numero;
        EXPECT_EQ(r.DateDernierInventaireValide(), s.valideLe) << s.numero;
        EXPECT_EQ(r.DateDernierInventaireComplet(), s.complet) << s.numero;
        EXPECT_EQ(r.DateInventaireEnCours(), s.enCours) << s.numero;
    }
    // Only the second and third steps are validated, so only they reach ValideInventaire, in that
    // order. The in-progress document and the older one leave no entry.
    EXPECT_EQ(deps.valides, (std::vector<std::string>{"INV1", "INV2p"}));
    char prefixe[4];
    int32_t numero = 0;
    // The key kept is that of the last complete inventory. Number 2 was validated later but is
    // partial, so number 1 stays.
    CDepot::GetCleDernierInventaireComplet(nullptr, prefixe, numero);
    EXPECT_STREQ(prefixe, "INV");
    EXPECT_EQ(numero, 1);
}

TEST_F(DepotTest, DeletingTheOnlyInventoryClearsEveryWarehouse) {
    Add("2", "Annexe");
    const EDate d(1, 1, 2024);
    const int32_t numero = 5;
    // A null code applies the inventory to all the warehouses, which the next line confirms
    // through "2".
    depots->SetInventaire(nullptr, &d, "INV", &numero, true, false);
    ASSERT_EQ(CDepot::GetDateDernierInventaireComplet("2"), d);
    // The fake holds no inventories, so nothing can be replayed once this one is excluded. Its
    // depot is empty, as for an inventory of all warehouses, so both records must lose their dates
    // and go back to number 0.
    depots->RecalcInventaires(Inventaire("", "INV", 5, d, true, false), true);
    for (const char* code : {"1", "2"}) {
        ASSERT_GE(Pos(code), 0);
        EXPECT_TRUE(depots->Rec().DateDernierInventaire().IsEmpty()) << code;
        EXPECT_TRUE(depots->Rec().DateDernierInventaireComplet().IsEmpty()) << code;
        EXPECT_EQ(depots->Rec().NumDernierInventaire(), 0) << code;
    }
}

TEST_F(DepotTest, RecalcReplaysTheLastRemainingInventoryOfTheWarehouse) {
    Add("2", "Annexe");
    // Oldest first, because DernierInventaire keeps the last match. With number 2 excluded, it
    // finds number 1.
    deps.inventaires = {Inventaire("2", "INV", 1, EDate(1, 1, 2024), true, false),
                        Inventaire("2", "INV", 2, EDate(1, 6, 2024), false, false)};
    const EDate d(1, 6, 2024);
    const int32_t numero = 2;
    depots->SetInventaire("2", &d, "INV", &numero, false, false);
    // The warehouse state stood at number 2, in progress on 1 June. Excluding that document brings
    // back number 1: last date 1 January, validated, nothing in progress.
    depots->RecalcInventaires(deps.inventaires[1], true);
    EXPECT_EQ(CDepot::GetDateDernierInventaire("2"), EDate(1, 1, 2024));
    EXPECT_TRUE(CDepot::IsInventaireValide("2"));
    EXPECT_TRUE(CDepot::GetDateInventaireEnCours("2").IsEmpty());
}

TEST_F(DepotTest, CombosAndTabsComeFromTheList) {
    Add("2", "Annexe");
    // The selection falls back to the first line when the code is not in the list ("9"), and an
    // empty code selects the added first line. Code "2" without that line is at index 1.
    struct Case {
        const char* code;
        bool withFirst, showCode;
        const char* items;
        int selected;
    } cases[] = {{"2", false, false, "D\xE9p\xF4t principal|Annexe|", 1},
                 {"9", false, true, "1 : D\xE9p\xF4t principal|2 : Annexe|", 0},
                 {"", true, false, "(tous)|D\xE9p\xF4t principal|Annexe|", 0}};
    for (const Case& c : cases) {
        ChoiceList list;
        CDepot::FillComboDepots(list, c.code, c.withFirst, Chaine("(tous)"), c.showCode);
        EXPECT_EQ(ChoiceTexts(list), c.items);
        EXPECT_EQ(list.GetCurSel(), c.selected) << c.code;
    }
    ChoiceList list;
    CDepot::FillComboDepots(list, "1", false, Chaine(), false);
    char code[5] = "1";
    // The code held is the very one to avoid, so another warehouse must be chosen. Both the buffer
    // and the selection in the list have to move, to "2" and index 1.
    CDepot::ChoisirAutreDepot(code, "1", &list);
    EXPECT_STREQ(code, "2");
    EXPECT_EQ(list.GetCurSel(), 1);
    ChoiceList tabs;
    // Three tabs: the one for all the warehouses, then "1" and "2". The empty entry that opens
    // ListeDepots gets none.
    CDepot::FillOngletsDepots(tabs, true);
    ASSERT_EQ(tabs.Items().size(), 3u);
    EXPECT_STREQ(tabs.Items()[0].text.c_str(), "Tous");
}

} // namespace
