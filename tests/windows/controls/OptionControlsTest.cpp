// Option tree identifiers, the edit list box's limits and notices, and the e-mail edit's
// validation with its single notice.
#include "windows/controls/EditListBox.h"
#include "windows/controls/MailEdit.h"
#include "windows/controls/OptionTreeCtrl.h"

#include "platform/os/RegKey.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTreeWidgetItem>
#include <string>

#include <vector>

namespace {

// A parent that records the messages its controls send or post.
class OptionHost : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> messages;
    std::vector<std::string> texts;
    // When set, the handler validates again through this edit while the first notice is still
    // being handled. An edit that sent a notice for that call too would recurse without end.
    class ETarlenMailEdit* revalidate = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= 2350 && message <= 2352)
            messages.emplace_back(message, wParam);
        if (message == ETarlenMailEdit::ValidateMessage()) {
            messages.emplace_back(message, wParam);
            texts.push_back(lParam ? reinterpret_cast<const Chaine*>(lParam)->c_str() : "<none>");
            if (revalidate)
                revalidate->Validate("encore@exemple.fr");
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class OptionControlsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(host.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 200), main, 1));
    }
    void TearDown() override {
        // The host is a child of main, so it goes before the base fixture cleans up.
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    OptionHost host;
};

TEST_F(OptionControlsTest, OptionTreeIdentifiersAreUnique) {
    CCheckOptionTreeCtrl tree;
    ASSERT_TRUE(tree.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 100), &host, 10));
    auto* group = tree.AddGroup(1, "Message 1", nullptr, TRUE, nullptr);
    ASSERT_NE(group, nullptr);
    auto* first = tree.AddCheckItem(2, "Facture", group, 0, 0, nullptr, 1);
    ASSERT_NE(first, nullptr);
    // Identifier 2 is taken and 0 is not accepted; both calls return null and add nothing, so the
    // count stays at the group and one item.
    EXPECT_EQ(tree.AddCheckItem(2, "Avoir", group, 0, 0, nullptr, 1), nullptr);
    EXPECT_EQ(tree.AddCheckItem(0, "Avoir", group, 0, 0, nullptr, 1), nullptr);
    EXPECT_EQ(tree.GetCount(), 2);
    EXPECT_EQ(tree.GetItemFromId(2), first);
    EXPECT_EQ(tree.GetOptionKind(group), CCheckOptionTreeCtrl::kGroup);
    EXPECT_EQ(tree.GetOptionKind(first), CCheckOptionTreeCtrl::kCheckBox);
    EXPECT_FALSE(tree.GetCheck(2));
    tree.SetCheck(2, true);
    EXPECT_TRUE(tree.GetCheck(2));
}

TEST_F(OptionControlsTest, EditListBoxLimitsAndNotices) {
    EListBox box;
    ASSERT_TRUE(box.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 100), &host, 11));
    box.SetMaxItems(3);
    for (const char* text : {"a", "b"})
        box.AddString(text);
    box.OnNewItem();
    EXPECT_EQ(box.GetCount(), 3);
    // Full: neither the button nor the Insert key adds an item.
    box.OnNewItem();
    auto* list = box.GetWidget()->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // The key is sent as a release, the event the list answers to. sendEvent delivers it before
    // returning, so the count can be read straight away.
    QKeyEvent insert(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(list, &insert);
    EXPECT_EQ(box.GetCount(), 3);

    // The selection follows the moved item: "a" goes from 0 to 1, and OnMoveUp, with no new
    // SetCurSel, brings the same item back to 0.
    box.SetCurSel(0);
    box.OnMoveDown();
    EXPECT_EQ(std::string(box.GetText(1).c_str()), "a");
    box.OnMoveUp();
    EXPECT_EQ(std::string(box.GetText(0).c_str()), "a");
    box.OnMoveUp(); // the first item stays: no notice

    box.EnableDelete(false);
    box.OnDeleteItem();
    EXPECT_EQ(box.GetCount(), 3);
    box.EnableDelete(true);
    box.SetCurSel(1);
    box.OnDeleteItem();
    EXPECT_EQ(box.GetCount(), 2);
    // Notices may be posted rather than sent, so pending events are run before the record is
    // compared.
    QApplication::processEvents();
    // Both moves carry 0, though the item went from 0 to 1 and then from 1 to 0: the value is not
    // the starting index in both cases. Deletion carries the selection as it stands afterwards.
    // The refused actions leave no entry.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {EListBox::kMsgItemMovedDown, 0},
        {EListBox::kMsgItemMovedUp, 0},
        {EListBox::kMsgItemDeleted, WPARAM(box.GetCurSel())}};
    EXPECT_EQ(host.messages, expected);

    // With two items and a limit of three there is room, so only the switch can stop the Insert
    // key here.
    box.EnableNew(false);
    QApplication::sendEvent(list, &insert);
    EXPECT_EQ(box.GetCount(), 2);
    box.EnableNew(true);
    QApplication::sendEvent(list, &insert);
    EXPECT_EQ(box.GetCount(), 3);
}

