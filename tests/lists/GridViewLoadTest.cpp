// View settings put on a grid: styles and heights of a window never saved, columns restored
// from their stored values (repeats, the cap on a huge count, link chains), columns saved with
// their own chains wherever they were moved, the key icons of the headings, and the grid's
// background (plain, hatched, an image at its place or stretched).
#include "core/NativePath.h"
#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridCol.h"
#include "tests/lists/GridSheetFixture.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>

#include <set>

namespace {

using namespace gridsheet;

// Stores view settings, loads them onto a live grid and checks its columns, styles and pixels.
// Load goes before the other calls on settings: it names the key they read and write, and puts the
// styles on the grid; LoadColumns then adds the columns. Store and StoreCount write raw values
// under kKey, so a case can hold incomplete or repeated entries. Columns and Colours read the
// result back from the grid itself.
constexpr const char* kKey = "Grilles\\Vue";

class GridViewLoadTest : public GridSheetTest {
protected:
    void Store(const char* name, const char* text) {
        ERegValue(ERegKey(kRegAppUser, kKey), name).Set(Chaine(text));
    }
    void StoreCount(int32_t count) { ERegValue(ERegKey(kRegAppUser, kKey), "#Columns").Set(count); }
    struct Shown {
        uint32_t variable;
        std::vector<uint32_t> links;
        int width;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> Columns() {
        std::vector<Shown> shown;
        // Goes by place on screen: after MoveColumn the order of the columns in the data no longer
        // matches what is shown.
        for (int col : grid.GetColumnOrder()) {
            const CGridCol* column = data.GetColumn(col);
            shown.push_back({column->GetId(), column->GetLinks(), column->GetWidth()});
        }
        return shown;
    }
    // The colours drawn in a square of the grid's empty area.
    std::set<QRgb> Colours(int x, int y, int size = 12) {
        const QImage image = grid.GetView()->viewport()->grab().toImage();
        // The mask drops the alpha byte, so the set can be compared with plain RRGGBB values. The
        // square must lie inside the view.
        std::set<QRgb> colours;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                colours.insert(image.pixel(x + i, y + j) & 0xFFFFFF);
        return colours;
    }

    EGridSettings settings;
};

TEST_F(GridViewLoadTest, AWindowNeverSavedGetsTheBuiltInStylesThenCountsAsSaved) {
    EXPECT_FALSE(settings.Load(kKey, &grid));
    EXPECT_EQ(grid.GetStyle(3).backColor, RGB(187, 209, 247));
    EXPECT_EQ(grid.GetStyle(0).reserved1, 0x400000) << "headings drawn as buttons";
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant, 70));
    grid.ApplyColumnWidths();
    settings.SaveColumns(grid, false, nullptr);
    // SaveColumns alone is enough for another settings object to find the key as saved.
    EXPECT_TRUE(EGridSettings().Load(kKey, &grid));
    EXPECT_EQ(settings.GetHeightLines(), grid.GetRowHeight());
}

