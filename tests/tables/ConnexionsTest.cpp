// Workstation connections: counted registrations, the record removed with the last one, a
// change of user, and the users' history noted each time; programs killed without a word are
// not counted; many programs opening the dossier at once all register.
#include "tables/company/CConnexions.h"
#include "tables/company/CHistUser.h"

#include "dossier/AppContext.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PgCluster.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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
    // The position of the record of workstation `poste`, -1 when it has none; its count.
    static int32_t Poste(const char* poste, int* count = nullptr) {
        CConnexions connexions;
        char key[tx::rec::Connexions::kNomPosteWidth] = {};
        std::strncpy(key, poste, sizeof key - 1);
        const int32_t pos = connexions.GetEqual(0, key, int(sizeof key));
        if (count != nullptr)
            *count = pos >= 0 ? connexions.Rec().NbConnexions() : 0;
        return pos;
    }
    // A program of workstation `poste` that opens the dossier, registers and runs until it is
    // killed.
    std::unique_ptr<ChildProcess> Programme(const char* poste) {
        auto child = std::make_unique<ChildProcess>([this, poste](const auto& ready) -> int {
            m_poste = poste;
            OpenDossier();
            if (CConnexions().RegisterConnexion() < 0)
                return 3;
            ready();
            WaitToBeKilled();
        });
        EXPECT_TRUE(child->WaitReady());
        return child;
    }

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

// A program killed after its registration leaves its workstation's record behind: the
// workstation is not counted once no program of it runs, its count follows its running
// programs, and the next registration forgets the record of a workstation gone.
TEST_F(ConnexionsTest, ProgramsKilledWithoutAWordAreNotCounted) {
    std::unique_ptr<ChildProcess> voisin = Programme("POSTE-2");
    std::unique_ptr<ChildProcess> memePoste = Programme("POSTE-1");
    const int32_t deux = Poste("POSTE-2");
    ASSERT_GE(deux, 0);
    EXPECT_TRUE(CConnexions().PosteActif(deux));

    CConnexions connexions;
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    int count = 0;
    Poste("POSTE-1", &count);
    EXPECT_EQ(count, 2) << "this program and the other one of its workstation";

    voisin->Kill();
    voisin->Wait();
    memePoste->Kill();
    memePoste->Wait();
    EXPECT_FALSE(CConnexions().PosteActif(deux)) << "its program is gone";
    EXPECT_EQ(Poste("POSTE-2", &count), deux) << "its record stays until a registration";

    ASSERT_GE(connexions.UnregisterConnexion(), 0);
    EXPECT_EQ(Poste("POSTE-1"), -1) << "the killed program of this workstation is not counted";
    ASSERT_GE(connexions.RegisterConnexion(), 0);
    EXPECT_EQ(Poste("POSTE-2"), -1) << "forgotten at the next registration";
    Poste("POSTE-1", &count);
    EXPECT_EQ(count, 1);
}

// Programs of one workstation opening the dossier at the same moment, on each storage: every
// registration is written and counted, and every unregistration too.
class ConnexionsEnParallele : public ConnexionsTest,
                              public ::testing::WithParamInterface<tx::test::Store> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(tx::test::UseStore(GetParam(), m_server));
        ConnexionsTest::SetUp();
    }
    std::string DataLocation() override {
        return m_server.empty() ? ConnexionsTest::DataLocation() : m_server;
    }
    std::string m_server;
};

TEST_P(ConnexionsEnParallele, OpeningsAtTheSameMomentAllRegister) {
    CConnexions().GetNbDatas(true); // the table exists before the programs start
    for (const int programmes : {8, 40}) {
        SCOPED_TRACE(programmes);
        // Each program opens the dossier, waits for the start to register, says whether it
        // did, and unregisters when told; its exit code tells what failed.
        int depart[2], inscrits[2], fin[2];
        ASSERT_EQ(pipe(depart), 0);
        ASSERT_EQ(pipe(inscrits), 0);
        ASSERT_EQ(pipe(fin), 0);
        std::vector<std::unique_ptr<ChildProcess>> enfants;
        for (int i = 0; i < programmes; ++i)
            enfants.push_back(std::make_unique<ChildProcess>([&](const auto& ready) -> int {
                close(depart[1]);
                close(inscrits[0]);
                close(fin[1]);
                OpenDossier();
                char octet;
                ready();
                while (read(depart[0], &octet, 1) > 0) {
                }
                const char inscrit = CConnexions().RegisterConnexion() >= 0 ? 'R' : 'F';
                if (write(inscrits[1], &inscrit, 1) != 1 || inscrit != 'R')
                    return 3;
                while (read(fin[0], &octet, 1) > 0) {
                }
                return CConnexions().UnregisterConnexion() >= 0 ? 0 : 4;
            }));
        close(depart[0]);
        close(inscrits[1]);
        close(fin[0]);
        for (auto& enfant : enfants)
            ASSERT_TRUE(enfant->WaitReady());
        close(depart[1]);
        std::string reponses;
        char octet;
        while (int(reponses.size()) < programmes && read(inscrits[0], &octet, 1) == 1)
            reponses += octet;
        close(inscrits[0]);
        EXPECT_EQ(reponses, std::string(size_t(programmes), 'R'));
        int count = 0;
        Poste("POSTE-1", &count);
        EXPECT_EQ(count, programmes) << "every registration counted";
        close(fin[1]);
        for (auto& enfant : enfants)
            EXPECT_EQ(enfant->Wait(), 0);
        EXPECT_EQ(Poste("POSTE-1"), -1) << "the last unregistration removed the record";
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ConnexionsEnParallele,
                         ::testing::Values(tx::test::Store::Sqlite, tx::test::Store::Postgres),
                         tx::test::StoreName);

} // namespace
