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

// Models are listed by what their files hold now: a file changed since it was read, in this
// folder or in another, is listed as it stands, and each under its own path.
TEST(ModelLibrary, AModelIsListedAsItsFileNowStands) {
    namespace fs = std::filesystem;
    const fs::path first = fs::temp_directory_path() / "tx_model_listing_1";
    const fs::path second = fs::temp_directory_path() / "tx_model_listing_2";
    for (const fs::path& folder : {first, second}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    const auto write = [](const fs::path& file, const char* text) { std::ofstream(file) << text; };
    const auto names = [](const ObjLib& library) {
        const auto listed = library.GetListeModele("Listes!Clients");
        return listed ? *listed : std::vector<Chaine>();
    };
    const char* const one = "<report family='Listes!Clients' name='Un'/>";
    write(first / "A.xml", one);
    ObjLib library(Chaine(first.string().c_str()));
    EXPECT_EQ(names(library), std::vector<Chaine>{"Un"});
    write(first / "A.xml", "<report family='Listes!Clients' name='Deux'/>");
    library.Refresh();
    EXPECT_EQ(names(library), std::vector<Chaine>{"Deux"});
    write(first / "A.xml", "<report");
    library.Refresh();
    EXPECT_EQ(names(library), std::vector<Chaine>());

    write(second / "A.xml", one);
    const ObjLib other(Chaine(second.string().c_str()));
    EXPECT_EQ(names(other), std::vector<Chaine>{"Un"});
    EXPECT_EQ(other.GetPath("Listes!Clients", "Un"), Chaine((second / "A.xml").string().c_str()));
    for (const fs::path& folder : {first, second})
        fs::remove_all(folder);
}

} // namespace
