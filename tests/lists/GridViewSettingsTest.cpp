// A window's saved appearance: nothing read or written without a key, columns with their link
// chains, styles, background and sort key values that must parse whole, and window placements
// put back (maximised MDI children, dialogs, hidden windows, workbook mode, card forms).
#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "lists/lookup/BrowseDlg.h"
#include "lists/program/ListSeams.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/lists/ListsFixture.h"
#include "windows/controls/CategoryEditorCtrl.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/controls/LookupDialog.h"
#include "windows/frames/CardPlacement.h"

#include <QApplication>
#include <QTableWidget>
#include <QWidget>
#include <cstring>

namespace {

class GridViewSettingsTest : public ListsTest {
protected:
    // The base fixture must be ready before the registry is touched. `settings` and `key` address
    // the same path, so a test can write raw text through `key` and read it back through
    // `settings`, or the reverse. Load's answer is ignored: with no saved layout it is false, yet
    // the object keeps its key and stays usable.
    void SetUp() override {
        ListsTest::SetUp();
        settings.Load("Fenetres\\Test");
        key = ERegKey(kRegAppUser, "Fenetres\\Test");
    }
    EGridSettings settings;
    ERegKey key;
};

TEST_F(GridViewSettingsTest, WithoutAKeyNothingIsReadOrWritten) {
    EGridSettings none;
    none.SetString("Texte", "valeur");
    none.SaveColumn(1, 1234, 80, 0, nullptr);
    none.SaveBrush(1, 2, 3);
    EGridSettings::Column column;
    int32_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(none.GetString("Texte").IsEmpty());
    // True as the last argument would give true for an absent column if there were a key, so the
    // false here comes from the missing key alone.
    EXPECT_FALSE(none.ReadColumn(1, column, true));
    EXPECT_FALSE(none.ReadBrush(a, b, c));
    EXPECT_FALSE(none.Load(nullptr));
    EXPECT_EQ(none.GetIDCommand(1), 0);
}

TEST_F(GridViewSettingsTest, ALayoutCountsAsSavedOnceItsSelectorHeightIs) {
    // A null path keeps the key SetUp chose and only asks again whether a layout is there.
    EXPECT_FALSE(settings.Load(nullptr));
    ERegValue(key, "HeightSelector").Set(18);
    ERegValue(key, "IDCommand2").Set(4321);
    EXPECT_TRUE(EGridSettings("Fenetres\\Test").Load(nullptr));
    EXPECT_EQ(settings.GetIDCommand(2), 4321);
    EXPECT_EQ(settings.GetIDCommand(3), 0);
}

TEST_F(GridViewSettingsTest, ColumnsKeepTheirLinkChains) {
    // The last of the five numbers is the length of the link chain, written with a trailing "l":
    // "2l" reads as 2.
    ERegValue(key, "Column2").Set("1234,80,0,4294967295,2l");
    // Each link has its own value, named by its position in the chain and then by the column's
    // variable.
    ERegValue(key, "Link-0-1234").Set("77 ");
    ERegValue(key, "Link-1-1234").Set("55 ");
    EGridSettings::Column column;
    ASSERT_TRUE(settings.ReadColumn(2, column, false));
    EXPECT_EQ(column.variable, 1234u);
    EXPECT_EQ(column.width, 80u);
    EXPECT_EQ(column.links, 2u);
    std::vector<uint32_t> links;
    settings.ReadLinks(1234, links, column.links);
    EXPECT_EQ(links, (std::vector<uint32_t>{77, 55}));

    // Given nearest first, stored in reading order again.
    const std::vector<uint32_t> reversed{55, 77};
    // The vector is walked from its end: {55, 77} puts 77 in Link-0 and 55 in Link-1, the order
    // ReadLinks gives back. Passing the chain in reading order would store it backwards.
    settings.SaveColumn(3, 999, 40, 0, &reversed);
    EXPECT_EQ(std::string(ERegValue(key, "Column3").Get("").c_str()), "999,40,0,4294967295,2l");
    EXPECT_EQ(std::string(ERegValue(key, "Link-0-999").Get("").c_str()), "77 ");
    EXPECT_EQ(std::string(ERegValue(key, "Link-1-999").Get("").c_str()), "55 ");

    // A missing link drops the chain; nothing stored answers as the caller says.
    links.clear();
    // Three links are asked for but only positions 0 and 1 exist. The result is an empty vector
    // rather than the partial {77, 55}, so a caller never follows a shortened chain.
    settings.ReadLinks(1234, links, 3);
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(settings.ReadColumn(7, column, true));
    EXPECT_FALSE(settings.ReadColumn(7, column, false));
    ERegValue(key, "Column4").Set("12,80");
    // The caller's default covers only an absent value. One that is present but malformed is
    // refused even with true.
    EXPECT_FALSE(settings.ReadColumn(4, column, true)) << "not all five numbers";
    // Saving a column with zeros and no links removes its value instead of writing a row of zeros.
    settings.SaveColumn(3, 0, 0, 0, nullptr);
    EXPECT_FALSE(ERegValue(key, "Column3").Exists());
}

TEST_F(GridViewSettingsTest, ValuesMustParseWhole) {
    sLineStyle style = EGridSettings::DefaultStyle(3);
    style.font.lfWeight = 700;
    settings.SaveStyle(3, style);
    // Spaces part the fields of a stored style, so those inside the face name are written as "@"
    // and turned back on reading.
    EXPECT_NE(std::string(ERegValue(key, "StyleLineEven").Get("").c_str()).find("MS@Sans@Serif"),
              std::string::npos);
    sLineStyle read;
    ASSERT_TRUE(settings.ReadStyle(3, read));
    EXPECT_STREQ(read.font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(read.font.lfWeight, 700);
    // Only the weight was changed above, so this is the default colour of style 3 after a full
    // round trip.
    EXPECT_EQ(read.backColor, COLORREF(RGB(187, 209, 247)));
    // The text stops before any face name, so the style is refused although everything present is
    // a number.
    ERegValue(key, "StyleHeader").Set("0 0, 1 2, -11 0 0 0 400 0 0 0 0 0 0 0");
    EXPECT_FALSE(settings.ReadStyle(0, read)) << "17 values";

    // Each value name has one text that reads and one that fails, through a missing field ("1" has
    // no file name) or a field that is not a number ("1196 x 0").
    const struct {
        const char* name;
        const char* value;
        bool reads;
    } cases[] = {
        {"Brush", "16777215 255 5", true},   {"Brush", "16777215 255", false},
        {"CurrentKey", "1196 1 0", true},    {"CurrentKey", "1196 x 0", false},
        {"Bitmap", "1 Fond@bleu.bmp", true}, {"Bitmap", "1", false},
    };
    for (const auto& c : cases) {
        ERegValue(key, c.name).Set(c.value);
        int32_t a = 0, b = 0, s = 0;
        uint32_t v = 0, d = 0, t = 0;
        Chaine file;
        // Any name other than Brush and CurrentKey falls through to ReadBitmap, so a case for
        // another kind of value needs its own branch here.
        const bool reads = std::strcmp(c.name, "Brush") == 0 ? settings.ReadBrush(a, b, s)
                           : std::strcmp(c.name, "CurrentKey") == 0
                               ? settings.ReadCurrentKey(v, d, t)
                               : settings.ReadBitmap(file, a);
        EXPECT_EQ(reads, c.reads) << c.name << " " << c.value;
    }
    // This replaces the unreadable "1" left by the last case. The flag is stored ahead of the file
    // name, the reverse of the argument order.
    settings.SaveBitmap("Fond bleu.bmp", 1);
    Chaine file;
    int32_t flag = 0;
    ASSERT_TRUE(settings.ReadBitmap(file, flag));
    EXPECT_EQ(std::string(file.c_str()), "Fond bleu.bmp");
    EXPECT_EQ(flag, 1);
}

// Adds a live MDI frame to the settings fixture, since placements are read from and applied to
// real windows.
class PlacementTest : public GridViewSettingsTest {
protected:
    void SetUp() override {
        GridViewSettingsTest::SetUp();
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = main;
        // Children need a geometry of their own for most of these tests; the workbook test turns
        // tabs on again itself.
        main->SetTabbedChildren(false);
        main->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The frame is ended through DestroyWindow and not deleted here. Pending Qt events are
        // then run before the base fixture takes its data away.
        main->DestroyWindow();
        QApplication::processEvents();
        GridViewSettingsTest::TearDown();
    }
    CMDIChildWnd* NewChild(bool show = true) {
        auto* child = new CMDIChildWnd;
        // EXPECT and not ASSERT: the fatal form returns without a value, which does not compile in
        // a function that returns a pointer.
        EXPECT_TRUE(child->LoadFrame(1, 0, main, nullptr));
        if (show)
            child->ShowWindow(SW_SHOW);
        QApplication::processEvents();
        return child;
    }
    CWinApp app;
    CMDIFrameWnd* main = nullptr;
};

TEST_F(PlacementTest, AMaximisedChildReopensMaximisedAndANormalOneAtItsPlace) {
    CMDIChildWnd* child = NewChild();
    child->GetWidget()->setGeometry(10, 20, 300, 200);
    settings.SaveWindowPlacement(child, "Liste");
    // The numbers follow WINDOWPLACEMENT: flags, show command, minimised and maximised positions,
    // then the normal rectangle by its edges. Qt's 300 by 200 at 10,20 therefore ends in
    // 10,20,310,220.
    EXPECT_EQ(std::string(settings.GetString("Liste").c_str()), "0,1,-1,-1,-1,-1,10,20,310,220");
    child->GetWidget()->showMaximized();
    QApplication::processEvents();
    // A null name stores under "WindowPlacement", leaving "Liste" with the normal placement for
    // the check further down.
    settings.SaveWindowPlacement(child, nullptr);
    // Show command 3 is SW_SHOWMAXIMIZED, and flag 2 marks a window that goes back to maximised
    // when restored from an icon.
    EXPECT_EQ(std::string(settings.GetString("WindowPlacement").c_str()).substr(0, 4), "2,3,");

    CMDIChildWnd* again = NewChild();
    settings.RestoreWindowPlacement(again, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(again->GetWidget()->isMaximized());
    CMDIChildWnd* normal = NewChild();
    settings.RestoreWindowPlacement(normal, "Liste");
    EXPECT_FALSE(normal->GetWidget()->isMaximized());
    EXPECT_EQ(normal->GetWidget()->geometry(), QRect(10, 20, 300, 200));

    // A hidden window stays hidden; a value without its ten numbers changes nothing.
    CMDIChildWnd* hidden = NewChild(false);
    ASSERT_FALSE(hidden->GetWidget()->isVisible());
    // The default value still holds the maximised placement, which would show the window if it
    // were applied as it stands.
    settings.RestoreWindowPlacement(hidden, nullptr);
    EXPECT_FALSE(hidden->GetWidget()->isVisible());
    settings.SetString("Abime", "0,1,2,3");
    const QRect before = normal->GetWidget()->geometry();
    settings.RestoreWindowPlacement(normal, "Abime");
    EXPECT_EQ(normal->GetWidget()->geometry(), before);
}

TEST_F(PlacementTest, TheInstalledCardStoreKeepsEachCardFormWhereItWasLeft) {
    // Registers the stores and the lookup opener for the whole process, which is why they are set
    // back to null at the end.
    tx::lists::InstallListSeams();
    ICardPlacementStore* store = tx::windows::GetCardPlacementStore();
    ASSERT_NE(store, nullptr);
    CMDIChildWnd* card = NewChild();
    card->GetWidget()->setGeometry(30, 40, 420, 260);
    store->SavePlacement(*card, "Fiche Clients", "4100");
    card->GetWidget()->setGeometry(5, 5, 100, 100);
    // Saved after "4100" with another rectangle: if the form were not part of the key, the restore
    // below would give 5,5,100,100.
    store->SavePlacement(*card, "Fiche Clients", "4200"); // another form of the same card

    CMDIChildWnd* again = NewChild();
    store->RestorePlacement(*again, "Fiche Clients", "4100");
    EXPECT_EQ(again->GetWidget()->geometry(), QRect(30, 40, 420, 260));
    const QRect before = again->GetWidget()->geometry();
    store->RestorePlacement(*again, "Fiche Fournisseurs", "4100"); // never saved
    EXPECT_EQ(again->GetWidget()->geometry(), before);
    tx::windows::SetCardPlacementStore(nullptr);
    tx::windows::SetLookupDialogOpener(nullptr);
}

TEST_F(PlacementTest, TheDecimalsEditorKeepsItsColumnWidths) {
    tx::lists::InstallListSeams();
    // Creates the editor as a child of the main frame and fills it before handing back its table,
    // so widths are looked at only after loading.
    const auto open = [&](ECategoryEditorCtrl& editor) {
        EXPECT_TRUE(editor.Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 200), main, 77));
        editor.Load(dico.get());
        return qobject_cast<QTableWidget*>(editor.GetWidget());
    };
    // A layout left in the registry would be applied on loading and pass for the toolkit's own
    // width.
    ERegKey(kRegAppUser, CGridSettings::RegistryPath(ECategoryEditorCtrl::kLayoutKey)).Delete();
    int toolkitWidth = 0;
    {
        ECategoryEditorCtrl editor;
        QTableWidget* table = open(editor);
        ASSERT_NE(table, nullptr);
        toolkitWidth = table->columnWidth(0);
        table->setColumnWidth(0, toolkitWidth + 57);
        editor.DestroyWindow();
    }
    {
        ECategoryEditorCtrl editor;
        // This is a new editor object, so the wider column can only come from what the first one
        // stored.
        EXPECT_EQ(open(editor)->columnWidth(0), toolkitWidth + 57);
        editor.DestroyWindow();
    }
    // Without the store nothing is read back.
    tx::windows::SetGridLayoutStore(nullptr);
    ERegKey(kRegAppUser, CGridSettings::RegistryPath(ECategoryEditorCtrl::kLayoutKey)).Delete();
    ECategoryEditorCtrl editor;
    EXPECT_EQ(open(editor)->columnWidth(0), toolkitWidth);
    editor.DestroyWindow();
    tx::windows::SetCardPlacementStore(nullptr);
    tx::windows::SetLookupDialogOpener(nullptr);
}

TEST_F(PlacementTest, WorkbookModeMaximisesChildrenAndSavesOnlyDialogs) {
    main->SetTabbedChildren(true);
    CMDIChildWnd* child = NewChild();
    settings.SaveWindowPlacement(child, nullptr);
    // In workbook mode saving an MDI child writes nothing, and the restore that follows maximises
    // it with no stored value to go by.
    EXPECT_TRUE(settings.GetString("WindowPlacement").IsEmpty());
    settings.RestoreWindowPlacement(child, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(child->GetWidget()->isMaximized());

    CBrowseDlg dialog(1190, main);
    ASSERT_TRUE(dialog.Create(IDD_BROWSE, main));
    dialog.GetWidget()->setGeometry(40, 50, 500, 300);
    // A dialog is not one of the tabbed children, so its placement is still saved and restored
    // while workbook mode is on.
    settings.SaveWindowPlacement(&dialog, "Dialogue");
    dialog.GetWidget()->setGeometry(0, 0, 200, 100);
    settings.RestoreWindowPlacement(&dialog, "Dialogue");
    EXPECT_EQ(dialog.GetWidget()->geometry(), QRect(40, 50, 500, 300));
    dialog.DestroyWindow();
}

} // namespace
