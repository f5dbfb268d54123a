// Writing a document record completes it: dates, stamps, options, first payment and link.
#include "dictionary/rec/LiensPieces.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "tables/company/CSociete.h"
#include "tests/support/TablesFixture.h"

#include <cstring>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// The company defaults differ so that the origin of an option shows in the result. New marks both
// options 0xFF; after the insert an invoice holds 0 in DEEEHorsNet, like SetDefautPiecesClient,
// and a supplier order holds 1, like SetDefautPiecesAutres.
class WritingTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        societe.Rec().SetDefautPiecesClient(0);
        societe.Rec().SetDefautPiecesAutres(1);
        societe.Rec().SetDefautBooleenClient(1);
        ASSERT_GE(societe.Update(), 0);
    }
    void TearDown() override {
        // The context is shared by the whole process, and tests here replace its supplier callback
        // and dictionary version. Assigning a fresh one keeps those values out of the next test.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    static void New(CPiece& pieces, int kind, int32_t number) {
        pieces.InitBuffer();
        // Rec() gives a view on the buffer of pieces, so setting fields through this local copy
        // fills the record that Insert writes.
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kind));
        rec.SetPrefixe("FC");
        rec.SetNumero(number);
        rec.SetDatePiece(EDate(3, 2, 2026));
        rec.SetDEEEHorsNet(0xFF);
        rec.SetEcoMobilierHorsNet(0xFF);
    }
};

TEST_F(WritingTest, SecondDateAndEcoOptionsOnInsert) {
    // kSortieStock loses its own second date and takes the piece date, EDate(3, 2, 2026). The
    // first kFacture case keeps EDate(9, 2, 2026); the other falls back to the piece date because
    // its second date is empty.
    struct {
        int kind;
        EDate second, expected;
        uint8_t deee, eco;
    } cases[] = {{kSortieStock, EDate(9, 2, 2026), EDate(3, 2, 2026), 0, 1},
                 {kFacture, EDate(9, 2, 2026), EDate(9, 2, 2026), 0, 1},
                 {kFacture, EDate(), EDate(3, 2, 2026), 0, 1},
                 {kCommandeFournisseur, EDate(9, 2, 2026), EDate(9, 2, 2026), 1, 0xFF},
                 {kFactureAcompte, EDate(9, 2, 2026), EDate(9, 2, 2026), 0, 1}};
    // With -1 from this callback, the supplier order keeps the 0xFF that New put in
    // EcoMobilierHorsNet.
    DocumentContext::Get().supplierEcoMobilier = [](std::string_view) { return -1; };
    int32_t number = 0;
    for (const auto& c : cases) {
        CPiece pieces;
        New(pieces, c.kind, ++number);
        pieces.Rec().SetDateSeconde(c.second);
        ASSERT_GE(pieces.Insert(), 0);
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
        EXPECT_EQ(pieces.Rec().DateSeconde(), c.expected) << c.kind;
        EXPECT_EQ(pieces.Rec().DEEEHorsNet(), c.deee) << c.kind;
        EXPECT_EQ(pieces.Rec().EcoMobilierHorsNet(), c.eco) << c.kind;
        EXPECT_EQ(pieces.Rec().VersionEcriture(), DefaultDictionaryVersion());
    }
}

TEST_F(WritingTest, BatchUpdateKeepsRecordedStamps) {
    // Stamps survive when the update runs in batch with a usable recorded time: {0, 5, 4, 3} is
    // kept there, {99, 0, 0, 0} is replaced even in batch, and outside batch {0, 5, 4, 3} is
    // replaced too.
    struct {
        tx::dico::RecTime written;
        bool batch, kept;
    } cases[] = {
        {{0, 5, 4, 3}, true, true}, {{99, 0, 0, 0}, true, false}, {{0, 5, 4, 3}, false, false}};
    int32_t number = 100;
    for (const auto& c : cases) {
        CPiece pieces;
        New(pieces, kFacture, ++number);
        const int32_t pos = pieces.Insert();
        ASSERT_GE(pos, 0);
        pieces.Rec().SetHeureEcriture(c.written);
        pieces.Rec().SetVersionEcriture(1234);
        AppContext::Get().traitementLot = c.batch ? 1 : 0;
        DocumentContext::Get().dictionaryVersion = 9000;
        ASSERT_GE(pieces.Update(pos), 0);
        AppContext::Get().traitementLot = 0;
        EXPECT_EQ(pieces.Rec().VersionEcriture() == 1234, c.kept);
        EXPECT_EQ(pieces.Rec().HeureEcriture() == c.written, c.kept);
    }
}

TEST_F(WritingTest, FirstPaymentMethodAndLinks) {
    CPiece pieces;
    New(pieces, kFacture, 7);
    {
        // The payment has the type, prefix and number of the piece and must be stored first,
        // because inserting the piece copies the method from it.
        GDataTable payments(tx::rec::Paiement::kTable);
        payments.InitBuffer();
        tx::rec::Paiement p(payments.GetBuffer());
        p.SetCote(SidePaiement(kFacture));
        p.SetTypePiece(kFacture);
        p.SetPrefixe("FC");
        p.SetNumero(7);
        // A code that fills its 7 bytes, with no terminator.
        std::memcpy(p.Data() + tx::rec::Paiement::kCodeModeReglOffset, "CHEQUES", 7);
        ASSERT_GE(payments.Insert(), 0);
    }
    Piece rec = pieces.Rec();
    rec.SetTypePieceSuite(kFacture);
    rec.SetPrefixeSuite("AV");
    rec.SetNumeroSuite(3);
    const int32_t pos = pieces.Insert();
    ASSERT_GE(pos, 0);
    EXPECT_EQ(std::memcmp(pieces.GetBuffer() + Piece::kCodeModeReglPremierOffset, "CHEQUES", 7), 0);
    // The insert has already added the link, so the update must find it and add nothing. Equal
    // first and last positions mean that the link table holds a single record.
    ASSERT_GE(pieces.Update(pos), 0);
    CLiensPieces links;
    EXPECT_TRUE(links.HasLiens(pieces.Key()));
    EXPECT_EQ(links.GetFirst(), links.GetLast()) << "one link, not two";

    CPieceTemp copy;
    New(copy, kFacture, 8);
    copy.Rec().SetTypePieceSuite(kFacture);
    ASSERT_GE(copy.Insert(), 0);
    EXPECT_FALSE(links.HasLiens(copy.Key())) << "a working copy adds no link";
}

} // namespace
