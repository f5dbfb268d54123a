// A throw-away dossier for benchmarks: the compiled dictionary and every table in a temporary
// folder, with the company record created; removed with the object.
#pragma once

#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/Descriptors.h"
#include "platform/engine/ESchema.h"
#include "tables/company/CSociete.h"
#include "tables/items/CFamille.h"

#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>

namespace tx::bench {

// Builds a complete dossier in a new temporary folder and deletes it when the object goes. The
// constructor writes the dictionary file first, since Open loads it, and reads the company record
// once the schema is current. Open can be called again to reload dictionary and schema over the
// same data.
struct Dossier {
    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<TarlenSchema> schema;

    Dossier() {
        // mkdtemp replaces the X's in place, so it needs this writable string.
        std::string pattern = std::filesystem::temp_directory_path().string() + "/txbench-XXXXXX";
        folder = mkdtemp(pattern.data());
        std::filesystem::create_directories(folder + "/data");
        DDicoHandler::Create(Chaine((folder + "/tarlen.dic").c_str()),
                             tx::dico::CompiledDictionary());
        Open();
        CSociete societe;
        societe.ReadSociete();
    }
    ~Dossier() {
        // The current schema is a plain pointer and must be cleared before its object is
        // destroyed.
        ESchema::SetCurrent(nullptr);
        schema.reset();
        std::filesystem::remove_all(folder);
    }
    // Item families "F0", "F1", ... in one transaction.
    static void AddFamilies(int count) {
        CFamille familles;
        familles.StartTransaction();
        for (int f = 0; f < count; ++f) {
            familles.InitBuffer();
            familles.Rec().SetCodeFam("F" + std::to_string(f));
            familles.Insert();
        }
        familles.CloseTransaction();
    }
    void Open() {
        ESchema::SetCurrent(nullptr);
        // The schema was built on the old dictionary's pointer, so it goes before the next line
        // replaces that dictionary.
        schema.reset();
        dico = DDicoHandler::Load(Chaine((folder + "/tarlen.dic").c_str()), 1);
        schema = std::make_unique<TarlenSchema>(dico.get());
        for (int placement : {0, 3})
            schema->InsertPath(placement, (folder + "/data").c_str());
        ESchema::SetCurrent(schema.get());
    }
};

} // namespace tx::bench
