// What the data recalculation writes: the item and statistics records its documents post into
// are kept in memory from one document to the next, and the figures it leaves are those of each
// document writing its own records at its end, whatever the number of records kept; a document
// computed again to the figures it holds is not rewritten, and one rewritten takes its first
// payment's method.
#include "tests/upgrade/UpgradeSupport.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/ESchema.h"
#include "tests/support/RefuseWrites.h"
#include "upgrade/RecalculDonnees.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

class RecalculEcrituresTest : public tx::test::UpgradeFixture {
protected:
    void TearDown() override {
        tx::upgrade::SetPostesEnMemoire(m_postes);
        UpgradeFixture::TearDown();
    }
    std::string Database() const { return DataFolder() + "/" + ESchema::kDatabaseName; }
    // The old dossier opened afresh with `postes` records kept: the records it left.
    std::string OpenedWith(size_t postes, const std::string& saved,
                           const std::map<std::string, std::string>& settingsBefore) {
        app.reset();
        for (const char* companion : {"-wal", "-shm"})
            fs::remove(Database() + companion);
        fs::copy_file(saved, Database(), fs::copy_options::overwrite_existing);
        settings.values = settingsBefore;
        IniDocument params{Chaine(path.c_str())};
        params.SetInt("Contr\xF4le DEEE", "OK", 0);
        params.SetInt("Maj", "DateLiv", 0);
        EXPECT_TRUE(params.Save());
        tx::upgrade::SetPostesEnMemoire(postes);
        EXPECT_TRUE(OpenOnce()) << ::testing::PrintToString(boxes.shown);
        app.reset();
        return tx::test::DumpRecalculatedRecords(DataFolder());
    }
    size_t m_postes = tx::upgrade::SetPostesEnMemoire(0);
};

} // namespace

