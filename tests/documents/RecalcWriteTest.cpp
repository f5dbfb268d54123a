// Recalculating and writing a stored document: the totals reach the record, the lines that
// need it are rewritten, and a failure at any write step leaves the stored document, its lines
// and the effects already written exactly as they were.
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "dossier/AppContext.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

using Bytes = std::vector<unsigned char>;

// Effects that write a payment as their posting and fail where told.
class FailingPaymentEffects : public DocumentEffects {
public:
    // Both switches start off, so an unarmed instance posts its payment and lets the write go
    // through. A test arms one of them after its own setup has succeeded.
    bool failStock = false, failAfter = false;
    // The payment is inserted before the failure is reported, because Post is evaluated first in
    // the condition. With failStock set, a write has therefore already happened when the step
    // answers false, and the test can see whether that payment is undone along with the rest.
    bool MajStockLignes(CPiece& piece, IProgressDlg*, int) override {
        return Post(piece) && !failStock;
    }
    bool ApresEcriture(CPiece&, bool) override { return !failAfter; }
    // Inserts one payment of 10 carrying the type, prefix and number of the document in the
    // piece's buffer, so only that key has to be filled in beforehand. It answers false when the
    // insert returns a negative position.
    static bool Post(CPiece& piece) {
        GDataTable payments(tx::rec::Paiement::kTable);
        payments.InitBuffer();
        tx::rec::Paiement p(payments.GetBuffer());
        p.SetCote(SidePaiement(piece.Rec().TypePiece()));
        p.SetTypePiece(piece.Rec().TypePiece());
        p.SetPrefixe(piece.Rec().Prefixe());
        p.SetNumero(piece.Rec().Numero());
        p.SetMontant(10);
        p.SetMontantDevise(10);
        p.SetNumPaiement(++s_number);
        return payments.Insert() >= 0;
    }
    // Shared by all instances and never reset, so each payment posted in the test process gets a
    // new number, even when one test posts several for the same document.
    static inline int32_t s_number = 0;
};

// The write step made to fail in a run. kNone is the run in which everything succeeds, and
// kHeaderInsert is the only one that writes the document as a new record.
enum Failure { kNone, kLineRewrite, kStock, kHeaderUpdate, kHeaderInsert, kAfterWrite };

class StoredDocumentTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        DocumentEffects::Install(&m_effects);
    }
    // The effects are uninstalled first because they point at a member of this fixture, which dies
    // with it. The shared context is then replaced by a fresh one so that nothing set here reaches
    // the next test.
    void TearDown() override {
        DocumentEffects::Install(nullptr);
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // An invoice FC 5 of two lines at 20 %: 3 x 10.00 and 2 x 12.50, the second one without
    // a date (recalculating gives it the document's date and rewrites it).
    void Store(CPiece& pieces, bool header) {
        // An ASSERT that fails in this helper leaves only the helper and the calling test goes on,
        // so a broken setup can show up as later failures as well.
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(kFacture);
        rec.SetPrefixe("FC");
        rec.SetNumero(5);
        rec.SetDatePiece(EDate(3, 2, 2026));
        rec.SetTauxTVA(1, 20);
        // Without the header the lines are still inserted under its key, and the piece's buffer
        // keeps the key and date. That is the state from which the insert case writes the record
        // for the first time.
        if (header) {
            ASSERT_GE(pieces.Insert(), 0);
        }
        CLigne& lines = *pieces.Lignes();
        const struct {
            double q, price;
            bool dated;
        } specs[] = {{3, 10, true}, {2, 12.5, false}};
        int32_t number = 0;
        for (const auto& s : specs) {
            lines.InitBuffer();
            Ligne l = lines.Rec();
            // The first nine bytes of the document's record bring its type, prefix and number into
            // the line. They must be copied after InitBuffer and before the insert, or the line
            // would not belong to document FC 5.
            std::memcpy(l.Data(), pieces.GetBuffer(), 9);
            l.SetNumLigne(++number);
            l.SetOrdre(CLigne::kOrdreMax);
            l.SetQuantite(s.q);
            l.SetPrixUnitaireHT(s.price);
            l.SetCodeTVA(1);
            l.SetDateLigne(s.dated ? EDate(3, 2, 2026) : EDate());
            ASSERT_GE(lines.Insert(), 0);
        }
    }
    // What the dossier holds of document FC 5: its record (empty when absent), its lines and
    // the number of its payments.
    Bytes Stored() {
        // Reads through a piece of its own, so taking the snapshot does not move the record or
        // change the buffer of the piece under test.
        CPiece pieces;
        sPieceKey key;
        key.type = kFacture;
        key.SetPrefixe("FC");
        key.numero = 5;
        Bytes out;
        // When the record is absent, the key is copied into the buffer by hand. The ranges set
        // below are taken from that buffer, so the lines and payments of a document without a
        // header are still found.
        if (pieces.GetEqualPiece(key) >= 0)
            out.assign(pieces.GetBuffer(), pieces.GetBuffer() + Piece::kBufferLength);
        else
            std::memcpy(pieces.GetBuffer(), &key, sizeof key);
        pieces.SetKeyRangeLignes(false);
        CLigne& lines = *pieces.Lignes();
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            out.insert(out.end(), lines.GetBuffer(), lines.GetBuffer() + Ligne::kBufferLength);
        GDataTable& payments = pieces.Paiements();
        pieces.SetKeyRangePaiements(&payments);
        // Each payment adds one marker byte and none of its content. The snapshot thus notices a
        // payment added or lost, but not one whose amount changed.
        for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
            out.push_back(0xEE);
        return out;
    }

    FailingPaymentEffects m_effects;
};