TEST_F(GridViewLoadTest, StoredColumnsAreRestoredOnceEachWithTheirChains) {
    // A column's text holds the variable first, the width second and the number of links last. A
    // count of 2 for variable 70402 asks for Link-0-70402 and Link-1-70402, numbered from the link
    // nearest the grid's table.
    const struct {
        const char* what;
        int32_t count;
        std::vector<std::pair<const char*, const char*>> values;
        std::vector<Shown> expected;
    } cases[] = {
        {"a chain read in stored order",
         2,
         {{"Column1", "71421,60,0,4294967295,0l"},
          {"Column2", "70402,80,0,4294967295,2l"},
          {"Link-0-70402", "71424 "},
          {"Link-1-70402", "71414 "}},
         {{kCodeRepresentant, {}, 60}, {kNomPays, {kToDepart, kToPays}, 80}}},
        {"a repeated variable added once",
         2,
         {{"Column1", "71421,60,0,4294967295,0l"}, {"Column2", "71421,90,0,4294967295,0l"}},
         {{kCodeRepresentant, {}, 60}}},
        {"a missing link drops the chain (and the linked field)",
         2,
         {{"Column1", "70402,80,0,4294967295,2l"},
          {"Link-0-70402", "71424 "},
          {"Column2", "71422,50,0,4294967295,0l"}},
         {{kCodeDepart, {}, 50}}},
        {"100 columns read whole",
         100,
         {{"Column1", "71421,60,0,4294967295,0l"}, {"Column100", "71422,50,0,4294967295,0l"}},
         {{kCodeRepresentant, {}, 60}, {0, {}, 0}, {kCodeDepart, {}, 50}}},
        {"more than 100: only 20",
         150,
         {{"Column1", "71421,60,0,4294967295,0l"}, {"Column100", "71422,50,0,4294967295,0l"}},
         {{kCodeRepresentant, {}, 60}, {0, {}, 0}}},
    };
    // With a count of 100, numbers 2 to 99 have no text and are passed over, yet Column100 is
    // still reached. With 150, reading stops after 20 and it is not.
    for (const auto& c : cases) {
        // Values left from one case would fill the gaps of another: the missing Link-1-70402 would
        // be found from the first case.
        ERegKey(kRegAppUser, "Grilles").DeleteSubKey("Vue");
        StoreCount(c.count);
        for (const auto& [name, text] : c.values)
            Store(name, text);
        grid.RemoveAllColumns();
        settings.Load(kKey, &grid);
        settings.LoadColumns(grid, false, nullptr, nullptr);
        std::vector<Shown> shown = Columns();
        // A number with no stored value stands for variable 0, which no table shows.
        std::vector<Shown> expected;
        for (const Shown& column : c.expected)
            if (column.variable != 0)
                expected.push_back(column);
        EXPECT_EQ(shown, expected) << c.what;
    }
}

TEST_F(GridViewLoadTest, SavedColumnsKeepTheirOwnChainsWhereverTheyWereMoved) {
    settings.Load(kKey, &grid);
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant, 60));
    ASSERT_TRUE(data.AddVariableColumn(kNomPays, {kToDepart, kToPays}, 80, 0));
    ASSERT_TRUE(data.AddVariableColumn(kCodeDepart, 50));
    grid.ApplyColumnWidths();
    // The country name now comes first on screen, then the representative code and the department
    // code; the data keeps the order in which they were added.
    grid.MoveColumn(1, 0);
    // The map gives a link by variable. The country name has a chain of its own and keeps it; the
    // representative code is not in the map and stays plain.
    const std::map<uint32_t, uint32_t> linkMap{{kCodeDepart, kToDepart}};
    settings.SaveColumns(grid, false, &linkMap);
    EGridSettings::Column column;
    // Stored columns are numbered from 1 by place on screen, so number 1 is the country name.
    ASSERT_TRUE(settings.ReadColumn(1, column, false));
    EXPECT_EQ(column.variable, kNomPays);
    EXPECT_EQ(column.links, 2u);
    ASSERT_TRUE(settings.ReadColumn(2, column, false));
    EXPECT_EQ(column.links, 0u) << "the first place's count does not follow its old column";
    ASSERT_TRUE(settings.ReadColumn(3, column, false));
    EXPECT_EQ(column.links, 1u) << "a plain column takes the link the map gives it";
    std::vector<uint32_t> links;
    // Links are asked for by variable here, not by column number.
    settings.ReadLinks(kCodeDepart, links, 1);
    EXPECT_EQ(links, std::vector<uint32_t>{kToDepart});
    grid.RemoveAllColumns();
    settings.LoadColumns(grid, false, nullptr, nullptr);
    ASSERT_EQ(data.GetNumCols(), 2)
        << "the code with a link the table does not lead from is dropped";
    EXPECT_EQ(Columns()[0], (Shown{kNomPays, {kToDepart, kToPays}, 80}));
}

