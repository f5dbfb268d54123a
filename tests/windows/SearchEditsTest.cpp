// The search edits of the lists: the value editor shows the control that suits the searched
// column and drives its host with the keys; the search box does the same with fewer keys; in
// a window that is no search host those keys do nothing.
#include "MainFrameTest.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/EditSearch.h"
#include "windows/controls/EditVariable.h"
#include "windows/controls/SearchHost.h"
#include "windows/controls/SortKey.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tx::dico;

namespace {

constexpr uint32_t kTable = 930;
// Numbers run on from 9301 in the order of the entries in kFields, up to 9308 for kLong.
enum : uint32_t { kCode = 9301, kAmount, kCount, kDay, kActive, kHour, kStamp, kLong };
// The third and fourth values are each field's offset and size, and the fields follow one another
// without gaps: 0 + 12 = 12, 12 + 8 = 20, and so on to 39 + 60 = 99, the record size given in
// kTables. Changing one size shifts all the offsets after it.
constexpr FieldDesc kFields[] = {
    {kCode, "Code", 0, 12, FieldType::Text, 1, 0, nullptr, "Code", nullptr, kTypeZString, 0, 0x800},
    {kAmount, "Montant", 12, 8, FieldType::Double, 1, 0, nullptr, "Montant", nullptr, kTypeDouble},
    {kCount, "Nombre", 20, 2, FieldType::UShort, 1, 0, nullptr, "Nombre", nullptr, kTypeUInt16},
    {kDay, "Jour", 22, 4, FieldType::Date, 1, 0, nullptr, "Jour", nullptr, kTypeDate},
    {kActive, "Actif", 26, 1, FieldType::Flag, 1, 0, nullptr, "Actif", nullptr, kTypeBool},
    {kHour, "Heure", 27, 4, FieldType::Time, 1, 0, nullptr, "Heure", nullptr, kTypeTime},
    {kStamp, "Horodatage", 31, 8, FieldType::Int64, 1, 0, nullptr, "Horodatage", nullptr,
     kTypeTimeStamp},
    {kLong, "Nom", 39, 60, FieldType::Text, 1, 0, nullptr, "Nom", nullptr, kTypeZString},
};
// The 8 after kFields is the number of fields and has to follow any change to that array.
constexpr TableDesc kTables[] = {{kTable, "Search", "CSearch", "Search.dat", 99, 99, 0, "Search",
                                  nullptr, kFields, 8, nullptr, 0, nullptr, 0, nullptr, 0}};
constexpr DictionaryDesc kDictionary = {1, kTables, 1, nullptr, 0};

// Built on first use and kept until the program ends, so the variables the tests take from it stay
// valid.
const DDico& Dico() {
    static const DDico dico(kDictionary);
    return dico;
}

// Makes a sort key with one segment per variable, in the order given, so a position in the list is
// the position handed to SetVariable. The segments are 40 bytes at most, which shortens the
// 60-byte kLong. The numbers must be those of variables in kFields, since the cast result is used
// directly.
SortKey IndexOf(std::vector<uint32_t> variables) {
    SortKey key;
    for (uint32_t number : variables)
        key.Add(SortSegment::Of(*dynamic_cast<const DVariable*>(Dico().GetItem(number)), 0, 40));
    return key;
}

// A window that hosts search edits and records what they ask of it.
class HostWnd : public CWnd, public ISearchEditHost {
public:
    // Left open to the tests, which switch it to a search panel to see the keys handled
    // differently.
    Kind kind = kListView;
    int chosen = 0;
    int closed = 0;
    std::vector<UINT> commands;
    std::vector<UINT> runSearch;
    // Target of the movement keys; the host does not own it. The fixture sets it once the list
    // window exists.
    CWnd* list = nullptr;
    Kind GetSearchHostKind() const override { return kind; }
    CWnd* GetSearchKeyTarget() override { return list; }
    void ChooseFromSearch() override { ++chosen; }
    void CloseFromSearch() override { ++closed; }
    // Notes the messages of interest and then passes everything to CWnd, so the window still
    // behaves normally.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && lParam == 0) // commands, not the controls' notices
            commands.push_back(UINT(LOWORD(wParam)));
        if (message == tx::windows::kMsgRunSearch)
            runSearch.push_back(UINT(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The list of a host: the keys it receives.
class KeyRecorder : public CWnd {
public:
    std::vector<UINT> keys;
    // The key is recorded before normal handling, in order of arrival, so the tests can compare
    // whole sequences.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KEYDOWN)
            keys.push_back(UINT(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Offers the key to the control's pre-translation without dispatching it afterwards. TRUE means
// the control consumed the key; FALSE means it would go on to normal typing, which does not happen
// here.
BOOL PressKey(CWnd& control, UINT key) {
    MSG msg{&control, WM_KEYDOWN, WPARAM(key), 0};
    return control.PreTranslateMessage(&msg);
}

// Writes the user setting that turns automatic search off. The tests set it before creating the
// edit whose button they check.
void SetManualSearch(bool on) {
    ERegValue(ERegKey(kRegAppUser, "Settings"), "D\xE9sactiver la recherche automatique")
        .SetBool(on);
}

class SearchEdits : public MainFrameTest {
protected:
    // The base fixture comes first because it provides the main frame used as parent. The setting
    // is written to the user's registry key and could remain from elsewhere, so it is put in a
    // known state before any edit is created.
    void SetUp() override {
        MainFrameTest::SetUp();
        SetManualSearch(false);
        ASSERT_TRUE(
            host.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), main, 1));
        ASSERT_TRUE(
            list.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 300, 200), &host, 2));
        host.list = &list;
    }
    void TearDown() override {
        // Put back here so that a test which turned manual search on does not change the next
        // ones.
        SetManualSearch(false);
        MainFrameTest::TearDown();
    }
    HostWnd host;
    KeyRecorder list;
};

TEST_F(SearchEdits, EditorShowsTheControlOfTheColumnType) {
    EEditVariable editor;
    ASSERT_TRUE(
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &host, 5));
    EXPECT_TRUE(editor.GetWidget()->isHidden()) << "the controls stand in its place";
    // With no segment there is no column to search, and SetVariable answers false.
    EXPECT_FALSE(editor.SetVariable(SortKey(), 0, Dico())) << "an index without segments";

    // Eight segments at positions 0 to 7; position 8 in the cases is thus one past the end.
    const SortKey index = IndexOf({kCode, kAmount, kCount, kDay, kActive, kHour, kStamp, kLong});
    const struct {
        int position;
        UINT control;
        int width; // characters of the text edit (0: not the text edit)
        const char* typed;
        const char* shown;
    } cases[] = {
        {0, EEditVariable::kTextId, 10, "ab-1", "AB-1"}, // upper case, segment bytes - 2
        {1, EEditVariable::kTextId, 0, "1x2", "12"},     // no letter in an amount
        {2, EEditVariable::kTextId, 0, "7a", "7"},       // digits only in a count
        {3, EEditVariable::kDateId, 0, nullptr, nullptr},
        {4, EEditVariable::kCheckId, 0, nullptr, nullptr},
        {5, EEditVariable::kTextId, 0, nullptr, nullptr},  // a time
        {6, EEditVariable::kTextId, 32, nullptr, nullptr}, // a time stamp's full text
        {7, EEditVariable::kTextId, 38, nullptr, nullptr}, // a long text: 40-byte segment
        {8, EEditVariable::kTextId, 10, nullptr, nullptr}, // beyond the index: its first
    };
    for (const auto& c : cases) {
        // The same editor goes through all the cases, so each call must also hide the control left
        // by the previous column.
        ASSERT_TRUE(editor.SetVariable(index, c.position, Dico())) << c.position;
        ASSERT_NE(editor.GetCurrentControl(), nullptr);
        EXPECT_EQ(UINT(editor.GetCurrentControl()->GetDlgCtrlID()), c.control) << c.position;
        // Of the three controls, the current one is visible and the two others are hidden.
        for (CWnd* control :
             {static_cast<CWnd*>(&editor.TextEdit()), static_cast<CWnd*>(&editor.CheckBox()),
              static_cast<CWnd*>(&editor.DateEdit())})
            EXPECT_EQ(!control->GetWidget()->isHidden(), control == editor.GetCurrentControl())
                << c.position;
        // A width of 0 skips the comparison. It is used for the amount, count and time columns
        // too, although they show the text edit. For the code, 12 bytes less 2 give 10; for the
        // long text, the 40-byte segment less 2 gives 38.
        if (c.width != 0) {
            EXPECT_EQ(editor.GetTextWidth(), c.width) << c.position;
        }
        if (c.typed) {
            // Starts from an empty text so that the result holds just the characters typed below.
            editor.TextEdit().SetWindowText("");
            // Characters go in one by one, as from a keyboard, so the filter judges each: for
            // "1x2" it takes 1, refuses x and takes 2, leaving "12". The cast to unsigned char
            // keeps bytes above 127 from becoming huge values.
            for (const char* p = c.typed; *p; ++p)
                editor.TypeChar(UINT(static_cast<unsigned char>(*p)));
            EXPECT_EQ(editor.TextEdit().GetWindowText(), c.shown) << c.position;
        }
    }
}

TEST_F(SearchEdits, TypingInTheListReplacesTheOldValueThenAppends) {
    EEditVariable editor;
    ASSERT_TRUE(
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &host, 5));
    ASSERT_TRUE(editor.SetVariable(IndexOf({kLong}), 0, Dico()));
    editor.SetValue(Chaine("Dupont"));
    EXPECT_FALSE(editor.IsEmpty());
    // The first character after SetValue replaces the whole value and the second is added to it:
    // "Dupont" becomes "m", then "ma". Case is kept, unlike in the code column.
    editor.TypeChar('m');
    editor.TypeChar('a');
    // The value is a variant whose type follows the column; std::get throws if it holds anything
    // but a text here.
    EXPECT_EQ(std::get<Chaine>(editor.GetValue()), Chaine("ma"));
    editor.TextEdit().SetWindowText("");
    EXPECT_TRUE(editor.IsEmpty());
}

TEST_F(SearchEdits, KeysOfTheEditorDriveItsHost) {
    EEditVariable editor;
    ASSERT_TRUE(
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &host, 5));
    ASSERT_TRUE(editor.SetVariable(IndexOf({kCode, kDay}), 0, Dico()));
    CWnd& text = editor.TextEdit();
    // Page Down and Up go to the list, Enter chooses and Escape closes. All four are consumed, so
    // none of them edits the text.
    for (UINT key : {UINT(VK_NEXT), UINT(VK_UP), UINT(VK_RETURN), UINT(VK_ESCAPE)})
        EXPECT_TRUE(PressKey(text, key));
    EXPECT_EQ(list.keys, (std::vector<UINT>{VK_NEXT, VK_UP}));
    EXPECT_EQ(host.chosen, 1);
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(PressKey(text, 'A')) << "other keys are typed";
    EXPECT_TRUE(PressKey(text, VK_INSERT));
    // The new record command reaches the host through the queue, unlike the calls checked above,
    // which had already taken effect.
    QApplication::processEvents();
    EXPECT_EQ(host.commands, (std::vector<UINT>{tx::windows::kCmdNewRecord}));

