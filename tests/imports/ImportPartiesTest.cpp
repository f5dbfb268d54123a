// Import of customers and suppliers: address lines and countries, the address copy, the
// defaults of a new customer (status, payment method, representative, family, code) and the
// contacts made from its contact areas.
#include "tests/imports/ImportFixture.h"

#include "core/BankIdentifiers.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Representant.h"
#include "env/TimeStamp.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CPays.h"
#include "tables/reference/ImportOptions.h"

#include <cstdio>

namespace tx::test {
namespace {

// Stores what the customers' defaults refer to: payment method CHQ, representative REP1 and family
// PRO, whose tax regime 2 is recognisable when a new customer takes it over.
class ImportParties : public ImportFixture {
protected:
    ImportParties() {
        for (const auto& [table, code] : {std::pair{tx::rec::ModeRegl::kTable, "CHQ"},
                                          std::pair{tx::rec::Representant::kTable, "REP1"}}) {
            GDataTable t(static_cast<int>(table));
            t.InitBuffer();
            // The code is the first field of both records, so it is copied to the start of the
            // buffer. The terminating zero is not copied; the rest of the field stays as
            // InitBuffer left it.
            std::memcpy(t.GetBuffer(), code, std::strlen(code));
            EXPECT_GE(t.Insert(), 0);
        }
        CFamCli families;
        families.InitBuffer();
        families.Rec().SetCodeFam("PRO");
        families.Rec().SetRegimeTaxe(2);
        EXPECT_GE(families.Insert(), 0);
    }

