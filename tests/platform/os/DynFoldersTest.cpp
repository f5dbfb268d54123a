// The dossiers of another program known on this machine: those of the kind's folder (and one
// folder below it), the ones chosen lately first, each once by its key.
#include "platform/os/DynFolders.h"
#include "platform/os/RegKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DynFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dynfolders-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        ::setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
        ERegKey::SetDefaultRoot("Tarlenix", "");
        EDynFolders::DeclareKind("Compta", ".sbn");
        ASSERT_TRUE(EDynFolders::SetFolder("Compta", (m_folder / "compta").c_str()));
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_folder);
    }
    // A dossier file at `path` with `key` and `name`, its last financial year 3.
    static void Dossier(const fs::path& path, const char* key, const char* name) {
        fs::create_directories(path.parent_path());
        IniDocument file = EFolder::NewFile(path.c_str());
        file.SetText(EFolder::kSection, "Cle", key);
        file.SetText(EFolder::kSection, "RaisonSociale", name);
        file.SetText(EFolder::kSection, "Exercice", "2");
        file.SetText(EFolder::kSection, "DernierExercice", "3");
        file.SetText(EFolder::kSection, "Donnees", "Compta");
        file.SetText(EFolder::kSection, "MotDePasse", "");
        ASSERT_TRUE(file.Save());
    }
    static std::vector<uint64_t> Keys(const EFoldersArray& folders) {
        std::vector<uint64_t> keys;
        for (const EFolder& folder : folders.GetFolders())
            keys.push_back(folder.GetQVXKey());
        return keys;
    }

    fs::path m_folder;
};

// The kind's files of the folder and of its subfolders, in name order; deeper files, other
// extensions, files that are no dossier or have no key, and a second file of a known key are
// left out.
TEST_F(DynFoldersTest, TheKindsFolderListsItsDossiersOnceByKey) {
    const fs::path compta = m_folder / "compta";
    Dossier(compta / "b.sbn", "20", "Second");
    Dossier(compta / "Atelier" / "a.SBN", "10", "Premier");
    Dossier(compta / "Atelier" / "copie.sbn", "10", "Copie");
    Dossier(compta / "x" / "y" / "profond.sbn", "30", "Trop loin");
    Dossier(compta / "autre.tdf", "40", "Autre programme");
    Dossier(compta / "sans.sbn", "0", "Sans cle");
    std::ofstream(compta / "vide.sbn") << "pas un dossier\n";

    const EFoldersArray folders = EDynFolders::Default("Compta");

    EXPECT_EQ(Keys(folders), (std::vector<uint64_t>{10, 20}));
    ASSERT_NE(folders.Get(20), nullptr);
    EXPECT_EQ(fs::path(folders.Get(20)->GetIniPath().c_str()), compta / "b.sbn");
    EXPECT_EQ(folders.Get(0), nullptr);
    EXPECT_EQ(folders.Get(30), nullptr);
    EXPECT_EQ(fs::path(folders.Get(10)->GetDataPath(folders.Get(10)->GetLastExercice()).c_str()),
              compta / "Atelier" / "Compta.3");
    EXPECT_EQ(Keys(EDynFolders::Default("Inconnu")), std::vector<uint64_t>{})
        << "a kind never declared lists nothing";
}

// A dossier chosen elsewhere is kept for the next lists, first; chosen again, it moves up, and
// one gone since is dropped.
TEST_F(DynFoldersTest, TheDossiersChosenLatelyComeFirst) {
    Dossier(m_folder / "compta" / "a.sbn", "10", "Premier");
    Dossier(m_folder / "ailleurs" / "c.sbn", "50", "Ailleurs");
    Dossier(m_folder / "ailleurs" / "d.sbn", "60", "Ailleurs aussi");
    for (const char* name : {"c.sbn", "d.sbn"}) {
        EFolder chosen;
        ASSERT_TRUE(chosen.Open((m_folder / "ailleurs" / name).c_str()));
        EFoldersArray folders = EDynFolders::Default("Compta");
        ASSERT_TRUE(folders.SetMRU(chosen));
        EXPECT_EQ(folders.GetFolders().front().GetQVXKey(), chosen.GetQVXKey());
    }
    EXPECT_EQ(Keys(EDynFolders::Default("Compta")), (std::vector<uint64_t>{60, 50, 10}));

    fs::remove(m_folder / "ailleurs" / "d.sbn");
    EXPECT_EQ(Keys(EDynFolders::Default("Compta")), (std::vector<uint64_t>{50, 10}));
    EFolder none;
    EXPECT_FALSE(EDynFolders::Default("Compta").SetMRU(none)) << "a dossier not read";
}

} // namespace
