// Property sheets as tabs, wizards and trees: activation, validation on leaving a page,
// Apply on OK, wizard navigation and the tree of captions.
#include "platform/ui/PropertySheet.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using tx::ui::ControlKind;

namespace {

enum : UINT {
    kPageA = 30101,
    kPageB = 30102,
    kPageC = 30103,
    kPageHuge = 30104,
    kSheetCaption = 0,
    kValue = 1100
};

const tx::ui::DialogControl kPageControls[] = {
    {kValue, ControlKind::Edit, "", 0, 5, 5, 80, 12, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kPageTemplates[] = {
    {kPageA, "G\xE9n\xE9ral", nullptr, 8, 150, 60, tx::ui::DS_CHILD, kPageControls, 1},
    {kPageB, "Options", nullptr, 8, 150, 60, tx::ui::DS_CHILD, kPageControls, 1},
    {kPageC, "Options::Avanc\xE9", nullptr, 8, 150, 60, tx::ui::DS_CHILD, kPageControls, 1},
    {kPageHuge, "Tout", nullptr, 8, 2000, 1500, tx::ui::DS_CHILD, kPageControls, 1},
};
struct PageRegistrar {
    PageRegistrar() { tx::ui::RegisterDialogTemplates(kPageTemplates, std::size(kPageTemplates)); }
} pageRegistrar;

class Page : public CPropertyPage {
public:
    explicit Page(UINT id) : CPropertyPage(id) {}
    int value = 0;
    int applied = 0;
    int activations = 0;
    LRESULT nextResult = 0;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kValue, value); }
    BOOL OnSetActive() override {
        ++activations;
        return CPropertyPage::OnSetActive();
    }
    BOOL OnApply() override {
        ++applied;
        return CPropertyPage::OnApply();
    }
    int finished = 0;
    BOOL OnWizardFinish() override {
        ++finished;
        return CPropertyPage::OnWizardFinish();
    }
    LRESULT OnWizardNext() override { return nextResult; }
};

TEST(PropertySheetTest, PagesValidateWhenLeftAndApplyOnOk) {
    Page a(kPageA), b(kPageB);
    a.value = 1;
    CPropertySheet sheet("Propri\xE9t\xE9s");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    tx::ui::ModalScript script;
    script.ExpectDialog(0, [&](CWnd&) {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_FALSE(b.IsWindow()); // built when first shown
        a.SetDlgItemText(kValue, "x");
        EXPECT_FALSE(sheet.SetActivePage(1)); // refused: the value does not validate
        a.SetDlgItemText(kValue, "5");
        EXPECT_TRUE(sheet.SetActivePage(&b));
        EXPECT_EQ(b.activations, 1);
        EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "nombre entier");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(a.value, 5);
    EXPECT_EQ(a.applied, 1);
    EXPECT_EQ(b.applied, 1);
}

TEST(PropertySheetTest, WizardNavigatesWithItsButtons) {
    Page a(kPageA), b(kPageB), c(kPageC);
    a.m_bHideHeader = TRUE;
    a.nextResult = kPageC; // skips page B
    CPropertySheet wizard("Assistant");
    wizard.AddPage(&a);
    wizard.AddPage(&b);
    wizard.AddPage(&c);
    wizard.SetWizardMode();
    tx::ui::ModalScript script;
    // Each page shown takes the keyboard at its first field, not at the sheet's buttons.
    const auto keyboardAt = [&](Page& page) {
        return wizard.GetWidget()->focusWidget() == page.GetDlgItem(kValue)->GetWidget();
    };
    const auto pressReturn = [&] {
        wizard.GetWidget()->show(); // a dialog only takes Return for its shown default button
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(wizard.GetWidget()->focusWidget(), &press);
    };
    script.ExpectDialog(0, [&](CWnd&) {
        EXPECT_TRUE(keyboardAt(a));
        EXPECT_FALSE(wizard.PressButton(PSBTN_BACK)); // not offered on the first page
        pressReturn(); // in the page's field: Next is the default button
        EXPECT_EQ(wizard.GetActivePage(), &c);
        EXPECT_TRUE(keyboardAt(c));
        EXPECT_FALSE(b.IsWindow());
        EXPECT_FALSE(wizard.PressButton(PSBTN_FINISH)); // Finish not offered yet
        wizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        wizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        pressReturn(); // on the last page Return finishes
        EXPECT_EQ(b.finished, 1);
        return ID_WIZFINISH;
    });
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(script.Verify(), "");
}

// Runs a tree sheet of the pages "Général", "Options" and "Options::Avancé"; `act` works it
// while it is shown.
void RunTreeSheet(
    const std::function<void(CTreePropSheet&, QTreeWidget&, Page&, Page&, Page&)>& act) {
    Page a(kPageA), b(kPageB), c(kPageC);
    CTreePropSheet sheet;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    tx::ui::ModalScript script;
    script.ExpectDialog(0, [&](CWnd& w) {
        auto* tree = w.GetWidget()->findChild<QTreeWidget*>();
        EXPECT_NE(tree, nullptr);
        if (tree)
            act(sheet, *tree, a, b, c);
        return IDCANCEL;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

TEST(PropertySheetTest, TreeSheetNestsCaptions) {
    RunTreeSheet([](CTreePropSheet& sheet, QTreeWidget& tree, Page&, Page&, Page& c) {
        EXPECT_EQ(tree.topLevelItemCount(), 2);
        QTreeWidgetItem* options = tree.topLevelItem(1);
        EXPECT_EQ(options->text(0), "Options");
        EXPECT_EQ(options->childCount(), 1);
        tree.setCurrentItem(options->child(0));
        EXPECT_EQ(sheet.GetActivePage(), &c);
    });
}

} // namespace

namespace {

TEST(PropertySheetTest, APageTakenOutAndAddedBackGetsItsTabAgain) {
    Page a(kPageA), b(kPageB);
    CPropertySheet sheet("Propri\xE9t\xE9s");
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    tx::ui::ModalScript script;
    script.ExpectDialog(0, [&](CWnd&) {
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
        sheet.RemovePage(1);
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
        EXPECT_FALSE(b.IsWindow());
        sheet.AddPage(&b);
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
        EXPECT_TRUE(sheet.SetActivePage(&b));
        EXPECT_TRUE(b.IsWindow());
        EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
        return IDCANCEL;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

// A page taken out of a tree sheet and put back at its place comes back between its
// neighbours, in the tree as in the sheet, and the page shown stays the one shown.
TEST(PropertySheetTest, APageInsertedInATreeSheetTakesItsPlace) {
    RunTreeSheet([](CTreePropSheet& sheet, QTreeWidget& tree, Page& a, Page& b, Page& c) {
        EXPECT_TRUE(sheet.SetActivePage(&c));
        sheet.RemovePage(0);
        EXPECT_EQ(sheet.GetActivePage(), &c);
        sheet.InsertPage(0, &a);
        EXPECT_EQ(sheet.GetPageIndex(&a), 0);
        EXPECT_EQ(sheet.GetActivePage(), &c);
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        EXPECT_EQ(tree.topLevelItem(0)->text(0), "G\u00e9n\u00e9ral");
        // Each item still shows its own page.
        tree.setCurrentItem(tree.topLevelItem(0));
        EXPECT_EQ(sheet.GetActivePage(), &a);
        tree.setCurrentItem(tree.topLevelItem(1)->child(0));
        EXPECT_EQ(sheet.GetActivePage(), &c);
        tree.setCurrentItem(tree.topLevelItem(1));
        EXPECT_EQ(sheet.GetActivePage(), &b);
    });
}

} // namespace

namespace {

// A sheet opens large enough for its largest page, whose controls are placed by hand, and never
// past the screen: a page larger than the screen is cut down to it.
TEST(PropertySheetTest, TheSheetOpensAtItsPagesSizeWithinTheScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    struct Case {
        UINT page;
        bool largerThanScreen;
    } cases[] = {{kPageA, false}, {kPageHuge, true}};
    for (const Case& c : cases) {
        Page page(c.page);
        CPropertySheet sheet("Propri\xE9t\xE9s");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create(nullptr, 0, 0));
        QWidget* window = sheet.GetWidget();
        tx::ui::FitToScreen(window);
        const tx::ui::DialogTemplate* tpl = tx::ui::FindDialogTemplate(c.page);
        ASSERT_NE(tpl, nullptr);
        const QSize pageSize(tx::ui::DluToPixelsX(tpl->cx), tx::ui::DluToPixelsY(tpl->cy));
        EXPECT_EQ(pageSize.width() > screen.width(), c.largerThanScreen) << c.page;
        EXPECT_LE(window->width(), screen.width()) << c.page;
        EXPECT_LE(window->height(), screen.height()) << c.page;
        if (!c.largerThanScreen) {
            EXPECT_GE(window->width(), pageSize.width()) << c.page;
            EXPECT_GE(window->height(), pageSize.height()) << c.page;
        }
        sheet.DestroyWindow();
    }
}

} // namespace
