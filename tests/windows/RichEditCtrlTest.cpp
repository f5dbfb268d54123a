// The form rich edit: effect toggling with the indeterminate state, keys for the owner, the
// first focus, the context menu states, the font dialog's automatic colour and RTF.
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/RecordingCmdUI.h"
#include "windows/WindowAppState.h"
#include "windows/controls/ERichEditCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Parent of the edit that logs both kinds of message in one list, as message number and wParam. A
// test can thus tell a forwarded key from a change notice and check how many came.
class Owner : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> received;
    LRESULT OnModified(WPARAM w, LPARAM) {
        received.push_back({2125, w});
        return 0;
    }
    void OnKeyDown(UINT key, UINT, UINT) { received.push_back({WM_KEYDOWN, key}); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
ON_MESSAGE(2125, OnModified)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

using tx::test::RecordingCmdUI;

// Gives each test an edit holding "gras" in bold and " maigre" in normal weight, 11 characters in
// all, so that selecting everything yields a mixed state. The edit is declared after its owner and
// is therefore destroyed before it.
class RichEditCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.Create(nullptr, "", 0, CRect{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(
            edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 300, 200}, &owner, 5));
        QTextCursor c(edit.GetTextEdit()->document());
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.insertText("gras", bold);
        c.insertText(" maigre", QTextCharFormat());
        // Filling the text may leave notices in the queue. They are delivered first and then
        // cleared, so that they are not counted in a test; clearing first would let them in later.
        QApplication::processEvents();
        owner.received.clear();
    }
    // Asks the edit for the state of the Bold command the way a toolbar update does, and returns
    // the recorded check: 0 off, 1 on, 2 indeterminate.
    int BoldCheck() {
        RecordingCmdUI ui;
        ui.m_nID = ID_RICH_BOLD;
        ui.DoUpdate(&edit, TRUE);
        return ui.check;
    }
    Owner owner;
    ERichEditCtrl edit;
};

TEST_F(RichEditCtrlTest, DefaultsAndApplicationCount) {
    CHARFORMAT cf;
    edit.GetDefaultCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    // Heights are in twips, twentieths of a point: 180 is 9 points.
    EXPECT_EQ(cf.yHeight, 180);
    EXPECT_EQ(edit.GetLimitText(), 1L << 24);
    // The fixture's own edit may already be counted, so the test compares with the count found
    // here and not with a fixed number.
    const int before = tx::windows::GetWindowAppState().m_nRichEditCount;
    {
        ERichEditCtrl another;
        // Construction alone raises the count, without Create, and the destructor lowers it again.
        EXPECT_EQ(tx::windows::GetWindowAppState().m_nRichEditCount, before + 1);
        EXPECT_TRUE(tx::windows::GetWindowAppState().m_bRichEditCreated);
    }
    EXPECT_EQ(tx::windows::GetWindowAppState().m_nRichEditCount, before);
}

TEST_F(RichEditCtrlTest, BoldOnAMixedSelectionIsIndeterminateThenApplies) {
    edit.SetSel(0, -1);
    EXPECT_EQ(BoldCheck(), 2);
    // From the mixed state the first command makes the whole selection bold; the second then
    // removes it from the whole.
    edit.SendMessage(WM_COMMAND, ID_RICH_BOLD);
    EXPECT_EQ(BoldCheck(), 1);
    edit.SendMessage(WM_COMMAND, ID_RICH_BOLD);
    EXPECT_EQ(BoldCheck(), 0);
    // The change notices reach the owner through the queue, so the count is right only after this.
    QApplication::processEvents();
    EXPECT_EQ(owner.received.size(), 2u); // one change notice per command
}