class RecalcWriteTest : public StoredDocumentTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(RecalcWriteTest, AFailedStepLeavesTheStoredDocumentAsItWas) {
    const Failure failure = GetParam();
    const bool insert = failure == kHeaderInsert;
    CPiece pieces;
    Store(pieces, !insert);
    // This first payment of 10 exists before the snapshot. The write under test posts a second one
    // through MajStockLignes, which gives the 20 expected at the end and must vanish again when a
    // step fails.
    m_effects.Post(pieces);
    const Bytes before = Stored();
    switch (failure) {
    case kLineRewrite:
        // The refusal is reached because the second line has no date and so has to be rewritten.
        // If Store dated both lines, this case might no longer meet a refused update.
        RefuseWrites(Ligne::kTable, "UPDATE");
        break;
    case kStock:
        m_effects.failStock = true;
        break;
    case kHeaderUpdate:
        RefuseWrites(Piece::kTable, "UPDATE");
        break;
    case kHeaderInsert:
        RefuseWrites(Piece::kTable, "INSERT");
        break;
    case kAfterWrite:
        m_effects.failAfter = true;
        break;
    case kNone:
        break;
    }
    // An update needs the stored record to be current, so it is read back by its key first. In the
    // insert case there is nothing to read and the buffer filled by Store is used as it is.
    if (!insert) {
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    }
    const int32_t pos = pieces.CalcAndWrite(insert, true, nullptr, 0);
    // Checked before the outcomes part, since success and failure alike must leave no transaction
    // open.
    EXPECT_EQ(AppContext::Get().transactionOpen, 0);
    if (failure != kNone) {
        EXPECT_LT(pos, 0);
        EXPECT_TRUE(Stored() == before) << "the stored document changed";
        return;
    }
    ASSERT_GE(pos, 0);
    ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    const Piece stored = pieces.Rec();
    // The lines give 3 x 10.00 + 2 x 12.50 = 55, the tax at 20 % is 11 and the total 66. The two
    // payments of 10 leave 66 - 20 = 46 to pay.
    EXPECT_DOUBLE_EQ(stored.TotalHT(), 55);
    EXPECT_DOUBLE_EQ(stored.TotalTVA(), 11);
    EXPECT_DOUBLE_EQ(stored.NetTTC(), 66);
    EXPECT_DOUBLE_EQ(stored.TotalPaiements(), 20) << "the posting's payment counts";
    EXPECT_DOUBLE_EQ(stored.NetAPayer(), 46);
    pieces.SetKeyRangeLignes(false);
    // The last line in the range is the one stored without a date, so finding the document's date
    // on it proves that the rewritten line reached the table.
    ASSERT_GE(pieces.Lignes()->GetLast(), 0);
    EXPECT_EQ(pieces.Lignes()->Rec().DateLigne(), EDate(3, 2, 2026));
}

