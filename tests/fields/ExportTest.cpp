// The database export: sources over engine tables with their linked fields, the zip archive
// with one text file per table and a manifest, progress and cancel.
#include "FieldDictionary.h"

#include "core/AppServices.h"
#include "core/Tableau.h"
#include "fields/ArchiveOperation.h"
#include "fields/DatabaseExport.h"
#include "fields/ErBuffer.h"
#include "fields/ImportValue.h"
#include "fields/SpreadsheetText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <zip.h>

namespace {

using namespace fieldtest;

// Cancelling is driven by the number of SetPos calls: with cancelAt = 1 the first report passes
// and the next IsCancelled answers true. The default -1 never cancels.
class FakeProgress : public IProgressDlg {
public:
    int cancelAt = -1;
    int last = -1;
    int calls = 0;
    bool IsCancelled() override { return cancelAt >= 0 && calls >= cancelAt; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int position) override {
        last = position;
        ++calls;
    }
    void StepIt() override {}
    void ShowProgressBar(bool, int) override {}
};

// The two marker texts let a test tell a missing archive or entry from one that exists but is
// empty.
std::string ReadEntry(const std::string& zipPath, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return "<no archive>";
    std::string out;
    if (zip_file_t* file = zip_fopen(archive, name, 0)) {
        char buffer[4096];
        zip_int64_t n = 0;
        // Both the end of the entry, 0, and a read error, a negative count, end the loop.
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            out.append(buffer, static_cast<size_t>(n));
        zip_fclose(file);
    } else {
        out = "<no entry>";
    }
    zip_close(archive);
    return out;
}

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/txfields-XXXXXX";
        // mkdtemp replaces the six X in place, so it needs a writable string. Each test gets its
        // own folder and cannot meet files left by another.
        folder = mkdtemp(pattern.data());
        const Chaine dicoPath((folder + "/tarlen.dic").c_str());
        DDicoHandler::Create(dicoPath, Dictionary());
        dico = DDicoHandler::Load(dicoPath, 1, Dictionary());
        const Chaine db((folder + "/tarlen.db").c_str());
        EDataTable pays, clients;
        ASSERT_TRUE(pays.Open(dico->GetDico().GetTable(kPays), db, 0, false, nullptr));
        InsertPays(pays, 1, "France");
        ASSERT_TRUE(clients.Open(dico->GetDico().GetTable(kClient), db, 0, false, nullptr));
        InsertClient(clients, "C1", 1, 12.5);
        // This code holds the column separator and a non-ASCII byte, to exercise both quoting and
        // conversion to UTF-8.
        InsertClient(clients, "C;2\xE9", 1, 0);
        // No country has the number 7, so this row checks that a client without a linked record is
        // still exported.
        InsertClient(clients, "C3", 7, 1);
        EDataTable infos;
        ASSERT_TRUE(infos.Open(dico->GetDico().GetTable(kInfos), db, 0, false, nullptr));
        // Two rows in the table without a key, to prove that the export does not stop after one.
        for (const char* text : {"Atelier Dupont", "SIRET 12345678900011"}) {
            infos.InitBuffer();
            std::strcpy(reinterpret_cast<char*>(infos.GetBuffer()), text);
            ASSERT_NE(infos.Insert(), -1);
        }
    }
    void TearDown() override {
        // The dictionary handler is released before the folder holding its file is deleted.
        dico.reset();
        std::filesystem::remove_all(folder);
    }
    // The record is written by offset: the number in bytes 0 to 3, the name from byte 4.
    static void InsertPays(EDataTable& t, int32_t id, const char* name) {
        t.InitBuffer();
        std::memcpy(t.GetBuffer(), &id, 4);
        std::strcpy(reinterpret_cast<char*>(t.GetBuffer() + 4), name);
        ASSERT_NE(t.Insert(), -1);
    }
    // Offsets 10 and 38 are not aligned for an int or a double, so the values are copied bytewise.
    // Bytes 14 to 37 belong to the Qte elements and keep what InitBuffer put there. The code must
    // fit in 10 bytes with its NUL.
    static void InsertClient(EDataTable& t, const char* code, int32_t num, double amount) {
        t.InitBuffer();
        std::strcpy(reinterpret_cast<char*>(t.GetBuffer()), code);
        std::memcpy(t.GetBuffer() + 10, &num, 4);
        std::memcpy(t.GetBuffer() + 38, &amount, 8);
        ASSERT_NE(t.Insert(), -1);
    }

    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
};

