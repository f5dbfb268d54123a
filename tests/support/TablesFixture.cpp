// A small dossier for the table classes' tests.
#include "tests/support/TablesFixture.h"
#include "tests/support/RefuseWrites.h"

#include "dossier/AppContext.h"
#include "platform/dictionary/Descriptors.h"
#include "platform/engine/ESchema.h"

#include <filesystem>
#include <sqlite3.h>
#include <stdlib.h>
#include <string>

namespace fs = std::filesystem;

// Gives a test its own dossier in a temporary folder and makes its schema the program's current
// one. SetUp writes the dictionary file before OpenDossier loads it back, and OpenDossier can run
// again on the same folder. TearDown puts back the user and the message box handler, both kept
// outside the fixture, and deletes the folder last.
void TablesFixture::SetUp() {
    std::string pattern = fs::temp_directory_path().string() + "/txtables-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder + "/data");
    Chaine dic((folder + "/tarlen.dic").c_str());
    ASSERT_TRUE(DDicoHandler::Create(dic, tx::dico::CompiledDictionary()));
    OpenDossier();
    // The user these tests work as goes with them: the tests of a later fixture find the one
    // they had.
    previousUser = AppContext::Get().currentUser;
    AppContext::Get().currentUser = "ADMIN";
    previousBoxes = SetMessageBoxHandler(&boxes);
}

void TablesFixture::OpenDossier() {
    // The current pointer is cleared before the schema it points to is destroyed, and the schema
    // goes before the dictionary, whose raw pointer it was built with.
    ESchema::SetCurrent(nullptr);
    schema.reset();
    dico = DDicoHandler::Load(Chaine((folder + "/tarlen.dic").c_str()), 1);
    ASSERT_NE(dico, nullptr);
    schema = std::make_unique<TarlenSchema>(dico.get());
    schema->InsertPath(0, DataLocation().c_str());
    schema->InsertPath(3, (folder + "/data").c_str());
    ESchema::SetCurrent(schema.get());
}

void TablesFixture::TearDown() {
    AppContext::Get().currentUser = previousUser;
    SetMessageBoxHandler(previousBoxes);
    ESchema::SetCurrent(nullptr);
    schema.reset();
    fs::remove_all(folder);
}

bool RefuseWritesIn(const std::string& file, int table, const char* operation) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when the open fails, so it is closed on this path
        // too.
        sqlite3_close(db);
        return false;
    }
    // A trigger is stored in the database file, so it outlives this connection and also stops
    // writes made through others. Table 24396 with "INSERT" gives refuse_INSERT_t24396 on t24396;
    // asking for the same pair twice fails, because the name is taken.
    const std::string name = "t" + std::to_string(table);
    const std::string sql = "CREATE TRIGGER refuse_" + std::string(operation) + "_" + name +
                            " BEFORE " + operation + " ON " + name +
                            " BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const int created = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return created == SQLITE_OK;
}

void TablesFixture::RefuseWrites(int table, const char* operation) {
    EXPECT_TRUE(RefuseWritesIn(folder + "/data/tarlen.db", table, operation));
}
