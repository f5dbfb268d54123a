// Combinations tree: a distribution tree's combinations by level in the chosen order, codes or
// labels, the actions each depth allows, deleting, appending a batch under a node, the wizard's
// seam, importing another tree's combinations into an empty tree, and saving.
#include "windows/controls/GammeTreeCtrl.h"

#include "platform/os/RegKey.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "windows/controls/GammeDataTree.h"
#include "windows/controls/GammeIcons.h"

#include "platform/engine/EDataTable.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalRunner.h"
#include "tests/windows/controls/ControlsFixture.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Shows a small table of combinations in a tree control and checks its levels, commands, editing,
// import and icons, then walks a similar tree that has no window. The fixture stores values for
// ranges 1 and 2 and five combinations under the trees A1 and B2, and opens A1 by a prefix on
// CodeArbre. Edits change the displayed tree and reach the table through SaveChanges, so tests
// reopen a tree to see what was stored. The host counts modification messages, for which tests
// first run the event queue, and sort changes, which are checked at once.
class GammeHost : public CWnd {
public:
    int modified = 0;
    int sortChanged = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == GGammeDataTreeCtrl::kMsgModified)
            ++modified;
        if (message == WM_COMMAND && (wParam >> 16) == GGammeDataTreeCtrl::kNotifySortChanged)
            ++sortChanged;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Bit n of a mask stands for range n, so bit 0 is unused and ranges 1 and 2 give 2 + 4 = 6.
constexpr uint32_t kTwoRanges = (1u << 1) | (1u << 2);

class GammeTreeTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        combis = std::make_unique<EDataTable>(21599);
        // Most labels differ from their codes so that an outline shows which of the two is
        // displayed. "Vert" has the same text for both.
        for (auto [range, code, label] : {std::tuple{1, "S", "Small"},
                                          {1, "M", "Medium"},
                                          {2, "Rouge", "Rouge vif"},
                                          {2, "Bleu", "Azur"},
                                          {2, "Vert", "Vert"}})
            AddValue(range, code, label);
        // "X" has no value record in range 1. The import and the windowless tree use it to check
        // how an unknown value is treated.
        for (auto [tree, size, colour] : {std::tuple{"A1", "S", "Rouge"},
                                          {"A1", "S", "Bleu"},
                                          {"A1", "M", "Rouge"},
                                          {"B2", "M", "Vert"},
                                          {"B2", "X", "Bleu"}})
            AddCombination(tree, size, colour);
        ASSERT_TRUE(host.Create(nullptr, "", WS_CHILD, CRect(0, 0, 300, 300), main, 1));
        // The control knows three ranges, but the mask set below leaves the third out, so range 2
        // is the deepest level shown.
        tree = std::make_unique<GGammeDataTreeCtrl>(3);
        ASSERT_TRUE(tree->Create(nullptr, "", WS_CHILD, CRect(0, 0, 200, 200), &host, 27575));
        ASSERT_TRUE(tree->InitGammeTree(combis.get()));
        tree->SetGammeMask(kTwoRanges);
        Open("A1");
    }
    void TearDown() override {
        // The tree is released before the table because InitGammeTree gave it a plain pointer to
        // it, and before the host that is its parent.
        tree.reset();
        combis.reset();
        host.DestroyWindow();
        ControlsTest::TearDown();
    }
    void Open(const char* code) {
        // The prefix selects which combinations are read, so it is set before the refill. Opening
        // the same code again reads the table afresh.
        tree->SetPrefix("CodeArbre", code);
        tree->Refill();
    }
    void AddValue(int range, const char* code, const char* label) {
        // Each range has its own value table, seven numbers apart: range 1 uses 20002 and range 2
        // uses 20009.
        EDataTable values(20002 + 7 * (range - 1));
        values.InitBuffer();
        values.Fields().Field("Code").SetValue(code);
        values.Fields().Field("Libelle").SetValue(label);
        ASSERT_GE(values.Insert(), 0);
    }
    void AddCombination(const char* code, const char* size, const char* colour) {
        combis->InitBuffer();
        combis->Fields().Field("CodeArbre").SetValue(code);
        combis->Fields().Field("Gamme1").SetValue(size);
        combis->Fields().Field("Gamme2").SetValue(colour);
        ASSERT_GE(combis->Insert(), 0);
    }
    int32_t AddDistributionTree(const char* code, int32_t mask) {
        EDataTable trees(21606);
        trees.InitBuffer();
        trees.Fields().Field("CodeArbre").SetValue(code);
        trees.Fields().Field("ParametreArbre").SetValue(int64_t(mask));
        // The result of Insert is handed back as the record's position, for the import picker to
        // return; a negative value means failure.
        return trees.Insert();
    }
    using Lines = std::vector<std::string>;

    std::unique_ptr<EDataTable> combis;
    GammeHost host;
    std::unique_ptr<GGammeDataTreeCtrl> tree;
};