TEST_F(ExportFixture, SourcesCarryLinkedFields) {
    ExportEData source(dico->GetDico().GetTable(kClient), true,
                       Chaine((folder + "/tarlen.db").c_str()));
    ASSERT_EQ(source.IsError(), 0);
    EXPECT_EQ(source.GetFillFlags(), 0x20001u);
    const ErFieldComposite& fields = source.Fields();
    // An array field is split into one field per element, each found by its index.
    EXPECT_GE(fields.FindField(Chaine("Qte[2]")), 0);
    const int linked = fields.FindField(Chaine("Pays.Nom"));
    ASSERT_GE(linked, 0);
    // Labels of linked fields carry a leading BB byte, which sets them apart from the table's own
    // fields.
    EXPECT_EQ(std::string(fields.GetAt(linked).GetLabel().c_str()), "\xBBNom du pays");
    // Reading a record also fills the linked fields: C1 holds country 1, so the name is France
    // straight away.
    ASSERT_TRUE(source.First());
    EXPECT_EQ(std::string(fields.GetAt(linked).GetBuffer()->AsChaine().c_str()), "France");
    EXPECT_GT(source.GetProgress(), 0);
}

TEST_F(ExportFixture, WritesEveryTableIntoTheArchive) {
    FakeProgress progress;
    CExportDBHandler exporter(&progress);
    // Table 0 asks for all tables; the next test passes an id to export one.
    exporter.SetSource(dico.get(), 0, Chaine());
    const std::string zipPath = folder + "/archive.zip";
    exporter.SetDestination(Chaine(zipPath.c_str()));
    ASSERT_TRUE(exporter.Run()) << exporter.GetError();
    EXPECT_EQ(progress.last, 100);
    const std::string clients = ReadEntry(zipPath, "Client.txt");
    EXPECT_EQ(clients.substr(0, clients.find("\r\n")),
              "Code;Num;Qte[0];Qte[1];Qte[2];Montant;Pays.Id;Pays.Nom");
    // The value is quoted because it contains the separator, and its single byte E9 becomes the
    // two UTF-8 bytes C3 A9.
    EXPECT_NE(clients.find("\"C;2\xC3\xA9\";1;"), std::string::npos) << clients;
    EXPECT_NE(clients.find(";France\r\n"), std::string::npos);
    EXPECT_NE(clients.find(";12,5;"), std::string::npos) << "a decimal comma: " << clients;
    // A table without a key (as the company's record) is written whole.
    EXPECT_EQ(ReadEntry(zipPath, "Infos.txt"),
              "Texte\r\nAtelier Dupont\r\nSIRET 12345678900011\r\n");
    // The row count of 3 includes the client whose country does not exist.
    EXPECT_EQ(ReadEntry(zipPath, "manifest.txt"), "table;file;rows\r\nClient;Client.txt;3\r\nPays;"
                                                  "Pays.txt;1\r\nInfos;Infos.txt;2\r\n");
    // The .part file must be gone after success, leaving the finished archive alone under its
    // final name.
    EXPECT_FALSE(std::filesystem::exists(zipPath + ".part"));
}

TEST_F(ExportFixture, OneTableOrCancel) {
    const std::string onePath = folder + "/one.zip";
    CExportDBHandler one(nullptr);
    one.SetSource(dico.get(), kPays, Chaine());
    one.SetDestination(Chaine(onePath.c_str()));
    ASSERT_TRUE(one.Run());
    EXPECT_EQ(ReadEntry(onePath, "Client.txt"), "<no entry>");
    EXPECT_EQ(ReadEntry(onePath, "Pays.txt"), "Id;Nom\r\n1;France\r\n");

    FakeProgress progress;
    // Cancels after the first progress report, when the export is already under way. Neither the
    // archive nor its .part file may stay behind.
    progress.cancelAt = 1;
    CExportDBHandler cancelled(&progress);
    cancelled.SetSource(dico.get(), 0, Chaine());
    const std::string zipPath = folder + "/cancelled.zip";
    cancelled.SetDestination(Chaine(zipPath.c_str()));
    EXPECT_FALSE(cancelled.Run());
    EXPECT_EQ(cancelled.GetError(), ExportDBInteractive::kCancelled);
    EXPECT_FALSE(std::filesystem::exists(zipPath));
    EXPECT_FALSE(std::filesystem::exists(zipPath + ".part"));
}

