// The "ZQAnalyse" verb over the program's own start: the documents' model families in use are
// checked against the dossier's "Modeles.ini" and the model library, the families in fault are
// written to "LogModeleErrors.txt" and the run ends with 2 (no fault) or 4.
#include "core/NativePath.h"
#include "platform/report/ModelLibrary.h"
#include "print/documents/PieceModels.h"
#include "tests/support/DocumentPrintFixture.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tx::test;

class ModelCheckTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        m_dossierFolder = tx::core::NativePath(tx::print::GetPrintHost().dossierFolder());
        ASSERT_FALSE(m_dossierFolder.empty());
    }
    // The program run again on the dossier with the verb and `flags`; its exit code.
    int Analyse(const std::vector<std::string>& flags) {
        std::vector<std::string> arguments = {"/ZQAnalyse"};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        return RunVerbOnDossier(arguments);
    }
    fs::path DossierFile(const char* name) const { return m_dossierFolder / name; }
    std::string Log() const {
        std::ifstream in(DossierFile("LogModeleErrors.txt"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : std::string();
    }
    // "Modeles.ini" naming, for each family, its model.
    void WriteModels(const std::vector<std::pair<Chaine, Chaine>>& models) {
        std::ofstream ini(DossierFile("Modeles.ini"), std::ios::binary);
        for (const auto& [family, model] : models)
            ini << "[" << family.c_str() << "]\r\nModele=" << model.c_str() << "\r\n";
    }
    static Chaine FirstModel(const Chaine& family) {
        const auto names = tx::print::GetObjLib()->GetListeModele(family);
        return names && !names->empty() ? names->front() : Chaine();
    }
    fs::path m_dossierFolder;
};

TEST_F(ModelCheckTest, TheFamiliesInUseWithoutAModelOfTheLibraryAreLogged) {
    // The first invoice in date order is a credit note; a supplier invoice; no other kind.
    m_date = EDate(1, 1, 2026);
    Document(23, "AV", 1, {{"A", "Reprise", -1, 10, 1}});
    m_date = EDate(5, 1, 2026);
    Invoice(2, {{"A", "Vente", 1, 10, 1}});
    Document(12, "FF", 1, {{"A", "Achat", 1, 10, 1}});
    using tx::print::PieceModelFamily;
    // The library's first model of each family, read while the dossier is open.
    const Chaine purchaseHT = FirstModel(PieceModelFamily(12, false)),
                 purchaseTTC = FirstModel(PieceModelFamily(12, true)),
                 invoiceHT = FirstModel(PieceModelFamily(23, false)),
                 invoiceTTC = FirstModel(PieceModelFamily(23, true));
    for (const Chaine& model : {purchaseHT, purchaseTTC, invoiceHT, invoiceTTC})
        ASSERT_FALSE(model.IsEmpty());

    // No "Modeles.ini": both families of both kinds are in fault.
    EXPECT_EQ(Analyse({}), 4);
    EXPECT_EQ(Log(), "[Errors]\r\nnbErrors=4\r\nError1=Avoir HT\r\nError2=Avoir TTC\r\n"
                     "Error3=Facture Fournisseur HT\r\nError4=Facture Fournisseur TTC\r\n");

    // Only the supplier invoices; their TTC family names a model the library lost.
    WriteModels({{PieceModelFamily(12, false), purchaseHT},
                 {PieceModelFamily(12, true), "Modele supprime"}});
    EXPECT_EQ(Analyse({"/Achat"}), 4);
    EXPECT_EQ(Log(), "[Errors]\r\nnbErrors=1\r\nError1=Facture Fournisseur TTC\r\n");

    // Every family named with a model of the library: no fault, the old log goes.
    WriteModels({{PieceModelFamily(12, false), purchaseHT},
                 {PieceModelFamily(12, true), purchaseTTC},
                 {PieceModelFamily(23, false), invoiceHT},
                 {PieceModelFamily(23, true), invoiceTTC}});
    EXPECT_EQ(Analyse({}), 2);
    EXPECT_FALSE(fs::exists(DossierFile("LogModeleErrors.txt")));
}

} // namespace