    // On a date column, Up and Down change the date instead of moving in the list.
    ASSERT_TRUE(editor.SetVariable(IndexOf({kCode, kDay}), 1, Dico()));
    // 2024 is a leap year: the first Up gives 29 February and the second 1 March, so the step is
    // one day and crosses the month end correctly.
    editor.SetValue(EDate(28, 2, 2024));
    EXPECT_TRUE(PressKey(editor.DateEdit(), VK_UP));
    EXPECT_TRUE(PressKey(editor.DateEdit(), VK_UP));
    // Page Down is consumed as well, but it neither changes the date nor moves the list.
    EXPECT_TRUE(PressKey(editor.DateEdit(), VK_NEXT));
    EXPECT_EQ(std::get<EDate>(editor.GetValue()), EDate(1, 3, 2024));
    EXPECT_EQ(list.keys.size(), 2u) << "nothing more reached the list";
}

TEST_F(SearchEdits, ManualSearchRunsTheSearchOnEnter) {
    // Must come before Create here: the editor is expected to show its search button from the
    // start.
    SetManualSearch(true);
    EEditVariable editor;
    ASSERT_TRUE(
        editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &host, 5));
    ASSERT_TRUE(editor.SetVariable(IndexOf({kCode}), 0, Dico()));
    EXPECT_TRUE(editor.TextEdit().GetButtonAction()->isVisible());
    EXPECT_TRUE(PressKey(editor.TextEdit(), VK_RETURN));
    // Enter asks the host to run the search and names the text edit as the source. In automatic
    // mode the same key chooses a record.
    EXPECT_EQ(host.runSearch, (std::vector<UINT>{EEditVariable::kTextId}));
    EXPECT_EQ(host.chosen, 0) << "no record chosen";

    SetManualSearch(false);
    // A second editor, created after the setting changed, shows no button.
    EEditVariable automatic;
    ASSERT_TRUE(
        automatic.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 40, 150, 60), &host, 6));
    EXPECT_FALSE(automatic.TextEdit().GetButtonAction()->isVisible());
}

