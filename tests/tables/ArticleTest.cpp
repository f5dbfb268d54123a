// Items: defaults, computed fields after a read, writes with their side records, the delete
// check and the satellite cascade.
#include "core/Cp1252.h"
#include "dictionary/rec/Societe.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/EcoMobilier.h"
#include "tests/support/ItemsFixture.h"

#include <cstring>
#include <string>

namespace tx::test {
namespace {

// Goes forward one day at a time and asks for the month's length at each step, so it stays right
// across month ends. From 31 December one step gives 1 January of the next year.
EDate Today(int days = 0) {
    EDate date;
    date.Today();
    for (int i = 0; i < days; ++i) {
        if (date.day < date.GetNbDaysOfMonth()) {
            ++date.day;
        } else if (date.month < 12) {
            date.day = 1, ++date.month;
        } else {
            date.day = 1, date.month = 1, ++date.year;
        }
    }
    return date;
}

// The fixture has the same short name as the record type, so the tests have to write
// tx::rec::Article in full.
class Article : public ItemsFixture {
protected:
    // Returns what Insert returns, negative on failure, and leaves the check to the caller. The
    // default cost of 10 is what the expected prices of 20 and 24 start from.
    int32_t AddItem(CArticle& t, const std::string& code, double achat = 10) {
        t.InitBuffer();
        t.Rec().SetCode(code);
        t.Rec().SetDesignation("Item " + code);
        t.Rec().SetPxAchat(achat);
        return t.Insert();
    }
    // The key is compared over its full 17 bytes, so the code is filled up with zero bytes first.
    // On success the record and its computed fields are in t.
    bool Read(CArticle& t, const std::string& code) {
        std::string key(code);
        key.resize(17, '\0');
        return t.GetEqual(0, key.data(), 17) >= 0;
    }
    // Neither code has to exist as an item, and some tests name a component that has no item
    // record.
    void AddComponent(const std::string& kit, const std::string& item, double qte = 1) {
        CComposant c;
        c.InitBuffer();
        c.Rec().SetCodeArticleCompose(kit);
        c.Rec().SetCodeArticle(item);
        c.Rec().SetQuantite(qte);
        ASSERT_GE(c.Insert(), 0);
    }
    // Gives item `code` one record in each satellite table.
    void AddSatellites(const std::string& code) {
        AddComponent(code, "PART-" + code);
        CArtLie lie;
        lie.InitBuffer();
        lie.Rec().SetCodeArticlePrincipal(code);
        lie.Rec().SetCodeArticleLie("LINKED");
        ASSERT_GE(lie.Insert(), 0);
        CArtFourn fourn;
        fourn.InitBuffer();
        fourn.Rec().SetCodeArticle(code);
        fourn.Rec().SetCodeFournisseur("F1");
        ASSERT_GE(fourn.Insert(), 0);
        // Inventory goes under depot D1 and replenishment under D2. Satellites() counts inventory
        // for D1 only, so another depot here would read as 0.
        CArtInventaire inv;
        inv.InitBuffer();
        inv.Rec().SetCodeArticleInv(code);
        inv.Rec().SetCodeDepotInv("D1");
        ASSERT_GE(inv.Insert(), 0);
        CArtReappro reappro;
        reappro.InitBuffer();
        reappro.Rec().SetCodeArticleReappro(code);
        reappro.Rec().SetCodeDepotReappro("D2");
        ASSERT_GE(reappro.Insert(), 0);
        CDescArt desc;
        desc.InitBuffer();
        desc.Rec().SetTypeDesc(2);
        desc.Rec().SetCodeDesc(code);
        ASSERT_GE(desc.Insert(), 0);
    }
    // How many satellite records of each table item `code` has, in one text.
    std::string Satellites(const std::string& code) {
        // Each table has its own range call, so the caller passes it in as a lambda, and it must
        // run before GetFirst for the walk to stay on one item.
        auto count = [&](GDataTable& t, auto setRange) {
            setRange();
            int n = 0;
            for (int32_t p = t.GetFirst(); p >= 0; p = t.GetNext())
                ++n;
            return std::to_string(n);
        };
        CComposant comp;
        CArtLie lie;
        CArtFourn fourn;
        CArtInventaire inv;
        CArtReappro reappro;
        CDescArt desc;
        // One figure per table, in the order components, links, suppliers, inventory,
        // replenishment, description. 111001 thus means no inventory and no replenishment, and a
        // failed comparison shows which table is off. The last figure only tells whether a
        // description of type 2 exists.
        return count(comp, [&] { comp.SetRangeArticle(code); }) +
               count(lie, [&] { lie.SetRangeArticle(code); }) +
               count(fourn, [&] { fourn.SetRangeArticle(code); }) +
               count(inv, [&] { inv.SetRangeDepotArticle("D1", code); }) +
               count(reappro, [&] { reappro.SetRangeArticle(code); }) +
               (desc.GetEqualDesc(2, code) >= 0 ? "1" : "0");
    }
};

TEST_F(Article, NewRecordReadsBackWithTheDefaults) {
    CArticle t;
    ASSERT_GE(AddItem(t, "A1"), 0);
    ASSERT_TRUE(Read(t, "A1"));
    // This is a view on t's buffer, not a copy. Tests below set fields through it, let t
    // recalculate or read another record, and then see the result through the same object.
    tx::rec::Article a = t.Rec();
    EXPECT_EQ(a.Operande(0), 1.0);
    const uint8_t operateurs[] = {2, 0, 2, 0, 2, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(a.Operateur(k), operateurs[k]) << k;
    EXPECT_EQ(a.Colisage(), 1.0f);
    EXPECT_EQ(a.Statut(), 1);
    EXPECT_EQ(a.FormuleQte(), "1");
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(a.Coeff(n), societe.coeff[size_t(n)]) << n;
        EXPECT_EQ(a.CodeTVA(n), societe.codeTva[size_t(n)]) << n;
    }
    EXPECT_EQ(a.TexteA(9), "706000");
    EXPECT_EQ(a.TexteB(0), "707000");
    EXPECT_EQ(a.Texte(3), "706400");
    EXPECT_EQ(a.Option5(), 3);
    EXPECT_EQ(a.DateCreation(), Today());
    // Coefficient 2 on a cost of 10 at 20 % VAT.
    EXPECT_EQ(a.PxRevient(), 10);
    // 10 x 2 = 20 before tax, and 20 x 1.2 = 24 with it. The margin is 20 - 10 = 10, and its
    // percentage is taken on the selling price: 10 / 20 = 50, where the cost as base would give
    // 100.
    EXPECT_EQ(a.PxVenteHT(0), 20);
    EXPECT_EQ(a.PxVenteTTC(0), 24);
    EXPECT_EQ(a.Marge(0), 10);
    EXPECT_EQ(a.PourcMarge(0), 50);
    EXPECT_EQ(a.TauxTVA(2), 5.5);
    EXPECT_EQ(a.QteFormule(), 1);
}

TEST_F(Article, CompanyRecordGivesTheDefaultsAndRates) {
    // The vector starts zeroed, so a field not set below reaches Charge as zero.
    std::vector<unsigned char> buffer(tx::rec::Societe::kBufferLength);
    tx::rec::Societe r(buffer.data());
    r.SetTauxTva3(7);
    r.SetTauxTpf2(1.5);
    r.SetCoefficient(4, 2.5);
    r.SetCodeTvaDefaut(4, 3);
    r.SetCalculTTCAchatCoefDefaut(1);
    r.SetCompteAchatVente1("C1");
    r.SetCompteAchatVente3("C3");
    r.SetCompteAchatVente5("C5");
    r.SetOption5Defaut(9);
    r.SetOption2403(12);
    r.SetNbNiveauxGammes(2);
    r.SetLongueurGamme(1, 4);
    r.SetCodeDepotDefaut("MAIN");
    societe.Charge(buffer.data(), {"", "MAIN", "SIDE"});
    EXPECT_EQ(societe.tauxTva[3], 7);
    EXPECT_EQ(societe.tauxTpf[2], 1.5);
    // Nothing above sets a length for automatic codes; 12 is what Charge arrives at with this
    // record.
    EXPECT_EQ(societe.longueurCodeAuto, 12);
    EXPECT_EQ(societe.largeurGamme[1], 4);
    EXPECT_TRUE(societe.MultiDepot());
    EXPECT_EQ(std::string(societe.depotDefaut.c_str()), "MAIN");
    CArticle t;
    // InitBuffer takes its defaults from the company settings, so it has to come after Charge.
    t.InitBuffer();
    tx::rec::Article a = t.Rec();
    EXPECT_EQ(a.Coeff(4), 2.5);
    EXPECT_EQ(a.CodeTVA(4), 3);
    EXPECT_EQ(a.bCalculTTCAchatCoef(), 1);
    EXPECT_EQ(a.Arrondi(0), 1); // no kept-including-tax default: the coefficient setting
    EXPECT_EQ(a.TexteA(3), "C3");
    EXPECT_EQ(a.Texte(0), "C5");
    EXPECT_EQ(a.Texte(2), "C1");
    EXPECT_EQ(a.Option5(), 9);
    t.CalcExtensions();
    // The rate is looked up through the code: default code 3 at index 4 leads to tauxTva[3], which
    // is 7. It is a computed field, hence the CalcExtensions call just before.
    EXPECT_EQ(a.TauxTVA(4), 7);
}

TEST_F(Article, PendingPricesApplyFromTheirDate) {
    struct Case {
        int jours;
        double nouvelAchat, nouveauRevient;
        double achat, revient;
        bool applique;
    } cases[] = {
        {0, 12, 13, 12, 13, true},
        {1, 12, 13, 10, 9, false},
        {0, 0, 0, 10, 0, true}, // a pending purchase price of 0 is no change, a cost of 0 is
    };
    for (const Case& c : cases) {
        CArticle t;
        // With price calculation off, PxVenteHT(1) stays 0 in the row that isn't due yet, so a 40
        // can only come from the pending price.
        t.bSansCalculPrix = true;
        t.InitBuffer();
        tx::rec::Article a = t.Rec();
        a.SetPxAchat(10);
        a.SetPxRevient(9);
        a.SetNouveauPrixAchat(c.nouvelAchat);
        a.SetNouveauPrixRevient(c.nouveauRevient);
        a.SetNouveauPxVenteHT(1, 40);
        a.SetNouveauCoeff(1, 4);
        a.SetNouveauCodeTVA(3, 2);
        // A pending price dated today is due at once; one dated tomorrow waits and leaves the
        // current values as they were.
        a.SetDateNouveauxPrix(Today(c.jours));
        t.CalcExtensions();
        EXPECT_EQ(a.PxAchat(), c.achat) << c.jours;
        EXPECT_EQ(a.PxRevient(), c.revient) << c.jours;
        EXPECT_EQ(a.PxVenteHT(1), c.applique ? 40 : 0);
        EXPECT_EQ(a.CodeTVA(3), c.applique ? 2 : 1);
        // Applying the prices clears their date, so that they don't apply again, and records today
        // as the application date. A row that isn't due keeps its date.
        EXPECT_EQ(a.DateNouveauxPrix().IsNull(), c.applique);
        EXPECT_EQ(a.DateApplicationPrix() == Today(), c.applique);
    }
}

// Statuses 1 and 3 count as active. Status 2 has a flag of its own and is not active, and 0 has
// neither.
TEST_F(Article, StatusTypeAndStockLabels) {
    struct Case {
        int16_t statut;
        bool actif, statut2;
    } statuts[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, false}};
    CArticle t;
    t.InitBuffer();
    for (const Case& c : statuts) {
        t.Rec().SetStatut(c.statut);
        t.CalcExtensions();
        EXPECT_EQ(t.Rec().bActif() != 0, c.actif) << c.statut;
        EXPECT_EQ(t.Rec().bStatut2() != 0, c.statut2) << c.statut;
    }
    // The argument of IsNonStocke decides whether types 2 and 3 count as unstocked too. The item's
    // own flag gives true either way.
    struct Type {
        uint8_t type;
        bool nonStocke;
        const char* libelle;
        bool sansForfaits, avecForfaits;
    } types[] = {{0, false, "Simple", false, false},
                 {1, false, "Composé", false, false},
                 {2, false, "Forfait", false, true},
                 {3, false, "Simple", false, true},
                 {0, true, "Simple", true, true}};
    for (const Type& c : types) {
        t.Rec().SetTypeArticle(c.type);
        t.Rec().SetbNonStocke(c.nonStocke);
        // Set again in each pass because CalcExtensions resets Option4 to 0 for an item without
        // the unstocked flag, and the value has to be there for the last row to show that it is
        // kept.
        t.Rec().SetOption4(1);
        t.CalcExtensions();
        // The label is held in code page 1252 while the expected text is UTF-8, so Composé would
        // not match without the conversion.
        EXPECT_EQ(tx::core::Cp1252ToUtf8(t.Rec().LibTypeArticle()), c.libelle);
        EXPECT_EQ(t.IsNonStocke(false), c.sansForfaits) << int(c.type);
        EXPECT_EQ(t.IsNonStocke(true), c.avecForfaits) << int(c.type);
        EXPECT_EQ(t.Rec().Option4(), c.nonStocke ? 1 : 0);
    }
}

// A, B and C stand for the three dimensions 2, 3 and 1.5: 2 x 3 + 1.5 = 7.5. The result is rounded
// to two decimals, so 2 / 3 gives 0.67.
TEST_F(Article, QuantityFormulaOverTheThreeDimensions) {
    CArticle t;
    t.InitBuffer();
    struct Case {
        const char* formule;
        double qte;
    } cases[] = {{"1", 1}, {"A*B+C", 7.5}, {"A/3", 0.67}};
    for (const Case& c : cases) {
        t.Rec().SetDim1(2);
        t.Rec().SetDim2(3);
        t.Rec().SetDim3(1.5f);
        t.Rec().SetFormuleQte(c.formule);
        t.CalcExtensions();
        EXPECT_DOUBLE_EQ(t.Rec().QteFormule(), c.qte) << c.formule;
    }
}

// The item's code 5 leads to an eco record, whose organisation and scale code lead to the scale
// with the amount. The first two inserts build that chain, and P1 has no amount of its own so that
// it must follow it.
TEST_F(Article, EcoParticipationFromAmountScaleOrComponents) {
    CBaremeEcoMobilier bareme;
    bareme.InitBuffer();
    bareme.Rec().SetOrganisme(1);
    bareme.Rec().SetCodeBareme("B1");
    bareme.Rec().SetMontantBareme(2);
    bareme.Rec().SetbBaremeAuPoids(1);
    ASSERT_GE(bareme.Insert(), 0);
    CEcoMobilier eco;
    eco.InitBuffer();
    eco.Rec().SetCodeEcoMobilier(5);
    eco.Rec().SetOrganisme(1);
    eco.Rec().SetCodeBareme("B1");
    ASSERT_GE(eco.Insert(), 0);
    CArticle t;
    t.bCalcEco = true;
    // by weight: 1500 g at 2 per kg
    t.InitBuffer();
    t.Rec().SetCode("P1");
    t.Rec().SetCodeEcoMobilier(5);
    // The weight is in grams: 1500 g at 2 per kg is 3, and 20 % VAT makes it 3.6.
    t.Rec().SetPoidsNet(1500);
    ASSERT_GE(t.Insert(), 0);
    ASSERT_TRUE(Read(t, "P1"));
    EXPECT_DOUBLE_EQ(t.Rec().EcoMobilier(), 3);
    EXPECT_DOUBLE_EQ(t.Rec().EcoMobilierTTC(0), 3.6);
    // a kit adds its components' amounts whatever their quantities
    t.InitBuffer();
    t.Rec().SetCode("P2");
    t.Rec().SetMontantEcoMobilier(1.5);
    ASSERT_GE(t.Insert(), 0);
    t.InitBuffer();
    t.Rec().SetCode("P3");
    // An amount on the item takes precedence over its scale. The scale would give 2 for 1000 g,
    // and the kit's total would be 3.5 instead of 1.5 + 0.5 = 2.
    t.Rec().SetMontantEcoMobilier(0.5);
    t.Rec().SetCodeEcoMobilier(5);
    t.Rec().SetPoidsNet(1000);
    ASSERT_GE(t.Insert(), 0);
    t.InitBuffer();
    t.Rec().SetCode("KIT");
    t.Rec().SetTypeArticle(1);
    ASSERT_GE(t.Insert(), 0);
    AddComponent("KIT", "P2", 3);
    AddComponent("KIT", "P3", 7);
    // A component without an item record adds nothing and doesn't stop the sum.
    AddComponent("KIT", "GONE", 1);
    ASSERT_TRUE(Read(t, "KIT"));
    EXPECT_DOUBLE_EQ(t.Rec().EcoMobilier(), 2.0);
    // a changed scale is seen at the next read
    ASSERT_GE(bareme.GetEqual(0,
                              "\x01"
                              "B1\0\0",
                              5),
              0);
    bareme.Rec().SetMontantBareme(4);
    ASSERT_GE(bareme.Update(-1), 0);
    // The amount for the same 1500 g doubles to 6, so a scale used by an earlier read must not be
    // served from memory once it has been changed.
    ASSERT_TRUE(Read(t, "P1"));
    EXPECT_DOUBLE_EQ(t.Rec().EcoMobilier(), 6);
}

// The item stores only the family code; its parafiscal mode and rounding flags come from the
// family record when the item is read.
TEST_F(Article, FamilyGivesParafiscalModeAndReferencePrices) {
    CFamille f;
    f.InitBuffer();
    f.Rec().SetCodeFam("FAM");
    f.Rec().SetCalculTPF(1);
    f.Rec().SetArrondi(0, 1);
    f.Rec().SetArrondi(1, 0);
    ASSERT_GE(f.Insert(), 0);
    CArticle t;
    t.InitBuffer();
    t.Rec().SetCode("A");
    t.Rec().SetCodeFam("FAM");
    t.Rec().SetCodeTPF(1);
    t.Rec().SetbCalculTTCAchatCoef(1);
    t.Rec().SetPxAchat(10);
    ASSERT_GE(t.Insert(), 0);
    ASSERT_TRUE(Read(t, "A"));
    EXPECT_EQ(t.Rec().CalculTPF(), 1);
    EXPECT_EQ(t.Rec().Arrondi(0), 1);
    EXPECT_EQ(t.Rec().Arrondi(1), 1); // a zero family flag takes the item's own setting
    EXPECT_EQ(t.Famille().Rec().CodeFam(), "FAM");
    // a family written meanwhile is read again
    ASSERT_GE(f.GetEqual(0, "FAM\0\0\0\0\0\0", 9), 0);
    f.Rec().SetCalculTPF(2);
    ASSERT_GE(f.Update(-1), 0);
    ASSERT_TRUE(Read(t, "A"));
    EXPECT_EQ(t.Rec().CalculTPF(), 2);
}

// Being a kit is no obstacle to deletion, being a component of one is. That is why KIT passes and
// PART doesn't, though both stand in the same component record.
TEST_F(Article, DeleteCheckRefusesComponentsAndUsedItems) {
    CArticle t;
    for (const char* code : {"FREE", "PART", "USED", "KIT"})
        ASSERT_GE(AddItem(t, code), 0);
    AddComponent("KIT", "PART");
    liens.used.insert("USED");
    int parent = 0;
    // The parent is the address of a plain int, so nothing may be called through it. It only has
    // to be non-null, since a null parent silences the messages, as the end of the test shows.
    CWnd* window = reinterpret_cast<CWnd*>(&parent);
    struct Case {
        const char* code;
        bool supprimable;
        const char* message;
    } cases[] = {
        {"FREE", true, ""},
        {"KIT", true, ""},
        {"PART", false, "L'article PART figure comme composant de l'article KIT"},
        {"USED", false, "L'article USED a été mouvementé..."},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        // The check works on the record in the buffer, so the item has to be read before each
        // call.
        ASSERT_TRUE(Read(t, c.code));
        EXPECT_EQ(t.IsSupprimable(window, true, true), c.supprimable) << c.code;
        if (c.supprimable) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // An ASSERT, because the lines below index the first box and need it to exist.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].first, Chaine("Suppression impossible").c_str());
            EXPECT_EQ(tx::core::Cp1252ToUtf8(boxes.shown[0].second), c.message);
        }
    }
    // Without boxes the refusals gather, one line each; without a parent nothing is said.
    boxes.shown.clear();
    // Six calls refuse but only the three with a parent leave a line. PART is asked twice and its
    // message is there twice: repeated lines are not merged, and they keep the order of the calls.
    for (const char* code : {"PART", "USED", "PART"}) {
        ASSERT_TRUE(Read(t, code));
        EXPECT_FALSE(t.IsSupprimable(window, true, false));
        EXPECT_FALSE(t.IsSupprimable(nullptr, true, false));
    }
    EXPECT_EQ(tx::core::Cp1252ToUtf8(t.Messages().c_str()),
              "L'article PART figure comme composant de l'article KIT\n"
              "L'article USED a été mouvementé...\n"
              "L'article PART figure comme composant de l'article KIT\n");
    EXPECT_TRUE(boxes.shown.empty());
}