    bool Read(CClient& customers, const char* code) {
        // Customer codes are looked up on 11 characters, and the same width goes to KeyText and to
        // GetEqual. A hit loads the record that customers.Rec() then shows.
        const std::string key = KeyText(code, 11);
        return customers.GetEqual(0, key.data(), 11) >= 0;
    }
};

TEST_F(ImportParties, AddressLinesCountriesAndCopy) {
    CClient customers;
    EClientAuxImport options;
    options.CopieAdresse = true;
    // C1 has no delivery data, so its billing address is copied. C2 has a delivery city, which is
    // enough to count as a delivery address: nothing is copied, not even into its empty address
    // lines.
    const auto report =
        Import(customers, options,
               "sCliCode;AdresseFact;2\xE9me ligne d'adresse de facturation;"
               "3\xE8me ligne d'adresse de facturation;VilleFact;PaysFact;VilleLiv\n"
               "C1;1 rue Haute;B\xE2t. A;;Lyon;france;\n"
               "C2;2 rue Basse;;;Nice;France;Cannes\n");
    ASSERT_EQ(report.created, 2u) << (report.problems.empty() ? ""
                                                              : report.problems[0].reason.c_str());
    CPays countries;
    Chaine france("FRANCE");
    // Called after the import, this returns the country the import created. Had it been stored
    // under another name, a new one would be inserted here and its number would differ from the
    // customers'.
    const int32_t number = countries.GetOrInsertPays(france);
    ASSERT_GT(number, 0);
    ASSERT_TRUE(Read(customers, "C1"));
    auto c = customers.Rec();
    EXPECT_EQ(c.AdresseFact(), "1 rue Haute\r\nB\xE2t. A") << "an empty third line adds nothing";
    EXPECT_EQ(c.PaysFact(), number) << "a country unknown by name is created, in capitals";
    EXPECT_EQ(c.AdresseLiv(), c.AdresseFact()) << "no delivery address: the billing one";
    EXPECT_EQ(c.VilleLiv(), "Lyon");
    EXPECT_EQ(c.PaysLiv(), number);
    // This loads C2 into the same buffer, so the checks on C1 have to come before it.
    ASSERT_TRUE(Read(customers, "C2"));
    EXPECT_EQ(customers.Rec().VilleLiv(), "Cannes") << "a delivery address of its own is kept";
    EXPECT_EQ(customers.Rec().AdresseLiv(), "");
}

// The export writes a customer's country as its number: read back, the number is that country,
// not a new one named by its digits.
TEST_F(ImportParties, ACountryGivenByItsNumberIsThatCountry) {
    CPays countries;
    Chaine belgique("Belgique");
    const int32_t number = countries.GetOrInsertPays(belgique);
    ASSERT_GT(number, 0);
    // Counted after Belgique is stored and before the import, so one more at the end would be a
    // country named by the digits.
    const int64_t known = countries.GetNbDatas(true);
    CClient customers;
    EClientAuxImport options;
    const std::string file = "sCliCode;PaysFact;PaysLiv\nC5;" + std::to_string(number) + ";" +
                             std::to_string(number) + "\n";
    ASSERT_EQ(Import(customers, options, file).created, 1u);
    ASSERT_TRUE(Read(customers, "C5"));
    EXPECT_EQ(customers.Rec().PaysFact(), number);
    EXPECT_EQ(customers.Rec().PaysLiv(), number);
    EXPECT_EQ(countries.GetNbDatas(true), known) << "no country made of the digits";
}

// A UTF-8 file without byte order mark, as a spreadsheet saves it: accents, quotes and
// separators inside fields, and an amount grouped with a no-break space.
TEST_F(ImportParties, Utf8FileOfASpreadsheetLandsExactly) {
    CClient customers;
    EClientAuxImport options;
    // The amount is split after \xA0 because the digits that follow would be taken into the
    // hexadecimal escape. Its field is quoted like the address, which holds a separator and
    // doubled quotes.
    const auto report = Import(customers, options,
                               "sCliCode;AdresseFact;VilleFact;EncoursMax\n"
                               "C1;\"Soci\xC3\xA9t\xC3\xA9 \xC3\x89toile & Fils; \"\"Le Clos\"\"\";"
                               "Saint-\xC3\x89tienne;\"1\xC2\xA0"
                               "234,56\"\n");
    ASSERT_EQ(report.created, 1u) << (report.problems.empty() ? ""
                                                              : report.problems[0].reason.c_str());
    ASSERT_TRUE(Read(customers, "C1"));
    // Stored text is Windows-1252: C3 89 becomes the single byte C9, and the doubled quotes become
    // single ones.
    EXPECT_EQ(customers.Rec().AdresseFact(), "Soci\xE9t\xE9 \xC9toile & Fils; \"Le Clos\"");
    EXPECT_EQ(customers.Rec().VilleFact(), "Saint-\xC9tienne");
    // The no-break space is a grouping mark and the comma the decimal sign: 1 234,56 reads
    // 1234.56.
    EXPECT_DOUBLE_EQ(customers.Rec().EncoursMax(), 1234.56);
}

TEST_F(ImportParties, NewCustomerDefaultsAndFirstContact) {
    CClient customers;
    EClientAuxImport options;
    options.Classification = 51;
    options.CodeModeReglDefaut = "CHQ";
    options.CodeRepresentantDefaut = "REP1";
    options.CodeFamilleDefaut = "PRO";
    // N1 leaves its payment method empty and takes CHQ; N2 brings VIR, which is kept although the
    // fixture does not store such a method.
    const auto report = Import(customers, options,
                               "sCliCode;ModeReglement;ContactFactNom;ContactFactInterlocuteur\n"
                               "N1;;Dupont;M. Dupont\n"
                               "N2;VIR;;\n");
    ASSERT_EQ(report.created, 2u);
    ASSERT_TRUE(Read(customers, "N1"));
    auto c = customers.Rec();
    EXPECT_EQ(c.Statut(), 51);
    EXPECT_EQ(c.ModeReglement(), "CHQ");
    EXPECT_EQ(c.CodeRepresentant(), "REP1");
    EXPECT_EQ(c.CodeFamille(), "PRO");
    // The file says nothing of the tax regime: 2 comes from family PRO, itself given by the
    // options, so the family has to be settled before its own defaults are taken.
    EXPECT_EQ(c.RegimeTaxe(), 2) << "the default family's defaults";
    ASSERT_TRUE(Read(customers, "N2"));
    EXPECT_EQ(customers.Rec().ModeReglement(), "VIR") << "the file's own payment method stays";
    CContacts contacts;
    contacts.SetRangeClient("N1");
    ASSERT_GE(contacts.GetFirst(), 0);
    EXPECT_EQ(contacts.Rec().Nom(), "Dupont");
    EXPECT_EQ(contacts.Rec().bPrincipal1(), 1);
    EXPECT_EQ(contacts.Rec().bPrincipal2(), 1) << "the first contact is both principal contacts";
    // The contact areas of N1 make one contact, not one for each column filled.
    EXPECT_LT(contacts.GetNext(), 0);
    // Importing the customer again creates no contact.
    const auto again = Import(customers, options,
                              "sCliCode;ContactFactNom;ContactFactInterlocuteur\n"
                              "N1;Durand;M. Durand\n");
    EXPECT_EQ(again.updated, 1u);
    // The table is counted whole, so this also shows that N2, with empty contact areas, got no
    // contact.
    EXPECT_EQ(Count(tx::rec::Contacts::kTable), 1);
}

TEST_F(ImportParties, AutomaticCodesAndRefusals) {
    CClient customers;
    EClientAuxImport options;
    options.CodeAuto = true;
    const auto report = Import(customers, options,
                               "sCliRaisonSoc;VilleFact\n"
                               "Martin SA;Paris\n"
                               "Bernard;" +
                                   std::string(40, 'x') + "\n");
    EXPECT_EQ(report.created, 1u);
    EXPECT_EQ(ProblemLines(report), std::vector<size_t>{3}) << "a city longer than its field";
    ASSERT_GE(customers.GetFirst(), 0);
    EXPECT_FALSE(customers.Rec().sCliCode().empty());
}

TEST_F(ImportParties, FrenchAccountsBecomeIbans) {
    // RIBKey works out the two-digit check key of a French account; a negative result would mean
    // there is none to test with.
    const int key = RIBKey("30006", "00001", "12345678901");
    ASSERT_GE(key, 0);
    char good[4], bad[4];
    // The key is written on two digits, 4 as "04". Four bytes hold them with their terminating
    // zero.
    std::snprintf(good, sizeof good, "%02d", key);
    // The next key, brought back to two digits by the remainder, always differs from the right
    // one.
    std::snprintf(bad, sizeof bad, "%02d", (key + 1) % 100);
    CClient customers;
    EClientAuxImport options;
    const std::string header = "sCliCode;RibCodeBanque1;RibCodeGuichet1;RibNumCompte1;RibCle1\n";
    const auto report = Import(customers, options,
                               header + "K1;30006;00001;12345678901;" + good + "\n" +
                                   "K2;30006;00001;12345678901;" + bad + "\n");
    EXPECT_EQ(report.created, 2u) << "a wrong key refuses nothing";
    ASSERT_TRUE(Read(customers, "K1"));
    EXPECT_EQ(customers.Rec().BanqueIBANPays(1), "FR");
    // After the country comes the French account: bank 30006, branch 00001, account 12345678901,
    // then its key, 23 characters in all.
    EXPECT_EQ(customers.Rec().BanqueIBANCompte(1),
              std::string("3000600001123456789") + "01" + good);
    ASSERT_TRUE(Read(customers, "K2"));
    // The customer itself is kept; just the IBAN is missing.
    EXPECT_EQ(customers.Rec().BanqueIBANPays(1), "") << "the account with a wrong key gets no IBAN";
}

TEST_F(ImportParties, CarriedOverCountersBlockIsMarkedAndDated) {
    CClient customers;
    EClientAuxImport options;
    ETimeStamp minuit;
    minuit.SetDate(2024, 3, 5);
    // One day after the block's date, expressed in ticks like the value the import reads from
    // DateHeureCF.
    const int64_t plusTard = minuit.Value() + ETimeStamp::kTicksPerDay;
    // Without a column of the block nothing is marked.
    ASSERT_EQ(Import(customers, options, "sCliCode\nN1\n").created, 1u);
    ASSERT_TRUE(Read(customers, "N1"));
    EXPECT_EQ(customers.Rec().OptionIssueFamille2(), 0);
    EXPECT_EQ(customers.Rec().MomentCF(), 0);
    // The second moment may not be later than the first, which is the start of DateCF. An empty
    // one takes the first (D1), 1 is earlier and stays (D2), and a day later is brought back to
    // the first (D3).
    const auto report = Import(customers, options,
                               "sCliCode;DateCF;DateHeureCF\n"
                               "D1;05/03/2024;\n"  // the block's first moment is its date
                               "D2;05/03/2024;1\n" // an earlier second moment is kept
                               "D3;05/03/2024;" +
                                   std::to_string(plusTard) +
                                   "\n"       // a later one is not
                                   "D4;;\n"); // no date: today, and the moment is now
    ASSERT_EQ(report.created, 4u);
    const struct {
        const char* code;
        int64_t second;
    } cases[] = {{"D1", minuit.Value()}, {"D2", 1}, {"D3", minuit.Value()}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Read(customers, c.code));
        EXPECT_EQ(customers.Rec().OptionIssueFamille2(), 1) << c.code;
        EXPECT_EQ(customers.Rec().MomentCF(), minuit.Value()) << c.code;
        EXPECT_EQ(customers.Rec().DateHeureCF(), c.second) << c.code;
    }
    ASSERT_TRUE(Read(customers, "D4"));
    // D4 is dated when the test runs, so no fixed value can be expected: the date has to be valid,
    // the moment set, and the second moment equal to it.
    EXPECT_TRUE(customers.Rec().DateCF().IsValid());
    EXPECT_NE(customers.Rec().MomentCF(), 0);
    EXPECT_EQ(customers.Rec().DateHeureCF(), customers.Rec().MomentCF());
    // A block already marked is left as it stands.
    const auto again = Import(customers, options, "sCliCode;DateCF\nD1;06/04/2025\n");
    ASSERT_EQ(again.updated, 1u);
    ASSERT_TRUE(Read(customers, "D1"));
    EXPECT_EQ(customers.Rec().MomentCF(), minuit.Value());
}

TEST_F(ImportParties, NewSupplierTakesTheDefaultPaymentMethod) {
    CFourn suppliers;
    EFournisseurAuxImport options;
    options.CodeModeReglDefaut = "CHQ";
    options.CopieAdresse = true;
    // A supplier differs from a customer here: VIR from the file gives way to the default CHQ,
    // where a customer's own method stays. The address copy goes from the ordering address to the
    // pickup one, so Lille appears in both.
    const auto report =
        Import(suppliers, options, "sFrnCode;ModeReglement;VilleCommande\nF1;VIR;Lille\n");
    ASSERT_EQ(report.created, 1u);
    const std::string key = KeyText("F1", 11);
    ASSERT_GE(suppliers.GetEqual(0, key.data(), 11), 0);
    EXPECT_EQ(suppliers.Rec().ModeReglement(), "CHQ") << "filled or not, the default replaces it";
    EXPECT_EQ(suppliers.Rec().VilleEnlevement(), "Lille");
}

} // namespace
} // namespace tx::test
