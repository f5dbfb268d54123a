// Due dates: numbering, matching numbers, computed share, and what every write keeps in step
// (the due-date statistics and the invoice's amount spread over its due dates).
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatEch.h"
#include "dossier/AppContext.h"
#include "tables/payments/CGEcheance.h"

#include "tests/support/ReferenceFixture.h"

#include <string>

namespace {

class DueDatesTest : public ReferenceFixture {
protected:
    // A stored document of `kind` FA/`number` with its net to pay.
    void Document(int kind, int32_t number, double net) {
        GDataTable pieces(2005);
        pieces.InitBuffer();
        // The record object is a view on the table buffer: its setters write straight into what
        // Insert stores. The buffer must therefore be cleared before the fields are set.
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(int8_t(kind));
        p.SetPrefixe("FA");
        p.SetNumero(number);
        p.SetNetAPayer(net);
        p.SetNetTTC(net);
        ASSERT_GE(pieces.Insert(), 0);
    }
    // Reads the spread amount back through a new table object, so the stored value is checked and
    // the caller's current record does not move.
    static double Echelonne(int kind, int32_t number) {
        GDataTable pieces(2005);
        // Nine bytes: the kind, the prefix padded to four, then the number copied in memory order
        // at offset 5. For kind 23 and FA/1 that gives 23, F, A, 0, 0, 1, 0, 0, 0.
        unsigned char key[9] = {uint8_t(kind), 'F', 'A', 0, 0};
        std::memcpy(key + 5, &number, 4);
        EXPECT_GE(pieces.GetEqual(0, key, sizeof key), 0);
        return tx::rec::Piece(pieces.GetBuffer()).MontantEchelonne();
    }
    static int32_t Add(CGEcheance& e, int kind, int32_t number, double montant, EDate due,
                       const char* tiers = "C1") {
        e.InitBuffer();
        tx::rec::GEcheance r = e.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe("FA");
        r.SetNumero(number);
        r.SetCodeTiers(tiers);
        r.SetDateEcheance(due);
        r.SetMontant(montant);
        // Numbering runs per document, so the kind, prefix and number have to be in the buffer
        // before this call.
        e.SetNextNumLigne(kind, false);
        return e.Insert();
    }
    // The statistics amount of a day, or -1 when the day has no record.
    static double Stat(const EDate& day) {
        GDataTable stats(15856);
        unsigned char key[4];
        day.ToBytes(key);
        if (stats.GetEqual(0, key, 4) < 0)
            return -1;
        return tx::rec::StatEch(stats.GetBuffer()).ResteDu();
    }
};

TEST_F(DueDatesTest, NumberingFollowsTheLastDueDateOfTheDocument) {
    CGEcheance e;
    // The same document three times, so its due dates get the numbers 1, 2 and 3.
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(Add(e, 20, 1, 10, EDate(1, 3, 2026)), 0);
    EXPECT_EQ(e.Rec().NumEcheance(), 3);
    ASSERT_GE(Add(e, 20, 2, 10, EDate(1, 3, 2026)), 0);
    EXPECT_EQ(e.Rec().NumEcheance(), 1) << "another document starts at 1";
    // Delete number 2: the next is still after the highest.
    unsigned char key[13] = {20, 'F', 'A', 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    // The key names kind 20, FA/1, due date 2. It makes that record current, and the delete with
    // -1 then acts on the current record.
    ASSERT_GE(e.GetGreaterEqual(0, key, sizeof key), 0);
    ASSERT_TRUE(e.DeleteOne(-1));
    ASSERT_GE(Add(e, 20, 1, 10, EDate(1, 3, 2026)), 0);
    // Numbers 1 and 3 remain, so the next is 3 + 1 = 4. Counting the records instead would give 3
    // a second time.
    EXPECT_EQ(e.Rec().NumEcheance(), 4);
}

TEST_F(DueDatesTest, MatchingNumbersOfAParty) {
    CGEcheance e;
    // A party without matching numbers starts at 10 going up, and going down it gets -1.
    EXPECT_EQ(e.GetNextPointage("C1", 0), 10);
    EXPECT_EQ(e.GetPrevPointage("C1", 0), -1);
    // The numbers in use run from 10 to 12, so the next one up is 13 and the next one down is 9.
    for (int32_t n : {10, 11, 12}) {
        ASSERT_GE(Add(e, 20, 1, 10, EDate(1, 3, 2026)), 0);
        e.Rec().SetNumLettrage(n);
        ASSERT_GE(e.Update(), 0);
    }
    EXPECT_EQ(e.GetNextPointage("C1", 0), 13);
    EXPECT_EQ(e.GetPrevPointage("C1", 0), 9);
    EXPECT_EQ(e.GetNextPointage("C1", 2), 10) << "the supplier side is apart";
    EXPECT_EQ(e.GetPrevPointage("C2", 0), -1);
}

TEST_F(DueDatesTest, ShareOfTheTotalDue) {
    // The share is a whole percentage: 333.5 of 1000 gives 33. It is 0 when the total is 0, when
    // the amount is negative and when the amount exceeds the total, as 1200 of 1000 does.
    struct {
        double montant, total;
        int share;
    } cases[] = {{250, 1000, 25}, {1200, 1000, 0}, {250, 0, 0}, {-250, 1000, 0}, {333.5, 1000, 33}};
    CGEcheance e;
    for (const auto& c : cases) {
        e.InitBuffer();
        e.Rec().SetMontant(c.montant);
        e.Rec().SetTotalDuPiece(c.total);
        // Computes the derived fields in the buffer only; nothing is stored. With no payment set,
        // the remaining amount equals the full one.
        e.CalcExtensions();
        EXPECT_EQ(e.Rec().PartDuTotal(), c.share) << c.montant << " of " << c.total;
        EXPECT_DOUBLE_EQ(e.Rec().Reste(), c.montant);
    }
}

TEST_F(DueDatesTest, StatisticsAndSpreadAmountByKind) {
    // The two effects are independent, so one kind is taken for each combination: 23 has both, 12
    // only the spread amount, 24 only the statistics, 21 neither.
    struct {
        int kind;
        bool statistics, spread;
    } cases[] = {{23, true, true}, {12, false, true}, {24, true, false}, {21, false, false}};
    int32_t number = 0;
    for (const auto& c : cases) {
        // Read before number is incremented, so the cases fall in the years 2026 to 2029. Each
        // then has a day of its own, and the amounts of one case cannot add up with those of
        // another.
        const EDate day(10, 4, 2026 + number);
        Document(c.kind, ++number, 500);
        CGEcheance e;
        ASSERT_GE(Add(e, c.kind, number, 120, day), 0);
        EXPECT_DOUBLE_EQ(Stat(day), c.statistics ? 120 : -1) << c.kind;
        EXPECT_DOUBLE_EQ(Echelonne(c.kind, number), c.spread ? 120 : 0) << c.kind;
        if (c.spread) {
            // The total is not set by Add: it comes from the net to pay of the document.
            EXPECT_DOUBLE_EQ(e.Rec().TotalDuPiece(), 500);
        }
    }
}

TEST_F(DueDatesTest, MovingADueDateMovesItsStatistics) {
    Document(23, 1, 300);
    CGEcheance e;
    const EDate avril(10, 4, 2026), mai(10, 5, 2026);
    ASSERT_GE(Add(e, 23, 1, 100, avril), 0);
    const int32_t pos = Add(e, 23, 1, 200, avril);
    ASSERT_GE(pos, 0);
    // Both due dates fall on this day: 100 + 200.
    EXPECT_DOUBLE_EQ(Stat(avril), 300);
    // Makes the due date to change the current record again before its field is set and the update
    // is sent to the same position.
    ASSERT_GE(e.RePos(pos), 0);
    e.Rec().SetDateEcheance(mai);
    // The update takes 200 off April, leaving 100, and adds it to May. For the document it is -200
    // then +200, so the spread amount stays at 300.
    ASSERT_GE(e.Update(pos), 0);
    EXPECT_DOUBLE_EQ(Stat(avril), 100);
    EXPECT_DOUBLE_EQ(Stat(mai), 200);
    EXPECT_DOUBLE_EQ(Echelonne(23, 1), 300) << "the old remaining amount is withdrawn first";
    ASSERT_GE(e.RePos(pos), 0);
    // Fully paid, so nothing remains of the 200: May falls to 0 and the spread amount drops from
    // 300 to 100.
    e.Rec().SetRegle(200);
    ASSERT_GE(e.Update(pos), 0);
    EXPECT_DOUBLE_EQ(Stat(mai), -1) << "a day at 0 keeps no record";
    EXPECT_DOUBLE_EQ(Echelonne(23, 1), 100);
    ASSERT_TRUE(e.DeleteOne(pos));
    EXPECT_DOUBLE_EQ(Echelonne(23, 1), 100) << "a delete leaves the spread amount";
}

TEST_F(DueDatesTest, CurrencyCodeCopiedBothWays) {
    CGEcheance e;
    ASSERT_GE(Add(e, 20, 1, 10, EDate(1, 3, 2026)), 0);
    // Only one of the two currency fields is set, and the update fills the other. The amount in
    // currency, never set here, takes the plain amount of 10.
    e.Rec().SetCodeDevise("USD");
    ASSERT_GE(e.Update(), 0);
    EXPECT_EQ(e.Rec().DeviseReglement(), "USD");
    EXPECT_DOUBLE_EQ(e.Rec().MontantDevise(), 10);
    ASSERT_GE(Add(e, 20, 1, 10, EDate(1, 3, 2026)), 0);
    e.Rec().SetDeviseReglement("CHF");
    // Left empty on purpose so that the copy has to go the other way, from the settlement
    // currency.
    e.Rec().SetCodeDevise("");
    ASSERT_GE(e.Update(), 0);
    EXPECT_EQ(e.Rec().CodeDevise(), "CHF");
}

TEST_F(DueDatesTest, FailedWriteKeepsNoSideEffect) {
    Document(23, 1, 300);
    CGEcheance e;
    const EDate day(10, 4, 2026);
    ASSERT_GE(Add(e, 23, 1, 100, day), 0);
    // From here on the due date cannot be stored. The statistics and the spread amount must stay
    // at 100, where a side effect kept by mistake would show 150.
    RefuseWrites(1765, "INSERT");
    EXPECT_LT(Add(e, 23, 1, 50, day), 0);
    EXPECT_DOUBLE_EQ(Stat(day), 100);
    EXPECT_DOUBLE_EQ(Echelonne(23, 1), 100);
}

TEST_F(DueDatesTest, WorkCopyTouchesNothingElse) {
    Document(23, 1, 300);
    // The same insert as for CGEcheance, through the same helper, but with no statistics record
    // created (-1) and no amount spread on the document.
    CGEcheanceTemp e;
    const EDate day(10, 4, 2026);
    ASSERT_GE(Add(e, 23, 1, 100, day), 0);
    EXPECT_DOUBLE_EQ(Stat(day), -1);
    EXPECT_DOUBLE_EQ(Echelonne(23, 1), 0);
}

TEST_F(DueDatesTest, FilterOfASchedulePrint) {
    sFiltreEcheances f;
    f.pieceDu = EDate(1, 1, 2026);
    f.pieceAu = EDate(31, 1, 2026);
    f.echeanceDu = EDate(1, 2, 2026);
    f.echeanceAu = EDate(28, 2, 2026);
    std::strcpy(f.prefixeDebut, "FA");
    std::strcpy(f.prefixeFin, "FA");
    f.numeroDebut = 5;
    f.numeroFin = 9;
    // With actif at 0 only the document date counts, so the first row passes in spite of its due
    // date, prefix and number, and the second fails on its date alone. With actif at 1 all the
    // limits apply, and each of the last three rows breaks just one: the due date, the number,
    // then the prefix.
    struct {
        EDate piece, due;
        const char* prefixe;
        int32_t numero;
        uint8_t actif;
        bool passes;
    } cases[] = {{EDate(5, 1, 2026), EDate(5, 5, 2026), "ZZ", 1, 0, true},
                 {EDate(5, 2, 2026), EDate(5, 2, 2026), "FA", 6, 0, false},
                 {EDate(5, 1, 2026), EDate(5, 2, 2026), "FA", 6, 1, true},
                 {EDate(5, 1, 2026), EDate(5, 3, 2026), "FA", 6, 1, false},
                 {EDate(5, 1, 2026), EDate(5, 2, 2026), "FA", 10, 1, false},
                 {EDate(5, 1, 2026), EDate(5, 2, 2026), "FB", 6, 1, false}};
    CGEcheance e;
    // The filter is kept by address: the loop changes f.actif after this call and expects the new
    // value to count. It must therefore outlive its use by e.
    e.SetFiltre(&f);
    for (const auto& c : cases) {
        f.actif = c.actif;
        e.InitBuffer();
        e.Rec().SetDatePiece(c.piece);
        e.Rec().SetDateEcheance(c.due);
        e.Rec().SetPrefixe(c.prefixe);
        e.Rec().SetNumero(c.numero);
        EXPECT_EQ(e.IsInFilter(), c.passes) << c.prefixe << c.numero;
    }
}

TEST_F(DueDatesTest, DueDateBeforeTheInvoiceDateWarns) {
    GDataTable pieces(2005);
    // The document is filled in the buffer but never inserted, since CheckDateEcheances is handed
    // the table object itself.
    pieces.InitBuffer();
    tx::rec::Piece p(pieces.GetBuffer());
    p.SetTypePiece(23);
    p.SetPrefixe("FA");
    p.SetNumero(1);
    p.SetDatePiece(EDate(10, 4, 2026));
    CGEcheance e;
    // A due date on the day of the document is accepted; the one added next, a day earlier, is
    // not. The single message counted below belongs to that second check.
    ASSERT_GE(Add(e, 23, 1, 100, EDate(10, 4, 2026)), 0);
    EXPECT_TRUE(e.CheckDateEcheances(nullptr, pieces));
    ASSERT_GE(Add(e, 23, 1, 100, EDate(9, 4, 2026)), 0);
    EXPECT_FALSE(e.CheckDateEcheances(nullptr, pieces));
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Changes the kind in place, through the view on the buffer. The early due date is still
    // stored, but this kind gives no warning.
    p.SetTypePiece(21);
    EXPECT_TRUE(e.CheckDateEcheances(nullptr, pieces));
}

} // namespace