// KEPT has the same set of side records, so a cascade that reaches beyond its own item shows up as
// a missing figure. The count before the deletion makes sure there was something to remove.
TEST_F(Article, DeleteRemovesTheItemWithItsSatellites) {
    CArticle t;
    ASSERT_GE(AddItem(t, "GONE"), 0);
    ASSERT_GE(AddItem(t, "KEPT"), 0);
    AddSatellites("GONE");
    AddSatellites("KEPT");
    ASSERT_EQ(Satellites("GONE"), "111111");
    ASSERT_TRUE(Read(t, "GONE"));
    EXPECT_TRUE(t.DeleteOne(-1));
    EXPECT_FALSE(Read(t, "GONE"));
    EXPECT_EQ(Satellites("GONE"), "000000");
    EXPECT_EQ(Satellites("KEPT"), "111111");
    EXPECT_TRUE(Read(t, "KEPT"));
    // The outside links are told of the removal once, and for this item alone.
    EXPECT_EQ(liens.removed, std::vector<std::string>{"GONE"});
}

// The item and its side records go together or not at all. Records already removed when the
// failure comes must be back afterwards, which the full 111111 proves.
TEST_F(Article, FailureMidCascadeLeavesEverythingInPlace) {
    CArticle t;
    ASSERT_GE(AddItem(t, "ITEM"), 0);
    AddSatellites("ITEM");
    liens.failRemoval = true; // after the components, links and supplier links are gone
    ASSERT_TRUE(Read(t, "ITEM"));
    EXPECT_FALSE(t.DeleteOne(-1));
    EXPECT_TRUE(Read(t, "ITEM"));
    EXPECT_EQ(Satellites("ITEM"), "111111");
}

