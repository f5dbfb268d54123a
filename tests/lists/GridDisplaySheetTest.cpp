// The display-property sheet of a grid kept by view settings: its pages by what the grid shows,
// a border colour changed on one style only, columns removed and added through two links, the
// defaults reaching the grid at once, and the background written only when the sheet changed.
#include "core/NativePath.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/ModalRunner.h"
#include "tests/lists/GridSheetFixture.h"

#include <QImage>
#include <QTreeWidget>

namespace {

using namespace gridsheet;
using tx::ui::ModalScript;

// Drives the grid's property sheet as a user would and checks what it leaves in the stored
// settings and in the live grid. Most tests go through RunSheet: the script gets its answers
// first, then the modal sheet runs, and the act callback works the pages from inside it and
// returns the code that ends it. List choices made in code send no notification, so the tests
// follow them with the WM_COMMAND a control would send. One settings object serves a whole test,
// so a sheet opened later starts from what an earlier one stored.
class GridDisplaySheetTest : public GridSheetTest {
protected:
    void SetUp() override {
        GridSheetTest::SetUp();
        settings.Load("Grilles\\Affichage", &grid);
    }
    void TearDown() override {
        // The chooser is static and outlasts the test object, and the one set below captures a
        // local by reference, so it must be cleared here.
        EPropEGridMotif::SetImageChooser(nullptr);
        GridSheetTest::TearDown();
    }
    // Runs the sheet; `act` works it and answers how it ends.
    std::string RunSheet(std::function<int(EGridPropSheet&)> act,
                         std::function<void(ModalScript&)> nested = nullptr) {
        ModalScript script;
        // Registered before DoModal, which blocks until the script ends the sheet. Capturing act
        // by reference is fine because the script does not outlive this call.
        script.ExpectDialog(UINT(4740),
                            [&](CWnd& wnd) { return act(static_cast<EGridPropSheet&>(wnd)); });
        // Dialogs and menus opened from inside act are queued after the sheet itself, in the order
        // they will appear.
        if (nested)
            nested(script);
        EGridPropSheet sheet(settings, grid, host);
        sheet.DoModal();
        // Callers compare this with an empty string, which means the script ran as expected.
        return script.Verify();
    }
    static void Command(CWnd& page, UINT id, UINT code = BN_CLICKED) {
        // The high word carries the notification code and the low word the control id. BN_CLICKED
        // is 0, so a click is just the id. SendMessage returns after the page has handled it, so
        // callers can check the effect on the next line.
        page.SendMessage(WM_COMMAND, WPARAM((code << 16) | id));
    }
    static void AnswerColor(ModalScript& script, COLORREF color) {
        // The colour is captured by value because the lambda runs later, inside DoModal, when this
        // function has already returned.
        script.ExpectDialog(CColorDialog::kTemplateId, [color](CWnd& wnd) {
            static_cast<CColorDialog&>(wnd).SetColor(color);
            return IDOK;
        });
    }

