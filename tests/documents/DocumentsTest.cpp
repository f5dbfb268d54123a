// The document table: its key, sides, currency and the ranges it puts on dependent tables.
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tests/support/TablesFixture.h"

#include <cstring>

using namespace tx::documents;

namespace {

// Each test works on its own tables, while the document context is one shared object that has to
// be reset between tests.
class DocumentsTest : public TablesFixture {
protected:
    void TearDown() override {
        // ForeignCurrency writes a currency into the shared context; without this reset the tests
        // that follow would read it.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // Stores a document that has only its key: the key is copied over the front of an emptied
    // buffer. Returns what the table's insert returns, which callers check for a negative value on
    // failure.
    static int32_t Insert(CPiece& pieces, int kind, const char* prefix, int32_t number) {
        pieces.InitBuffer();
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        std::memcpy(pieces.GetBuffer(), &key, sizeof key);
        return pieces.Insert();
    }
};

TEST_F(DocumentsTest, KeyPrefixComparesAsText) {
    CPiece pieces;
    ASSERT_GE(Insert(pieces, kFacture, "FC", 12), 0);
    int32_t prefix = 0;
    // The search takes the prefix as four raw bytes in an integer. The Z after the terminator is
    // deliberate: the document stored as "FC" must still be found, so bytes past the first zero
    // cannot count.
    std::memcpy(&prefix, "FC\0Z", 4);
    EXPECT_GE(pieces.GetEqualPiece(char(kFacture), prefix, 12), 0);
    EXPECT_LT(pieces.GetEqualPiece(char(kFacture), prefix, 13), 0);
    unsigned char area[8];
    pieces.CopyPrefixeNumero(area);
    // The copied prefix is padded with zeros, without the Z used in the search.
    EXPECT_EQ(std::memcmp(area, "FC\0\0", 4), 0);
}

TEST(DocumentKinds, SidesAndCreditNotes) {
    struct {
        int kind;
        uint8_t side;
        bool supplier;
    } cases[] = {{kTicket, 1, false},
                 {kFactureFournisseur, 2, true},
                 {kSortieStock, 0, false},
                 {kInventaire, 2, true},
                 {kFactureAcompte, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SidePaiement(c.kind), c.side) << c.kind;
        EXPECT_EQ(IsCoteFournisseur(c.kind), c.supplier) << c.kind;
    }
    // A credit note needs both an invoice kind and an amount below zero: a delivery note at -1 is
    // not one, nor is an invoice at 0.
    EXPECT_TRUE(IsAvoir(kFacture, -1));
    EXPECT_TRUE(IsAvoir(kFactureFournisseur, -0.01));
    EXPECT_FALSE(IsAvoir(kBonLivraison, -1));
    EXPECT_FALSE(IsAvoir(kFacture, 0));
}

TEST_F(DocumentsTest, ForeignCurrency) {
    struct {
        const char* dossier;
        // An empty document currency does not fall back on the dossier's: against "EUR" it counts
        // as foreign.
        const char* document;
        bool foreign;
    } cases[] = {{"EUR", "EUR", false}, {"EUR", "", true}, {"EUR", "USD", true}};
    CPiece pieces;
    for (const auto& c : cases) {
        DocumentContext::Get().dossierCurrency = c.dossier;
        pieces.Rec().SetCodeDevise(c.document);
        EXPECT_EQ(pieces.IsEnDevise(), c.foreign) << c.document;
    }
}

TEST_F(DocumentsTest, LinesRangeAndWorkingCopy) {
    CPiece pieces;
    ASSERT_GE(Insert(pieces, kFacture, "FC", 12), 0);
    // Lines go under documents 11, 12 and 13 with the same type and prefix, so only a range that
    // also fixes the number returns a single line.
    for (int number : {11, 12, 13}) {
        CLigne& lines = *pieces.Lignes();
        lines.InitBuffer();
        std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
        lines.Rec().SetNumero(number);
        lines.Rec().SetNumLigne(1);
        ASSERT_GE(lines.Insert(), 0);
    }
    // Pointers are compared, not contents: the lines' header is the document's own buffer, not a
    // copy of it.
    EXPECT_EQ(pieces.SetKeyRangeLignes(true), pieces.GetBuffer());
    EXPECT_EQ(pieces.Lignes()->GetHeader(), pieces.GetBuffer());
    int seen = 0;
    for (int32_t pos = pieces.Lignes()->GetFirst(); pos >= 0; pos = pieces.Lignes()->GetNext()) {
        EXPECT_EQ(pieces.Lignes()->Rec().Numero(), 12);
        ++seen;
    }
    EXPECT_EQ(seen, 1);
    pieces.SetKeyRangePaiements(nullptr); // no payments table: nothing to restrict

    CPieceTemp copy;
    EXPECT_FALSE(copy.HasSideEffects());
    EXPECT_TRUE(pieces.HasSideEffects());
    EXPECT_LT(copy.GetEqualPiece(pieces.Key()), 0) << "the working copy has its own file";
    ASSERT_GE(Insert(copy, kFacture, "FC", 12), 0);
    EXPECT_GE(copy.GetEqualPiece(pieces.Key()), 0);
}

} // namespace
