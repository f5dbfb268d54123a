// The line formats of the accounting export, byte for byte against the lines worked by hand
// from their layouts, and the framework's refusals.
#include "accounting/export/ExportCompta.h"
#include "accounting/export/ExportLignes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tx::test {
namespace {

class ExportFormatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("export-formats-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        tx::accounting::SetExportIdentity({"Tarlenix", "Tarlenix", "1.2.3.4", "Atelier"});
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    static sEcritureExport Entry(double debit, double credit) {
        sEcritureExport e{};
        std::strcpy(e.Journal, "VE");
        e.Date = EDate(3, 2, 2026);
        std::strcpy(e.Compte, "411MARTIN");
        std::strcpy(e.Reference, "FC12");
        std::strcpy(e.Libelle, "Facture FC12");
        std::strcpy(e.LibelleCompte, "Martin");
        std::strcpy(e.Devise, "EUR");
        e.Debit = debit;
        e.Credit = credit;
        e.Quantite = 1.5;
        e.Quantite2 = 2;
        e.DateEcheance = EDate(3, 3, 2026);
        e.DecimalesMontant = 2;
        e.DecimalesQuantite = 3;
        return e;
    }
    // The file written by format `format` for a debit of 5 and a credit of 12.5.
    std::string Written(int format) {
        const std::string path = (m_folder / "export.txt").string();
        {
            auto writer = CreateExportCompta(format, path.c_str(), EDate(), EDate());
            EXPECT_NE(writer, nullptr);
            if (writer == nullptr)
                return {};
            EXPECT_TRUE(writer->WriteEcriture(Entry(5, 0)));
            EXPECT_TRUE(writer->WriteEcriture(Entry(0, 12.5)));
            writer->WriteFin();
        }
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_folder;
};

TEST_F(ExportFormatsTest, LineFormatsWriteTheirLayoutsByteForByte) {
    const struct {
        int format;
        const char* expected;
    } cases[] = {
        {7, "###QVXTarlenix\r\n###QVXINFOS:soft=Tarlenix;version=1.2.3.4;rs=Atelier\r\n"
            "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,D,030326,EUR\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,C,030326,EUR\r\n"},
        {8, "###QVXTarlenix\r\n###QVXINFOS:soft=Tarlenix;version=1.2.3.4;rs=Atelier\r\n"
            "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,D,030326,EUR\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,C,030326,EUR\r\n"},
        {6, "1,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",      5.00,     1.500,     "
            "2.000,D,030326\r\n"
            "2,030226,VE,411MARTIN,,\"Facture FC12\",\"FC12\",     12.50,     1.500,     "
            "2.000,C,030326\r\n"},
        {11, "VE,03/02/2026,FC12,411MARTIN,Facture FC12,D,        5.00,Martin,        2.00,"
             "        1.50,03/03/2026\r\n"
             "VE,03/02/2026,FC12,411MARTIN,Facture FC12,C,       12.50,Martin,        2.00,"
             "        1.50,03/03/2026\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.format), c.expected) << c.format;
}

TEST_F(ExportFormatsTest, TheFrameworkRefusesWhatItCannotWrite) {
    EXPECT_EQ(CreateExportCompta(12, (m_folder / "a.txt").string().c_str(), EDate(), EDate()),
              nullptr);
    EXPECT_EQ(GetExportError(), 1);
    EXPECT_EQ(
        CreateExportCompta(7, (m_folder / "absent" / "a.txt").string().c_str(), EDate(), EDate()),
        nullptr);
    EXPECT_EQ(GetExportError(), 3);

    const std::string path = (m_folder / "b.txt").string();
    auto writer = CreateExportCompta(7, path.c_str(), EDate(), EDate());
    ASSERT_NE(writer, nullptr);
    EXPECT_TRUE(writer->m_debutExercice.IsValid());
    EXPECT_EQ(writer->m_finExercice.day, 31);
    EXPECT_FALSE(SetExportOption(writer.get(), 9, "x"));
    EXPECT_TRUE(SetExportOption(writer.get(), 6, "EURO-ZONE1"));
    EXPECT_STREQ(writer->m_devise, "EURO-ZON");
    EXPECT_FALSE(writer->WriteCompte(sCompteExport{}));
    EXPECT_EQ(GetExportError(), 7);
    EXPECT_FALSE(writer->WriteJournal(sJournalExport{}));
    EXPECT_EQ(GetExportError(), 8);
}

} // namespace
} // namespace tx::test
