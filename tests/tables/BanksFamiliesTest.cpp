// Bank accounts' computed identity, and the customer and supplier families: defaults from the
// company record, labels, filter, deletion check and what goes with a deleted family.
#include "core/BankIdentifiers.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"

#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/StatFamCli.h"
#include "tests/support/PartiesFixture.h"

#include <string>
#include <vector>

namespace {

// Drives the bank, customer family and supplier family tables through their record buffers.
// InitBuffer prepares a new record, the test sets some fields, CalcExtensions derives the computed
// ones and Rec() reads them back. Family and account defaults come from the company record, so
// SetSociete has to run before InitBuffer wherever a default is expected. The deletion and filter
// tests insert real rows first, because they act on the record the table is positioned on.
class BanksFamiliesTest : public PartiesTest {};

// The bank code and key are expected only from a 27-character IBAN starting with FR: in the first
// row 30006 follows the four leading characters and 89 ends the number. The Monaco row and the
// 28-character row give empty parts but still a text grouped by four. With check digits 00 the
// parts are still read, while the text stays ungrouped.
TEST_F(BanksFamiliesTest, BankIdentity) {
    struct Case {
        const char* iban;
        const char* bank;
        const char* key;
        const char* ibanText;
    } cases[] = {
        {"FR7630006000011234567890189", "30006", "89", "FR76 3000 6000 0112 3456 7890 189"},
        {"MC5811222000010123456789030", "", "", "MC58 1122 2000 0101 2345 6789 030"},
        {"FR76300060000112345678901890", "", "", "FR76 3000 6000 0112 3456 7890 1890"},
        {"FR0030006000011234567890189", "30006", "89", "FR0030006000011234567890189"},
    };
    CBanque banks;
    for (const Case& c : cases) {
        banks.InitBuffer();
        EIBAN iban;
        iban.SetIBAN(c.iban);
        // The IBAN is copied as raw bytes over the record, starting at the country field, so the
        // record must lay out its IBAN fields exactly as EIBAN does. It has to follow InitBuffer,
        // which prepares the buffer again on each pass.
        std::memcpy(banks.GetBuffer() + tx::rec::Banque::kIBANPaysOffset, &iban, sizeof iban);
        banks.Rec().SetIdentifiantBanque("12 34-5");
        banks.CalcExtensions();
        auto r = banks.Rec();
        EXPECT_EQ(r.CodeBanqueRib(), c.bank) << c.iban;
        EXPECT_EQ(r.CleRib(), c.key) << c.iban;
        EXPECT_EQ(r.TexteIBAN(), c.ibanText);
        EXPECT_EQ(r.IdentifiantChiffres(), "12345");
        EXPECT_EQ(r.ValeurFixe(), 6);
        EXPECT_EQ(r.TexteBIC(), "");
    }
}

TEST_F(BanksFamiliesTest, NewFamiliesTakeTheCompanyDefaults) {
    // Customer values differ from their supplier counterparts (411 against 401, mode 2 against 3,
    // 30 days against 45), so a family that read the other side's default would fail.
    SetSociete([](tx::rec::Societe s) {
        s.SetCompteDefaut7("401");
        s.SetCompteDefaut8("411");
        s.SetOption2841(2);
        s.SetOption2842(3);
        s.SetReglCliNbJours(30);
        s.SetReglCliCode("CHQ");
        s.SetDefautClient(7);
        s.SetReglFournNbJours(45);
        s.SetReglFournFinMois(1);
        s.SetNomTarif4("Export");
    });
    CFamCli clients;
    clients.InitBuffer();
    EXPECT_EQ(clients.Rec().RacineCompte(), "411");
    EXPECT_EQ(clients.Rec().ModeCompte(), 2);
    EXPECT_EQ(clients.Rec().ReglNbJours(), 30);
    EXPECT_EQ(clients.Rec().ReglCode(), "CHQ");
    EXPECT_EQ(clients.Rec().ReglValeur2(), 7);
    // Price list numbers count from 0 while the company's names count from 1: number 3 takes the
    // name set by SetNomTarif4.
    clients.Rec().SetNumTarif(3);
    clients.Rec().SetRegimeTaxe(3);
    clients.CalcExtensions();
    EXPECT_EQ(clients.Rec().LibelleTarif(), "Export");
    EXPECT_NE(clients.Rec().LibelleRegimeTaxe().find("Exon"), std::string::npos);

    CFamilleFourn suppliers;
    suppliers.InitBuffer();
    EXPECT_EQ(suppliers.Rec().RacineCompte(), "401");
    EXPECT_EQ(suppliers.Rec().ModeCompte(), 3);
    EXPECT_EQ(suppliers.Rec().ReglNbJours(), 45);
    EXPECT_EQ(suppliers.Rec().ReglFinMois(), 1);
    suppliers.Rec().SetRegimeTaxe(2);
    suppliers.CalcExtensions();
    EXPECT_EQ(suppliers.Rec().LibelleRegimeTaxe(), "International");
}

TEST_F(BanksFamiliesTest, FamilyInUseIsKeptAndAFreeOneTakesItsRecords) {
    CFamCli families;
    for (const char* code : {"GROS", "DETAIL"}) {
        families.InitBuffer();
        families.Rec().SetCodeFam(code);
        ASSERT_GE(families.Insert(), 0);
        GDataTable stats(11252), templates(16600);
        stats.InitBuffer();
        tx::rec::StatFamCli(stats.GetBuffer()).SetCodeFamille(code);
        ASSERT_GE(stats.Insert(), 0);
        templates.InitBuffer();
        tx::rec::FactPeriode(templates.GetBuffer()).SetTypeTiers(1);
        tx::rec::FactPeriode(templates.GetBuffer()).SetCodeTiers(code);
        ASSERT_GE(templates.Insert(), 0);
    }
    CClient clients;
    clients.InitBuffer();
    clients.Rec().SetsCliCode("C1");
    clients.Rec().SetCodeFamille("GROS");
    ASSERT_GE(clients.Insert(), 0);

    std::string key = "GROS";
    // GetEqualKey is told to read 7 bytes, so the shorter code is padded with NULs to that length.
    key.resize(7);
    ASSERT_GE(families.GetEqualKey(key.data(), 0, 7), 0);
    EXPECT_FALSE(families.IsSupprimable(nullptr, true));
    key = "DETAIL";
    key.resize(7);
    ASSERT_GE(families.GetEqualKey(key.data(), 0, 7), 0);
    EXPECT_TRUE(families.IsSupprimable(nullptr, true));
    ASSERT_TRUE(families.DeleteOne());
    // Each of these tables received two rows, one per family, so a count of 1 shows that the
    // deletion took exactly one from each.
    EXPECT_EQ(Count(4761), 1);
    EXPECT_EQ(Count(11252), 1);
    EXPECT_EQ(Count(16600), 1);
}

TEST_F(BanksFamiliesTest, FamilyFilter) {
    CFamilleFourn families;
    for (const char* code : {"A", "B", "C"}) {
        families.InitBuffer();
        families.Rec().SetCodeFam(code);
        families.Rec().SetLibFam(code[0] == 'B' ? "bois" : "Metal");
        ASSERT_GE(families.Insert(), 0);
    }
    // Value-initialised, so the bounds not set below stay empty. A passes the code bound but its
    // label Metal is outside BOIS to BOIS, C fails on both, and B passes with "bois".
    FiltreFamilleTiers filter{};
    std::strcpy(filter.CodeFin, "B");
    std::strcpy(filter.LibDebut, "BOIS");
    std::strcpy(filter.LibFin, "BOIS");
    // The table holds only a pointer, so the filter must stay alive for the whole GetFirst and
    // GetNext walk.
    families.Filtre = &filter;
    std::vector<std::string> passed;
    for (int32_t p = families.GetFirst(); p >= 0; p = families.GetNext())
        passed.emplace_back(families.Rec().CodeFam());
    EXPECT_EQ(passed, (std::vector<std::string>{"B"})) << "labels compare without case";
}

} // namespace

namespace {

// One company setting reaches three of the four tables through InitBuffer; the last check pins the
// exception, so a default routine shared by both kinds of family would break it.
TEST_F(BanksFamiliesTest, PricesIncludingTaxByDefault) {
    SetSociete([](tx::rec::Societe s) { s.SetArrondiTTCDefaut(1); });
    CClient clients;
    clients.InitBuffer();
    EXPECT_EQ(clients.Rec().FactureTTC(), 1);
    CFourn suppliers;
    suppliers.InitBuffer();
    EXPECT_EQ(suppliers.Rec().FactureTTC(), 1);
    CFamCli customerFamilies;
    customerFamilies.InitBuffer();
    EXPECT_EQ(customerFamilies.Rec().FactureTTC(), 1);
    CFamilleFourn supplierFamilies;
    supplierFamilies.InitBuffer();
    EXPECT_EQ(supplierFamilies.Rec().FactureTTC(), 0) << "a supplier family has no such default";
}

} // namespace
