// The model library of a dossier: the shipped models are copied in once and never over a
// model the user changed; families list their models; identifiers name a model both ways.
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using tx::report::ObjLib;

TEST(ModelLibrary, EveryShippedModelReads) {
    int count = 0;
    for (auto* m = tx::report::ShippedModelsBegin(); m != tx::report::ShippedModelsEnd(); ++m) {
        tx::report::ModelError error;
        EXPECT_NE(tx::report::ReadModel(m->text, error), nullptr) << m->fileName << error.detail;
        ++count;
    }
    EXPECT_GE(count, 21);
}

TEST(ModelLibrary, InstallsOnceListsAndNamesModels) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tx_model_library";
    fs::remove_all(folder);
    const Chaine path(folder.string().c_str());
    EXPECT_GE(ObjLib::InstallShippedModels(path), 21);
    // A model the user changed stays as it is.
    std::ofstream(folder / "VenteFactureHT.xml")
        << "<report family='Pieces de Vente!Facture HT' name='Maison'/>";
    EXPECT_EQ(ObjLib::InstallShippedModels(path), 0);
    std::ofstream(folder / "Autre.xml")
        << "<report family='Pieces de Vente!Facture HT' name='Avec logo' id='77' preview='1'/>";
    std::ofstream(folder / "broken.xml") << "<report";

    ObjLib library(path);
    const auto names = library.GetListeModele("Pieces de Vente!Facture HT");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(*names, (std::vector<Chaine>{"Avec logo", "Maison"}));
    EXPECT_EQ(library.GetListeModele("Inconnue!Liste"), nullptr);
    EXPECT_EQ(library.GetPath("Pieces de Vente!Facture HT", "AVEC LOGO"),
              Chaine((folder / "Autre.xml").string().c_str()));
    EXPECT_TRUE(library.IsForPreview("Pieces de Vente!Facture HT", "Avec logo"));
    EXPECT_EQ(library.GetMUID("Pieces de Vente!Facture HT", "Avec logo"), 77u);
    Chaine family, model;
    ASSERT_TRUE(library.GetModeleInfos(library.GetMUID("Pieces de Vente!Facture HT", "Maison"),
                                       family, model));
    EXPECT_EQ(model, Chaine("Maison"));
    EXPECT_FALSE(library.MUIDExist(12345));
    EXPECT_NE(library.GetListeModele("Pieces de stock!Sorties"), nullptr);
    fs::remove_all(folder);
}

} // namespace