TEST_F(GammeTreeTest, LevelsInOrderWithCodesOrLabels) {
    // Outline indents two spaces per level. Siblings are sorted by code here, so M comes before S
    // although S was inserted first.
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  Rouge", "S", "  Bleu", "  Rouge"}));
    tree->SetDisplay(GGammeDataTreeCtrl::kShowLabel, true);
    tree->SetCompareSource(GGammeDataTreeCtrl::kByLabel, true);
    EXPECT_EQ(tree->Outline(), (Lines{"Medium", "  Rouge vif", "Small", "  Azur", "  Rouge vif"}));
    tree->SetDisplay(GGammeDataTreeCtrl::kShowCode, true);
    // Range 2 moves to the top and the combinations are regrouped: Bleu exists in S alone, while
    // Rouge exists in M and S.
    tree->SetGammeOrder("2;1;3", true);
    EXPECT_EQ(tree->Outline(), (Lines{"Bleu", "  S", "Rouge", "  M", "  S"}));
    // With range 1 alone shown, the two combinations of size S fall together into one line.
    tree->SetGammeMask(1u << 1);
    tree->ApplyHideFlags(true);
    EXPECT_EQ(tree->Outline(), (Lines{"M", "S"}));
}

TEST_F(GammeTreeTest, ActionsByDepthAndReadOnly) {
    using T = GGammeDataTreeCtrl;
    // An empty path selects the root. Adding needs a shown level below the selection, moving down
    // needs a lower level to swap with, and moving up needs a higher one, so {"S"} can go down and
    // {"S", "Bleu"} can go up.
    const struct {
        std::vector<Chaine> path;
        bool add, moveDown, moveUp;
    } cases[] = {
        {{}, true, false, false},
        {{"S"}, true, true, false},
        {{"S", "Bleu"}, false, false, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tree->SelectPath(c.path));
        EXPECT_EQ(tree->CanDoAction(T::kAdd), c.add) << c.path.size();
        EXPECT_EQ(tree->CanDoAction(T::kMoveDown), c.moveDown) << c.path.size();
        EXPECT_EQ(tree->CanDoAction(T::kMoveUp), c.moveUp) << c.path.size();
        EXPECT_TRUE(tree->CanDoAction(T::kDelete));
        EXPECT_FALSE(tree->CanDoAction(T::kImport)); // not empty, not allowed
    }
    // Read-only blocks adding, deleting and importing, but the order of the levels can still be
    // changed.
    tree->SetReadOnly(true);
    tree->SelectPath({"S"});
    for (int action : {T::kAdd, T::kDelete, T::kImport})
        EXPECT_FALSE(tree->CanDoAction(action)) << action;
    EXPECT_TRUE(tree->CanDoAction(T::kMoveDown));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key takes the widget's own route instead of CanDoAction; all five lines must survive it.
    QApplication::sendEvent(static_cast<QObject*>(tree->GetWidget()), &del);
    EXPECT_EQ(tree->Outline().size(), 5u);
    tree->OnTreeCommand(T::ID_SHOW_LABEL);
    // A pending message would be counted during this call, so zero afterwards shows that a display
    // change on a read-only tree reports no modification.
    QApplication::processEvents();
    EXPECT_EQ(host.modified, 0);
    EXPECT_TRUE(tree->OnTreeCommand(T::ID_MOVE_DOWN));
    // Moving the level of S down puts range 1 below range 2, which turns "1;2;3" into "2;1;3".
    EXPECT_EQ(std::string(tree->GetGammeOrder().c_str()), "2;1;3");
    EXPECT_EQ(host.sortChanged, 1);
}

