// A document's party on a dossier that lies on a server: read while the server answers, told
// apart from a missing one while it is down, so that a save names the lost connection instead
// of asking for another customer code. The batch operations' markers of such a dossier lie in
// its data folder, as its tables cannot hold them.
#include "documents/CPiece.h"
#include "documents/ContexteDossier.h"
#include "documents/DocumentContext.h"
#include "documents/GenerationEcheances.h"
#include "documents/MarkerFile.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tests/support/PgCluster.h"
#include "tests/support/TablesFixture.h"

#include <memory>

using tx::documents::EtatTiers;
using tx::documents::LitEtatTiers;

namespace {

class ServerParty : public TablesFixture {
protected:
    void SetUp() override {
        if (const std::string& error = tx::test::StartPgCluster(); !error.empty())
            GTEST_FAIL() << "no PostgreSQL cluster for the test: " << error;
        m_server = tx::test::NewPgLocation();
        TablesFixture::SetUp();
        // The dossier's tables open, as the program keeps them: the server connection stays.
        m_customers = std::make_unique<CClient>();
        m_customers->InitBuffer();
        m_customers->Rec().SetsCliCode("C1");
        ASSERT_GE(m_customers->Insert(), 0);
    }
    void TearDown() override {
        m_customers.reset();
        TablesFixture::TearDown();
    }
    std::string DataLocation() override { return m_server; }
    // An invoice of `customer`, as its entry holds it before the save.
    static EtatTiers InvoiceParty(const char* customer) {
        CPiece pieces;
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(int8_t(tx::documents::kFacture));
        pieces.Rec().SetCodeTiers(customer);
        return LitEtatTiers(pieces);
    }

    std::string m_server;
    std::unique_ptr<CClient> m_customers;
};

TEST_F(ServerParty, AServerDownIsNotAMissingCustomer) {
    EXPECT_EQ(InvoiceParty("C1"), EtatTiers::Present);
    EXPECT_EQ(InvoiceParty("C9"), EtatTiers::Inconnu);
    ASSERT_TRUE(tx::test::HaltPgCluster());
    const EtatTiers whileDown = InvoiceParty("C1");
    ASSERT_TRUE(tx::test::ResumePgCluster());
    EXPECT_EQ(whileDown, EtatTiers::Injoignable);
    EXPECT_EQ(InvoiceParty("C1"), EtatTiers::Present) << "read again once the server is back";
}

// An invoice opened for modification probes the inventory validation's marker: it is found in
// the data folder where the validation holds it, not looked for on the server, where no file
// can be opened and every invoice would be refused.
TEST_F(ServerParty, TheBatchMarkersLieInTheDataFolder) {
    const Chaine data = (folder + "/data").c_str();
    schema->InsertPath(2, m_server.c_str());
    schema->SetFilesFolder(data);
    CSociete societe;
    societe.InitBuffer();
    tx::documents::ChargeContexteDossier(societe);
    EXPECT_STREQ(DocumentContext::Get().dossierFolder.c_str(), data.c_str());

    CPiece pieces;
    pieces.InitBuffer();
    pieces.Rec().SetTypePiece(int8_t(tx::documents::kFacture));
    boxes.shown.clear();
    EXPECT_TRUE(pieces.CheckOperationsDistantes(nullptr, 0));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastContent;
    {
        MarkerFile validation;
        ASSERT_TRUE(validation.Hold(data, "ValidIn"));
        EXPECT_FALSE(pieces.CheckOperationsDistantes(nullptr, 0));
        EXPECT_EQ(boxes.lastContent.find(".lck"), std::string::npos)
            << "refused for the validation, not for a file: " << boxes.lastContent;
    }
    DocumentContext::Get() = DocumentContext();
}

} // namespace
