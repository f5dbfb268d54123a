// The side tables of documents: identifiers and texts found by the document key, component
// lines restricted to their document, declaration lines.
#include "dictionary/rec/LiensPieces.h"
#include "documents/CLDEB.h"
#include "documents/CLiensPieces.h"
#include "documents/CLigneVues.h"
#include "documents/CPiece.h"
#include "documents/CPieceID.h"
#include "documents/CPieceTxt.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using DocumentTablesTest = TablesFixture;

// Exercises the side tables of documents against tables opened by the fixture, mostly by writing
// through one object and reading back through another, so that the stored record is checked and
// not a buffer. Document, Key, Link, Links and QuoteStatus build and read the small sets of
// documents that the link test needs. Documents are tied to their side records by kind, prefix and
// number, and several tests vary just one of these to show that the others do not suffice.
TEST_F(DocumentTablesTest, IdentifiersAreGivenOnceAndCutPrefixes) {
    CPieceID ids;
    const int32_t first = ids.GetOrCreateId(23, "FA", 7);
    ASSERT_NE(first, 0);
    EXPECT_EQ(ids.GetOrCreateId(23, "FA", 7), first);
    // Registering a document that already has an identifier succeeds and keeps the one it has, as
    // the next check shows.
    ASSERT_GE(ids.AddPiece(MakePieceKey(23, "FA", 7)), 0);
    EXPECT_EQ(CPieceID::GetPieceId(23, "FA", 7), first);

    // Only the first four characters of a prefix count: ABCDEF is registered and then found again
    // as ABCD.
    const int32_t second = CPieceID::GetOrCreatePieceId(23, "ABCDEF", 8);
    EXPECT_NE(second, first);
    EXPECT_EQ(ids.GetId(23, "ABCD", 8), second);
    // The same prefix and number under another kind is another document; 0 means that no
    // identifier exists, which is why the first one must differ from 0.
    EXPECT_EQ(ids.GetId(22, "FA", 7), 0);

    EXPECT_EQ(ids.DeletePiece(MakePieceKey(23, "FA", 7)), 1);
    EXPECT_EQ(ids.DeletePiece(MakePieceKey(23, "FA", 7)), -1);
    EXPECT_EQ(ids.GetId(23, "FA", 7), 0);
}

TEST_F(DocumentTablesTest, TextIsInsertedThenRewrittenAndCopied) {
    const sPieceKey quote = MakePieceKey(20, "DE", 1), order = MakePieceKey(21, "CO", 1);
    // Opens its own CPieceTxt for each reading, so the answer comes from the table and not from
    // the blob still held by the writer.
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
    // The same position as the first write proves that the record was rewritten; a second insert
    // would have left two texts for one quote.
    EXPECT_EQ(texts.UpdateOrInsertPiece(quote), pos);
    EXPECT_EQ(textOf(quote), "Livraison au quai 4");

    EXPECT_EQ(textOf(order), "<none>");
    EXPECT_GE(texts.CopiePiece(quote, order), 0);
    EXPECT_EQ(textOf(order), "Livraison au quai 4");
    EXPECT_EQ(textOf(quote), "Livraison au quai 4");
    // Quote 9 has no text, so there is nothing to copy and the result is -1.
    EXPECT_EQ(texts.CopiePiece(MakePieceKey(20, "DE", 9), order), -1);
}

TEST_F(DocumentTablesTest, DocumentRestrictsItsComponentLinesUnlessLinesOnly) {
    CLigneComp writer;
    // The two component lines differ by document number alone, so the counts below depend on the
    // document restriction and nothing else.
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
    // Document 8 is never inserted: the key in this buffer is enough to set the range.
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
    // With true the component lines keep no restriction and those of documents 7 and 8 are both
    // walked; with false only the one of document 8 is left.
    documents.SetKeyRangeLignes(true);
    EXPECT_EQ(count(), 2);
    documents.SetKeyRangeLignes(false);
    EXPECT_EQ(count(), 1);
    // Compares addresses: the component lines look at the document's own buffer, not at a copy of
    // it.
    EXPECT_EQ(documents.LignesComp()->GetHeader(), documents.GetBuffer());
    // The declaration lines open over the dossier like any table.
    CLDEB declarations;
    EXPECT_EQ(declarations.GetFirst(), -1);
}

// A document (kind, prefix "P", number) stored with `quote` as its quote status.
void Document(int kind, int32_t number, uint8_t quote = 0) {
    CPiece documents;
    documents.InitBuffer();
    tx::rec::Piece d = documents.Rec();
    d.SetTypePiece(int8_t(kind));
    d.SetPrefixe("P");
    d.SetNumero(number);
    d.SetEtatDevis(quote);
    ASSERT_GE(documents.Insert(), 0);
}

sPieceKey Key(int kind, int32_t number) {
    CPiece documents;
    tx::rec::Piece d = documents.Rec();
    d.SetTypePiece(int8_t(kind));
    d.SetPrefixe("P");
    d.SetNumero(number);
    return documents.Key();
}