TEST_F(RichEditCtrlTest, OwnerKeysArePostedAndConsumed) {
    const struct {
        UINT key;
        bool consumed;
    } cases[] = {{VK_ESCAPE, true}, {VK_PRIOR, true}, {VK_NEXT, true},
                 {VK_F2, true},     {'A', false},     {VK_RETURN, false}};
    for (const auto& c : cases) {
        owner.received.clear();
        MSG msg{&edit, WM_KEYDOWN, c.key, 0};
        // A consumed key returns nonzero and reaches the owner as WM_KEYDOWN, for example F2.
        // Other keys, such as A, stay with the edit, and the owner gets message 2125 with the key
        // as wParam.
        EXPECT_EQ(edit.PreTranslateMessage(&msg) != 0, c.consumed) << c.key;
        QApplication::processEvents();
        ASSERT_EQ(owner.received.size(), 1u) << c.key;
        EXPECT_EQ(owner.received[0].first, c.consumed ? UINT(WM_KEYDOWN) : 2125u);
        EXPECT_EQ(owner.received[0].second, c.key);
    }
}

TEST_F(RichEditCtrlTest, FirstFocusClearsTheSelectionOnlyOnce) {
    edit.SetSel(0, 4);
    owner.GetWidget()->show();
    // Qt gives the keyboard focus to a widget only in the active window.
    QApplication::setActiveWindow(owner.GetWidget());
    edit.SetFocus();
    QApplication::processEvents();
    long s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, e);
    EXPECT_FALSE(edit.firstFocus);
    edit.SetSel(0, 4);
    // The focus has to leave the edit first, or the next SetFocus would change nothing and prove
    // nothing.
    owner.SetFocus();
    edit.SetFocus();
    QApplication::processEvents();
    edit.GetSel(s, e);
    EXPECT_EQ(e - s, 4);
}

TEST_F(RichEditCtrlTest, ContextMenuGraysCopyAndCutWithoutSelection) {
    QApplication::clipboard()->setText("x");
    edit.SetSel(2, 2);
    tx::ui::ModalScript script;
    // The script tries to pick Copy, which is grayed with an empty selection, so Verify reports
    // that it could not answer; 57634 is the value of ID_EDIT_COPY.
    script.ExpectMenu(ID_EDIT_COPY);
    edit.SendMessage(WM_RBUTTONDOWN, 0, 0);
    EXPECT_NE(script.Verify().find("cannot answer 57634"), std::string::npos);

    tx::ui::ModalScript second;
    // Select All stays available without a selection, so this script is carried out and Verify has
    // nothing to report.
    second.ExpectMenu(ID_EDIT_SELECT_ALL);
    edit.SendMessage(WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(second.Verify(), "");
}

TEST_F(RichEditCtrlTest, WindowTextColourInTheFontDialogMeansAutomatic) {
    edit.SetSel(0, -1);
    CHARFORMAT red;
    // The mask limits the change to the colour and leaves the bold and normal parts as they were,
    // which the dialog check below relies on.
    red.dwMask = CFM_COLOR;
    red.crTextColor = RGB(255, 0, 0);
    edit.SetSelectionCharFormat(red);
    tx::ui::ModalScript script;
    script.ExpectDialog(CFontDialog::kTemplateId, [](CWnd& w) {
        auto& dlg = dynamic_cast<CFontDialog&>(w);
        EXPECT_TRUE(dlg.m_cf.Flags & CF_NOSTYLESEL); // mixed bold: no style preselected
        // The selection was red, so the automatic colour found at the end can only come from this
        // choice in the dialog.
        dlg.m_cf.rgbColors = GetSysColor(COLOR_WINDOWTEXT);
        return IDOK;
    });
    edit.SendMessage(WM_COMMAND, ID_FORMAT_FONT);
    EXPECT_EQ(script.Verify(), "");
    CHARFORMAT cf;
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_AUTOCOLOR);
}

TEST_F(RichEditCtrlTest, RtfInAndOut) {
    const Chaine rtf = edit.GetRTF();
    ERichEditCtrl copy;
    ASSERT_TRUE(copy.Create(nullptr, "", WS_CHILD, CRect{0, 0, 100, 100}, &owner, 6));
    copy.SetRTF(rtf);
    EXPECT_EQ(copy.GetTextEdit()->toPlainText(), "gras maigre");
    // Writing the copy out again must give the same text byte for byte, so reading and writing
    // lose nothing of this content.
    EXPECT_STREQ(copy.GetRTF().c_str(), rtf.c_str());
    // An empty string is accepted and clears the previous content.
    copy.SetRTF(Chaine(""));
    EXPECT_TRUE(copy.GetTextEdit()->toPlainText().isEmpty());
}

} // namespace
