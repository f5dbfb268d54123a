// The item tables' small dossier.
#include "tests/support/ItemsFixture.h"

#include "platform/dictionary/Descriptors.h"
#include "platform/engine/ESchema.h"

#include <filesystem>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace tx::test {

ItemsFixture::ItemsFixture() {
    std::string pattern = fs::temp_directory_path().string() + "/txitems-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder + "/data");
    Chaine dic((folder + "/tarlen.dic").c_str());
    EXPECT_TRUE(DDicoHandler::Create(dic, tx::dico::CompiledDictionary()));
    dico = DDicoHandler::Load(dic, 1);
    EXPECT_NE(dico, nullptr);
    schema = std::make_unique<TarlenSchema>(dico.get());
    for (int placement : {0, 3})
        schema->InsertPath(placement, (folder + "/data").c_str());
    ESchema::SetCurrent(schema.get());

    societe.tauxTva = {0, 20, 5.5, 10, 2.1, 0, 0, 0, 0, 0};
    societe.tauxTpf = {0, 1, 2, 0, 0, 0, 0, 0, 0, 0};
    societe.coeff = {2, 1.5, 0, 0, 0};
    societe.codeTva = {1, 1, 2, 1, 3};
    societe.texteA = "706000";
    societe.texteB = "707000";
    societe.texte = {"706100", "706200", "706300", "706400"};
    societe.option5 = 3;
    societe.depots = {"", "D1"};
    societe.depotDefaut = "D1";
    ArticleSociete::Install(&societe);
    ArticleLiens::Install(&liens);
    previousBoxes = SetMessageBoxHandler(&boxes);
}

ItemsFixture::~ItemsFixture() {
    SetMessageBoxHandler(previousBoxes);
    ArticleLiens::Install(nullptr);
    ArticleSociete::Install(nullptr);
    ESchema::SetCurrent(nullptr);
    schema.reset();
    fs::remove_all(folder);
}

} // namespace tx::test
