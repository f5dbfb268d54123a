// The keys a command sees held (Ctrl with a right click opens another menu) are those of the
// user's last click or key, never those of an earlier shortcut.
#include "platform/ui/Wnd.h"
#include "platform/ui/WndBridge.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool CtrlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

TEST(HeldKeysTest, CtrlIsHeldOnlyUntilItsReleaseOrAClickWithoutIt) {
    tx::ui::InstallKeyFilter();
    QLineEdit field;
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();

    QTest::keyPress(&field, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(CtrlHeld());
    QTest::keyRelease(&field, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyRelease(&field, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_FALSE(CtrlHeld()) << "Ctrl was let go";

    QTest::keyPress(&field, Qt::Key_F4, Qt::ControlModifier);
    QTest::mouseClick(&field, Qt::RightButton);
    EXPECT_FALSE(CtrlHeld()) << "the click came without Ctrl";
    QTest::mouseClick(&field, Qt::RightButton, Qt::ControlModifier);
    EXPECT_TRUE(CtrlHeld()) << "a Ctrl+click";
    tx::ui::SetKeyModifiers(false, false, false);
}

} // namespace