TEST_F(RecalculEcrituresTest,
       RecordsKeptAcrossDocumentsLeaveTheFiguresOfEachDocumentWritingItsOwn) {
    tx::test::FillOldDossier(DataFolder(), 40, 0);
    tx::test::FillStockDocuments(DataFolder());
    const std::string saved = Database() + ".old";
    fs::copy_file(Database(), saved);
    const auto settingsBefore = settings.values;
    const std::string chacun = OpenedWith(0, saved, settingsBefore);
    ASSERT_NE(chacun.find("table"), std::string::npos);
    // Every record kept to the end of the pass, and a pass that writes them whenever two are
    // kept.
    for (size_t postes : {size_t(100'000), size_t(2)}) {
        SCOPED_TRACE(postes);
        const std::string garde = OpenedWith(postes, saved, settingsBefore);
        EXPECT_EQ(tx::test::FirstDifference(chacun, garde), "");
    }
}

// Documents and items cannot be rewritten: a recalculation of a dossier whose figures are
// right, which computes every document to the figures it holds and posts back into each item
// the figures it cleared, still succeeds and changes nothing (an item whose figures are cleared
// is kept for the documents' posting, not written cleared first). The recalculation of the
// upgrading opening already gives those figures, as does one asked for after it.
TEST_F(RecalculEcrituresTest, ARecalculationOfRightFiguresRewritesNoDocumentAndNoItem) {
    const auto recalcule = [this] {
        app.reset();
        StartApp();
        EXPECT_EQ(app->OpenDossier(path.c_str()), 1);
        tx::upgrade::RecalculBilan bilan;
        const tx::upgrade::RecalculFin fin = tx::upgrade::RecalculDonnees(nullptr, {}, bilan);
        app->ReleaseTables();
        app.reset();
        return fin;
    };
    tx::test::FillOldDossier(DataFolder(), 40, 0);
    tx::test::FillStockDocuments(DataFolder());
    const std::string saved = Database() + ".old";
    fs::copy_file(Database(), saved);
    const auto settingsBefore = settings.values;
    for (int avant : {0, 1}) {
        SCOPED_TRACE(avant);
        OpenedWith(0, saved, settingsBefore);
        for (int i = 0; i < avant; ++i)
            ASSERT_EQ(recalcule(), tx::upgrade::RecalculFin::Fait);
        const std::string juste = tx::test::DumpRecalculatedRecords(DataFolder());
        ASSERT_TRUE(RefuseWritesIn(Database(), tx::rec::Piece::kTable, "UPDATE"));
        ASSERT_TRUE(RefuseWritesIn(Database(), tx::rec::Article::kTable, "UPDATE"));
        tx::upgrade::SetPostesEnMemoire(100'000);
        EXPECT_EQ(recalcule(), tx::upgrade::RecalculFin::Fait);
        tx::upgrade::SetPostesEnMemoire(0);
        EXPECT_EQ(tx::test::FirstDifference(tx::test::DumpRecalculatedRecords(DataFolder()), juste),
                  "");
    }
}

// A document the recalculation rewrites takes the method of its first payment as its first
// payment's method, all 7 bytes of it; one without payments keeps the method it held.
TEST_F(RecalculEcrituresTest, ARewrittenDocumentTakesItsFirstPaymentsMethod) {
    using tx::documents::kFacture;
    tx::test::FillOldDossier(DataFolder(), 40, 0);
    const std::string saved = Database() + ".old";
    fs::copy_file(Database(), saved);
    OpenedWith(0, saved, settings.values);
    StartApp();
    ASSERT_EQ(app->OpenDossier(path.c_str()), 1);
    // The method of each invoice's payment, by invoice prefix and number; one fills its 7 bytes.
    const auto facture = [](auto r) {
        return std::string(r.Prefixe()) + std::to_string(r.Numero());
    };
    std::map<std::string, std::string> methodes;
    {
        EDataTable paiements(tx::rec::Paiement::kTable);
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
            tx::rec::Paiement p(paiements.GetBuffer());
            if (p.TypePiece() != kFacture || facture(p) != "FA1")
                continue;
            std::memcpy(p.Data() + tx::rec::Paiement::kCodeModeReglOffset, "CHEQUES", 7);
            ASSERT_GE(paiements.Update(pos), 0);
        }
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
            const tx::rec::Paiement p(paiements.GetBuffer());
            if (p.TypePiece() == kFacture)
                methodes.emplace(facture(p), std::string(p.CodeModeRegl()).substr(0, 7));
        }
    }
    ASSERT_EQ(methodes.at("FA1"), "CHEQUES");
    // Every invoice's stored method and paid total spoilt: each is rewritten.
    int sansPaiement = 0;
    {
        EDataTable pieces(tx::rec::Piece::kTable);
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            tx::rec::Piece p(pieces.GetBuffer());
            if (p.TypePiece() != kFacture)
                continue;
            p.SetCodeModeReglPremier("ZZZ");
            p.SetTotalPaiements(12345);
            ASSERT_GE(pieces.Update(pos), 0);
            sansPaiement += methodes.count(facture(p)) == 0 ? 1 : 0;
        }
    }
    ASSERT_GT(sansPaiement, 0);
    tx::upgrade::RecalculBilan bilan;
    ASSERT_EQ(tx::upgrade::RecalculDonnees(nullptr, {}, bilan), tx::upgrade::RecalculFin::Fait);
    {
        EDataTable pieces(tx::rec::Piece::kTable);
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            const tx::rec::Piece p(pieces.GetBuffer());
            if (p.TypePiece() != kFacture)
                continue;
            SCOPED_TRACE(facture(p));
            const auto methode = methodes.find(facture(p));
            const std::string premier(
                reinterpret_cast<const char*>(pieces.GetBuffer() +
                                              tx::rec::Piece::kCodeModeReglPremierOffset),
                tx::rec::Piece::kCodeModeReglPremierWidth);
            EXPECT_EQ(premier.substr(0, premier.find('\0')),
                      methode != methodes.end() ? methode->second : "ZZZ");
            EXPECT_NE(p.TotalPaiements(), 12345);
        }
    }
    app->ReleaseTables();
}
