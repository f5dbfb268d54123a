// The "Ordre croissant" box shows the arrow of its direction before its caption, and takes the
// room the arrow needs: the caption laid out for the box alone is never cut.
#include "windows/controls/SortDirectionButton.h"

#include <QCheckBox>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(SortDirectionButtonTest, TheArrowLeavesTheWholeCaptionShown) {
    constexpr int kId = 25168;
    QWidget form;
    auto* box = new QCheckBox("Ordre croissant", &form);
    box->setProperty("txCtrlId", kId);
    box->setGeometry(7, 7, box->sizeHint().width(), 16); // as wide as the caption alone
    CWnd host;
    ASSERT_TRUE(host.Attach(&form, false));
    CSortDirectionButton button;
    ASSERT_TRUE(button.SubclassDlgItem(kId, &host));

    for (const bool ascending : {true, false}) {
        button.SetAscending(ascending);
        EXPECT_FALSE(box->icon().isNull());
        EXPECT_GE(box->width(), box->sizeHint().width()) << ascending;
    }
    button.Detach();
    host.Detach();
}

} // namespace