TEST_F(GridViewLoadTest, ColumnsLeadingAKeyShowItsIcon) {
    // CurrentKey starts with a variable, then 0 for up or 1 for down. When it names 71422, the
    // column of 71421 keeps the plain key icon.
    const struct {
        bool icons;
        const char* currentKey;
        int expected;
    } cases[] = {
        {true, nullptr, EGridSettings::kIconKey},
        {true, "71421 0 0", CGridData::kKeyIconUp},
        {true, "71421 1 0", CGridData::kKeyIconDown},
        {true, "71422 1 0", EGridSettings::kIconKey},
        {false, "71421 1 0", 0},
    };
    const std::vector<uint32_t> keys{0};
    for (const auto& c : cases) {
        ERegKey(kRegAppUser, "Grilles").DeleteSubKey("Vue");
        StoreCount(2);
        Store("Column1", "71421,60,0,4294967295,0l");
        Store("Column2", "71422,60,0,4294967295,0l");
        if (c.currentKey != nullptr)
            Store("CurrentKey", c.currentKey);
        grid.RemoveAllColumns();
        settings.Load(kKey, &grid);
        std::vector<uint32_t> leads;
        // The variables that lead a key come back in leads whether or not icons are asked for.
        settings.LoadColumns(grid, c.icons, &keys, &leads);
        EXPECT_EQ(leads, std::vector<uint32_t>{kCodeRepresentant});
        ASSERT_EQ(data.GetNumCols(), 2);
        EXPECT_EQ(data.GetColumn(0)->GetKeyIcon(), c.expected)
            << (c.currentKey ? c.currentKey : "");
        EXPECT_EQ(data.GetColumn(1)->GetKeyIcon(), 0) << "the department code leads no key";
    }
}

TEST_F(GridViewLoadTest, TheBackgroundIsPlainHatchedOrAnImage) {
    // No columns: the whole view is background.
    settings.Load(kKey, &grid);
    // The same colours are needed twice because the byte orders differ: COLORREF has red in its
    // lowest byte, QRgb has blue there, so blue is 0xFF0000 in one and 0x0000FF in the other.
    const COLORREF blue = RGB(0, 0, 255), red = RGB(255, 0, 0);
    const QRgb blueRgb = 0x0000FF, redRgb = 0xFF0000, greenRgb = 0x00FF00;
    EGridSettings::ApplyBrush(grid, int32_t(blue), int32_t(red), 0);
    EXPECT_EQ(Colours(200, 150), std::set<QRgb>{blueRgb}) << "hatch style 0: plain";
    EGridSettings::ApplyBrush(grid, int32_t(blue), int32_t(red), 5);
    EXPECT_EQ(Colours(200, 150), (std::set<QRgb>{blueRgb, redRgb})) << "a cross-hatch over blue";

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 0));
    const std::string file = folder + "/fond.bmp";
    ASSERT_TRUE(image.save(QString::fromStdString(file), "BMP"));
    EGridSettings::ApplyBrush(grid, int32_t(blue), int32_t(red), 0);
    EGridSettings::ApplyBitmap(grid, tx::core::NativeToProgramPath(file), 0);
    // The image is 8 pixels square, hence the size of 8: the usual 12 would reach past it into the
    // blue.
    EXPECT_EQ(Colours(0, 0, 8), std::set<QRgb>{greenRgb}) << "at the top left";
    EXPECT_EQ(Colours(200, 150), std::set<QRgb>{blueRgb});
    EGridSettings::ApplyBitmap(grid, tx::core::NativeToProgramPath(file), 1);
    EXPECT_EQ(Colours(200, 150), std::set<QRgb>{greenRgb}) << "stretched over the grid";
    EGridSettings::ApplyBitmap(grid, tx::core::NativeToProgramPath(folder + "/absent.bmp"), 1);
    // A file that can't be read also removes the image shown before.
    EXPECT_TRUE(grid.GetBackground().image.empty());
    EXPECT_EQ(Colours(200, 150), std::set<QRgb>{blueRgb}) << "an unreadable file shows no image";

    // The same through the stored values.
    settings.SaveBrush(int32_t(red), int32_t(blue), 5);
    settings.SaveBitmap(tx::core::NativeToProgramPath(file), 0);
    // The grid gets a plain blue brush, unlike the hatched red one just stored, so the checks
    // below depend on Load reading the stored values.
    EGridSettings::ApplyBrush(grid, int32_t(blue), int32_t(red), 0);
    // With a null key Load stays on the key given to it earlier, where the two saves have just
    // written.
    settings.Load(nullptr, &grid);
    EXPECT_EQ(grid.GetBackground().hatch, 5);
    EXPECT_EQ(grid.GetBackground().color, red);
    EXPECT_EQ(grid.GetBackground().image, file);
}