// The working copy gets the record, the lines and the payments, and the accumulators of the
// lines; only stock documents answer true.
TEST_F(StoredDocumentTest, CopyIntoTheWorkingCopy) {
    CPiece pieces;
    Store(pieces, true);
    m_effects.Post(pieces);
    ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    // One component line hangs on the first document line through the same document key, line
    // number and order. Its quantity of 4 is the mark by which it is counted below.
    CLigneComp composants;
    composants.InitBuffer();
    std::memcpy(composants.GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
    composants.Rec().SetNumLigne(1);
    composants.Rec().SetOrdre(CLigne::kOrdreMax);
    composants.Rec().SetNumComposant(1);
    composants.Rec().SetQuantite(4);
    ASSERT_GE(composants.Insert(), 0);
    // The range is set again at each call because the counts alternate between the copy and the
    // original. Only components with quantity 4 are counted, so one that lost its content in
    // copying counts as missing.
    const auto countComponents = [](CPiece& piece) {
        piece.SetKeyRangeLignes(false);
        int n = 0;
        for (int32_t pos = piece.LignesComp()->GetFirst(); pos >= 0;
             pos = piece.LignesComp()->GetNext())
            n += piece.LignesComp()->Rec().Quantite() == 4 ? 1 : 0;
        return n;
    };
    CPieceTemp copy;
    EXPECT_FALSE(pieces.CopiePiece(copy, nullptr, 0)) << "an invoice answers false";
    // Store fills in no totals, so these come from the copying itself: 55 before tax, and 55 + 11
    // - 10 = 56 to pay after the single posted payment.
    EXPECT_DOUBLE_EQ(copy.Rec().TotalHT(), 55);
    EXPECT_DOUBLE_EQ(copy.Rec().NetAPayer(), 56);
    EXPECT_TRUE(copy.Totaux().GetCumuls() == pieces.Totaux().GetCumuls());
    int lines = 0;
    for (int32_t pos = copy.Lignes()->GetFirst(); pos >= 0; pos = copy.Lignes()->GetNext())
        ++lines;
    EXPECT_EQ(lines, 2);
    GDataTable& payments = copy.Paiements();
    copy.SetKeyRangePaiements(&payments);
    EXPECT_GE(payments.GetFirst(), 0);
    // Copying again replaces the earlier copy rather than doubling its lines.
    EXPECT_EQ(countComponents(copy), 1) << "with its component lines";
    pieces.CopiePiece(copy, nullptr, 0);
    lines = 0;
    for (int32_t pos = copy.Lignes()->GetFirst(); pos >= 0; pos = copy.Lignes()->GetNext())
        ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(countComponents(copy), 1);
    ASSERT_TRUE(pieces.CalcLignesDefaut()) << "the document's own lines rewritten in place";
    EXPECT_EQ(countComponents(pieces), 1);

    CPiece stock;
    stock.InitBuffer();
    stock.Rec().SetTypePiece(kSortieStock);
    stock.Rec().SetPrefixe("SS");
    stock.Rec().SetNumero(1);
    ASSERT_GE(stock.Insert(), 0);
    CPieceTemp stockCopy;
    EXPECT_TRUE(stock.CopiePiece(stockCopy, nullptr, 0));
}

// Recalculating an order that shows delivered quantities without being partly delivered
// clears them.
TEST_F(StoredDocumentTest, RecalculatedOrderForgetsDeliveredQuantities) {
    CPiece pieces;
    Store(pieces, true);
    pieces.Rec().SetTypePiece(kCommandeClient);
    // Changing the type in the buffer and inserting again adds a second document beside the
    // invoice. The two lines made by Store stay under the invoice's key, so the order has only the
    // line added below and totals 3 x 10 = 30.
    ASSERT_GE(pieces.Insert(), 0);
    CLigne& lines = *pieces.Lignes();
    lines.InitBuffer();
    std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), 9);
    Ligne l = lines.Rec();
    l.SetNumLigne(1);
    l.SetQuantite(3);
    l.SetPrixUnitaireHT(10);
    l.SetCodeTVA(1);
    l.SetDateLigne(EDate(3, 2, 2026));
    l.SetQuantiteLivree(2);
    ASSERT_GE(lines.Insert(), 0);
    pieces.CalcTotaux(false);
    EXPECT_DOUBLE_EQ(pieces.Rec().TotalHT(), 30);
    // Moving to the first line reads it again, so the zero comes from the stored line and not from
    // the buffer filled above.
    ASSERT_GE(lines.GetFirst(), 0);
    EXPECT_EQ(lines.Rec().QuantiteLivree(), 0.0);
}

// Each subtotal line receives what the item lines since the previous subtotal added up.
TEST_F(StoredDocumentTest, SubtotalsOfTheLinesAboveThem) {
    CPiece pieces;
    Store(pieces, true);
    CLigne& lines = *pieces.Lignes();
    const struct {
        int kind;
        double q, price;
    } more[] = {{CLigne::kSousTotal, 0, 0}, {CLigne::kArticle, 1, 5}, {CLigne::kSousTotal, 0, 0}};
    // Numbering goes on after the two lines of Store, so the first subtotal follows them. It takes
    // 30 + 25 = 55, the next item line adds 5, and the second subtotal takes that 5 alone.
    int32_t number = 2;
    for (const auto& m : more) {
        lines.InitBuffer();
        std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), 9);
        Ligne l = lines.Rec();
        l.SetTypeLigne(uint8_t(m.kind));
        l.SetNumLigne(++number);
        l.SetQuantite(m.q);
        l.SetPrixUnitaireHT(m.price);
        l.SetDateLigne(EDate(3, 2, 2026));
        ASSERT_GE(lines.Insert(), 0);
    }
    pieces.CalcTotaux(false);
    EXPECT_EQ(pieces.Rec().NbSousTotaux(), 2);
    // The total is 55 + 5 = 60: the amounts held by the subtotal lines are not added to it again.
    EXPECT_DOUBLE_EQ(pieces.Rec().TotalHT(), 60);
    std::vector<double> subtotals;
    pieces.SetKeyRangeLignes(false);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        if (lines.Rec().TypeLigne() == CLigne::kSousTotal)
            subtotals.push_back(lines.Rec().MontantNetHT());
    EXPECT_EQ(subtotals, (std::vector<double>{55, 5}));
}

// A new Failure value runs only once it is listed here, and it needs its own case in the switch to
// arm the failure.
INSTANTIATE_TEST_SUITE_P(Steps, RecalcWriteTest,
                         ::testing::Values(kNone, kLineRewrite, kStock, kHeaderUpdate,
                                           kHeaderInsert, kAfterWrite));

} // namespace
