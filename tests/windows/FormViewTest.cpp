// The rich-edit form view: which rich edit takes the formatting commands, the clipboard
// commands and their states, and the face and size messages.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinApp.h"
#include "tests/support/RecordingCmdUI.h"
#include "tests/support/RecordingHelpApp.h"
#include "windows/controls/ERichEditCtrl.h"
#include "windows/frames/ERichEditFormView.h"
#include "windows/frames/ETabFormView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using tx::test::RecordingHelpApp;
using tx::ui::ControlKind;

namespace {

enum : UINT { kFormId = 30301, kEdit = 1301, kButton = 1302, kRich1 = 1303, kRich2 = 1304 };
// Only the plain edit and the button come from the template. The two rich edits are created in
// code by the fixture, under ids that the template does not use.
const tx::ui::DialogControl kControls[] = {
    {kEdit, ControlKind::Edit, "", 0, 5, 5, 80, 12, nullptr, nullptr, 0},
    {kButton, ControlKind::Button, "B", 0, 5, 20, 40, 14, nullptr, nullptr, 0},
};
const tx::ui::DialogTemplate kFormTemplates[] = {
    {kFormId, "", nullptr, 8, 200, 120, tx::ui::DS_CHILD, kControls, std::size(kControls)},
};
// Runs during static initialization, so the form id can be resolved by the time a fixture creates
// its view.
struct FormRegistrar {
    FormRegistrar() { tx::ui::RegisterDialogTemplates(kFormTemplates, std::size(kFormTemplates)); }
} formRegistrar;

class Form : public ERichEditFormView {
public:
    Form() : ERichEditFormView(kFormId) {}
    int modified = 0;
    // Counts the change notices that arrive at the form as message 2125. The tests read this count
    // to tell which commands mark the record as modified.
    LRESULT OnModified(WPARAM, LPARAM) {
        ++modified;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
// The map names ERichEditFormView as its base, so messages other than 2125 still reach the
// handlers under test.
BEGIN_MESSAGE_MAP(Form, ERichEditFormView)
ON_MESSAGE(2125, OnModified)
END_MESSAGE_MAP()

using tx::test::RecordingCmdUI;

class FormViewTest : public ::testing::Test {
protected:
    // The order matters: the top window is the parent of the form, and the form is the parent of
    // both rich edits. The top window is then shown and activated, because Qt gives keyboard focus
    // only to widgets in the active window.
    void SetUp() override {
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 500, 400}, nullptr, 0));
        ASSERT_TRUE(form->Create(&top, nullptr));
        ASSERT_TRUE(
            rich1.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{5, 60, 200, 120}, form, kRich1));
        ASSERT_TRUE(rich2.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{5, 130, 200, 190}, form,
                                 kRich2));
        rich1.GetTextEdit()->setPlainText("premier");
        rich2.GetTextEdit()->setPlainText("second");
        top.GetWidget()->show();
        QApplication::setActiveWindow(top.GetWidget());
    }
    // Runs one command update through the form and returns what its handler recorded. The tests
    // can then read the enabled and check states without a menu or toolbar.
    RecordingCmdUI Update(UINT id) {
        RecordingCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(form, TRUE);
        return ui;
    }
    // Pending events are processed so that focus changes have taken effect before the next check.
    void Focus(CWnd* w) {
        w->SetFocus();
        QApplication::processEvents();
    }
    // Selects the whole text, which replaces the caller's selection. The mask bit is set only when
    // the whole selection agrees on the attribute, so partly bold text counts as not bold.
    static bool Bold(CRichEditCtrl& e) {
        e.SetSel(0, -1);
        CHARFORMAT cf;
        e.GetSelectionCharFormat(cf);
        return (cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD);
    }

    // Members are destroyed in reverse order, so the rich edits go before the top window that
    // contains them.
    CWnd top;
    Form* form = new Form; // deleted with its window
    ERichEditCtrl rich1, rich2;
};

TEST_F(FormViewTest, OneRegisteredRichEditTakesTheCommandsWhateverHasTheFocus) {
    form->AddRichEditCtrl(&rich1, -1);
    // The focus is put on the plain edit on purpose: with a single rich edit registered, the
    // command must still reach it.
    Focus(form->GetDlgItem(kEdit));
    rich1.SetSel(0, -1);
    form->SendMessage(WM_COMMAND, ID_RICH_BOLD);
    EXPECT_TRUE(Bold(rich1));
    EXPECT_EQ(Update(ID_RICH_BOLD).check, 1);
}

TEST_F(FormViewTest, TheLastFocusedRegisteredRichEditTakesTheCommands) {
    // With two rich edits registered, the form cannot choose by itself. It has no active one until
    // one of them gets the focus, and the formatting commands stay disabled until then.
    form->AddRichEditCtrl(&rich1, 0);
    form->AddRichEditCtrl(&rich2, 1);
    EXPECT_EQ(form->GetActiveRichEdit(), nullptr); // nothing focused, no sheet
    EXPECT_EQ(Update(ID_RICH_BOLD).enabled, 0);
    Focus(&rich2);
    EXPECT_EQ(form->GetActiveRichEdit(), &rich2);
    Focus(form->GetDlgItem(kEdit));
    EXPECT_EQ(form->GetActiveRichEdit(), &rich2); // remembered
    rich2.SetSel(0, -1);
    form->SendMessage(WM_COMMAND, ID_RICH_BOLD);
    EXPECT_TRUE(Bold(rich2));
    EXPECT_FALSE(Bold(rich1));
}

