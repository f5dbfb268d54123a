// The side tables of documents: identifiers and texts found by the document key, component
// lines restricted to their document, declaration lines.
#include "documents/CLDEB.h"
#include "documents/CPiece.h"
#include "documents/CPieceID.h"
#include "documents/CPieceTxt.h"
#include "tests/tables/TablesFixture.h"

#include <string>

namespace {

using DocumentTablesTest = TablesFixture;

TEST_F(DocumentTablesTest, IdentifiersAreGivenOnceAndCutPrefixes) {
    CPieceID ids;
    const int32_t first = ids.GetOrCreateId(23, "FA", 7);
    ASSERT_NE(first, 0);
    EXPECT_EQ(ids.GetOrCreateId(23, "FA", 7), first);
    ASSERT_GE(ids.AddPiece(MakePieceKey(23, "FA", 7)), 0);
    EXPECT_EQ(CPieceID::GetPieceId(23, "FA", 7), first);

    const int32_t second = CPieceID::GetOrCreatePieceId(23, "ABCDEF", 8);
    EXPECT_NE(second, first);
    EXPECT_EQ(ids.GetId(23, "ABCD", 8), second);
    EXPECT_EQ(ids.GetId(22, "FA", 7), 0);

    EXPECT_EQ(ids.DeletePiece(MakePieceKey(23, "FA", 7)), 1);
    EXPECT_EQ(ids.DeletePiece(MakePieceKey(23, "FA", 7)), -1);
    EXPECT_EQ(ids.GetId(23, "FA", 7), 0);
}

TEST_F(DocumentTablesTest, TextIsInsertedThenRewrittenAndCopied) {
    const sPieceKey quote = MakePieceKey(20, "DE", 1), order = MakePieceKey(21, "CO", 1);
    auto textOf = [](const sPieceKey& key) {
        CPieceTxt texts;
        if (texts.GetEqualPiece(key) < 0)
            return std::string("<none>");
        return std::string(texts.GetBlob(0).GetData(), texts.GetBlob(0).GetSize());
    };
    CPieceTxt texts;
    ASSERT_TRUE(texts.SetBlob(0, "Livraison au quai 3"));
    const int32_t pos = texts.UpdateOrInsertPiece(quote);
    ASSERT_GE(pos, 0);
    ASSERT_TRUE(texts.SetBlob(0, "Livraison au quai 4"));
    EXPECT_EQ(texts.UpdateOrInsertPiece(quote), pos);
    EXPECT_EQ(textOf(quote), "Livraison au quai 4");

    EXPECT_EQ(textOf(order), "<none>");
    EXPECT_GE(texts.CopiePiece(quote, order), 0);
    EXPECT_EQ(textOf(order), "Livraison au quai 4");
    EXPECT_EQ(textOf(quote), "Livraison au quai 4");
    EXPECT_EQ(texts.CopiePiece(MakePieceKey(20, "DE", 9), order), -1);
}

TEST_F(DocumentTablesTest, DocumentRestrictsItsComponentLinesUnlessLinesOnly) {
    CLigneComp writer;
    for (int number : {7, 8}) {
        writer.InitBuffer();
        tx::rec::LigneComp c = writer.Rec();
        c.SetTypePiece(23);
        c.SetPrefixe("FA");
        c.SetNumero(number);
        c.SetNumLigne(1);
        c.SetNumComposant(1);
        ASSERT_GE(writer.Insert(), 0);
    }
    CPiece documents;
    tx::rec::Piece d = documents.Rec();
    d.SetTypePiece(23);
    d.SetPrefixe("FA");
    d.SetNumero(8);
    auto count = [&] {
        int n = 0;
        for (int32_t pos = documents.LignesComp()->GetFirst(); pos >= 0;
             pos = documents.LignesComp()->GetNext())
            ++n;
        return n;
    };
    documents.SetKeyRangeLignes(true);
    EXPECT_EQ(count(), 2);
    documents.SetKeyRangeLignes(false);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(documents.LignesComp()->GetHeader(), documents.GetBuffer());
    // The declaration lines open over the dossier like any table.
    CLDEB declarations;
    EXPECT_EQ(declarations.GetFirst(), -1);
}

} // namespace
