// Workstation connections: counted registrations, the record removed with the last one, a
// change of user, and the users' history noted each time.
#include "tables/company/CConnexions.h"
#include "tables/company/CHistUser.h"

#include "dossier/AppContext.h"
#include "tests/support/TablesFixture.h"

#include <string>

namespace {

class ConnexionsTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        m_systeme = CConnexions::NomOrdinateur;
        CConnexions::NomOrdinateur = [this] { return m_poste; };
        CConnexions::Annuaire = [](const std::string& code) {
            return DonneesUtilisateur{"Nom de " + code, code + "@example.org", "", ""};
        };
    }
    void TearDown() override {
        CConnexions::NomOrdinateur = m_systeme;
        CConnexions::Annuaire = nullptr;
        TablesFixture::TearDown();
    }
    int64_t Historique() { return CHistUser().GetNbDatas(true); }

    std::string m_poste = "POSTE-1";
    std::function<std::string()> m_systeme;
};

TEST_F(ConnexionsTest, RegistrationsAreCounted) {
    CConnexions connexions;
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    EXPECT_EQ(connexions.Rec().NbConnexions(), 2);
    EXPECT_EQ(connexions.Rec().EMail(), "ADMIN@example.org");
    EXPECT_GE(connexions.UnregisterConnexion(), 0);
    EXPECT_EQ(CConnexions().GetNbDatas(true), 1);
    EXPECT_EQ(connexions.UnregisterConnexion(), 1);
    EXPECT_EQ(CConnexions().GetNbDatas(true), 0);
    EXPECT_EQ(Historique(), 4);
    CHistUser history;
    ASSERT_GE(history.GetFirst(), 0);
    EXPECT_EQ(history.Rec().CodeUtilisateur(), "ADMIN");

    EXPECT_EQ(connexions.UnregisterConnexion(), -1);
    EXPECT_EQ(Historique(), 4) << "nothing noted without a record";
}

TEST_F(ConnexionsTest, ChangeOfUserAndUnnamedComputer) {
    CConnexions connexions;
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    EXPECT_EQ(connexions.UnregisterConnexion(), 1);
    AppContext::Get().currentUser = "MARIE";
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    EXPECT_EQ(connexions.Rec().CodeUtilisateur(), "MARIE");
    EXPECT_EQ(connexions.Rec().NbConnexions(), 1);
    AppContext::Get().currentUser = "ADMIN";

    m_poste.clear();
    EXPECT_EQ(connexions.RegisterConnexion(), -1);
    EXPECT_EQ(CConnexions().GetNbDatas(true), 1);
}

} // namespace