TEST(ExportLineTest, FormulasAreWrittenAsTextAndNumbersAsNumbers) {
    // A text starting with =, +, -, @, tab or carriage return gets an apostrophe and quotes, so a
    // spreadsheet does not run it. Numbers stay bare, as do phone numbers: "+33 1 42 00 00 00"
    // passes, but a trailing 'x' or an inner minus, as in "+1-2", brings the guard back. An
    // apostrophe before a formula sign gets a second one, so "'=x" becomes "''=x", while "'abc" is
    // unchanged. Blanks at either end cause quotes without a guard.
    const struct {
        std::vector<const char*> values;
        std::string line;
    } cases[] = {
        {{"=1+2", "+33 1 23 45 67 89", "-2+3", "@SUM(A1:A9)"},
         "\"'=1+2\";+33 1 23 45 67 89;\"'-2+3\";\"'@SUM(A1:A9)\"\r\n"},
        {{"-10 % remise", "+1-2", "+33 (0)1.42.00.00.00", "+33 1 42 00 00 0x"},
         "\"'-10 % remise\";\"'+1-2\";+33 (0)1.42.00.00.00;\"'+33 1 42 00 00 0x\"\r\n"},
        {{"'=x", "'", "''+x", "'abc"}, "\"''=x\";';\"'''+x\";'abc\r\n"},
        {{"  blancs autour  ", "fin ", "\tdebut"},
         "\"  blancs autour  \";\"fin \";\"'\tdebut\"\r\n"},
        {{"=HYPERLINK(\"http://x\";\"y\")"}, "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"\r\n"},
        {{"\t=1", "\r=1"}, "\"'\t=1\";\"'\r=1\"\r\n"},
        {{"-12.5", "+3", "-1,25", "-1e+20", "12.5", "a=b", " =1"},
         "-12.5;+3;-1,25;-1e+20;12.5;a=b;\" =1\"\r\n"},
        {{"-", "+", "-e5", "-1e"}, "\"'-\";\"'+\";\"'-e5\";\"'-1e\"\r\n"},
    };
    for (const auto& c : cases) {
        PTableau<Chaine> values;
        for (const char* value : c.values)
            values.Add(Chaine(value));
        EXPECT_EQ(ExportLine(values), c.line) << c.values.front();
    }
}

// Reading takes the guard off what writing guarded and leaves every other text as it is, so
// that no text, not even one made of apostrophes and formula signs, changes on a round trip.
TEST(ExportLineTest, TheGuardComesOffOnReading) {
    // "'=1+2" is written as "''=1+2", and reading removes one apostrophe. "'abc" is written
    // without a guard, so its apostrophe belongs to the text and must stay.
    for (const char* text : {"=1+2", "'=1+2", "''=1+2", "'", "''", "'abc", "+33 1 42 00 00 00",
                             "-10 % remise", "-12.5", "@", "'@", "a'=b", ""}) {
        const std::string written =
            tx::fields::NeedsFormulaGuard(text) ? std::string("'") + text : std::string(text);
        EXPECT_EQ(tx::fields::WithoutFormulaGuard(written), text) << text;
    }
}

// A number as the export writes it reads back through the import as the same number, also one
// the export writes with a power of ten (a margin left at 8.9e-16 by a subtraction).
TEST(ExportLineTest, NumbersReadBackThroughTheImport) {
    for (const double value :
         {4.75, -1234.5, 8.881784197001252e-16, -3.552713678800501e-15, 1.5e20, 0.0}) {
        ErBufferResult buffer(CreateErBuffer(kTypeDouble, 8, false).release());
        buffer->Allocate();
        buffer->SetDouble(value);
        const Chaine written = ExportValue(*buffer);
        // Starts at a value that is not in the list, so a parser that succeeds without storing a
        // result is noticed, also for 0.0.
        double read = -1;
        ASSERT_TRUE(tx::fields::ParseImportNumber(written, read)) << written.c_str();
        // The tolerance is relative, which keeps the check meaningful for 8.9e-16. For 0.0 it is
        // zero and the match must be exact.
        EXPECT_NEAR(read, value, std::abs(value) * 1e-6) << written.c_str();
    }
    // An exponent needs digits both before and after it, nothing may follow the number, and a
    // value beyond the range of a double is refused rather than read as infinity.
    for (const char* refused : {"1,5E", "E5", "1,5E+", "2e-3x", "1e99999"}) {
        double read = 0;
        EXPECT_FALSE(tx::fields::ParseImportNumber(Chaine(refused), read)) << refused;
    }
}

// A fixed-width field goes out up to its first NUL, never with its padding.
TEST(ExportLineTest, FixedWidthFieldsEndAtTheirFirstNul) {
    PTableau<Chaine> values;
    // The explicit length puts the padding into the Chaine; without it the text would end at the
    // first NUL and test nothing. A field of NULs gives an empty column, and "cd" behind the NUL
    // is dropped.
    values.Add(Chaine("BNPAFRPP\0\0\0\0\0\0\0", 15));
    values.Add(Chaine("\0\0\0\0", 4));
    values.Add(Chaine("ab\0cd", 5));
    EXPECT_EQ(ExportLine(values), "BNPAFRPP;;ab\r\n");
}

// The refuse flags block taking a lock but not releasing it, so the tests can check through
// dbExclusive and exclusive that each path gives back what it took. An error of 0 means that
// ShowError was not called.
struct FakeHost : IArchiveHost {
    DDicoHandler* dico = nullptr;
    bool refuseDB = false, refuseExclusive = false;
    bool dbExclusive = false, exclusive = false;
    int resets = 0;
    std::vector<std::string> events;
    uint32_t error = 0;
    bool SetDBExclusive(bool on) override {
        if (on && refuseDB)
            return false;
        dbExclusive = on;
        return true;
    }
    bool SetExclusive(bool on) override {
        if (on && refuseExclusive)
            return false;
        exclusive = on;
        return true;
    }
    void ResetMoveReturn() override { ++resets; }
    DDicoHandler* GetDicoHandler() override { return dico; }
    void AddEventLog(const Chaine& code, const Chaine& text, const Chaine&) override {
        events.push_back(std::string(code.c_str()) + ":" + text.c_str());
    }
    void ShowError(uint32_t id) override { error = id; }
};

// The path and table are handed out even when finish is false, so the caller has to go by the
// return value.
struct FakeWizard : IArchiveWizard {
    bool finish = true;
    std::string path;
    uint32_t table = 0;
    int runs = 0;
    bool Run(ArchiveMode, Chaine& outPath, uint32_t& tableId) override {
        ++runs;
        outPath = Chaine(path.c_str());
        tableId = table;
        return finish;
    }
};

// The dialog lives inside this object, so the pointer from Create stays valid after Destroy, which
// merely counts. Equal counts show that the window was closed.
struct FakeWindow : IArchiveProgressWindow {
    FakeProgress dialog;
    int created = 0, destroyed = 0;
    IProgressDlg* Create() override {
        ++created;
        return &dialog;
    }
    void Destroy() override { ++destroyed; }
};

TEST_F(ExportFixture, LegalExportIsLoggedOnlyWhenWritten) {
    FakeHost host;
    host.dico = dico.get();
    FakeWizard wizard;
    wizard.path = folder + "/legal.zip";
    wizard.table = kPays;
    FakeWindow window;
    EXPECT_TRUE(RunArchiveWizard(kArchiveLegalExport, host, wizard, window));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0], "215:" + wizard.path);
    // The wizard's table choice limits the legal export to one table.
    EXPECT_EQ(ReadEntry(wizard.path, "Client.txt"), "<no entry>");
    EXPECT_FALSE(host.dbExclusive || host.exclusive);
    EXPECT_EQ(window.created, 1);
    EXPECT_EQ(window.destroyed, 1);

    // The folder does not exist, so the archive cannot be written. The event count staying at 1
    // shows that logging follows a successful export.
    wizard.path = folder + "/missing/legal.zip";
    EXPECT_FALSE(RunArchiveWizard(kArchiveLegalExport, host, wizard, window));
    EXPECT_EQ(host.events.size(), 1u) << "a failed export is not recorded";

    wizard.path = folder + "/all.zip";
    EXPECT_TRUE(RunArchiveWizard(kArchiveAll, host, wizard, window));
    // The wizard still returns kPays, yet the client table is present: this mode ignores the table
    // choice. It also adds no event.
    EXPECT_NE(ReadEntry(wizard.path, "Client.txt"), "<no entry>");
    EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(ExportFixture, ArchivingNeedsExclusiveAccess) {
    FakeHost host;
    host.dico = dico.get();
    FakeWizard wizard;
    FakeWindow window;
    host.refuseDB = true;
    EXPECT_FALSE(RunArchiveWizard(kArchiveAll, host, wizard, window));
    // Database access is requested before the wizard opens, so a refusal costs the user no input.
    // It is not reported through ShowError either.
    EXPECT_EQ(wizard.runs, 0);
    EXPECT_EQ(host.error, 0u);
    host.refuseDB = false;
    // The second lock fails after the first was granted: error 6581 is shown and the database lock
    // must be given back.
    host.refuseExclusive = true;
    EXPECT_FALSE(RunArchiveWizard(kArchiveAll, host, wizard, window));
    EXPECT_EQ(host.error, 6581u);
    EXPECT_FALSE(host.dbExclusive);
    host.refuseExclusive = false;
    // Leaving the wizard ends the run before a progress window is created, and both locks are
    // released. ResetMoveReturn has been called once over the three runs.
    wizard.finish = false;
    EXPECT_FALSE(RunArchiveWizard(kArchiveAll, host, wizard, window));
    EXPECT_EQ(window.created, 0);
    EXPECT_FALSE(host.dbExclusive || host.exclusive);
    EXPECT_EQ(host.resets, 1);
}

