// The up-down arrows of a template take the edit before them as their buddy: each step writes
// the new position, kept within the range, and tells the parent (UDN_DELTAPOS); a position the
// program sets tells nobody. A combo box tells its parent before its list drops (CBN_DROPDOWN),
// so that the list can be filled again first, and of each text the user types in it when it
// takes one (CBN_EDITCHANGE).
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tx::ui::ControlKind;
enum : int { kCopies = 2001, kSpin = 2002, kModels = 2003, kDevice = 2004 };

const tx::ui::DialogControl kSpinControls[] = {
    {kCopies, ControlKind::Edit, "", 0, 7, 7, 30, 12, nullptr, nullptr, 0},
    {kSpin, ControlKind::Spin, "", 0, 37, 7, 10, 12, nullptr, nullptr, 0},
    {kModels, ControlKind::ComboList, "", 0, 7, 24, 80, 60, nullptr, nullptr, 0},
    {kDevice, ControlKind::Combo, "", 0, 7, 40, 80, 60, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kTemplate{30501, "Exemplaires", "MS Sans Serif",         8, 100, 50,
                                       0,     kSpinControls, std::size(kSpinControls)};

class CopiesDialog : public CDialog {
public:
    CopiesDialog() : CDialog(kTemplate.id) {}
    CSpinButtonCtrl spin;
    CComboBox models;
    std::vector<std::string> heard;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kSpin, spin);
        DDX_Control(pDX, kModels, models);
    }
    void OnSpin(NMHDR* header, LRESULT*) {
        heard.push_back("spin " + std::to_string(header->idFrom) + " " + GetDlgItemText(kCopies));
    }
    void OnDeviceTyped() { heard.push_back("typed " + GetDlgItemText(kDevice)); }
    void OnDropDown() {
        heard.push_back("drop");
        models.ResetContent();
        models.AddString("Standard");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CopiesDialog, CDialog)
ON_NOTIFY(UDN_DELTAPOS, kSpin, OnSpin)
ON_CBN_DROPDOWN(kModels, OnDropDown)
ON_CONTROL(CBN_EDITCHANGE, kDevice, OnDeviceTyped)
END_MESSAGE_MAP()

TEST(SpinAndDropDown, TheArrowsStepTheirBuddyWithinTheRangeAndTheListIsFilledBeforeItDrops) {
    tx::ui::RegisterDialogTemplates(&kTemplate, 1);
    CopiesDialog dialog;
    ASSERT_TRUE(dialog.Create(kTemplate.id));
    dialog.spin.SetRange(0, 2);
    dialog.spin.SetPos(1);
    EXPECT_EQ(dialog.GetDlgItemText(kCopies), "1");
    EXPECT_TRUE(dialog.heard.empty()) << "the program's position tells nobody";
    for (int step : {1, 1, -1})
        dialog.spin.Step(step);
    EXPECT_EQ(dialog.heard,
              (std::vector<std::string>{"spin 2002 2", "spin 2002 2", "spin 2002 1"}));
    // A number typed in the buddy is where the arrows go on from.
    dialog.SetDlgItemText(kCopies, "0");
    dialog.spin.Step(-1);
    EXPECT_EQ(dialog.GetDlgItemText(kCopies), "0");

    dialog.heard.clear();
    auto* combo = qobject_cast<QComboBox*>(dialog.models.GetWidget());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(combo, &press);
    combo->hidePopup();
    EXPECT_EQ(dialog.heard, (std::vector<std::string>{"drop"}));
    EXPECT_EQ(dialog.models.GetCount(), 1);

    dialog.heard.clear();
    dialog.SetDlgItemText(kDevice, "Standard");
    QLineEdit* typed =
        qobject_cast<QComboBox*>(dialog.GetDlgItem(kDevice)->GetWidget())->lineEdit();
    ASSERT_NE(typed, nullptr);
    typed->clear();
    QTest::keyClicks(typed, "a.pdf");
    EXPECT_EQ(dialog.heard.size(), 5u) << "one for each letter typed, none for the program's";
    EXPECT_EQ(dialog.heard.back(), "typed a.pdf");
    dialog.DestroyWindow();
}

} // namespace
