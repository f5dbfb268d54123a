// A toolkit widget the program only wraps to look at (a drop-down of the menu bar that a key
// went to) closes the toolkit's way: closing it never deletes it.
#include "platform/ui/Wnd.h"
#include "platform/ui/WndBridge.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(ToolkitWindowsTest, ADropDownAKeyWentToStaysOnTheMenuBarOnceClosed) {
    tx::ui::InstallKeyFilter();
    QWidget window;
    auto* bar = new QMenuBar(&window);
    QPointer<QMenu> stock = bar->addMenu("Stock");
    stock->addAction("Inventaire");
    stock->addAction("Mouvements");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    stock->popup(window.mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stock.data()));
    QTest::keyClick(stock.data(), Qt::Key_Down); // the key is looked at through a window
    ASSERT_NE(CWnd::FromHandlePermanent(stock.data()), nullptr);
    stock->close(); // as a click beside it closes it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_FALSE(stock.isNull());
    EXPECT_TRUE(bar->actions().contains(stock->menuAction()));
    EXPECT_FALSE(stock->isVisible());
}

} // namespace
