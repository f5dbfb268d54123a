// A small dossier for the table classes' tests.
#include "tests/tables/TablesFixture.h"

#include "platform/dictionary/Descriptors.h"
#include "dossier/AppContext.h"
#include "platform/engine/ESchema.h"

#include <filesystem>
#include <stdlib.h>

namespace fs = std::filesystem;

// Builds a temporary folder with a newly created dictionary and a data directory, then makes a
// schema over them the current one. OpenDossier loads both again from that folder, and TearDown
// puts the previous message box handler back before removing the folder.
void TablesFixture::SetUp() {
    std::string pattern = fs::temp_directory_path().string() + "/txtables-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder + "/data");
    Chaine dic((folder + "/tarlen.dic").c_str());
    ASSERT_TRUE(DDicoHandler::Create(dic, tx::dico::CompiledDictionary()));
    OpenDossier();
    AppContext::Get().currentUser = "ADMIN";
    previousBoxes = SetMessageBoxHandler(&boxes);
}

void TablesFixture::OpenDossier() {
    // The global pointer is cleared first, then the schema goes, because it was built on the dico
    // that Load replaces.
    ESchema::SetCurrent(nullptr);
    schema.reset();
    dico = DDicoHandler::Load(Chaine((folder + "/tarlen.dic").c_str()), 1);
    ASSERT_NE(dico, nullptr);
    schema = std::make_unique<TarlenSchema>(dico.get());
    for (int placement : {0, 3})
        schema->InsertPath(placement, (folder + "/data").c_str());
    ESchema::SetCurrent(schema.get());
}

void TablesFixture::TearDown() {
    SetMessageBoxHandler(previousBoxes);
    ESchema::SetCurrent(nullptr);
    schema.reset();
    fs::remove_all(folder);
}