TEST_F(SearchEdits, KeysAreIgnoredOutsideASearchHost) {
    // An ordinary window that does not implement ISearchEditHost, so the edits find no host to
    // drive.
    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 40), main, 3));
    EEditVariable editor;
    ASSERT_TRUE(editor.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &plain, 5));
    ASSERT_TRUE(editor.SetVariable(IndexOf({kCode}), 0, Dico()));
    EEditSearch search;
    ASSERT_TRUE(
        search.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 20, 150, 40), &plain, 6));
    for (UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE), UINT(VK_DOWN), UINT(VK_INSERT)}) {
        // The key is still consumed although nothing is done with it.
        EXPECT_TRUE(PressKey(editor.TextEdit(), key)) << key;
        // Insert is left out for the search box, which lets that key through when its parent does
        // not suit it, as the search panel case of the next test shows.
        if (key != VK_INSERT) {
            EXPECT_TRUE(PressKey(search, key)) << key;
        }
    }
    // A command wrongly posted would still be in the queue; it has to be delivered before the
    // checks that nothing arrived mean anything.
    QApplication::processEvents();
    EXPECT_EQ(host.chosen + host.closed, 0);
    EXPECT_TRUE(list.keys.empty());
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(SearchEdits, SearchBoxChoosesClosesAndMovesInTheList) {
    EEditSearch search;
    ASSERT_TRUE(search.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 20), &host, 6));
    // The box passes Down and Page Up to the list and uses Enter and Escape as the editor does.
    for (UINT key : {UINT(VK_DOWN), UINT(VK_PRIOR), UINT(VK_RETURN), UINT(VK_ESCAPE)})
        EXPECT_TRUE(PressKey(search, key));
    EXPECT_EQ(list.keys, (std::vector<UINT>{VK_DOWN, VK_PRIOR}));
    EXPECT_EQ(host.chosen, 1);
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(PressKey(search, 'Z'));
    // Insert creates a record, as in the list: a list with no record yet has only the box.
    EXPECT_TRUE(PressKey(search, VK_INSERT));
    QApplication::processEvents();
    EXPECT_EQ(host.commands, (std::vector<UINT>{tx::windows::kCmdNewRecord}));

    // A search panel is not the search box's host: its keys are eaten there.
    host.kind = ISearchEditHost::kSearchPanel;
    // Enter is consumed but chooses nothing: the count stays at the 1 reached above.
    EXPECT_TRUE(PressKey(search, VK_RETURN));
    EXPECT_EQ(host.chosen, 1);
    // Insert is the exception in a panel: it is not consumed, and no second command is posted.
    EXPECT_FALSE(PressKey(search, VK_INSERT));
    QApplication::processEvents();
    EXPECT_EQ(host.commands.size(), 1u);
}

} // namespace
