// The companion export through the "ZQExport" verb of the program started on the demonstration
// dossier: the tables named (any case, any separator) that have computed fields are cloned
// whole into "Extensions", the others skipped or logged, and the run ends with its state; a
// family of documents without a model is logged and ends it in error; the progress figures and
// the reading of the verb's text as tables of cases.
#include "accounting/masterdata/FatClone.h"
#include "accounting/masterdata/ZQExportCommand.h"
#include "core/NativePath.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "print/documents/PieceModels.h"
#include "shell/app/InstallAccounting.h"
#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(ClonePercent, FollowsTablesAndRecords) {
    const struct {
        uint32_t table, tables, record, records;
        int percent;
    } cases[] = {
        {2, 4, 0, 0, 50},  // the start of the third of four tables
        {2, 4, 1, 4, 56},  // its second record of four
        {2, 4, 4, 4, 75},  // past its last record: the next table's start
        {3, 4, 4, 4, 100}, // past the last table
        {0, 0, 0, 0, 100}, // nothing to clone
        {0, 3, 0, 0, 0},   {1, 3, 0, 0, 33},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClonePercent(c.table, c.tables, c.record, c.records), c.percent)
            << c.table << "/" << c.tables << " " << c.record << "/" << c.records;
}

TEST(ZQExportParameters, NamesAndTheDocumentsStep) {
    const struct {
        const char* text;
        std::vector<std::string> names;
        bool pdf;
        int fromYear; // 0: no date given
        const char* folder;
    } cases[] = {
        {"A;B;;C,D E/F", {"A", "B", "C", "D", "E", "F"}, false, 0, ""},
        {"", {}, false, 0, ""},
        {"/PDF", {}, true, 0, ""},
        {"Client.btr/pdf01/01/2025   C:\\PDF", {"Client.btr"}, true, 2025, "C:\\PDF"},
        {"/PDF31/02/2025 D:\\x", {}, true, 0, "D:\\x"},  // not a date: the folder still
        {"/PDF01/01/2025 x", {}, true, 0, ""},           // 12 characters: neither
        {"A/PDF;B/Pdf", {"A", "PDF", "B"}, true, 0, ""}, // cut at the last one
    };
    for (const auto& c : cases) {
        const ZQExportParameters p = ParseZQExportParameters(c.text);
        std::vector<std::string> names;
        for (const Chaine& name : p.tables)
            names.emplace_back(name.c_str());
        EXPECT_EQ(names, c.names) << c.text;
        EXPECT_EQ(p.pdf, c.pdf) << c.text;
        EXPECT_EQ(p.pdfFrom.IsValid() ? int(p.pdfFrom.year) : 0, c.fromYear) << c.text;
        EXPECT_EQ(std::string(p.pdfFolder.c_str()), c.folder) << c.text;
    }
}

class CompanionExportTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        // The demonstration's records without its documents: the export of the documents is
        // shown with none to write (the prints' models are not installed here).
        ::setenv("TARLENIX_DEMO_MASTER_DATA", "1", 1);
        tx::test::ShellTestApp first(std::vector<std::string>{});
        const bool started = first.InitInstance();
        ::unsetenv("TARLENIX_DEMO_MASTER_DATA");
        ASSERT_TRUE(started);
        m_dossier = tx::core::NativePath(CTarlenApp::GetLastDossier());
        first.ExitInstance();
    }
    // The program started for the verb with `parameters`; its exit code.
    int Export(const std::string& parameters) {
        tx::test::ShellTestApp app(std::vector<std::string>{m_dossier, "/ZQExport", parameters});
        tx::shell::InstallAccounting(app);
        EXPECT_TRUE(app.InitInstance());
        m_extensions = tx::core::NativePath(tx::accounting::ZQExportFolder());
        QApplication::processEvents();
        const int exitCode = app.m_nExitCode;
        CTarlenApp::SetAccountingCommands(nullptr);
        app.ExitInstance();
        return exitCode;
    }
    // The program started as the user does, on the same dossier, for the test to read it.
    void Open() {
        m_app = std::make_unique<tx::test::ShellTestApp>(std::vector<std::string>{});
        ASSERT_TRUE(m_app->InitInstance());
    }
    void TearDown() override {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTestFolder::TearDown();
    }
    std::string Log() const {
        std::ifstream in(m_extensions / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_dossier;
    std::unique_ptr<tx::test::ShellTestApp> m_app;
    fs::path m_extensions;
};

TEST_F(CompanionExportTest, TheNamedTablesWithComputedFieldsAreClonedWhole) {
    EXPECT_EQ(Export("client.BTR;;FamCli.btr,Pays.btr Rien.btr/Client.btr"), 2);
    EXPECT_TRUE(fs::exists(m_extensions / "Client.fatbtr"));
    EXPECT_TRUE(fs::exists(m_extensions / "FamCli.fatbtr"));
    EXPECT_FALSE(fs::exists(m_extensions / "Pays.fatbtr")) << "no computed fields";

    // Each customer as the program reads it, computed part included.
    Open();
    const DDico& dico = *ESchema::Current()->GetDico();
    const DRubricTable& table = *dico.GetTable(tx::rec::Client::kTable);
    tx::dico::TableDesc desc = table.Desc();
    desc.storedLength = desc.bufferLength;
    DRubricTable fat(&dico, desc);
    EDataTable clone;
    ASSERT_TRUE(clone.Open(&fat, Chaine((m_extensions / "Client.fatbtr").string().c_str()), 254,
                           false, nullptr));
    std::unique_ptr<EDataTable> customers = DossierApp::AllocTable(tx::rec::Client::kTable);
    int records = 0;
    for (int32_t pos = customers->GetFirst(); pos >= 0; pos = customers->GetNext(), ++records) {
        ASSERT_GE(records == 0 ? clone.GetFirst() : clone.GetNext(), 0);
        EXPECT_EQ(std::memcmp(clone.GetBuffer(), customers->GetBuffer(), table.GetBufferLength()),
                  0)
            << records;
    }
    EXPECT_GT(records, 0);
    EXPECT_LT(clone.GetNext(), 0) << "one record in the clone per customer";

    const std::string log = Log();
    EXPECT_EQ(log.find("\nVarnok Export started on "), 0u) << log;
    EXPECT_NE(log.find("] 'Rien.btr'  does not exist => skipped\n"), std::string::npos) << log;
    EXPECT_NE(
        log.find("] 'Client.btr ' " + std::string(table.GetHeader().c_str()) + " (Running)\n"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("] Export completed.\nVarnok Export finished on "), std::string::npos)
        << log;

    // A second run appends its own lines after a blank line.
    m_app->ExitInstance();
    m_app.reset();
    // The documents follow the tables, here from a date after every one of them.
    const std::string pdfs = tx::core::NativeToProgramPath((m_folder / "pdf").string()).c_str();
    EXPECT_EQ(Export("Client.btr/PDF01/01/2099 " + pdfs), 2) << Log();
    EXPECT_TRUE(fs::is_empty(m_folder / "pdf"));
    const std::string second = Log();
    EXPECT_NE(second.find("\n\nVarnok Export started on "), std::string::npos) << second;
}

// An invoice on file whose family has no model the library can print with: the documents'
// step stops before printing, the log tells the family, and the run ends in error.
TEST_F(CompanionExportTest, AFamilyWithoutModelIsLoggedAndEndsTheRunInError) {
    Open();
    {
        CPiece pieces;
        pieces.InitBuffer();
        tx::rec::Piece invoice = pieces.Rec();
        invoice.SetTypePiece(tx::documents::kFacture);
        invoice.SetPrefixe("FC");
        invoice.SetNumero(1);
        EDate today;
        today.Today();
        invoice.SetDatePiece(today);
        ASSERT_GE(pieces.Insert(), 0);
    }
    m_app->ExitInstance();
    m_app.reset();
    const std::string pdfs = tx::core::NativeToProgramPath((m_folder / "pdf").string()).c_str();
    EXPECT_EQ(Export("Client.btr/PDF01/01/2000 " + pdfs), 4) << Log();
    const std::string family = tx::print::PieceModelFamily(tx::documents::kFacture, false).c_str();
    EXPECT_NE(Log().find("] '" + family + "' Mod\xE8le manquant\n"), std::string::npos) << Log();
    EXPECT_TRUE(fs::is_empty(m_folder / "pdf"));
}

} // namespace