TEST_F(GammeTreeTest, ContextMenuOffersWhatTheTreeAllows) {
    using T = GGammeDataTreeCtrl;
    ASSERT_TRUE(tree->SelectPath({"S", "Bleu"})); // deepest level: no add, no move down
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(7045));
        CMenu& popup = *menu.GetSubMenu(0);
        tree->PrepareContextMenu(popup);
        // GetMenuState returns -1 for an id the menu does not contain: import is taken out of the
        // menu, not merely greyed.
        EXPECT_EQ(popup.GetMenuState(T::ID_IMPORT, MF_BYCOMMAND), UINT(-1)) << "not allowed";
        // A state of 0 means enabled and unticked. The ticks show the starting display and sort,
        // both by code.
        const struct {
            UINT id;
            UINT state;
        } cases[] = {
            {T::ID_ADD, MF_GRAYED},
            {T::ID_DELETE, 0},
            {T::ID_MOVE_UP, 0},
            {T::ID_MOVE_DOWN, MF_GRAYED},
            {T::ID_SHOW_CODE, MF_CHECKED},
            {T::ID_SHOW_LABEL, 0},
            {T::ID_SORT_CODE, MF_CHECKED},
            {T::ID_SORT_LABEL, 0},
        };
        for (const auto& c : cases)
            EXPECT_EQ(popup.GetMenuState(c.id, MF_BYCOMMAND), c.state) << c.id;
    }
    // The chosen command runs on the tree; a greyed one cannot be chosen.
    tx::ui::ModalScript script;
    // The three answers are used in turn by the three ShowContextMenu calls below. The last two
    // cannot be chosen, one being greyed and the other absent.
    script.ExpectMenu(T::ID_SHOW_LABEL).ExpectMenu(T::ID_MOVE_DOWN).ExpectMenu(T::ID_IMPORT);
    tree->ShowContextMenu(0, 0);
    EXPECT_EQ(tree->GetDisplay(), T::kShowLabel);
    QApplication::processEvents();
    EXPECT_EQ(host.modified, 1);
    tree->ShowContextMenu(0, 0);
    tree->ShowContextMenu(0, 0);
    EXPECT_EQ(std::string(tree->GetGammeOrder().c_str()), "1;2;3");
    // Verify returns the refused answers as text, and the test expects both ids in it. The
    // unchanged order "1;2;3" shows that neither command ran.
    const std::string refused = script.Verify();
    EXPECT_NE(refused.find("cannot answer 20431"), std::string::npos) << refused;
    EXPECT_NE(refused.find("cannot answer 20434"), std::string::npos) << refused;

    // Once import is allowed the entry stays in the menu, but greyed, because A1 still holds
    // combinations.
    tree->SetImportAllowed(true);
    tree->SelectPath({"S"});
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(7045));
    tree->PrepareContextMenu(*menu.GetSubMenu(0));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuState(T::ID_IMPORT, MF_BYCOMMAND), UINT(MF_GRAYED))
        << "offered, but only on an empty tree";
}

TEST_F(GammeTreeTest, DeleteAppendAndSave) {
    // Deleting a node takes everything under it: both combinations of S go, and the one of M
    // stays.
    tree->SelectPath({"S"});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(static_cast<QObject*>(tree->GetWidget()), &del);
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  Rouge"}));

    // Two new combinations under M: one with a colour, one without.
    tree->SelectPath({"M"});
    // The batch maps a range to the values to add. A null entry stands for a combination without a
    // value in that range and appears as a blank line under M.
    GammeBatch batch;
    batch[2].push_back(std::make_unique<GammeValue>(GammeValue{"Vert", "Vert"}));
    batch[2].push_back(nullptr);
    EXPECT_TRUE(tree->AppendCombinations(batch, nullptr));
    // AppendCombinations takes the values out of the batch, which is left empty and cannot be used
    // for a second call.
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  ", "  Rouge", "  Vert"}));
    ASSERT_TRUE(tree->SaveChanges());
    QApplication::processEvents();
    // The deletion and the append both happened before the queue was run, and the host receives a
    // single message for them.
    EXPECT_EQ(host.modified, 1);

    // Reading the tree again shows that the blank value and the deletion were stored, not just
    // displayed.
    Open("A1");
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  ", "  Rouge", "  Vert"}));
    Open("B2"); // the other tree was left alone
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  Vert", "X", "  Bleu"}));
}

TEST_F(GammeTreeTest, WizardGetsTheRangesBelowTheSelection) {
    std::vector<int> given;
    uint32_t givenMask = 0;
    // The wizard is shared by all trees, so the previous one is kept and put back. Left in place,
    // this lambda would refer to local variables that no longer exist.
    auto previous = GGammeDataTreeCtrl::SetWizard(
        [&](GGammeDataTreeCtrl& t, const std::vector<int>& ranges, uint32_t mask, bool adding) {
            given = ranges;
            givenMask = mask;
            EXPECT_TRUE(adding);
            // The values go through AppendCombinations on the tree that was passed in, so they
            // land under its current selection, here S.
            GammeBatch batch;
            batch[2].push_back(std::make_unique<GammeValue>(GammeValue{"Vert", "Vert"}));
            return t.AppendCombinations(batch, nullptr);
        });
    tree->SelectPath({"S"});
    EXPECT_TRUE(tree->OnTreeCommand(GGammeDataTreeCtrl::ID_ADD));
    GGammeDataTreeCtrl::SetWizard(previous);
    // S lies on range 1, and range 3 is masked, so range 2 is all that remains below; the mask
    // given holds that one bit, 4.
    EXPECT_EQ(given, std::vector<int>{2});
    EXPECT_EQ(givenMask, 1u << 2);
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  Rouge", "S", "  Bleu", "  Rouge", "  Vert"}));
    QApplication::processEvents();
    EXPECT_EQ(host.modified, 1);
}

