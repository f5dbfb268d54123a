// Suppliers, and the codes and accounting accounts generated for customers and suppliers.
#include "tables/parties/CFourn.h"

#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/StatFrn.h"
#include "tests/support/PartiesFixture.h"

#include <string>
#include <vector>

namespace {

// Covers what the supplier and customer tables work out for themselves: defaults and computed
// fields, addresses and contacts kept in step with a supplier, filtering, generated codes and
// accounts, and the checks before a purchase or a deletion. Most tests fill a record in the
// table's buffer through Rec, call a method of the table, then read the result from the same
// buffer or from the tables it wrote to. Company options are set first where the result depends on
// them.
class SuppliersTest : public PartiesTest {
protected:
    int32_t NewFourn(CFourn& suppliers, const char* code, const char* name = "") {
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetsFrnRaisonSoc(name);
        return suppliers.Insert();
    }
};

TEST_F(SuppliersTest, NewSupplierDefaultsAndComputedFields) {
    CFourn suppliers;
    suppliers.InitBuffer();
    // r is a view on the buffer, so it also shows what CalcExtensions computes later, such as
    // 120.5 - 20.25 = 100.25.
    auto r = suppliers.Rec();
    EXPECT_EQ(r.NbExemplaires(), 1);
    EXPECT_EQ(r.PaysCommande(), 12);
    EXPECT_EQ(r.PaysEnlevement(), 12);
    EXPECT_EQ(r.CodeDevise(), "EUR");
    r.SetTotalFacture(120.5);
    r.SetTotalRegle(20.25);
    r.SetRegimeTaxe(1);
    r.SetIBANPays("FR");
    r.SetIBANCle("14");
    // The 23 characters split into 5 for the bank, 5 for the branch, 11 for the account and 2 for
    // the key: 20041, 01005, 0500013M026, 06.
    r.SetIBANCompte("20041010050500013M02606");
    suppliers.CalcExtensions();
    EXPECT_DOUBLE_EQ(r.Solde(), 100.25);
    EXPECT_EQ(r.LibelleRegimeTaxe(), "U.E.");
    EXPECT_TRUE(suppliers.IsIBANFrance());
    EXPECT_EQ(r.RibCodeBanque(), "20041");
    EXPECT_EQ(r.RibNumCompte(), "0500013M026");
    EXPECT_EQ(r.RibCle(), "06");
}

TEST_F(SuppliersTest, MainAddressesFollowTheSupplier) {
    CContacts contacts;
    // The contacts exist before the supplier. Its insertion creates the two addresses from the
    // towns and writes their numbers into these contacts.
    NewContact(2, "F1", "Commande", true, false, contacts);
    NewContact(2, "F1", "Enlèvement", false, true, contacts);
    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("F1");
    suppliers.Rec().SetVilleCommande("Nantes");
    suppliers.Rec().SetVilleEnlevement("Rennes");
    ASSERT_GE(suppliers.Insert(), 0);
    CAdresses addresses;
    ASSERT_GE(addresses.GetDefautFourn1("F1"), 0);
    // Copied out at once, because the next search reads another record into the same buffer.
    const uint8_t order = addresses.Rec().NumAdresse();
    ASSERT_GE(addresses.GetDefautFourn0("F1"), 0);
    const uint8_t pickUp = addresses.Rec().NumAdresse();
    ASSERT_GE(contacts.GetFirstFournIndex8("F1"), 0);
    EXPECT_EQ(contacts.Rec().NumAdresseFact(), order);
    ASSERT_GE(contacts.GetFirstFournIndex9("F1"), 0);
    EXPECT_EQ(contacts.Rec().NumAdresseLiv(), pickUp);

    // An emptied town removes its address on update, and the other address stays.
    suppliers.Rec().SetVilleCommande("");
    ASSERT_GE(suppliers.Update(), 0);
    EXPECT_LT(addresses.GetDefautFourn1("F1"), 0);
    EXPECT_GE(addresses.GetDefautFourn0("F1"), 0);
}

TEST_F(SuppliersTest, DeletingASupplierTakesWhatHangsOnIt) {
    CContacts contacts;
    CFourn suppliers;
    for (const char* code : {"F1", "F2"}) {
        NewContact(2, code, "X", true, false, contacts);
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetVilleCommande("Nantes");
        ASSERT_GE(suppliers.Insert(), 0);
        GDataTable stats(7441);
        stats.InitBuffer();
        tx::rec::StatFrn(stats.GetBuffer()).SetCodeFournisseur(code);
        ASSERT_GE(stats.Insert(), 0);
    }
    // No code is given: the deletion works from where the last Insert left the table. One record
    // out of two remaining in each table shows that the other supplier keeps its own.
    ASSERT_TRUE(suppliers.DeleteOne());
    EXPECT_EQ(Count(1427), 1);
    EXPECT_EQ(Count(7441), 1);
    EXPECT_EQ(Count(14979), 1);
    EXPECT_EQ(Count(22765), 1);
}

TEST_F(SuppliersTest, FilterBounds) {
    CFourn suppliers;
    struct Row {
        const char* code;
        const char* postcode;
        int16_t etat;
    } rows[] = {{"m01", "44000", 0}, {"A01", "44000", 0}, {"n01", "A4000", 0}, {"p01", "44000", 1}};
    for (const Row& row : rows) {
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(row.code);
        suppliers.Rec().SetCodePostalCommande(row.postcode);
        suppliers.Rec().SetEtat(row.etat);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // An Etat of 2 sets no limit. The bound M lets m01 in, so case is ignored, and postcodes
    // compare as text: A4000 lies above 50000, which drops n01.
    struct Case {
        int16_t etat;
        const char* codeDebut;
        const char* cpFin;
        std::vector<std::string> passed;
    } cases[] = {{2, "M", "", {"m01", "n01", "p01"}},
                 {0, "M", "", {"m01", "n01"}},
                 {1, "", "", {"p01"}},
                 {2, "", "50000", {"A01", "m01", "p01"}}};
    for (const Case& c : cases) {
        // The braces empty the bounds that no row sets, and an empty bound filters nothing.
        FiltreFourn filter{};
        filter.Etat = c.etat;
        std::strcpy(filter.CodeDebut, c.codeDebut);
        std::strcpy(filter.CPFin, c.cpFin);
        suppliers.Filtre = &filter;
        std::vector<std::string> passed;
        for (int32_t p = suppliers.GetFirst(); p >= 0; p = suppliers.GetNext())
            passed.emplace_back(suppliers.Rec().sFrnCode());
        EXPECT_EQ(passed, c.passed) << c.etat << " " << c.codeDebut << " " << c.cpFin;
        EXPECT_EQ(suppliers.GetNbDatas(true), int64_t(c.passed.size()));
    }
    // The last filter went out of scope with the loop, so the pointer has to be cleared before the
    // table is read again.
    suppliers.Filtre = nullptr;
    EXPECT_EQ(suppliers.GetNbDatas(true), 4) << "no bounds: every supplier";
}

TEST_F(SuppliersTest, GeneratedCodes) {
    // Lengths 0 and 12 give ten characters for a supplier. The number fills what the start of the
    // name leaves: AB and four digits at 6, since the hyphen cuts the name short, LUM and four at
    // 7, DUPON and five at 10. For customers, leading blanks become zeros, and the next number
    // follows the highest, not the first gap: 0001 and 0007 give 0008.
    struct Case {
        bool supplier;
        int length;
        const char* name;
        std::vector<const char*> existing;
        const char* expected;
    } cases[] = {
        {true, 6, "AB-CD", {}, "AB0001"},
        {true, 6, "AB-CD", {"AB0001", "AB0002"}, "AB0003"},
        {true, 0, "Dupont", {}, "DUPON00001"},
        {true, 12, "Dupont", {}, "DUPON00001"},
        {true, 7, "Lumi\xe8re", {"LUM1041"}, "LUM0042"}, // the last 3 characters count
        {true, 6, "AB-CD", {"AB0001", "AB00X2"}, "AB0002"},
        {true, 6, "AB-CD", {"AB0005", "AB9999"}, "AB0006"}, // the probe stops short of AB9999
        {false, 8, "  Ab-c", {}, "00AB0001"},
        {false, 10, "", {}, "0000000001"},
        {false, 0, "", {}, "0000000001"},
        {false, 8, "  Ab-c", {"00AB0001", "00AB0007"}, "00AB0008"},
        {false, 4, "Zo", {"ZO98", "ZO99"}, "ZO01"}, // past 99: the first free number
    };
    for (const Case& c : cases) {
        SetSociete([&](tx::rec::Societe s) {
            // Both length options are set, so a row works for either table.
            s.SetOption2401(uint8_t(c.length));
            s.SetOption2402(uint8_t(c.length));
        });
        std::string code;
        if (c.supplier) {
            CFourn suppliers;
            for (const char* existing : c.existing)
                ASSERT_GE(NewFourn(suppliers, existing), 0);
            suppliers.InitBuffer();
            suppliers.Rec().SetsFrnRaisonSoc(c.name);
            suppliers.GenereCode();
            code = suppliers.Rec().sFrnCode();
        } else {
            CClient clients;
            for (const char* existing : c.existing)
                ASSERT_GE(NewClient(clients, existing, "", ""), 0);
            clients.InitBuffer();
            clients.Rec().SetsCliRaisonSoc(c.name);
            clients.GenereCode();
            code = clients.Rec().sCliCode();
        }
        EXPECT_EQ(code, c.expected) << c.name << " " << c.length;
        GDataTable all(c.supplier ? 1427 : 1190);
        // Empties the table for the next row, whose number would otherwise depend on these codes.
        // GetFirst is asked again after each deletion until nothing is left.
        while (all.GetFirst() >= 0)
            all.DeleteOne();
    }
}

TEST_F(SuppliersTest, GeneratedAccounts) {
    SetSociete([](tx::rec::Societe s) {
        s.SetCompteDefaut7("401");
        s.SetCompteDefaut8("411");
        // With 3 in both options the account is the root plus the name in capitals, without
        // accents or blanks, cut at 15 characters: 411 leaves room for the 12 of SOCIETEGENER.
        s.SetOption2841(3);
        s.SetOption2842(3);
    });
    CClient clients;
    clients.InitBuffer();
    clients.Rec().SetsCliRaisonSoc("Soci\xe9t\xe9 G\xe9n\xe9rale"); // texts are stored in cp1252
    clients.GenereCompte(nullptr);
    EXPECT_EQ(clients.Rec().CompteComptable(), "411SOCIETEGENER");

    CFourn suppliers;
    suppliers.InitBuffer();
    suppliers.Rec().SetsFrnCode("DUP01");
    suppliers.Rec().SetsFrnRaisonSoc("\xc9lectricit\xe9 Dupont");
    suppliers.CalcCompteComptable(nullptr);
    EXPECT_EQ(suppliers.Rec().CompteComptable(), "401ELECTRICITED");

    unsigned char family[tx::rec::FamCli::kBufferLength] = {};
    tx::rec::FamCli f(family);
    f.SetCodeFam("GROS");
    f.SetRacineCompte("411g");
    // Mode 2 builds on the customer's code instead of the name: 411g becomes 411G and c-12 becomes
    // C12.
    f.SetModeCompte(2);
    clients.Rec().SetsCliCode("c-12");
    clients.GenereCompte(&f);
    EXPECT_EQ(clients.Rec().CompteComptable(), "411GC12") << "the family's root and mode";
}

TEST_F(SuppliersTest, FamilyDefaultsReachTheCustomer) {
    unsigned char family[tx::rec::FamCli::kBufferLength] = {};
    tx::rec::FamCli f(family);
    f.SetCodeFam("GROS");
    f.SetRegimeTaxe(1);
    f.SetNumTarif(3);
    f.SetTauxRemise(5);
    f.SetTauxEscompte(2);
    f.SetFactureTTC(1);
    f.SetAutoLiquidation(1);
    f.SetCodeIssu1("AB");
    f.SetNbExemplaires(3);
    f.SetModelesPieces(4, 77);
    // The family's invoice model excluding tax, then its delivery-note one.
    f.SetModelesPieces(8, 88);
    // Slots 8 and 12 trade places on the way to the customer while slot 4 keeps its own; three
    // different values make the exchange visible.
    f.SetModelesPieces(12, 99);
    CClient clients;
    clients.InitBuffer();
    CClient::ChoixFamille all{true, true, true, true, true, true, true, true, true, true, true};
    CClient::ChoixFamille none{};
    // Applied first with nothing chosen, while the customer still has its defaults: the number of
    // copies has to stay at 1 although the family says 3.
    clients.AppliqueFamille(f, none);
    auto r = clients.Rec();
    EXPECT_EQ(r.RegimeTaxe(), 0);
    EXPECT_EQ(r.NbExemplaires(), 1);
    EXPECT_EQ(r.AutoLiquidation(), 1) << "the reverse charge always follows the family";
    clients.AppliqueFamille(f, all);
    EXPECT_EQ(r.RegimeTaxe(), 1);
    EXPECT_EQ(r.NumTarif(), 3);
    EXPECT_EQ(r.TauxRemise(), 5);
    EXPECT_EQ(r.TauxEscompte(), 2);
    EXPECT_EQ(r.FactureTTC(), 1);
    EXPECT_EQ(r.CodeIssuFamille1(), "AB");
    EXPECT_EQ(r.NbExemplaires(), 3);
    EXPECT_EQ(r.ModelesPieces(4), 77);
    EXPECT_EQ(r.ModelesPieces(12), 88) << "the customer's invoice model";
    EXPECT_EQ(r.ModelesPieces(8), 99) << "the customer's delivery-note model";
}

TEST_F(SuppliersTest, ChecksBeforeAPurchaseAndBeforeDeletion) {
    CFourn suppliers;
    ASSERT_GE(NewFourn(suppliers, "F1"), 0);
    EXPECT_TRUE(suppliers.IsSupprimable(nullptr, true));
    GDataTable links(1097);
    links.InitBuffer();
    std::memcpy(links.GetBuffer(), "ART1", 4);
    // The record is laid out by hand, with the item at byte 0 and the supplier at byte 17.
    std::memcpy(links.GetBuffer() + 17, "F1", 2);
    ASSERT_GE(links.Insert(), 0);
    EXPECT_FALSE(suppliers.IsSupprimable(nullptr, true)) << "linked to an item";
    EXPECT_TRUE(boxes.shown.empty());

    // Set in the buffer only. An incomplete pick-up address does not block the purchase: the
    // answer is still true, with one box that names F1.
    suppliers.Rec().SetAdresseEnlevementIncomplete(1);
    EXPECT_TRUE(suppliers.CheckAvantPiece(nullptr));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("F1"), std::string::npos);
}

} // namespace
