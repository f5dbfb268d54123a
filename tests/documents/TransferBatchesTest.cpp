// A selection of orders carried over to delivery notes in batches, the process killed at
// points spread over the run and the run taken up again on the same selection until it is
// through: at every stop each order is whole, carried over with exactly one delivery note that
// holds all its lines, or left as it was with none; at the end every order is carried over once.
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "documents/TransfertsParLots.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TablesFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <map>
#include <random>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

constexpr int kOrders = 14;
constexpr int kLines = 3;
constexpr int kBatch = 4;

// A progress window through which the process dies, as a kill would, at its `at`-th step (a
// line about to be carried over); never when `at` is 0.
class KillAtStep final : public IProgressDlg {
public:
    explicit KillAtStep(int at) : m_left(at) {}
    bool IsCancelled() override { return false; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override {
        if (--m_left == 0)
            raise(SIGKILL);
    }
    void ShowProgressBar(bool, int) override {}

private:
    int m_left;
};

class TransferBatchesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        CPiece pieces;
        for (int32_t number = 1; number <= kOrders; ++number) {
            pieces.InitBuffer();
            Piece rec = pieces.Rec();
            rec.SetTypePiece(kCommandeClient);
            rec.SetPrefixe("CC");
            rec.SetNumero(number);
            rec.SetDatePiece(EDate(3, 2, 2026));
            orders.push_back(pieces.Insert());
            ASSERT_GE(orders.back(), 0);
            CLigne& lines = *pieces.Lignes();
            for (int i = 1; i <= kLines; ++i) {
                lines.InitBuffer();
                std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
                Ligne line = lines.Rec();
                line.SetNumLigne(i);
                line.SetTypeLigne(CLigne::kArticle);
                line.SetCodeArticle("ART" + std::to_string(i));
                line.SetQuantite(number + i);
                line.SetPrixUnitaireHT(2.5);
                ASSERT_GE(lines.InsertLigne(i), 0);
            }
        }
    }
    // The orders not carried over yet, as the list takes them, carried over in batches; the
    // process dies at step `killAt` of the run (0: never).
    void CarryOver(int killAt) {
        KillAtStep progress(killAt);
        CPiece source, target;
        TransfertsParLots batches(source, kBatch);
        for (const int32_t pos : orders) {
            if (source.RePos(pos) < 0 || source.Rec().EtatTransfert() != 0)
                continue;
            source.PrepareTransfert(target, kBonLivraison);
            sTransfert how;
            how.kind = kBonLivraison;
            how.progress = &progress;
            batches.Transfere(source, target, how);
        }
    }
    // Checks that every order is whole, carried over or not; how many are.
    int CarriedOver() {
        std::map<int32_t, int> notesByNumber; // delivery note number: its item lines
        {
            CPiece notes;
            const sPieceKey kind = [] {
                sPieceKey k;
                k.type = kBonLivraison;
                return k;
            }();
            notes.SetKeyRange(0, &kind, 1, &kind, 1);
            for (int32_t pos = notes.GetFirst(); pos >= 0; pos = notes.GetNext()) {
                int items = 0;
                notes.SetKeyRangeLignes(false);
                CLigne& lines = *notes.Lignes();
                for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext())
                    items += lines.Rec().TypeLigne() == CLigne::kArticle ? 1 : 0;
                notesByNumber[notes.Rec().Numero()] = items;
            }
        }
        int carried = 0;
        std::map<int32_t, int> claimed;
        CPiece order;
        for (const int32_t pos : orders) {
            EXPECT_GE(order.RePos(pos), 0);
            const Piece rec = order.Rec();
            if (rec.EtatTransfert() == 0) {
                EXPECT_EQ(rec.NumeroSuite(), 0) << "order " << rec.Numero();
                continue;
            }
            ++carried;
            EXPECT_EQ(rec.TypePieceSuite(), kBonLivraison);
            ++claimed[rec.NumeroSuite()];
            EXPECT_EQ(notesByNumber.count(rec.NumeroSuite()), 1u)
                << "order " << rec.Numero() << " names a delivery note that is not there";
            EXPECT_EQ(notesByNumber[rec.NumeroSuite()], kLines) << "order " << rec.Numero();
        }
        EXPECT_EQ(claimed.size(), notesByNumber.size()) << "a delivery note of no order";
        for (const auto& [number, orders] : claimed)
            EXPECT_EQ(orders, 1) << "delivery note " << number << " made twice";
        return carried;
    }

    std::vector<int32_t> orders;
};

TEST_F(TransferBatchesTest, AKilledRunLeavesWholeDocumentsAndTheRestIsCarriedOverOnce) {
    std::mt19937 random(129);
    int carried = 0;
    bool cutBetweenBatches = false;
    for (int round = 0; round < 8 && carried < kOrders; ++round) {
        const int left = (kOrders - carried) * kLines;
        const int killAt = 1 + int(random() % unsigned(left));
        SCOPED_TRACE(testing::Message() << "round " << round << ", killed at step " << killAt);
        ChildProcess run([&](const std::function<void()>&) {
            OpenDossier();
            CarryOver(killAt);
            return 0;
        });
        EXPECT_EQ(run.Wait(), -1) << "killed";
        const int now = CarriedOver();
        EXPECT_GE(now, carried);
        EXPECT_EQ((now - carried) % kBatch, 0) << "only whole batches are kept";
        cutBetweenBatches = cutBetweenBatches || (now > carried && now < kOrders);
        carried = now;
    }
    EXPECT_TRUE(cutBetweenBatches) << "no kill fell after a batch was committed";
    CarryOver(0);
    EXPECT_EQ(CarriedOver(), kOrders);
}

} // namespace