TEST_F(GridViewLoadTest, LinesKeepTheGridsBordersHeadingsTakeTheirs) {
    sLineStyle style = EGridSettings::DefaultStyle(2);
    style.reserved1 = 0x200000;
    style.reserved2 = int32_t(RGB(1, 2, 3));
    // Taken before ApplyStyle, since style 2, a line, must keep its own reserved1 while its colour
    // changes; style 1, a heading, takes the reserved2 it is given.
    sLineStyle before = grid.GetStyle(2);
    EGridSettings::ApplyStyle(grid, 2, style);
    EXPECT_EQ(grid.GetStyle(2).reserved1, before.reserved1);
    EXPECT_EQ(grid.GetStyle(2).backColor, style.backColor);
    EGridSettings::ApplyStyle(grid, 1, style);
    EXPECT_EQ(grid.GetStyle(1).reserved2, int32_t(RGB(1, 2, 3)));
}

// The grid draws its plain cells itself, as the style would: their colours, their text on one line,
// cut with an ellipsis in a column too narrow for it; the selected row is the style's own.
TEST_F(GridViewLoadTest, PlainCellsLookAsTheStyleDrawsThem) {
    settings.Load(kKey, &grid);
    ASSERT_TRUE(data.AddVariableColumn(kCodeRepresentant, 70));
    // At 24 pixels the column is too narrow for FRANCE, so the cut with an ellipsis is compared
    // too.
    ASSERT_TRUE(data.AddVariableColumn(kNomPays, {kToDepart, kToPays}, 24, 0));
    ASSERT_TRUE(data.AddVariableColumn(kLibelleDepart, {kToDepart}, 90, 2));
    grid.ApplyColumnWidths();
    data.RefreshRows(CGridData::kPlaceholder, true);
    QTableView& view = *grid.GetView();
    // Draws the view with the given delegate, or with the grid's own when null, then puts the
    // grid's own back. The view does not own its delegate, so one on the stack will do as long as
    // it is replaced before it goes.
    const auto drawn = [&](QAbstractItemDelegate* delegate) {
        QAbstractItemDelegate* own = view.itemDelegate();
        if (delegate != nullptr)
            view.setItemDelegate(delegate);
        const QImage image = view.viewport()->grab().toImage();
        view.setItemDelegate(own);
        return image;
    };
    QStyledItemDelegate style;
    for (const int selected : {-1, 1}) {
        view.selectionModel()->clear();
        if (selected >= 0)
            view.selectRow(selected);
        const QImage own = drawn(nullptr);
        EXPECT_EQ(own, drawn(&style)) << "row " << selected << " selected";
        // Two blank images would be equal as well, so more than 3 colours are asked for as a sign
        // of text. The bytes are read as 32-bit pixels, hence the division by 4.
        EXPECT_GT(
            std::set<QRgb>(reinterpret_cast<const QRgb*>(own.constBits()),
                           reinterpret_cast<const QRgb*>(own.constBits()) + own.sizeInBytes() / 4)
                .size(),
            3u)
            << "texts are drawn";
    }
}

} // namespace
