// The table factory, the release of the table set, the check of a table file and the dossier's
// logs.
#include "tests/support/OpeningSupport.h"

#include "dossier/AppContext.h"
#include "dossier/DossierLog.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using tx::test::DossierFixture;

namespace {

// A table class of the factory, told apart by its type.
class CSample : public GDataTable {
public:
    // The number stays 2838 even when the factory makes this class for 24224; the test looks only
    // at the type.
    CSample() : GDataTable(2838) {}
};

class TableSetTest : public DossierFixture {};

} // namespace

TEST_F(TableSetTest, FactoryGivesTheTableClassOrAPlainTable) {
    ASSERT_NE(Open(path), nullptr);
    DossierApp::RegisterTableClass(2838, [] { return std::make_unique<CSample>(); });
    // The last argument ties the class to LienCompta: 24224 gives a plain table with link 0 and a
    // CSample with link 1, while 2838 gives its class with link 0.
    DossierApp::RegisterTableClass(
        24224, [] { return std::make_unique<CSample>(); }, true);
    struct Case {
        uint32_t number;
        int32_t link;
        bool sample;
        bool plain;
    } cases[] = {
        {0, 0, false, false},    {2838, 0, true, false},  {16014, 0, false, true},
        {24224, 0, false, true}, {24224, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Set before the call because the answer for 24224 depends on it.
        AppContext::Get().LienCompta = c.link;
        std::unique_ptr<EDataTable> table = DossierApp::AllocTable(c.number);
        EXPECT_EQ(dynamic_cast<CSample*>(table.get()) != nullptr, c.sample);
        // The null test keeps number 0 apart: it expects neither a sample nor a plain table, so
        // AllocTable must return null.
        EXPECT_EQ(table != nullptr && dynamic_cast<CSample*>(table.get()) == nullptr, c.plain);
        if (c.plain) {
            EXPECT_NE(dynamic_cast<GDataTable*>(table.get()), nullptr);
        }
    }
    // The context outlives the loop, whose last case left the link at 1.
    AppContext::Get().LienCompta = 0;
}

TEST_F(TableSetTest, ReleaseTwiceIsHarmless) {
    ASSERT_NE(Open(path), nullptr);
    // Raised by hand so that the zero expected below can only come from the release.
    AppContext::Get().transactionOpen = 1;
    app->ReleaseTables();
    EXPECT_EQ(app->GetSociete(), nullptr);
    EXPECT_FALSE(app->IsOpen());
    EXPECT_EQ(AppContext::Get().transactionOpen, 0);
    // Taken after the first release as a baseline, so earlier calls do not matter; the second
    // release must add exactly one, even with no dossier open.
    const auto unregistered =
        std::count(shell.calls.begin(), shell.calls.end(), "ReleaseDossierObjects");
    app->ReleaseTables();
    EXPECT_FALSE(app->IsOpen());
    EXPECT_EQ(std::count(shell.calls.begin(), shell.calls.end(), "ReleaseDossierObjects"),
              unregistered + 1);
}

TEST_F(TableSetTest, CheckTableFileOfTheLinkedDossier) {
    ASSERT_NE(Open(path), nullptr);
    const std::string linked = root + "/compta";
    std::filesystem::create_directory(linked);
    // Path 1 is where table 1540 is looked for: the same check fails while this folder is empty
    // and passes once the file is there.
    app->GetSchema()->InsertPath(1, Chaine(linked.c_str()));
    const std::string file = linked + "/Societe.btr";
    EXPECT_TRUE(app->CheckTableFile(16014)) << "a table the dictionary does not know";
    EXPECT_FALSE(app->CheckTableFile(1540)) << "no file";
    EXPECT_FALSE(std::filesystem::exists(file)) << "the check creates nothing";
    {
        // Opening creates the file, and the block ends the table's life before the file is checked
        // and overwritten.
        EDataTable table;
        ASSERT_TRUE(table.Open(app->GetSchema()->GetDico()->GetTable(1540), Chaine(file.c_str()), 0,
                               false, ""));
    }
    EXPECT_TRUE(app->CheckTableFile(1540));
    // The temporary stream closes at the end of this statement, so the 4096 bytes are on disk
    // before the check.
    std::ofstream(file, std::ios::trunc) << std::string(4096, 'x');
    EXPECT_FALSE(app->CheckTableFile(1540)) << "not a database";
}

TEST(DossierLogTest, LinesAreWindows1252EndedByCrLf) {
    const std::string folder = ::testing::TempDir();
    {
        // The block destroys the log before its file is read back.
        DossierLogFile log;
        ASSERT_TRUE(log.Open(Chaine(folder.c_str()), "Paiements.log", false));
        log.WriteLine(PaiementLogLine("C001", sDate(5, 3, 2024), 1234.5, 2, "EUR"));
        log.WriteLine(EcheanceLogLine("F002", sDate(31, 12, 2023), -7, 3, "CHF"));
    }
    // Binary mode keeps the CR LF pairs as written.
    std::ifstream in(folder + "/Paiements.log", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The count given sets the decimals: 1234.5 with 2 reads 1234.50, and -7 with 3 reads -7.000.
    // The literal is split after \xE9 because the following "a" would be taken as another hex
    // digit.
    EXPECT_EQ(bytes.str(), "Client C001 Paiement du 05/03/2024 : 1234.50 EUR\r\n"
                           "Client F002 Ech\xE9"
                           "ance du 31/12/2023 : -7.000 CHF\r\n");
    DossierLogFile again;
    ASSERT_TRUE(again.Open(Chaine(folder.c_str()), "Paiements.log", false));
    again.Close();
    EXPECT_EQ(std::filesystem::file_size(folder + "/Paiements.log"), 0u) << "emptied when opened";
}