    EGridSettings settings;
};

TEST_F(GridDisplaySheetTest, PagesFollowWhatTheGridShows) {
    const auto pages = [&] {
        // The pages are already there after construction, without DoModal. A new sheet per call
        // lets the second check see the data without its table.
        EGridPropSheet sheet(settings, grid, host);
        std::vector<UINT> ids;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ids.push_back(sheet.GetPage(i)->GetTemplateId());
        return ids;
    };
    EXPECT_EQ(pages(), (std::vector<UINT>{4163, 4115, 4116})) << "a grid over a table";
    data.SetData(nullptr);
    EXPECT_EQ(pages(), (std::vector<UINT>{4115, 4116})) << "no table, no columns page";
}

TEST_F(GridDisplaySheetTest, TheBorderColourChangesTheSelectedStyleOnly) {
    const COLORREF border = RGB(12, 34, 56);
    // A copy taken before the sheet runs, the baseline that shows style 0 kept its own border
    // colour.
    const sLineStyle headings = grid.GetStyle(0);
    EXPECT_EQ(
        RunSheet(
            [&](EGridPropSheet& s) {
                EPropColorsFonts& page = *s.GetStylesPage();
                s.SetActivePage(&page);
                static_cast<CListBox*>(page.GetDlgItem(EPropColorsFonts::IDC_STYLE_LIST))
                    ->SetCurSel(1);
                // SetCurSel sends no LBN_SELCHANGE by itself. Without this message the page would
                // not hear that style 1 is now selected, and the colour could go to another style.
                Command(page, EPropColorsFonts::IDC_STYLE_LIST, LBN_SELCHANGE);
                Command(page, EPropColorsFonts::IDC_STYLE_BORDER_COLOR);
                // The lines have no border: the button is off for them.
                static_cast<CListBox*>(page.GetDlgItem(EPropColorsFonts::IDC_STYLE_LIST))
                    ->SetCurSel(3);
                Command(page, EPropColorsFonts::IDC_STYLE_LIST, LBN_SELCHANGE);
                EXPECT_FALSE(
                    page.GetDlgItem(EPropColorsFonts::IDC_STYLE_BORDER_COLOR)->IsWindowEnabled());
                return IDOK;
            },
            [&](ModalScript& script) { AnswerColor(script, border); }),
        "");
    sLineStyle stored;
    ASSERT_TRUE(settings.ReadStyle(1, stored));
    // The border colour sits in reserved2 as a plain COLORREF: RGB(12, 34, 56) is 56 * 65536 + 34
    // * 256 + 12 = 3678732.
    EXPECT_EQ(stored.reserved2, int32_t(border));
    EXPECT_EQ(grid.GetStyle(1).reserved2, int32_t(border));
    // Style 0 was not edited, yet it is stored too: OK after a change writes unchanged styles as
    // well.
    ASSERT_TRUE(settings.ReadStyle(0, stored));
    EXPECT_EQ(stored.reserved2, headings.reserved2);
    EXPECT_EQ(grid.GetStyle(0).reserved2, headings.reserved2);
}

TEST_F(GridDisplaySheetTest, ColumnsRemovedAndAddedKeepWidthsAndChains) {
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant, 90));
    ASSERT_TRUE(data.AddVariableColumn(kCodeDepart, 70));
    ASSERT_TRUE(data.AddVariableColumn(kLibelleDepart, {kToDepart}, 110, 0));
    grid.ApplyColumnWidths();
    EXPECT_EQ(RunSheet([&](EGridPropSheet& s) {
                  EPropFields& page = *s.GetFieldsPage();
                  s.SetActivePage(&page);
                  EXPECT_EQ(page.GetEntries().size(), 3u) << "the grid's columns, stored first";
                  page.SelectTreeItem(page.FindField(kCodeDepart, {}));
                  page.OnRemove();
                  // The page names a chain from the field's table back to the grid's, so the
                  // country link comes first. The settings and the data hold the same chain the
                  // other way round, as checked below.
                  page.SelectTreeItem(page.FindField(kNomPays, {kToPays, kToDepart}));
                  page.OnAdd();
                  QApplication::processEvents();
                  return IDOK;
              }),
              "");
    // Three columns, less one, plus one: the count alone would not show a change, so the columns
    // are compared one by one.
    ASSERT_EQ(settings.GetColumnCount(), 3);
    const struct {
        uint32_t variable, width, links;
    } expected[] = {{kCodeRepresentant, 90, 0}, {kLibelleDepart, 110, 1}, {kNomPays, 0, 2}};
    // Stored columns are numbered from 1 and the expected array from 0. For n = 2 the row is
    // expected[1]: width 110, one link. The added column comes last, with width 0.
    for (unsigned n = 1; n <= 3; ++n) {
        EGridSettings::Column column;
        ASSERT_TRUE(settings.ReadColumn(n, column, false));
        EXPECT_EQ(column.variable, expected[n - 1].variable) << n;
        EXPECT_EQ(column.width, expected[n - 1].width) << n;
        EXPECT_EQ(column.links, expected[n - 1].links) << n;
    }
    std::vector<uint32_t> links;
    settings.ReadLinks(kNomPays, links, 2);
    EXPECT_EQ(links, (std::vector<uint32_t>{kToDepart, kToPays})) << "the grid table's link first";
    ASSERT_EQ(data.GetNumCols(), 3);
    // The data counts columns from 0, so index 2 is the stored column 3.
    EXPECT_EQ(data.GetColumn(2)->GetLinks(), (std::vector<uint32_t>{kToDepart, kToPays}));
}