// One insert writes three things: the item, a stock entry of 4, and a replenishment record under
// depot D1 with the item's maximum of 20 and multiple of 5.
TEST_F(Article, InsertWritesInitialStockAndReplenishment) {
    CArticle t;
    t.bSansCalculPrix = true;
    t.InitBuffer();
    t.Rec().SetCode("NEW");
    t.Rec().SetQteStockInitial(4);
    t.Rec().SetStockMaxi(20);
    t.Rec().SetMultipleReappro(5);
    ASSERT_GE(t.Insert(), 0);
    ASSERT_EQ(liens.entries.size(), 1u);
    EXPECT_EQ(liens.entries[0].code, "NEW");
    EXPECT_EQ(liens.entries[0].quantite, 4);
    CArtReappro r;
    ASSERT_GE(r.GetEqualDepot("NEW", "D1"), 0);
    EXPECT_EQ(r.Rec().StockMaxiDepot(), 20);
    EXPECT_EQ(r.Rec().MultipleDepot(), 5);
    // a duplicate code writes nothing more
    EXPECT_EQ(t.Insert(), -1);
    EXPECT_EQ(liens.entries.size(), 1u);
}

TEST_F(Article, DuplicationCopiesTheItemWithItsSatellites) {
    societe.nbGammes = 1;
    societe.largeurGamme = {3, 0, 0};
    CArticle t;
    t.InitBuffer();
    tx::rec::Article a = t.Rec();
    // MASTA filled to seven characters plus the three of RED gives this code, matching the range
    // width set above.
    a.SetCode("MASTA00RED");
    a.SetCodeArtMaster("MASTA");
    a.SetGamme1("RED");
    a.SetCodeBarre("3000000000001");
    a.SetPxAchat(10);
    a.SetQteEntrees(8);
    a.SetQteInventaire(3);
    a.SetDateDernierAchat(Today());
    ASSERT_GE(t.Insert(), 0);
    AddSatellites("MASTA00RED");

    EDate date(1, 2, 2026);
    // With true as the last argument the new code is used as given, and the copy is an ordinary
    // item: it loses its master and range value. The barcode is dropped as well, since two items
    // can't share one.
    ASSERT_GE(t.DupliqueArticle(nullptr, "MASTA00RED", "COPY", "", 5, date, true), 0);
    ASSERT_TRUE(Read(t, "COPY"));
    EXPECT_EQ(a.CodeArtMaster(), "");
    EXPECT_EQ(a.Gamme1(), "");
    EXPECT_EQ(a.CodeBarre(), "");
    EXPECT_EQ(a.PxVenteHT(0), 20);
    // Quantities and dates that come from movements belong to the source and start empty in the
    // copy, while the price of 10 x 2 = 20 is carried over.
    EXPECT_EQ(a.QteEntrees(), 0);
    EXPECT_EQ(a.QteInventaire(), 0);
    EXPECT_TRUE(a.DateDernierAchat().IsNull());
    EXPECT_EQ(a.DateModification(), Today());
    // satellites of the source as a kit, its links and descriptions; no inventory or
    // replenishment history
    EXPECT_EQ(Satellites("COPY"), "111001");
    EXPECT_EQ(liens.copied, std::vector<std::string>{"COPY"});
    // The source was inserted without an initial quantity, so the only entry is the copy's own,
    // with the quantity and date passed to the call.
    ASSERT_EQ(liens.entries.size(), 1u);
    EXPECT_EQ(liens.entries[0].quantite, 5);
    EXPECT_EQ(liens.entries[0].date, date);

    // a variant: the code comes from the master and the range value
    ASSERT_GE(t.DupliqueArticle(nullptr, "MASTA00RED", "MASTB", "Other", 0, date, false), 0);
    EXPECT_EQ(a.Code(), "MASTB00RED");
    EXPECT_EQ(a.Designation(), "Other");
    EXPECT_TRUE(Read(t, "MASTB00RED"));

    // onto an existing code: nothing changes
    EXPECT_EQ(t.DupliqueArticle(nullptr, "MASTA00RED", "COPY", "", 0, date, true), -1);
    EXPECT_EQ(Satellites("COPY"), "111001");
}

