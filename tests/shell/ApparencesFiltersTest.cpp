// The appearance filters dialog: sliders and check boxes apply the filters at once, and what
// was last applied stays whatever button ends the dialog.
#include "shell/frame/ApparencesFilters.h"
#include "platform/ui/ModalRunner.h"
#include "shell/frame/ColorFilters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

const QColor kGrey(100, 100, 100);

class ApparencesFiltersTest : public ::testing::Test {
protected:
    void SetUp() override { Filters().RemoveColorFilters(); }
    void TearDown() override {
        Filters().RemoveColorFilters();
        Filters().RedrawAllControls();
    }
    static ESkinColorFilters& Filters() { return ESkinColorFilters::Instance(); }
    static QSlider* Slider(CWnd& d, UINT id) {
        return qobject_cast<QSlider*>(d.GetDlgItem(id)->GetWidget());
    }
    // As the user would: the slider moves, the check box is clicked.
    static void Move(CWnd& d, UINT id, int pos) { Slider(d, id)->setValue(pos); }
    static void Click(CWnd& d, UINT id) {
        qobject_cast<QAbstractButton*>(d.GetDlgItem(id)->GetWidget())->click();
    }
    static bool Checked(CWnd& d, UINT id) {
        return qobject_cast<QAbstractButton*>(d.GetDlgItem(id)->GetWidget())->isChecked();
    }
    // Runs the dialog with `act` and the answer it gives.
    static void Run(std::function<int(CWnd&)> act) {
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_APPARENCES_FILTRES, std::move(act));
        CApparencesFilters dialog;
        dialog.DoModal();
        EXPECT_EQ(script.Verify(), "");
    }
};

TEST_F(ApparencesFiltersTest, MovingAShiftSliderTicksItsBoxAndAppliesOnlyTheTickedGroups) {
    Run([](CWnd& d) {
        EXPECT_FALSE(Checked(d, IDC_FILTER_COLORIZE));
        EXPECT_EQ(Slider(d, IDC_FILTER_RED)->minimum(), -100);
        EXPECT_EQ(Slider(d, IDC_FILTER_HUE)->maximum(), 255);
        // The luminosity starts above its range and shows its end.
        EXPECT_EQ(Slider(d, IDC_FILTER_LUMINOSITY)->value(), 100);
        Move(d, IDC_FILTER_RED, 50);
        EXPECT_TRUE(Checked(d, IDC_FILTER_ADJUST));
        EXPECT_FALSE(Checked(d, IDC_FILTER_COLORIZE));
        EXPECT_EQ(Filters().Apply(kGrey), QColor(150, 100, 100));
        Move(d, IDC_FILTER_BLUE, -30);
        EXPECT_EQ(Filters().Apply(kGrey), QColor(150, 100, 70));
        return IDCANCEL;
    });
    // Cancel keeps what was applied.
    EXPECT_EQ(Filters().Apply(kGrey), QColor(150, 100, 100 - 30));
}

TEST_F(ApparencesFiltersTest, BothGroupsApplyTogetherAndUntickingBothRemovesEverything) {
    Run([](CWnd& d) {
        Move(d, IDC_FILTER_HUE, 0);
        EXPECT_TRUE(Checked(d, IDC_FILTER_COLORIZE));
        const QColor colorized = Filters().Apply(kGrey);
        EXPECT_NE(colorized, kGrey);
        Move(d, IDC_FILTER_GREEN, 20);
        const QColor both = Filters().Apply(kGrey);
        EXPECT_EQ(both, ColorFilter::MakeShiftRGB(0, 20, 0).Apply(colorized));
        Click(d, IDC_FILTER_COLORIZE);
        EXPECT_EQ(Filters().Apply(kGrey), QColor(100, 120, 100));
        Click(d, IDC_FILTER_ADJUST);
        EXPECT_FALSE(Filters().IsColorFilterExists());
        return IDOK;
    });
    EXPECT_FALSE(Filters().IsColorFilterExists());
}

TEST_F(ApparencesFiltersTest, UntouchedDialogChangesNothing) {
    for (int answer : {IDOK, IDCANCEL}) {
        Run([answer](CWnd&) { return answer; });
        EXPECT_FALSE(Filters().IsColorFilterExists()) << answer;
    }
    // With a filter already there, "Colorer" opens ticked and the filter stays.
    Filters().AddColorFilter(ColorFilter::MakeShiftRGB(10, 0, 0));
    Run([](CWnd& d) {
        EXPECT_TRUE(Checked(d, IDC_FILTER_COLORIZE));
        return IDOK;
    });
    EXPECT_EQ(Filters().Apply(kGrey), QColor(110, 100, 100));
}

} // namespace