TEST_F(GridDisplaySheetTest, DefaultsReachTheGridAtOnceEvenWhenCancelled) {
    // Any height other than the default 18 would do; it makes the reset visible after the cancel.
    grid.SetRowHeight(30);
    EXPECT_EQ(RunSheet([&](EGridPropSheet& s) {
                  s.SetActivePage(s.GetStylesPage());
                  Command(*s.GetStylesPage(), EPropColorsFonts::IDC_STYLE_DEFAULTS);
                  EXPECT_EQ(s.GetMotifPage()->GetHatchStyle(), 0);
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(grid.GetRowHeight(), 18);
    EXPECT_EQ(grid.GetSideHeadingWidth(), 19);
    EXPECT_EQ(grid.GetTopHeadingHeight(), 19);
    sLineStyle stored;
    EXPECT_FALSE(settings.ReadStyle(0, stored)) << "the styles wait for OK";
}

TEST_F(GridDisplaySheetTest, TheBackgroundIsWrittenOnlyWhenTheSheetChanged) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    const std::string file = folder + "/fond.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(file), "BMP"));
    // The chooser and the settings use the program's path form, while the grid keeps the native
    // one, hence the comparison with file further down.
    const Chaine chosen = tx::core::NativeToProgramPath(file);
    EPropEGridMotif::SetImageChooser([&](const Chaine&) { return chosen; });
    int32_t back = 0, hatchColor = 0, hatch = 0;

    // Shown but unchanged: nothing written.
    EXPECT_EQ(RunSheet([&](EGridPropSheet& s) {
                  s.SetActivePage(s.GetMotifPage());
                  return IDOK;
              }),
              "");
    EXPECT_FALSE(settings.ReadBrush(back, hatchColor, hatch));

    const COLORREF hatchColour = RGB(200, 0, 0);
    EXPECT_EQ(RunSheet(
                  [&](EGridPropSheet& s) {
                      EPropEGridMotif& page = *s.GetMotifPage();
                      s.SetActivePage(&page);
                      static_cast<CComboBox*>(page.GetDlgItem(EPropEGridMotif::IDC_MOTIF_PATTERN))
                          ->SetCurSel(6);
                      // Entry 6 of the list stands for hatch 5, one less than its index, and the
                      // reopened sheet has to map 5 back to entry 6.
                      Command(page, EPropEGridMotif::IDC_MOTIF_PATTERN, CBN_SELCHANGE);
                      Command(page, EPropEGridMotif::IDC_MOTIF_HATCH_COLOR);
                      // The image comes from the chooser set above, so the script expects only the
                      // colour dialog.
                      Command(page, EPropEGridMotif::IDC_MOTIF_INSERT);
                      EXPECT_FALSE(
                          page.GetDlgItem(EPropEGridMotif::IDC_MOTIF_INSERT)->IsWindowVisible());
                      return IDOK;
                  },
                  [&](ModalScript& script) { AnswerColor(script, hatchColour); }),
              "");
    ASSERT_TRUE(settings.ReadBrush(back, hatchColor, hatch));
    EXPECT_EQ(hatch, 5) << "diagonal cross";
    EXPECT_EQ(hatchColor, int32_t(hatchColour));
    Chaine name;
    // Starts at 1 so that reading 0 proves ReadBitmap filled it in.
    int32_t flag = 1;
    ASSERT_TRUE(settings.ReadBitmap(name, flag));
    EXPECT_STREQ(name.c_str(), chosen.c_str());
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(grid.GetBackground().hatch, 5);
    EXPECT_EQ(grid.GetBackground().image, file);

    // Reopened on the stored background; the image taken away through the page's menu.
    EXPECT_EQ(
        RunSheet(
            [&](EGridPropSheet& s) {
                EPropEGridMotif& page = *s.GetMotifPage();
                s.SetActivePage(&page);
                EXPECT_EQ(
                    static_cast<CComboBox*>(page.GetDlgItem(EPropEGridMotif::IDC_MOTIF_PATTERN))
                        ->GetCurSel(),
                    6);
                // The menu opens while this message is handled, and the script picks the remove
                // command from it.
                page.SendMessage(WM_CONTEXTMENU, 0, 0);
                return IDOK;
            },
            [&](ModalScript& script) { script.ExpectMenu(EPropEGridMotif::ID_IMAGE_REMOVE); }),
        "");
    EXPECT_TRUE(grid.GetBackground().image.empty());
    EXPECT_FALSE(settings.ReadBitmap(name, flag)) << "no image name stored";
}

} // namespace