TEST_F(Article, CurrencyCopiesOfThePrices) {
    CArticle t;
    t.InitBuffer();
    tx::rec::Article a = t.Rec();
    // Rounding comes after the conversion: 10.004 x 2 = 20.008 gives 20.01, where rounding the
    // price first would give 20.
    a.SetPxAchat(10.004);
    a.SetPxVenteHT(2, 7.5);
    // This value shows that a rate of 0 leaves the field alone instead of writing 0 into it.
    a.SetPxAchatDevise(99);
    t.CalcPrixDevise(0); // no rate: nothing changes
    EXPECT_EQ(a.PxAchatDevise(), 99);
    t.CalcPrixDevise(2);
    EXPECT_EQ(a.PxAchatDevise(), 20.01);
    EXPECT_EQ(a.PxVenteHTDevise(2), 15);
    // Each price is converted from its own counterpart. The tax-included price was never set, so
    // its copy is 0 and is not worked out from the 15.
    EXPECT_EQ(a.PxVenteTTCDevise(2), 0);
}

TEST_F(Article, BoundsOfCodesAndRanges) {
    CArticle t;
    // Inserted out of order, so that C and X can only come out as first and last by key order. The
    // buffers below take sixteen characters and a terminator.
    for (const char* code : {"M", "C", "X"})
        ASSERT_GE(AddItem(t, code), 0);
    char first[17], last[17];
    t.GetBornesCode(first, last);
    EXPECT_STREQ(first, "C");
    EXPECT_STREQ(last, "X");
    // The bounds don't have to be existing codes: D to Z leaves out C and gives M, then X, and the
    // next read returns a negative value.
    char low[17] = "D", high[17] = "Z";
    t.SetRangeBornes(0, low, high);
    t.SetCurKey(0);
    ASSERT_GE(t.GetFirst(), 0);
    EXPECT_EQ(t.Rec().Code(), "M");
    ASSERT_GE(t.GetNext(), 0);
    EXPECT_EQ(t.Rec().Code(), "X");
    EXPECT_LT(t.GetNext(), 0);
    // Two null bounds lift the range, so the walk starts at C again.
    t.SetRangeBornes(0, nullptr, nullptr);
    ASSERT_GE(t.GetFirst(), 0);
    EXPECT_EQ(t.Rec().Code(), "C");
}

} // namespace
} // namespace tx::test
