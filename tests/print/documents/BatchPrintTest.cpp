// The batch printing over the program's own start: request files dropped into the folder of the
// machine's "BatchPrint" settings, read at the poll and served from the idle rotation; the
// documents printed once to the printers they name, the file deleted when all are printed, and
// a request for another dossier served by closing the open one and opening that one first.
#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportPages.h"
#include "print/documents/PrintBatchEngine.h"
#include "print/events/PrintEventLog.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>

#include <chrono>
#include <fstream>
#include <thread>

namespace tx::test {
namespace {

namespace fs = std::filesystem;

class BatchPrintTest : public DocumentPrintTest {
protected:
    void BeforeStart() override {
        fs::create_directories(Requests());
        const ERegKey key(kRegAppMachine, "BatchPrint");
        ERegValue(key, "Frequency").Set(int32_t(1));
        ERegValue(key, "Directory").Set(tx::core::NativeToProgramPath(Requests().string()));
    }
    fs::path Requests() const { return m_folder / "lots"; }
    void Drop(const std::string& name, const std::string& xml) {
        std::ofstream(Requests() / name, std::ios::binary) << xml;
    }
    // The folder is read once a second: the next round of the idle tasks after that second.
    void PollRound() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        IdleRound();
    }
    void IdleRound() {
        for (long count = 0; count < 6; ++count)
            m_app->OnIdle(count);
        QApplication::processEvents();
    }
    // Printer `id` prints into a PDF file of the test's folder.
    fs::path PrinterFile(int id) {
        const fs::path pdf = m_folder / ("printer" + std::to_string(id) + ".pdf");
        tx::report::QVXPrn::SetDevice(id, pdf.string().c_str());
        return pdf;
    }
};

TEST_F(BatchPrintTest, PrintsTheRequestedDocumentsOnceAndDeletesTheFileWhenAllAreDone) {
    ASSERT_NE(m_app->GetBatchPrint(), nullptr);
    ASSERT_TRUE(m_app->GetBatchPrint()->IsActive());
    Invoice(7, {{"VIS12", "Vis inox", 2, 10, 1}});
    Document(tx::documents::kFacture, "", 8, {{"ECROU", "Ecrou laiton", 3, 1, 1}});
    Document(tx::documents::kFacture, "FCX", 9, {{"RONDELLE", "Rondelle plate", 1, 1, 1}});
    const fs::path first = PrinterFile(tx::report::kPrinterFacture);
    const fs::path second = PrinterFile(tx::report::kPrinterDevis);
    const fs::path third = PrinterFile(tx::report::kPrinterCommande);
    // A number without a prefix is printed; a prefix of four characters is cut to three.
    Drop("a.xml", "<?xml version=\"1.0\"?>\n<krprintbatch>"
                  "<doc type=\"23\" prefixe=\"FC\" numero=\"7\" nbex=\"2\" printerid=\"11\"/>"
                  "<doc type=\"23\" numero=\"8\" printerid=\"12\"/>"
                  "<doc type=\"23\" prefixe=\"FCXY\" numero=\"9\" printerid=\"13\"/>"
                  "</krprintbatch>\n");
    // Neither a prefix nor a number: never printed, so its file stays for the next run; a file
    // of another root or no XML at all is not a request.
    Drop("b.xml", "<krprintbatch><doc type=\"23\" printerid=\"11\"/></krprintbatch>");
    Drop("c.xml", "<printbatch><doc type=\"23\" prefixe=\"FC\" numero=\"7\"/></printbatch>");
    Drop("d.xml", "<krprintbatch><doc");
    PollRound();
    EXPECT_NE(PdfText(first).find("Vis inox"), std::string::npos);
    EXPECT_NE(PdfText(second).find("Ecrou laiton"), std::string::npos);
    EXPECT_NE(PdfText(third).find("Rondelle plate"), std::string::npos);
    EXPECT_FALSE(fs::exists(Requests() / "a.xml"));
    for (const char* kept : {"b.xml", "c.xml", "d.xml"})
        EXPECT_TRUE(fs::exists(Requests() / kept)) << kept;
    EXPECT_TRUE(m_app->GetBatchPrint()->HasNoPendingPrints());

    // The kept file is read again at each poll but served once; the printed one is dropped.
    fs::remove(first);
    PollRound();
    PollRound();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(m_app->GetBatchPrint()->Files().size(), 1u);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown.front();
}

TEST_F(BatchPrintTest, ARequestForAnotherDossierClosesThisOneOpensThatOneThenPrints) {
    CFolder other;
    const fs::path otherFolder = m_folder / "autres";
    fs::create_directories(otherFolder);
    ASSERT_TRUE(other.CreerDossier(otherFolder.string().c_str(), CTarlenDoc::kExtension, 1, 0,
                                   "Garage Leroy"));
    const std::string otherPath = (otherFolder / "Garage Leroy").string() + CTarlenDoc::kExtension;
    const fs::path printed = PrinterFile(tx::report::kPrinterFacture);
    Drop("leroy.xml", "<krprintbatch folder=\"" + otherPath +
                          "\"><doc type=\"23\" prefixe=\"FC\" numero=\"3\" printerid=\"11\"/>"
                          "</krprintbatch>");
    PollRound();
    EXPECT_FALSE(m_app->IsDossierOpen()) << "the open dossier closes first";
    IdleRound();
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(std::string(m_app->GetDossierPath().c_str()), otherPath);
    // The document is written in the dossier the request named, now open.
    Invoice(3, {{"PNEU", "Pneu hiver", 4, 80, 1}});
    IdleRound();
    EXPECT_NE(PdfText(printed).find("Pneu hiver"), std::string::npos);
    EXPECT_FALSE(fs::exists(Requests() / "leroy.xml"));

    // A close request with the dossier open closes it; with none open the file goes.
    Drop("fermer.xml", "<krprintbatch action=\"CLOSE\"/>");
    PollRound();
    EXPECT_FALSE(m_app->IsDossierOpen());
    IdleRound();
    EXPECT_FALSE(fs::exists(Requests() / "fermer.xml"));
}

// Each document asked for is told in the events log, printed or not, with the request file it
// came from, and a file that is no request is told once however often it is read again.
TEST_F(BatchPrintTest, TheEventsLogTellsEachDocumentPrintedOrNotAndEachFileRefusedOnce) {
    Invoice(7, {{"VIS12", "Vis inox", 2, 10, 1}});
    const fs::path printed = PrinterFile(tx::report::kPrinterFacture);
    Drop("ventes.xml", "<krprintbatch>"
                       "<doc type=\"23\" prefixe=\"FC\" numero=\"7\" printerid=\"11\"/>"
                       "<doc type=\"23\" prefixe=\"FC\" numero=\"99\" printerid=\"11\"/>"
                       "</krprintbatch>");
    Drop("autre.xml", "<printbatch/>");
    PollRound();
    PollRound();
    EXPECT_NE(PdfText(printed).find("Vis inox"), std::string::npos);
    EXPECT_FALSE(fs::exists(Requests() / "ventes.xml"));

    m_app->OnCmdMsg(20496, CN_COMMAND, nullptr, nullptr);
    Pump();
    CDocTemplate* events = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::PrintEvents);
    ASSERT_TRUE(events != nullptr && events->GetDocuments().size() == 1);
    const auto* doc = dynamic_cast<CPrintDoc*>(events->GetDocuments().front());
    ASSERT_TRUE(doc != nullptr && doc->GetPages() != nullptr);
    const std::string log = doc->GetPages()->AllText();
    EDate today;
    today.Today();
    char day[16];
    std::snprintf(day, sizeof day, "%02d/%02d/%04d", today.day, today.month, today.year);
    const auto count = [&log](const std::string& text) {
        size_t found = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++found;
        return found;
    };
    for (const std::string text :
         {"la pièce FC 7 (type 23) a été imprimée.", "la pièce FC 99 (type 23) n'a pas été",
          "le fichier autre.xml est refusé (sa racine n'est pas \"krprintbatch\")"})
        EXPECT_EQ(count(text), 1u) << text << "\n" << log;
    EXPECT_EQ(count("LOT"), 3u) << log;
    EXPECT_EQ(count("ventes.xml"), 2u) << log;
    EXPECT_GE(count(day), 3u) << log;
}

} // namespace
} // namespace tx::test
