// The demonstration dossier is ready to sell, as a user's new dossier is: the reference tables
// the program ships, customers whose addresses are where cards and documents read them, and the
// firm's bank account.
#include "core/BankIdentifiers.h"
#include "tables/base/AppTables.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tests/support/DemoAppTest.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int16_t kFrance = 250; // its ISO 3166-1 number

class DemoDossierTest : public tx::test::DemoAppTest {
protected:
    // The model data the program was built with, not the empty folder of the other tests.
    void BeforeStart() override { ::unsetenv("TARLENIX_MODEL_DATA"); }
};

TEST_F(DemoDossierTest, CustomersHaveTheirBillingAddressInFrance) {
    EXPECT_GT(AppTables::Get().ListePays.size(), 200u);
    CClient customers;
    CAdresses addresses;
    int count = 0;
    for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext(), ++count) {
        const tx::rec::Client customer = customers.Rec();
        const std::string code(customer.sCliCode());
        EXPECT_EQ(customer.PaysFact(), kFrance) << code;
        ASSERT_GE(addresses.GetDefautClient1(code), 0) << code << ": no billing address";
        EXPECT_EQ(addresses.Rec().CodePostal(), customer.CodePostalFact()) << code;
        EXPECT_EQ(addresses.Rec().Ville(), customer.VilleFact()) << code;
        EXPECT_EQ(addresses.Rec().Pays(), kFrance) << code;
        EXPECT_FALSE(addresses.Rec().Adresse().empty()) << code;
    }
    EXPECT_GT(count, 0);
}

// The documents offer the dossier's currency at its rate of 1 at every start, not only at the
// first one that made the dossier (the rates are read against the dossier's currency, which the
// company record gives).
TEST_F(DemoDossierTest, TheDossiersCurrencyIsOfferedAtEachStart) {
    const auto euroRate = [] {
        for (const InfoDevise& info : AppTables::Get().ListeDevises)
            if (info.code == "EUR")
                return info.taux;
        return 0.0;
    };
    EXPECT_DOUBLE_EQ(euroRate(), 1.0);
    CTarlenApp::SetListWindows(nullptr);
    m_app->ExitInstance();
    m_app = std::make_unique<tx::test::ShellTestApp>(std::vector<std::string>{});
    ASSERT_TRUE(m_app->InitInstance());
    EXPECT_DOUBLE_EQ(euroRate(), 1.0) << "started again";
}

// The firm has a bank account that remittances and disbursements go through and whose files
// the banks take: a French IBAN whose check holds (its account parts read from it), a BIC, the
// bank's journal and account.
TEST_F(DemoDossierTest, TheFirmHasABankAccountToRemitAndPayThrough) {
    CBanque banks;
    ASSERT_GE(banks.GetFirst(), 0);
    const tx::rec::Banque bank = banks.Rec();
    EIBAN iban;
    std::memcpy(&iban, bank.Data() + tx::rec::Banque::kIBANPaysOffset, sizeof iban);
    EXPECT_TRUE(iban.IsValid());
    EXPECT_TRUE(banks.IsIBANFrancais());
    EXPECT_EQ(bank.CodeBanqueRib(), "16807");
    EXPECT_EQ(bank.CleRib(), "79");
    EXPECT_EQ(bank.TexteBIC(), "CDRHFRPPLYO");
    EXPECT_EQ(bank.CodeJournal(), "BQ");
    EXPECT_EQ(bank.CompteComptable(), "512000");
    EXPECT_EQ(bank.Pays(), kFrance);
    EXPECT_LT(banks.GetNext(), 0) << "one bank";
}

} // namespace
