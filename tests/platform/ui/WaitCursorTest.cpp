// The wait cursor over long work, and the ordinary pointer over a question asked meanwhile.
#include "platform/ui/WaitCursor.h"
#include "platform/ui/ModalRunner.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pointer every window shows above its own: none when the windows show theirs.
std::string OverridePointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (cursor == nullptr)
        return "none";
    return cursor->shape() == Qt::WaitCursor    ? "wait"
           : cursor->shape() == Qt::ArrowCursor ? "arrow"
                                                : "other";
}

TEST(WaitCursorTest, TheWaitCursorLastsAsLongAsTheOperationsAndGivesWayToQuestions) {
    ASSERT_EQ(OverridePointer(), "none");
    {
        const CWaitCursor outer;
        EXPECT_EQ(OverridePointer(), "wait");
        {
            const CWaitCursor inner;
            EXPECT_EQ(tx::ui::WaitCursorCount(), 2);
        }
        // The inner operation ended; the outer one still runs.
        EXPECT_EQ(tx::ui::WaitCursorCount(), 1);
        EXPECT_EQ(OverridePointer(), "wait");
        tx::ui::ModalScript script;
        script.ExpectDialog(4242, [](CWnd&) {
            EXPECT_EQ(OverridePointer(), "arrow");
            return IDOK;
        });
        tx::ui::ModalRequest question;
        question.id = 4242;
        EXPECT_EQ(tx::ui::RunModal(question, [] { return IDCANCEL; }), IDOK);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(OverridePointer(), "wait");
    }
    EXPECT_EQ(OverridePointer(), "none");
    // One end too many leaves nothing to undo later.
    tx::ui::DoWaitCursor(-1);
    EXPECT_EQ(tx::ui::WaitCursorCount(), 0);
    tx::ui::DoWaitCursor(1);
    EXPECT_EQ(OverridePointer(), "wait");
    tx::ui::ResetWaitCursor();
    EXPECT_EQ(tx::ui::WaitCursorCount(), 0);
    EXPECT_EQ(OverridePointer(), "none");
}

TEST(WaitCursorTest, AnInstalledHandlerAnswersInsteadOfTheCount) {
    std::vector<int> codes;
    tx::ui::SetWaitCursorHandler([&codes](int code) { codes.push_back(code); });
    {
        CWaitCursor wait;
        wait.Restore();
    }
    tx::ui::SetWaitCursorHandler({});
    EXPECT_EQ(codes, (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(tx::ui::WaitCursorCount(), 0);
    EXPECT_EQ(OverridePointer(), "none");
}

} // namespace