TEST_F(GammeTreeTest, ImportIntoAnEmptyTree) {
    // The import reads the mask from this record, so B2 needs one besides its combinations.
    const int32_t b2 = AddDistributionTree("B2", int32_t(kTwoRanges));
    ASSERT_GE(b2, 0);
    int32_t chosen = b2;
    bool confirm = true;
    // The picker captures its answers by reference, which lets the test change them between calls.
    // It reports the chosen record through the argument and returns whether the choice was
    // confirmed.
    auto previous = GGammeDataTreeCtrl::SetTreePicker([&](int32_t& position) {
        position = chosen;
        return confirm;
    });
    tree->SetImportAllowed(true);
    // The result is false when the import is not permitted; a cancelled choice further down
    // returns true and leaves the tree empty.
    EXPECT_FALSE(tree->ImportCombinations()); // A1 has combinations
    // No combination carries the code C3, so the tree opens empty and its mask changes to
    // kEmptiedMask.
    Open("C3");
    EXPECT_TRUE(tree->IsEmpty());
    EXPECT_EQ(tree->GetGammeMask(), GGammeDataTreeCtrl::kEmptiedMask);
    EXPECT_TRUE(tree->CanDoAction(GGammeDataTreeCtrl::kImport));
    confirm = false;
    EXPECT_TRUE(tree->ImportCombinations());
    EXPECT_TRUE(tree->IsEmpty());
    confirm = true;
    EXPECT_TRUE(tree->ImportCombinations());
    GGammeDataTreeCtrl::SetTreePicker(previous);
    // The mask now comes from the record of B2 and replaces the one the empty tree had.
    EXPECT_EQ(tree->GetGammeMask(), kTwoRanges);
    // "X" is no size: the combination comes without one.
    EXPECT_EQ(tree->Outline(), (Lines{"", "  Bleu", "M", "  Vert"}));
    ASSERT_TRUE(tree->SaveChanges());
    // The copies must have been saved under C3, since reopening reads by that prefix; two
    // combinations with different sizes make four lines.
    Open("C3");
    EXPECT_EQ(tree->Outline().size(), 4u);
}

} // namespace

