// Document locks and record-card locks shared between workstations: what another running
// station holds is refused and kept; what a station that has ended left behind is free.
#include "tables/company/CLock.h"
#include "tables/company/CLockRecord.h"

#include "dossier/AppContext.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TablesFixture.h"

#include <unistd.h>

namespace {

constexpr int32_t kTable = 1540;

class LocksTest : public TablesFixture {
protected:
    // The use count of a station's row for a record, 0 when it has none.
    uint32_t Count(int32_t pos, const Chaine& poste) {
        CLockRecord locks;
        // The whole 35-byte key is compared, so it starts zeroed and the bytes after a short
        // station name have a known value.
        unsigned char key[35] = {};
        tx::rec::LockRecord k(key);
        k.SetNumTable(kTable);
        k.SetPosition(pos);
        k.SetPosteId(poste.c_str());
        // A negative position means no row, and that is reported as 0 holds.
        return locks.GetEqual(0, key, sizeof key) >= 0 ? locks.Rec().NbUtilisations() : 0;
    }

    // Another workstation (its own login session) that takes `take` and waits to be killed;
    // its station identifier comes back through `poste`.
    std::unique_ptr<ChildProcess> OtherStation(const std::function<void()>& take) {
        auto child =
            std::make_unique<ChildProcess>([&, take](const std::function<void()>& ready) -> int {
                setsid();
                // The child opens the dossier for itself, so that its locks are its own and end
                // with it.
                OpenDossier();
                // Set before taking anything, because a document lock records the user who holds
                // it.
                AppContext::Get().currentUser = "BOB";
                take();
                // Signalled only after the locks are taken: once WaitReady returns in the parent,
                // they are in place.
                ready();
                WaitToBeKilled();
            });
        return child;
    }