TEST_F(FormViewTest, ClipboardCommandsFollowTheFocusedEdit) {
    QApplication::clipboard()->setText("x");
    CWnd* edit = form->GetDlgItem(kEdit);
    edit->SetWindowText("abc");
    Focus(edit);
    // An empty selection at the start of the text: there is nothing to copy, but select all is
    // available.
    edit->SendMessage(EM_SETSEL, 0, 0);
    EXPECT_EQ(Update(ID_EDIT_COPY).enabled, 0);
    EXPECT_EQ(Update(ID_EDIT_SELECT_ALL).enabled, 1);
    // Selects "ab" of "abc", which reverses both states.
    edit->SendMessage(EM_SETSEL, 0, 2);
    EXPECT_EQ(Update(ID_EDIT_COPY).enabled, 1);
    EXPECT_EQ(Update(ID_EDIT_SELECT_ALL).enabled, 0); // disabled while anything is selected
    EXPECT_EQ(Update(ID_EDIT_PASTE).enabled, 1);

    // The selection from 0 to 2 is still in place, so cut has text to take and leaves the
    // clipboard filled for the paste that follows.
    form->SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(form->modified, 0); // cut does not mark the record
    form->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(form->modified, 1);

    Focus(form->GetDlgItem(kButton));
    // The clipboard is given a text first, so that the emptying by the copy command can be seen.
    QApplication::clipboard()->setText("garde");
    form->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()); // copy on a button empties it
    EXPECT_EQ(Update(ID_EDIT_PASTE).enabled, 0);
}

TEST_F(FormViewTest, FaceAndSizeMessagesNeedAValue) {
    form->AddRichEditCtrl(&rich1, -1);
    rich1.SetSel(0, -1);
    EXPECT_EQ(form->SendMessage(kMsgSetPointSize, 0, 0), 0);
    EXPECT_EQ(form->SendMessage(kMsgSetFaceName, 0, LPARAM("")), 0);
    // Change notices are posted, not sent. Processing events here lets a wrongly posted one arrive
    // before the count is checked against 0.
    QApplication::processEvents();
    EXPECT_EQ(form->modified, 0);
    form->SendMessage(kMsgSetPointSize, 14, 0);
    CHARFORMAT cf;
    rich1.GetSelectionCharFormat(cf);
    // Character heights are in twips, twenty to a point, so 14 points give 14 * 20 = 280.
    EXPECT_EQ(cf.yHeight, 280);
    QApplication::processEvents();
    EXPECT_GE(form->modified, 1); // posted change notices
}

TEST(TabFormViewTest, CutAndPasteServeOnlyPlainEdits) {
    CWnd top;
    top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0);
    auto* view = new ETabFormView(kFormId);
    ASSERT_TRUE(view->Create(&top, nullptr));
    ERichEditCtrl rich;
    rich.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{5, 60, 200, 120}, view, kRich1);
    rich.GetTextEdit()->setPlainText("texte");
    top.GetWidget()->show();
    QApplication::setActiveWindow(top.GetWidget());
    rich.SetFocus();
    // Three characters are selected, so cut is not disabled for want of a selection but because
    // the focus is on a rich edit.
    rich.SetSel(0, 3);
    QApplication::processEvents();
    RecordingCmdUI cut;
    cut.m_nID = ID_EDIT_CUT;
    cut.DoUpdate(view, TRUE);
    EXPECT_EQ(cut.enabled, 0);
    // The command is sent directly, past the disabled state, to show that the handler itself also
    // leaves the rich edit's text alone.
    view->SendMessage(WM_COMMAND, ID_EDIT_CUT);
    EXPECT_EQ(rich.GetTextEdit()->toPlainText(), "texte");
}

TEST(FormViewBasesTest, HelpOpensTheTopicOfTheTemplate) {
    RecordingHelpApp app;
    CWnd top;
    top.Create(nullptr, "", 0, CRect{0, 0, 400, 300}, nullptr, 0);
    auto* richView = new Form;
    ASSERT_TRUE(richView->Create(&top, nullptr));
    auto* tabView = new ETabFormView(kFormId);
    ASSERT_TRUE(tabView->Create(&top, nullptr));
    richView->SendMessage(WM_COMMAND, ID_HELP);
    tabView->SendMessage(WM_COMMAND, ID_HELP);
    // Both views use the same template, so each opens topic 30301 + 131072 = 161373, although
    // their classes differ.
    EXPECT_EQ(app.topics, (std::vector<DWORD_PTR>{kFormId + 0x20000, kFormId + 0x20000}));
}

} // namespace