TEST_F(ExportFixture, ArchiveFileNames) {
    const Chaine dir(folder.c_str());
    const sDate day(5, 3, 2026);
    const Chaine first =
        MakeArchiveFileName(dir, Chaine("Archive"), Chaine("KRWZ"), Chaine("Alpha"), day);
    EXPECT_EQ(std::string(first.c_str()), folder + "/Archive-KRWZ-Alpha-20260305.zip");
    // The name must exist on disk for the next call to move on to the "(1)" suffix.
    std::ofstream(first.c_str()) << "x";
    const Chaine second =
        MakeArchiveFileName(dir, Chaine("Archive"), Chaine("KRWZ"), Chaine("Alpha"), day);
    EXPECT_EQ(std::string(second.c_str()), folder + "/Archive-KRWZ-Alpha-20260305(1).zip");
    // Separators and ".." inside a name part must not lead out of the chosen folder, so the
    // directory part is checked rather than the exact name.
    const Chaine odd =
        MakeArchiveFileName(dir, Chaine("Archive"), Chaine("K"), Chaine("../x/y"), day);
    EXPECT_EQ(std::string(odd.GetDirectoryPart().c_str()), folder + "/");

    // EditedArchivePath calls this when the edited text is a folder, to add a proposed file name
    // to it.
    auto propose = [&](const Chaine& in) {
        return MakeArchiveFileName(in, Chaine("Archive"), Chaine("K"), Chaine("D"), day);
    };
    EXPECT_EQ(std::string(EditedArchivePath(dir, propose).c_str()),
              folder + "/Archive-K-D-20260305.zip");
    // Another extension is replaced by .zip, whereas a character not allowed in file names, such
    // as '?', gives an empty path.
    EXPECT_EQ(
        std::string(EditedArchivePath(Chaine((folder + "/mine.txt").c_str()), propose).c_str()),
        folder + "/mine.zip");
    EXPECT_TRUE(EditedArchivePath(Chaine((folder + "/a?b").c_str()), propose).IsEmpty());
    // A dot in a folder's name is no extension.
    const std::string dotted = folder + "/archives.2026";
    // The folder has to exist, since by its text alone "archives.2026" could as well be a file
    // name.
    std::filesystem::create_directory(dotted);
    EXPECT_EQ(std::string(EditedArchivePath(Chaine(dotted.c_str()), propose).c_str()),
              dotted + "/Archive-K-D-20260305.zip");
    // The extension is looked for in the last part of the path; searching the whole path would cut
    // at the folder's dot and give "archives.zip".
    EXPECT_EQ(std::string(EditedArchivePath(Chaine((dotted + "/mine").c_str()), propose).c_str()),
              dotted + "/mine.zip");
}

} // namespace
