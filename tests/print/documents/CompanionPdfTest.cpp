// The documents step of the "ZQExport" verb over the program's own start: once the tables are
// cloned, the chosen kinds' documents of the period are printed one PDF file each into the
// export's "PDF" folder (emptied first), a family naming a model the library lost prints with
// the library's first one for the step's time, and "Modeles.ini" is as it was afterwards.
#include "accounting/masterdata/ZQExportCommand.h"
#include "core/NativePath.h"
#include "dictionary/rec/Paiement.h"
#include "dossier/GDataTable.h"
#include "platform/report/ModelLibrary.h"
#include "print/documents/PieceModels.h"
#include "shell/app/CompanionPdfExport.h"
#include "shell/app/InstallAccounting.h"
#include "tests/support/DocumentPrintFixture.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tx::test;

class CompanionPdfTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        m_dossierFolder = tx::core::NativePath(tx::print::GetPrintHost().dossierFolder());
        m_pdfFolder = fs::path(tx::core::NativePath(tx::accounting::ZQExportFolder())) / "PDF";
    }
    // The program run again on the dossier for the verb with `arguments`; its exit code.
    int Export(const std::vector<std::string>& arguments) {
        std::vector<std::string> all = {"/ZQExport"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const int exitCode = RunVerbOnDossier(all, tx::shell::InstallAccounting);
        CTarlenApp::SetAccountingCommands(nullptr);
        return exitCode;
    }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Pdfs() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_pdfFolder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path m_dossierFolder;
    fs::path m_pdfFolder;
};

TEST_F(CompanionPdfTest, TheChosenKindsOfThePeriodPrintOnceWithAModelTheLibraryHas) {
    Invoice(1, {{"A", "Vente", 1, 10, 1}});
    Document(20, "DV", 1, {{"A", "Devis", 1, 10, 1}});
    m_date = EDate(3, 2, 2019);
    Invoice(2, {{"A", "Ancienne", 1, 10, 1}});
    const Chaine family = tx::print::PieceModelFamily(23, false);
    const auto models = tx::print::GetObjLib()->GetListeModele(family);
    ASSERT_TRUE(models && !models->empty());
    const std::string ini = "[" + std::string(family.c_str()) + "]\r\nModele=Modele supprime\r\n";
    std::ofstream(m_dossierFolder / "Modeles.ini", std::ios::binary) << ini;
    fs::create_directories(m_pdfFolder);
    std::ofstream(m_pdfFolder / "ancien.pdf") << "x";

    EXPECT_EQ(Export({"Client.btr", "/PDF", "/Vente"}), 2);

    const std::vector<std::string> pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 1u) << "the quote is not chosen, the old invoice out of the period";
    EXPECT_EQ(pdfs[0].rfind("Facture", 0), 0u) << pdfs[0];
    EXPECT_NE(pdfs[0].find('1'), std::string::npos) << pdfs[0];
    EXPECT_NE(pdfs[0].find("N\xC2\xB0"), std::string::npos)
        << "the title's UTF-8, once: " << pdfs[0];
    EXPECT_EQ(pdfs[0].find("\xC3\x82"), std::string::npos) << pdfs[0];
    EXPECT_EQ(Read(m_pdfFolder / pdfs[0]).rfind("%PDF", 0), 0u);
    EXPECT_EQ(Read(m_dossierFolder / "Modeles.ini"), ini) << "given back as it was";

    // From a date after every document: nothing printed, into the folder the verb names.
    const fs::path other = m_folder / "autres pdf";
    const std::string folder = tx::core::NativeToProgramPath(other.string()).c_str();
    EXPECT_EQ(Export({"Client.btr", "/PDF", "01/01/2099 " + folder, "/Vente"}), 2);
    EXPECT_TRUE(fs::is_directory(other));
    EXPECT_TRUE(fs::is_empty(other));
}

TEST_F(CompanionPdfTest, DocumentsTiedThroughPaymentsPrintWhateverTheirKindAndDate) {
    const sPieceKey invoice = Invoice(1, {{"A", "Solde", 1, 100, 1}});
    m_date = EDate(3, 2, 2019);
    const sPieceKey deposit = Document(19, "AC", 3, {{"A", "Acompte", 1, 30, 1}});
    // Two deposits of the invoice made on the same deposit invoice.
    for (int32_t number : {1, 2}) {
        GDataTable payments(tx::rec::Paiement::kTable);
        payments.InitBuffer();
        tx::rec::Paiement payment(payments.GetBuffer());
        std::memcpy(payments.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, &invoice,
                    sizeof invoice);
        payment.SetCodeTiers(m_party);
        payment.SetNumPaiement(number);
        payment.SetAcompte(1);
        payment.SetPrefixeAcompte(deposit.Prefixe());
        payment.SetNumeroAcompte(deposit.numero);
        ASSERT_GE(payments.Insert(), 0);
    }

    EXPECT_EQ(Export({"Client.btr", "/PDF", "/Vente"}), 2);

    const std::vector<std::string> pdfs = Pdfs();
    ASSERT_EQ(pdfs.size(), 2u) << "the invoice and the deposit invoice it is tied to";
    EXPECT_EQ(pdfs[0].rfind("Facture", 0), 0u) << pdfs[0];
    EXPECT_EQ(pdfs[1].rfind("Facture", 0), 0u) << pdfs[1];
}

TEST(CompanionPdfPause, TheDigitsOfTheFileWithoutTheirBlanks) {
    const fs::path folder = fs::temp_directory_path() / "companion-pause";
    fs::create_directories(folder);
    const Chaine dossier = tx::core::NativeToProgramPath(folder.string());
    const struct {
        const char* text; // nullptr: no file
        unsigned pause;
    } cases[] = {{" 2 0\t0 0\r\n", 2000}, {"", 0}, {"12a", 0}, {"-5", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        fs::remove(folder / "Sleep.zqexport");
        if (c.text != nullptr)
            std::ofstream(folder / "Sleep.zqexport", std::ios::binary) << c.text;
        EXPECT_EQ(tx::shell::CompanionPdfPause(dossier), c.pause) << (c.text ? c.text : "none");
    }
    fs::remove_all(folder);
}

} // namespace