    sPieceKey Piece() {
        sPieceKey key;
        key.type = 23;
        key.SetPrefixe("FC");
        key.numero = 46;
        return key;
    }
};

TEST_F(LocksTest, CardsOfOneStationCountTheirHolds) {
    const Chaine me = CLockRecord::GetPosteId();
    EXPECT_LE(me.GetLength(), 26);
    CLockRecord::LockRecord(kTable, 7);
    // A second card on the same record raises the count in the station's row; it does not add a
    // row.
    CLockRecord::LockRecord(kTable, 7);
    EXPECT_EQ(Count(7, me), 2u);
    EXPECT_TRUE(CLockRecord::IsRecordLocked(kTable, 7)) << "shown on this station";
    // The third argument is the number of holds to leave out as the asker's own: 2 - 1 leaves one,
    // so locked. After one release 1 - 1 leaves none.
    EXPECT_TRUE(CLockRecord::IsRecordLocked(kTable, 7, 1)) << "by a card besides the asking one";
    CLockRecord::UnlockRecord(kTable, 7);
    EXPECT_EQ(Count(7, me), 1u);
    EXPECT_FALSE(CLockRecord::IsRecordLocked(kTable, 7, 1)) << "by the asking card only";
    CLockRecord::UnlockRecord(kTable, 7);
    EXPECT_EQ(Count(7, me), 0u) << "the row goes with the last card";
    EXPECT_FALSE(CLockRecord::IsRecordLocked(kTable, 7));

    // Position -1 stands for a record not yet saved; locking it must leave no row, as the walk
    // below confirms.
    CLockRecord::LockRecord(kTable, -1);
    EXPECT_FALSE(CLockRecord::IsRecordLocked(kTable, -1)) << "a new record is never held";
    CLockRecord locks;
    EXPECT_EQ(locks.GetFirst(), -1);
}

TEST_F(LocksTest, AnotherStationHoldsUntilItEnds) {
    auto other = OtherStation([] {
        CLockRecord::LockRecord(kTable, 9);
        CLockRecord::LockRecord(kTable, 9);
    });
    ASSERT_TRUE(other->WaitReady());
    EXPECT_TRUE(CLockRecord::IsRecordLocked(kTable, 9));
    CLockRecord::LockRecord(kTable, 9);
    EXPECT_EQ(Count(9, CLockRecord::GetPosteId()), 1u) << "each station has its own row";
    // Only this station's row is given up, so the other station's two holds still lock the record.
    CLockRecord::UnlockRecord(kTable, 9);
    EXPECT_TRUE(CLockRecord::IsRecordLocked(kTable, 9));
    // Succeeds although it keeps the row: rows of running stations are passed over, not treated as
    // failures.
    EXPECT_TRUE(CLockRecord::DeleteLocksPoste());
    CLockRecord locks;
    ASSERT_GE(locks.GetFirst(), 0) << "a running station's row stays";
    EXPECT_EQ(locks.Rec().NbUtilisations(), 2u);
    const int32_t row = locks.GetCurrent();

    // Killed without unlocking, the child leaves its row behind; only the end of its process shows
    // that the row no longer counts.
    other->Kill();
    EXPECT_FALSE(CLockRecord::IsRecordLocked(kTable, 9)) << "its holder has ended";
    EXPECT_EQ(locks.HoldCount(row), 0) << "the check leaves no lock behind";
    EXPECT_TRUE(CLockRecord::DeleteLocksPoste());
    EXPECT_EQ(locks.GetFirst(), -1) << "a dead station's row is cleared";
}

TEST_F(LocksTest, DocumentHeldByAnotherStation) {
    const sPieceKey key = Piece();
    // The CLock object is gone at the end of the statement, yet the document stays held: the lock
    // lasts as long as the process, not the object.
    auto other = OtherStation([&] { CLock().LockPiece(key); });
    ASSERT_TRUE(other->WaitReady());
    CLock locks;
    EXPECT_EQ(locks.LockPiece(key), -1) << "refused while the other user holds it";
    const int32_t row = locks.GetEqualPiece(key);
    ASSERT_GE(row, 0);
    EXPECT_EQ(locks.Rec().CodeUtilisateur(), "BOB");
    EXPECT_FALSE(locks.DeleteOne(row)) << "another user's row";
    EXPECT_TRUE(locks.DeleteStale());
    EXPECT_GE(locks.GetEqualPiece(key), 0) << "a live user's lock survives an opening";

    other->Kill();
    // The lookup itself no longer reports a dead holder's row; no clearing call is needed in
    // between.
    EXPECT_EQ(locks.GetEqualPiece(key), -1) << "released with the death of its holder";
    const int32_t mine = locks.LockPiece(key);
    ASSERT_GE(mine, 0);
    EXPECT_TRUE(locks.DeleteStale());
    EXPECT_GE(locks.GetEqualPiece(key), 0) << "this process's own lock is live";
    EXPECT_TRUE(locks.DeleteOne(mine)) << "released on close";
    EXPECT_EQ(locks.GetEqualPiece(key), -1);
    // Deleting the row must also give up the hold on it, or the position would stay locked for the
    // other stations.
    EXPECT_EQ(locks.HoldCount(mine), 0);
}

TEST_F(LocksTest, OpeningClearsWhatEndedStationsLeft) {
    const sPieceKey key = Piece();
    {
        // This child ends by itself without releasing anything. It returns 0 only if the document
        // lock was obtained, so a failed set-up cannot pass for a successful clearing.
        ChildProcess ended([&](const std::function<void()>&) {
            setsid();
            OpenDossier();
            AppContext::Get().currentUser = "BOB";
            CLockRecord::LockRecord(kTable, 3);
            return CLock().LockPiece(key) >= 0 ? 0 : 1;
        });
        ASSERT_EQ(ended.Wait(), 0);
    }
    CLock locks;
    // Document locks and card locks live in separate tables, and each has its own clearing call.
    EXPECT_TRUE(locks.DeleteStale());
    EXPECT_EQ(locks.GetFirst(), -1);
    EXPECT_TRUE(CLockRecord::DeleteLocksPoste());
    CLockRecord records;
    EXPECT_EQ(records.GetFirst(), -1);
}

} // namespace
