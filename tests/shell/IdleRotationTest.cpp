// The idle rotation: one task a turn, in order; the partner exchange only with a dossier; the
// loop kept going for the first seven calls of a period or while the exchange asks.
#include "shell/app/IdleRotation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tx::shell::IdleRotation;
using tx::shell::IdleTask;

constexpr IdleTask kAll[] = {IdleTask::PrintEMails,     IdleTask::IndexNotify,
                             IdleTask::IdleMessages,    IdleTask::BatchPrint,
                             IdleTask::PartnerExchange, IdleTask::SmsAndReports};

// The installed callbacks capture this, so a Recorder must stay where it was built: in a copy they
// would still write to the first one's list.
struct Recorder {
    IdleRotation rotation;
    std::vector<int> ran;
    bool exchangeWantsMore = false;
    Recorder() {
        for (const IdleTask task : kAll)
            rotation.Install(task, [this, task] {
                ran.push_back(int(task));
                // The flag is read when the task runs, so a test may set it after construction.
                return task == IdleTask::PartnerExchange && exchangeWantsMore;
            });
    }
};

TEST(IdleRotationTest, SixCallsRunTheSixTasksInOrderAndThenStartAgain) {
    Recorder r;
    for (long count = 0; count < 8; ++count)
        r.rotation.Step(count, true);
    EXPECT_EQ(r.ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
}

TEST(IdleRotationTest, ThePartnerExchangeWaitsForADossier) {
    Recorder r;
    r.exchangeWantsMore = true;
    // Counts 7 to 12 lie past the first seven, so a true result could come only from the exchange.
    for (long count = 0; count < 6; ++count)
        EXPECT_EQ(r.rotation.Step(count + 7, false), false) << count;
    // The exchange, 4, is passed over but still uses its turn: six calls run five tasks.
    EXPECT_EQ(r.ran, (std::vector<int>{0, 1, 2, 3, 5}));
}

TEST(IdleRotationTest, MoreIdleTimeForTheFirstSevenCallsOrWhenTheExchangeAsks) {
    struct Case {
        long count;
        bool exchangeWantsMore;
        bool more; // asked on the exchange's turn
    };
    const Case cases[] = {{0, false, true}, {6, false, true},  {7, false, false},
                          {7, true, true},  {100, true, true}, {100, false, false}};
    for (const Case& c : cases) {
        Recorder r;
        r.exchangeWantsMore = c.exchangeWantsMore;
        // Four turns run tasks 0 to 3, leaving the exchange next; the place in the rotation
        // advances although the count stays 0.
        for (int turn = 0; turn < 4; ++turn)
            r.rotation.Step(0, true);
        EXPECT_EQ(r.rotation.Step(c.count, true), c.more) << c.count;
        EXPECT_EQ(r.ran.back(), int(IdleTask::PartnerExchange));
    }
}

TEST(IdleRotationTest, AnEmptyTurnPassesWithNothingDone) {
    IdleRotation rotation;
    // With no task installed the count alone decides: 0 asks for more, 7 does not.
    EXPECT_TRUE(rotation.Step(0, true));
    EXPECT_FALSE(rotation.Step(7, true));
}

} // namespace
