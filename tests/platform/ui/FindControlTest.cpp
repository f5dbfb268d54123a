// Finding a control by id again after the window's controls changed: a control found once must
// not be answered after it died, moved out of the window or took another id.
#include "platform/ui/StdControls.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kId = 1001;

QLineEdit* AddControl(QWidget* parent, int id) {
    auto* control = new QLineEdit(parent);
    control->setProperty("txCtrlId", id);
    return control;
}

TEST(FindControlTest, AControlFoundBeforeIsAnsweredOnlyWhileItStillQualifies) {
    struct Case {
        const char* change;
        std::function<void(QLineEdit* found, QWidget* elsewhere)> apply;
    };
    const Case cases[] = {
        {"destroyed", [](QLineEdit* found, QWidget*) { delete found; }},
        {"moved to another window",
         [](QLineEdit* found, QWidget* elsewhere) { found->setParent(elsewhere); }},
        {"given another id",
         [](QLineEdit* found, QWidget*) { found->setProperty("txCtrlId", kId + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        QWidget window;
        QWidget elsewhere;
        QLineEdit* first = AddControl(&window, kId);
        auto* group = new QWidget(&window);
        QLineEdit* second = AddControl(group, kId);
        ASSERT_EQ(tx::ui::FindControl(&window, kId), first);
        c.apply(first, &elsewhere);
        EXPECT_EQ(tx::ui::FindControl(&window, kId), second);
        delete second;
        EXPECT_EQ(tx::ui::FindControl(&window, kId), nullptr);
    }
}

TEST(FindControlTest, AWindowMadeWhereAnotherDiedFindsItsOwnControls) {
    auto window = std::make_unique<QWidget>();
    AddControl(window.get(), kId);
    ASSERT_NE(tx::ui::FindControl(window.get(), kId), nullptr);
    window.reset();
    QWidget next;
    QLineEdit* own = AddControl(&next, kId);
    EXPECT_EQ(tx::ui::FindControl(&next, kId), own);
}

// A window kept by a static made before the first search for a control, as the agenda's
// reminders are, still finds its controls while the statics are destroyed by exit().
TEST(FindControlDeathTest, AWindowDestroyedWithTheStaticsStillFindsItsControls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            struct KeptWindow {
                QWidget* window = new QWidget;
                ~KeptWindow() { std::_Exit(tx::ui::FindControl(window, kId) != nullptr ? 0 : 1); }
            };
            static KeptWindow kept;
            AddControl(kept.window, kId);
            tx::ui::FindControl(kept.window, kId);
            std::exit(2);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