// Links as (first kind, first number, second kind, second number).
std::vector<std::vector<int>> Links() {
    // The links come back ordered by their first document, not in the order they were written, so
    // expected lists start with kind 19 before kind 20.
    CLiensPieces links;
    std::vector<std::vector<int>> all;
    for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext()) {
        const tx::rec::LiensPieces l(links.GetBuffer());
        all.push_back({l.TypePiece1(), l.Numero1(), l.TypePiece2(), l.Numero2()});
    }
    return all;
}

void Link(const sPieceKey& from, const sPieceKey& to) {
    CPiece documents;
    // AddLien takes both ends from one document buffer: the document's own key at the start, the
    // key of the document that follows it at kTypePieceSuiteOffset. Nothing is stored for this
    // buffer itself.
    std::memcpy(documents.GetBuffer(), &from, sizeof from);
    std::memcpy(documents.GetBuffer() + tx::rec::Piece::kTypePieceSuiteOffset, &to, sizeof to);
    CLiensPieces links;
    ASSERT_GE(links.AddLien(documents.GetBuffer()), 0);
}

uint8_t QuoteStatus(int32_t number) {
    CPiece documents;
    // A fresh read by key, so that a status changed by DeleteLiens through another object is seen.
    EXPECT_GE(documents.GetEqualPiece(Key(20, number)), 0);
    return documents.Rec().EtatDevis();
}

TEST_F(DocumentTablesTest, DeletingTheLinksOfADocument) {
    Document(20, 1, 2);
    Document(20, 2, 2);
    Document(21, 3);
    Document(19, 4);
    Document(23, 5);
    Link(Key(20, 1), Key(21, 3)); // an order made from two quotes
    Link(Key(20, 2), Key(21, 3));
    Link(Key(21, 3), Key(19, 4)); // a deposit invoice of the order, itself invoiced
    Link(Key(19, 4), Key(23, 5));
    // Adding a link that exists still reports success, so five calls leave four links.
    Link(Key(19, 4), Key(23, 5)); // written once
    ASSERT_EQ(Links().size(), 4u);

    CLiensPieces links;
    CPiece order;
    ASSERT_GE(order.GetEqualPiece(Key(21, 3)), 0);
    const sPieceKey deposit = Key(19, 4);
    // Given a second key, only the link between the two documents goes; the order keeps its links
    // from both quotes, and the deposit invoice its link to invoice 5.
    EXPECT_TRUE(links.DeleteLiens(order.GetBuffer(), &deposit)) << "one link only";
    EXPECT_EQ(Links(),
              (std::vector<std::vector<int>>{{19, 4, 23, 5}, {20, 1, 21, 3}, {20, 2, 21, 3}}));
    EXPECT_TRUE(links.DeleteLiens(order.GetBuffer(), &deposit)) << "nothing left to delete";

    // Without a second key every link left on the order goes, here those where it is the second
    // document. The link from 19/4 to 23/5 stays because the order is at neither end, and both
    // quotes pass from status 2 to 1.
    EXPECT_TRUE(links.DeleteLiens(order.GetBuffer(), nullptr));
    EXPECT_EQ(Links(), (std::vector<std::vector<int>>{{19, 4, 23, 5}}));
    EXPECT_EQ(QuoteStatus(1), 1) << "back in progress";
    EXPECT_EQ(QuoteStatus(2), 1);

    CPiece invoice;
    ASSERT_GE(invoice.GetEqualPiece(deposit), 0);
    EXPECT_TRUE(links.DeleteLiens(invoice.GetBuffer(), nullptr));
    EXPECT_TRUE(Links().empty()) << "a deposit invoice loses its links to later documents";
}

// Lines between two dates: all of them until both dates are set, none when the end comes
// first; the export view reads each line's document as its header.
TEST_F(DocumentTablesTest, LineViewsForListsAndExports) {
    // The export view at the end needs this stored document to fill its header; the walk by dates
    // does not use it.
    Document(23, 9);
    CLigne writer;
    for (int day : {1, 15}) {
        writer.InitBuffer();
        tx::rec::Ligne l = writer.Rec();
        l.SetTypePiece(23);
        l.SetPrefixe("P");
        l.SetNumero(9);
        l.SetNumLigne(day);
        l.SetDateLigne(EDate(day, 2, 2026));
        ASSERT_GE(writer.Insert(), 0);
    }
    CLigneMasquePxAchat walk;
    auto count = [&] {
        int n = 0;
        for (int32_t pos = walk.GetFirst(); pos >= 0; pos = walk.GetNext())
            ++n;
        return n;
    };
    EXPECT_EQ(count(), 2);
    // From 10 to 28 February only the line of the 15th remains; the line of the 1st falls before
    // the start.
    walk.SetDates(10, 2, 2026, 28, 2, 2026);
    EXPECT_EQ(count(), 1);
    // Dates given in reverse are not swapped: the walk finds nothing, although both lines lie
    // between them.
    walk.SetDates(28, 2, 2026, 1, 2, 2026);
    EXPECT_EQ(count(), 0);
    walk.SetKeyRange(0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(count(), 2) << "a new range forgets the dates";

    CLigneZQexport exported;
    ASSERT_GE(exported.GetFirst(), 0);
    // The header is read only, while the Piece view wants a writable pointer; the cast serves a
    // single read of the number.
    EXPECT_EQ(tx::rec::Piece(const_cast<unsigned char*>(exported.GetHeader())).Numero(), 9);
}

} // namespace
