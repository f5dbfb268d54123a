// The names of the item ranges written into the data dictionary of a dossier.
#include "shell/app/RangeLabels.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// Checks renaming and resetting of item range names against a dictionary file built for each test
// from the compiled dictionary. The tests change the loaded dictionary through its handler and
// read the names back from that same handler, without reloading the file.
class RangeLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from sharing one file.
        m_path = std::filesystem::temp_directory_path() /
                 ("tarlenix-ranges-" + std::to_string(::getpid()) + ".dic");
        ASSERT_TRUE(DDicoHandler::Create(m_path.c_str(), tx::dico::CompiledDictionary()));
        m_dico = DDicoHandler::Load(m_path.c_str(), 1);
        ASSERT_NE(m_dico, nullptr);
    }
    void TearDown() override { std::filesystem::remove(m_path); }
    std::string Header(const char* rubric, const char* field = nullptr) {
        DRubricTable* table = m_dico->GetDico().FindRubric(rubric);
        if (table == nullptr)
            return "?";
        // The cast gives both branches a common base type, so one expression serves a table or one
        // of its fields.
        const DDicoBase* item =
            field ? static_cast<const DDicoBase*>(table->FindVariable(field)) : table;
        return item ? item->GetHeader().c_str() : "?";
    }

    std::filesystem::path m_path;
    std::unique_ptr<DDicoHandler> m_dico;
};

TEST_F(RangeLabelsTest, ARangesNamesReachEveryItemThatDescribesIt) {
    DDico& dico = m_dico->GetDico();
    dico.SetInternalFlag(24, true);
    // The index counts from zero: 1 renames "Gamme2" and the "Gam2" bounds. The range's own table
    // takes the plural as header, fields elsewhere the singular.
    tx::shell::RenameRangeLabels(*m_dico, 1, "Taille", "Tailles");
    EXPECT_EQ(Header("Gamme2"), "Tailles");
    EXPECT_EQ(std::string(dico.FindRubric("Gamme2")->GetDescription().c_str()), "Taille");
    for (const char* table : {"Article", "Ligne", "LigneComp", "KRstat"})
        EXPECT_EQ(Header(table, "Gamme2"), "Taille") << table;
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the \xE9 escape.
    EXPECT_EQ(Header("Articles!Liste", "Gam2Deb"), "Taille D\xE9"
                                                   "but");
    EXPECT_EQ(Header("Articles!Liste", "Gam2Fin"), "Taille Fin");
    EXPECT_NE(Header("Article", "Gamme1"), "Taille") << "other ranges keep their names";
    EXPECT_TRUE(dico.GetInternalFlag(24)) << "the dictionary's own flag is kept";
    EXPECT_TRUE(dico.FindRubric("Gamme2")->GetInternalFlag(25));
    EXPECT_EQ(m_dico->GetUserVersion(), 1u);

    // An empty plural empties the range table's header; its description stays the singular.
    tx::shell::RenameRangeLabels(*m_dico, 1, "Couleur", "");
    EXPECT_EQ(Header("Gamme2"), "");
    EXPECT_EQ(std::string(dico.FindRubric("Gamme2")->GetDescription().c_str()), "Couleur");

    // The reset takes no index and brings back numbered default names, even after an empty plural.
    tx::shell::ResetRangeLabels(*m_dico);
    EXPECT_EQ(Header("Gamme2"), "Gammes 2");
    EXPECT_EQ(Header("Ligne", "Gamme3"), "Gamme 3");
}

} // namespace