// The accented letters are single bytes. A hex escape swallows each hex digit that follows it, so
// a new case must not put a letter from a to f straight after one. The characters ?, & and %,
// which have a meaning in a mailto link, are refused, while + and the apostrophe are accepted
// before the @.
TEST(MailAddress, OnlySingleWellFormedAddresses) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"jean.dupont@exemple.fr", true},
        {"j+tag@sous.domaine-x.fr", true},
        {"fran\xE7ois@caf\xE9.fr", true},
        {"sans-arobase.fr", false},
        {"a@b@c.fr", false},
        {"a@localhost", false},
        {".a@b.fr", false},
        {"a..b@c.fr", false},
        {"a@-b.fr", false},
        {"a@b-.fr", false},
        {"a b@c.fr", false},
        {"a@b.fr\r\nBcc: x@y.fr", false},
        {"\"a\"@b.fr", false},
        {"a@b.fr,c@d.fr", false},
        {"a@b.fr;c@d.fr", false},
        {"a@b.fr?cc=x@y.fr", false},
        {"a&b@c.fr", false},
        {"a?subject=x@c.fr", false},
        {"100%@c.fr", false},
        {"o'brien@c.fr", true},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ETarlenMailEdit::IsMailAddress(c.text), c.valid) << c.text;
}

TEST_F(OptionControlsTest, MailEditTellsItsOwnerOnce) {
    ETarlenMailEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), &host, 12));
    host.revalidate = &edit; // the notice's handler validates again: no second notice
    EXPECT_EQ(edit.Validate("jean@exemple.fr"), ETarlenMailEdit::kValid);
    EXPECT_EQ(edit.Validate("jean@"), ETarlenMailEdit::kInvalid);
    // ValidateText takes the window's own text, unlike Validate, which is given one. Empty text
    // has its own result, neither valid nor invalid, and its notice carries no text.
    edit.SetWindowText("");
    EXPECT_EQ(edit.ValidateText(), ETarlenMailEdit::kEmpty);
    const UINT notice = ETarlenMailEdit::ValidateMessage();
    EXPECT_EQ(host.messages,
              (std::vector<std::pair<UINT, WPARAM>>{{notice, 12}, {notice, 12}, {notice, 12}}));
    EXPECT_EQ(host.texts, (std::vector<std::string>{"jean@exemple.fr", "jean@", "<none>"}));
}

TEST_F(OptionControlsTest, OptionItemsShowTheirOptionPicture) {
    CCheckOptionTreeCtrl tree;
    ASSERT_TRUE(tree.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 100), &host, 10));
    ASSERT_EQ(tree.GetOptionImages().GetImageCount(), 4);
    auto* on = tree.AddCheckItem(2, "Facture", nullptr, 1, 1, nullptr, 1);
    // The four pictures have indexes 0 to 3. With 9 the item is still added, only without an icon.
    auto* outside = tree.AddCheckItem(3, "Avoir", nullptr, 9, 9, nullptr, 1);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(outside, nullptr);
    EXPECT_FALSE(on->icon(0).isNull());
    EXPECT_TRUE(outside->icon(0).isNull()) << "an index outside the pictures shows none";
}

TEST_F(OptionControlsTest, MailEditCompletesFromTheValidAddressesKnown) {
    // Known addresses are kept in the user's registry and outlast an edit, so those left by an
    // earlier test or run would change the lists expected below.
    ERegValue(ERegKey(kRegAppUser, "Settings\\Adresses e-mail"), "Adresses").Delete();
    ETarlenMailEdit edit;
    ASSERT_TRUE(edit.Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 20), &host, 12));
    for (const char* typed :
         {"anne@exemple.fr", "Bruno@exemple.fr", "bad address", "bob@x", "anne@exemple.fr"})
        edit.Validate(typed);
    const auto texts = [](const std::vector<Chaine>& list) {
        std::vector<std::string> out;
        for (const Chaine& one : list)
            out.push_back(one.c_str());
        return out;
    };
    EXPECT_EQ(texts(edit.Completions("")),
              (std::vector<std::string>{"anne@exemple.fr", "Bruno@exemple.fr"}))
        << "valid ones only, the latest first, once each";
    // The lower-case prefix finds "Bruno", so case is ignored. "bob@x" also begins with b but was
    // not kept, being invalid.
    EXPECT_EQ(texts(edit.Completions("b")), (std::vector<std::string>{"Bruno@exemple.fr"}));
    // Five more addresses than the limit, all different. With a limit of 10, n0 to n14 would be
    // typed, 10 kept, and n14 would stand in front.
    for (int i = 0; i < ETarlenMailEdit::kKnownAddresses + 5; ++i)
        edit.Validate(Chaine(("n" + std::to_string(i) + "@exemple.fr").c_str()));
    const std::vector<Chaine> known = ETarlenMailEdit::KnownAddresses();
    ASSERT_EQ(known.size(), size_t(ETarlenMailEdit::kKnownAddresses));
    EXPECT_EQ(std::string(known.front().c_str()),
              "n" + std::to_string(ETarlenMailEdit::kKnownAddresses + 4) + "@exemple.fr");
}

} // namespace