namespace {

TEST_F(GammeTreeTest, ValuesShowTheirPictureElseTheirRangesIcon) {
    // Red inside a white frame: the top-left colour is the transparent one.
    QImage red(4, 4, QImage::Format_RGB32);
    // The format has no alpha channel, so any transparency found later was derived from the white
    // corner. The red part covers pixels 1 and 2 in both directions.
    red.fill(Qt::white);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            red.setPixelColor(x, y, QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(red.save(&buffer, "BMP"));
    CImages images;
    images.InitBuffer();
    // The length is passed explicitly because the bitmap contains zero bytes, which would cut
    // short a string built from a plain pointer.
    images.SetBlob(0, std::string(bytes.constData(), size_t(bytes.size())));
    // The picture's key is the range number followed by the value's code, so "1S" belongs to S in
    // range 1.
    ASSERT_GE(images.ReplaceImage(CImages::kValeurGamme, "1S"), 0);

    EXPECT_TRUE(GetIconValeurGamme(1, "M", false).isNull()) << "no picture, no fallback";
    const QImage rangeIcon = GetIconGamme(1).pixmap(16, 16).toImage();
    EXPECT_FALSE(rangeIcon.isNull());
    // Filled again once the picture is stored, before the tree is asked for its icons.
    tree->Refill();
    const QImage valueIcon = tree->ValueIcon(1, "S").pixmap(4, 4).toImage();
    EXPECT_EQ(valueIcon.pixelColor(1, 1), QColor(255, 0, 0));
    // The corner was opaque white in the stored picture; an alpha of 0 shows that its colour was
    // made transparent.
    EXPECT_EQ(valueIcon.pixelColor(0, 0).alpha(), 0);
    // M has no picture, so the tree falls back to the icon of range 1; the pixels are compared.
    EXPECT_EQ(tree->ValueIcon(1, "M").pixmap(16, 16).toImage(), rangeIcon);
}

TEST_F(GammeTreeTest, FillModeIsTheUsersSettingAndReadsTheTreeAgain) {
    ERegValue mode(ERegKey(kRegAppUser, "Settings"), "RemplissageArbreGammes");
    // The setting is removed first to obtain the default, 0, and again at the end so that it does
    // not carry over into later tests.
    mode.Delete();
    tree->ReadFillMode();
    EXPECT_EQ(tree->GetFillMode(), 0);
    // Inserted directly into the table, so the open tree does not show it yet. It appears in the
    // outline below without a call to Refill, which shows that reading a changed mode fills the
    // tree again.
    AddCombination("A1", "M", "Vert");
    mode.Set(2);
    tree->ReadFillMode();
    EXPECT_EQ(tree->GetFillMode(), 2);
    EXPECT_EQ(tree->Outline(), (Lines{"M", "  Rouge", "  Vert", "S", "  Bleu", "  Rouge"}));
    mode.Delete();
}

} // namespace

namespace {

TEST_F(GammeTreeTest, WindowlessTreeWalksDownSingleBranchesAndAcrossSiblings) {
    GammeDataTree walk(3);
    EXPECT_FALSE(walk.Build(nullptr, kTwoRanges, "", "Arbres"));
    // No prefix is given, so the combinations of A1 and B2 are read together, with colours above
    // sizes.
    ASSERT_TRUE(walk.Build(combis.get(), kTwoRanges, "2;1", "Arbres"));
    // The walk goes down while a node has a single child and stops at the first real choice or at
    // a leaf.
    walk.GoToFirstBranch();
    EXPECT_EQ(walk.Current(), walk.Root()) << "three colours: the root is the first choice";
    EXPECT_EQ(std::string(walk.GetPathText().c_str()), "Arbres");
    // The header names the range of the children and not that of the current node: from the root,
    // that is range 2.
    EXPECT_EQ(std::string(walk.GetNextLevelHeader().c_str()),
              std::string(GetLibelleGamme(2).c_str()));

    std::vector<std::string> colours;
    const GammeDataTree::Node* green = nullptr;
    for (const auto& child : walk.Root()->children) {
        colours.push_back(child->display.c_str());
        if (child->code == "Vert")
            green = child.get();
    }
    // Sorted here so that the test does not depend on the order in which the nodes are kept.
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (Lines{"Azur", "Rouge vif", "Vert"}));
    ASSERT_NE(green, nullptr);
    // Vert occurs only with M, so the walk passes straight through to that leaf and the path shows
    // both labels.
    walk.GoToFirstBranch(green);
    EXPECT_EQ(std::string(walk.GetPathText().c_str()), "Arbres \\ Vert \\ Medium");
    EXPECT_TRUE(walk.GetNextLevelHeader().IsEmpty()) << "a leaf";
    EXPECT_FALSE(walk.GoToNext()) << "an only child";

    // Rouge has S and M, Bleu has S and X, so either one serves and the first found is taken.
    const GammeDataTree::Node* twoSizes = nullptr; // red or blue: two sizes each
    for (const auto& child : walk.Root()->children)
        if (!twoSizes && child.get() != green)
            twoSizes = child.get();
    walk.GoToFirstBranch(twoSizes);
    EXPECT_EQ(walk.Current(), twoSizes);
    // Starting from a leaf leaves the walk on it, which makes the first size current before moving
    // sideways.
    walk.GoToFirstBranch(twoSizes->children.front().get());
    const GammeDataTree::Node* first = walk.Current();
    ASSERT_EQ(first->parent, twoSizes);
    EXPECT_TRUE(walk.GoToNext());
    EXPECT_NE(walk.Current(), first);
    // There are two siblings, so a second step fails instead of wrapping round or moving to
    // another colour.
    EXPECT_FALSE(walk.GoToNext());

    // Build is called again on the same object with range 1 alone; the node pointers taken from
    // the first tree are not used after this.
    ASSERT_TRUE(walk.Build(combis.get(), 1u << 1, "", "Arbres"));
    std::vector<std::string> sizes;
    for (const auto& child : walk.Root()->children) {
        sizes.push_back(child->display.c_str());
        EXPECT_TRUE(child->children.empty()) << "range 2 is masked";
    }
    std::sort(sizes.begin(), sizes.end());
    // The sizes of both trees are merged, S and M appearing once although each occurs in two
    // combinations.
    EXPECT_EQ(sizes, (Lines{"Medium", "Small", "X"})) << "a value without a record shows its code";
}

} // namespace
