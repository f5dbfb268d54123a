// The backup proposed when a dossier closes: when it is shown, and what each answer does to
// the closing.
#include "shell/app/BackupProposal.h"
#include "platform/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FakeBackup final : tx::shell::DossierBackup {
    bool mustShow = true;
    int answer = IDYES;
    bool right = true;
    int shown = 0;
    int backups = 0;
    std::string path = "?";
    bool MustShow() override { return mustShow; }
    int ShowProposal() override {
        ++shown;
        return answer;
    }
    bool BackupDossier(const Chaine& p) override {
        ++backups;
        path = p.c_str();
        return right;
    }
};

TEST(BackupProposal, ShownOnlyWhenEveryConditionHoldsAndAnswered) {
    struct Case {
        const char* what;
        bool propose, interactive, demo, mustShow;
        int answer;
        bool right;
        int result, shown, backups;
    };
    const Case cases[] = {
        {"backup made", true, true, false, true, IDYES, true, 1, 1, 1},
        {"no backup right keeps the dossier open", true, true, false, true, IDYES, false, 0, 1, 1},
        {"cancel keeps the dossier open", true, true, false, true, IDCANCEL, true, 0, 1, 0},
        {"no closes without a backup", true, true, false, true, IDNO, true, 1, 1, 0},
        {"not proposed by the application", false, true, false, true, IDYES, true, 1, 0, 0},
        {"command-line run", true, false, false, true, IDYES, true, 1, 0, 0},
        {"demonstration dossier", true, true, true, true, IDYES, true, 1, 0, 0},
        {"maintenance does not want it", true, true, false, false, IDYES, true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        FakeBackup backup;
        backup.mustShow = c.mustShow;
        backup.answer = c.answer;
        backup.right = c.right;
        EXPECT_EQ(tx::shell::ProposeBackup(&backup, c.propose, c.interactive, c.demo,
                                           "/nonexistent/dossier.tdf"),
                  c.result)
            << c.what;
        EXPECT_EQ(backup.shown, c.shown) << c.what;
        EXPECT_EQ(backup.backups, c.backups) << c.what;
    }
    EXPECT_EQ(tx::shell::ProposeBackup(nullptr, true, true, false, "x"), 1);
}

TEST(BackupProposal, AGoneDossierFileIsBackedUpUnderAnEmptyPath) {
    FakeBackup backup;
    tx::shell::ProposeBackup(&backup, true, true, false, "/nonexistent/dossier.tdf");
    EXPECT_EQ(backup.path, "");
    tx::shell::ProposeBackup(&backup, true, true, false, "/proc/self/status");
    EXPECT_EQ(backup.path, "/proc/self/status");
}

} // namespace
