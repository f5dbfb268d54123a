// A restore ended as a kill would end it: run in a child process that exits just before the
// restore's `step`-th change on disk or on the server.
#pragma once

#include "core/Chaine.h"
#include "dossier/DossierArchive.h"
#include "dossier/RestoreJournal.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

namespace tx::test {

// The exit code of a restore ended before its step.
inline constexpr int kRestoreEnded = 77;

// The child's exit code: kRestoreEnded when the restore was ended before `step`, 0 when it ran
// to its end (it has fewer steps), 1 when it failed.
inline int RunRestoreEndedAtStep(const Chaine& archive, const Chaine& dossier, int step) {
    static int stepsLeft = 0;
    ChildProcess child([&](const std::function<void()>& ready) {
        ready();
        stepsLeft = step;
        tx::dossier::WatchRestoreSteps([] {
            if (--stepsLeft == 0)
                _exit(kRestoreEnded);
        });
        tx::dossier::DossierRestore restore;
        if (!restore.Prepare(archive, dossier) || !restore.Replace())
            return 1;
        restore.Commit();
        return 0;
    });
    EXPECT_TRUE(child.WaitReady());
    return child.Wait();
}

} // namespace tx::test
