// A dossier put on a database server from the program: the schema its name suggests, the checks
// of the service and the schema before anything is written, and the copy that names the server
// in the dossier file only once every table is there (a copy refused leaves the dossier and the
// other's data as they were).
#include "dossier/ServerPlacement.h"

#include "core/NativePath.h"
#include "dictionary/rec/Client.h"
#include "dossier/CFolder.h"
#include "dossier/CTarlenDoc.h"
#include "dossier/DossierDatabases.h"
#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"
#include "platform/os/EFolder.h"
#include "tests/support/PgCluster.h"
#include "tests/support/TablesFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::dossier::PlacementRefusal;

TEST(ServerPlacement, TheDossierNameMakesTheSchema) {
    const struct {
        const char* name;
        const char* schema;
    } cases[] = {
        {"Atelier R\xE9seau", "atelier_reseau"},
        {"Droguerie L'\xC9\x63luse Lef\xE8vre", "droguerie_l_ecluse_lefevre"},
        {"  2024 : Dupont & Fils ", "d2024_dupont_fils"},
        {"!!!", "dossier"},
        {"Une raison sociale bien trop longue pour un sch\xE9ma du serveur",
         "une_raison_sociale_bien_trop_longue_pour"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tx::dossier::SchemaForDossier(c.name), c.schema) << c.name;
}

class ServerPlacementTest : public TablesFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(tx::test::StartPgCluster(), "");
        TablesFixture::SetUp();
    }
    // A new dossier "<name>" in the test's folder with a customer, its file's path.
    std::string NewDossier(const char* name) {
        const fs::path directory = fs::path(folder) / name;
        fs::create_directories(directory);
        CFolder dossier;
        EXPECT_EQ(dossier.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, name), 1);
        const std::string path =
            (directory / (std::string(name) + CTarlenDoc::kExtension)).string();
        EDataTable customers;
        EXPECT_TRUE(customers.Open(dico->GetDico().GetTable(tx::rec::Client::kTable),
                                   (DataOf(path) + "/tarlen.db").c_str(), 0, false, nullptr));
        customers.InitBuffer();
        tx::rec::Client(customers.GetBuffer()).SetsCliCode(name);
        EXPECT_GE(customers.Insert(), 0);
        return path;
    }
    static std::string ServerOf(const std::string& dossier) {
        EFolder file;
        return file.Open(dossier.c_str()) ? file.GetDatabaseServer().c_str() : "?";
    }
    static std::string DataOf(const std::string& dossier) {
        EFolder file;
        return file.Open(dossier.c_str()) ? file.GetDataPath(-1).c_str() : "?";
    }
    // The digest of every table of a database.
    std::vector<uint64_t> Digests(const std::string& database) {
        std::vector<tx::engine::TableCopy> copied;
        const std::string copy = folder + "/digests.db";
        EXPECT_EQ(tx::engine::CopyDatabase(database, copy, copied), tx::engine::kOk);
        std::vector<uint64_t> digests;
        for (const tx::engine::TableCopy& table : copied)
            digests.push_back(table.digest);
        fs::remove(copy);
        return digests;
    }
};

TEST_F(ServerPlacementTest, TheServiceAndTheSchemaAreCheckedBeforeAnythingIsWritten) {
    const std::string service = tx::test::kPgService;
    const std::string free = "t" + std::to_string(getpid()) + "_placement";
    std::string location;
    const struct {
        const char* what;
        std::string service, schema;
        PlacementRefusal refusal;
    } cases[] = {
        {"capitals", service, "Atelier", PlacementRefusal::BadSchema},
        {"too long for the schemas beside it", service, std::string(50, 'a'),
         PlacementRefusal::BadSchema},
        {"a service no file names", "nulle_part", free, PlacementRefusal::NoService},
        {"all good", service, free, PlacementRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tx::dossier::CheckServerPlacement(c.service, c.schema, location), c.refusal)
            << c.what;
    EXPECT_EQ(location, "pgsql:" + service + "/" + free);

    ASSERT_TRUE(tx::test::HaltPgCluster());
    const PlacementRefusal down = tx::dossier::CheckServerPlacement(service, free, location);
    ASSERT_TRUE(tx::test::ResumePgCluster());
    EXPECT_EQ(down, PlacementRefusal::Unreachable);
}

TEST_F(ServerPlacementTest, TheDossierFileNamesTheServerOnceTheDataAreThere) {
    const std::string first = NewDossier("Atelier");
    const std::string location = tx::test::NewPgLocation();
    tx::engine::PgLocation place;
    ASSERT_TRUE(tx::engine::ParsePgLocation(location, place));
    std::string checked;
    ASSERT_EQ(tx::dossier::CheckServerPlacement(place.service, place.schema, checked),
              PlacementRefusal::None);
    const std::string data = DataOf(first) + "/tarlen.db";
    ASSERT_EQ(tx::dossier::PutDossierOnServer(first.c_str(), checked), tx::engine::kOk);
    EXPECT_EQ(ServerOf(first), location);
    EXPECT_EQ(Digests(location), Digests(data)) << "every table there, as in the data folder";
    EXPECT_EQ(tx::dossier::CheckServerPlacement(place.service, place.schema, checked),
              PlacementRefusal::SchemaTaken);
    EXPECT_EQ(tx::dossier::PutDossierOnServer(first.c_str(), checked), tx::engine::kBadName)
        << "a dossier already on a server stays there";

    // Another dossier sent to the same schema (taken since the check): refused, the dossier
    // stays where it was and the first one's data stay whole.
    const std::string second = NewDossier("Boutique");
    EXPECT_EQ(tx::dossier::PutDossierOnServer(second.c_str(), location), tx::engine::kDuplicateKey);
    EXPECT_EQ(ServerOf(second), "");
    EXPECT_EQ(Digests(location), Digests(data));
}

// A dossier in a folder named with accents, given as the program spells its paths
// (Windows-1252): its data are found and copied, as from any other folder.
TEST_F(ServerPlacementTest, ADossierInAFolderNamedWithAccentsGoesToTheServer) {
    const fs::path directory = fs::path(folder) / "Donn\xC3\xA9"
                                                  "es d'H\xC3\xA9l\xC3\xA8ne";
    fs::create_directories(directory);
    const Chaine spelt = tx::core::NativeToProgramPath(directory.string());
    CFolder dossier;
    ASSERT_EQ(dossier.CreerDossier(spelt, CTarlenDoc::kExtension, 1, 0, "Atelier"), 1);
    const Chaine file = spelt + "/Atelier" + CTarlenDoc::kExtension;
    const std::string location = tx::test::NewPgLocation();
    ASSERT_EQ(tx::dossier::PutDossierOnServer(file, location), tx::engine::kOk);
    EXPECT_EQ(ServerOf(file.c_str()), location);
    EFolder placed;
    ASSERT_TRUE(placed.Open(file));
    EXPECT_EQ(Digests(location),
              Digests(tx::core::NativePath(placed.GetDataPath(-1)) + "/tarlen.db"));
}

} // namespace
