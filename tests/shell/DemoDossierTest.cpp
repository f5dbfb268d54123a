// The demonstration dossier is ready to sell, as a user's new dossier is: the reference tables
// the program ships, customers whose addresses are where cards and documents read them, and the
// firm's bank account; and it has a few months of the firm's life behind it, up to today.
#include "core/BankIdentifiers.h"
#include "documents/CPiece.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/DemoAppTest.h"

#include <cstdlib>
#include <cstring>
#include <map>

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

// The documents were entered and carried over as a user's are, dated back from the day the
// demonstration was made: the chain of each kind, its stock, due dates, payments and remittance.
TEST_F(DemoDossierTest, MonthsOfTheFirmsLifeLeadUpToToday) {
    using namespace tx::documents;
    EDate today;
    today.Today();
    struct Kind {
        int count = 0, transferred = 0;
        int32_t first = 0, last = 0; // days before today
    };
    std::map<int, Kind> kinds;
    CPiece documents;
    for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
        Kind& kind = kinds[documents.Rec().TypePiece()];
        const int32_t days = documents.Rec().DatePiece().DaysUntil(today);
        kind.first = kind.count == 0 ? days : std::max(kind.first, days);
        kind.last = kind.count == 0 ? days : std::min(kind.last, days);
        kind.transferred += documents.Rec().EtatTransfert() != 0 ? 1 : 0;
        ++kind.count;
    }
    // Some quotes, orders and deliveries stop on the way; the first supplier order is four months
    // old, the last invoice of today.
    EXPECT_EQ(kinds[kDevis].count, 8);
    EXPECT_EQ(kinds[kDevis].transferred, 7) << "one quote to follow up";
    EXPECT_EQ(kinds[kCommandeClient].count, 7);
    EXPECT_EQ(kinds[kCommandeClient].transferred, 6) << "one order to deliver";
    EXPECT_EQ(kinds[kBonLivraison].count, 8);
    EXPECT_EQ(kinds[kBonLivraison].transferred, 7) << "one delivery to invoice";
    EXPECT_EQ(kinds[kFacture].count, 7);
    EXPECT_EQ(kinds[kFacture].first, 98);
    EXPECT_EQ(kinds[kFacture].last, 0);
    EXPECT_EQ(kinds[kCommandeFournisseur].count, 4);
    EXPECT_EQ(kinds[kCommandeFournisseur].first, 120);
    EXPECT_EQ(kinds[kReception].count, 3);
    EXPECT_EQ(kinds[kFactureFournisseur].count, 3);

    // Received, then sold and delivered: the stock is what is left.
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC002"), 0);
    EXPECT_DOUBLE_EQ(items.Rec().QteEntrees(), 120);
    EXPECT_DOUBLE_EQ(items.Rec().QteSorties(), 54);

    // Three invoices paid, one overdue, the others still to fall due.
    int paid = 0, overdue = 0, coming = 0;
    CGEcheance dues;
    for (int32_t pos = dues.GetFirst(); pos >= 0; pos = dues.GetNext()) {
        if (dues.Rec().TypePiece() != kFacture)
            continue;
        if (dues.Rec().Regle() == dues.Rec().Montant())
            ++paid;
        else if (dues.Rec().DateEcheance() < today)
            ++overdue;
        else
            ++coming;
    }
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(overdue, 1);
    EXPECT_EQ(coming, 3);
    // The two cheques went to the bank together; the transfer did not.
    int remitted = 0, payments = 0;
    int32_t remittance = 0;
    CPaiement receipts;
    for (int32_t pos = receipts.GetFirst(); pos >= 0; pos = receipts.GetNext()) {
        ++payments;
        EXPECT_NE(receipts.Rec().MontantAffecte(), 0) << "each assigned to its invoice";
        if (receipts.Rec().RemisEnBanque() == 0)
            continue;
        ++remitted;
        EXPECT_EQ(std::string(receipts.Rec().CodeModeRegl()), "CHQ");
        EXPECT_TRUE(remittance == 0 || receipts.Rec().NumeroPaiement() == remittance);
        remittance = receipts.Rec().NumeroPaiement();
    }
    EXPECT_EQ(payments, 3);
    EXPECT_EQ(remitted, 2);
    EXPECT_NE(remittance, 0);
}

// The firm's accounting transfer finds a journal for each of its entries, and its write-offs
// of payment differences go to a loss or a gain account of their own, not to the method's
// receipts account of the other methods.
TEST_F(DemoDossierTest, TheFirmsTransferHasItsJournalsAndItsWriteOffAccounts) {
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    const tx::rec::Societe settings = company.Rec();
    EXPECT_EQ(settings.JlVente(), "VE");
    EXPECT_EQ(settings.JlAchat(), "AC");
    EXPECT_EQ(settings.JlBanque(), "BQ");
    EXPECT_EQ(settings.JlOD(), "OD");
    CModeRegl methods;
    int writeOffs = 0;
    for (int32_t pos = methods.GetFirst(); pos >= 0; pos = methods.GetNext()) {
        if (methods.Rec().TypeModeRegl() != CModeRegl::kEcart)
            continue;
        ++writeOffs;
        EXPECT_EQ(methods.Rec().CompteEncaissement(), "658000");
        EXPECT_EQ(methods.Rec().CompteDecaissement(), "758000");
    }
    EXPECT_EQ(writeOffs, 1);
}

} // namespace
