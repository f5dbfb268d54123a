// A grid's shipped defaults ("Liste.ini" beside the program) behind what the user saved, and
// the highlights a dossier's users share ("HighLights.ini" in the dossier folder).
#include "lists/grid/GridSettings.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "lists/grid/GridCtrl.h"
#include "lists/program/ListTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "tests/lists/ListsFixture.h"

#include <cstdio>

using tx::core::NativePath;
using tx::core::NativeToProgramPath;

namespace {

// Writes grid settings into their stores (the user's key, the defaults file, the dossier's
// highlights) and checks what CGridSettings and its neighbours read back. The fixture gives
// settings the key "Grilles/Test" and CHighlightsIni a function returning the dossier folder;
// WriteDefaults fills a section of the same name, so one path finds both. That function and the
// defaults file are not held by the fixture object, so TearDown clears them before the next test
// can see them.
class GridSettingsTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        const Chaine dossier = NativeToProgramPath(folder);
        CHighlightsIni::SetDossierFolder([dossier] { return dossier; });
        settings.SetKeyPath("Grilles/Test");
    }
    void TearDown() override {
        CHighlightsIni::SetDossierFolder(nullptr);
        std::remove(NativePath(CListeIni::DefaultsPath()).c_str());
        ListsTest::TearDown();
    }
    // Writes the program's defaults file with these keys in the grid's section.
    static void WriteDefaults(std::initializer_list<std::pair<const char*, long>> keys) {
        IniDocument defaults;
        defaults.SetPath(CListeIni::DefaultsPath());
        for (const auto& [key, value] : keys)
            defaults.SetInt("Grilles/Test", key, value);
        ASSERT_TRUE(defaults.Save());
    }
    static sHighlightStyle Highlight(int32_t filterId, int32_t order, COLORREF back) {
        sHighlightStyle highlight;
        highlight.filterId = filterId;
        highlight.order = order;
        highlight.enabled = 1;
        highlight.style.backColor = back;
        std::snprintf(highlight.style.font.lfFaceName, sizeof highlight.style.font.lfFaceName,
                      "DejaVu Sans");
        return highlight;
    }
    CGridSettings settings;
    CGridCtrl grid;
};

TEST_F(GridSettingsTest, HeightsComeFromTheDefaultsFileUntilTheUserSavedHis) {
    // The names in the defaults file cross over: HeightHeader gives the side heading's width (35)
    // and HeightSelector the top heading's height (40). Load returns false because the user has
    // nothing stored, yet the defaults are on the grid.
    WriteDefaults({{"RowsHeight", 21}, {"HeightHeader", 35}, {"HeightSelector", 40}});
    EXPECT_FALSE(settings.Load(grid));
    EXPECT_EQ(grid.m_nRowHeight, 21);
    EXPECT_EQ(grid.m_nSideHeadingWidth, 35);
    EXPECT_EQ(grid.m_nTopHeadingHeight, 40);

    ERegValue(settings.Key(), "RowsHeight").Set(int32_t(25));
    ERegValue(settings.Key(), "SizeSelector").Set(int32_t(30));
    // A second grid starts without the first one's sizes, so its 35 has to come from the defaults
    // file again. The fallback works value by value: 25 and 30 are the user's, and SizeSelector
    // wins over the file's HeightSelector of 40.
    CGridCtrl reopened;
    EXPECT_TRUE(settings.Load(reopened));
    EXPECT_EQ(reopened.m_nRowHeight, 25);
    EXPECT_EQ(reopened.m_nSideHeadingWidth, 35);
    EXPECT_EQ(reopened.m_nTopHeadingHeight, 30);
}

// The defaults are kept between readers: a file changed, removed or put back is read again.
TEST_F(GridSettingsTest, TheDefaultsFileIsReadAgainOnceItChanged) {
    // The steps build on one another. 23 follows 21 in a file of the same length, so a changed
    // size is not enough to notice it; a removed file reads as 0, and 1234 shows that the absence
    // is not kept either.
    const struct {
        long written; // 0: the file removed
        int32_t read;
    } steps[] = {{21, 21}, {23, 23}, {0, 0}, {1234, 1234}};
    for (const auto& step : steps) {
        if (step.written != 0)
            WriteDefaults({{"RowsHeight", step.written}});
        else
            std::remove(NativePath(CListeIni::DefaultsPath()).c_str());
        EXPECT_EQ(CListeIni("Grilles/Test").GetInt("RowsHeight"), step.read)
            << "after writing " << step.written;
        EXPECT_EQ(CListeIni("Grilles/Test").GetInt("RowsHeight"), step.read) << "read again";
    }
}

TEST_F(GridSettingsTest, AColumnNotSavedTakesItsDefaultWidth) {
    // Column 3 is stored by the user, column 2 has just a default width, column 1 has neither. In
    // the stored text the first number is read back as the variable and the second as the width. A
    // default width alone counts as a successful read, with variable 0.
    WriteDefaults({{"Column2", 90}});
    ERegValue(settings.Key(), "Column3").Set("1234,80,0,4294967295,0l");
    struct Case {
        int n;
        bool read;
        uint32_t variable, width;
    } const cases[] = {{3, true, 1234, 80}, {2, true, 0, 90}, {1, false, 0, 0}};
    for (const Case& c : cases) {
        CGridSettings::Column column;
        EXPECT_EQ(settings.ReadColumn(c.n, column), c.read) << c.n;
        EXPECT_EQ(column.variable, c.variable) << c.n;
        EXPECT_EQ(column.width, c.width) << c.n;
    }
}

TEST_F(GridSettingsTest, HighlightsComeBackInTheirOrderWithTheirStyle) {
    settings.SaveHighlight(Highlight(7, 0, RGB(255, 0, 0)));
    settings.SaveHighlight(Highlight(4, 1, RGB(0, 255, 0)));
    sHighlightStyle disabled = Highlight(9, 2, 0);
    disabled.enabled = 0;
    settings.SaveHighlight(disabled);
    // The disabled highlight at order 2 does not raise the count, and Load does not put filter 9
    // on the grid.
    EXPECT_EQ(settings.GetHighlightCount(), 2);

    settings.Load(grid);
    ASSERT_EQ(grid.GetHighlightStyles().size(), 2u);
    const sHighlightStyle* first = grid.FindHighlightStyle(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->order, 0);
    EXPECT_EQ(first->style.backColor, RGB(255, 0, 0));
    EXPECT_STREQ(first->style.font.lfFaceName, "DejaVu Sans");
    EXPECT_EQ(grid.FindHighlightStyle(4)->order, 1);
    EXPECT_FALSE(grid.HasHighlightStyle(9));
}

TEST_F(GridSettingsTest, SavingAtOrderTwoCountsThree) {
    // The count is the highest enabled order plus one, not the number of entries: a lone highlight
    // at order 2 gives 3, and ReadHighlight returns false for the gap at order 0.
    settings.SaveHighlight(Highlight(3, 2, 0));
    EXPECT_EQ(settings.GetHighlightCount(), 3);
    sHighlightStyle read;
    EXPECT_TRUE(settings.ReadHighlight(2, read));
    EXPECT_EQ(read.filterId, 3);
    EXPECT_FALSE(settings.ReadHighlight(0, read));
    settings.ClearHighlights();
    EXPECT_EQ(settings.GetHighlightCount(), 0);
}

TEST_F(GridSettingsTest, HighlightsOfAnotherSectionOrWithoutADossierAreNotShared) {
    settings.SaveHighlight(Highlight(7, 0, 0));
    CGridSettings other("Grilles/Test");
    other.SetHighlightSection("Autre");
    EXPECT_EQ(other.GetHighlightCount(), 0);
    CHighlightsIni::SetDossierFolder(nullptr);
    EXPECT_EQ(settings.GetHighlightCount(), 0);
    // With no dossier the save goes nowhere. Had it been written, order 4 would make the count 5
    // once the folder is back, not 1.
    settings.SaveHighlight(Highlight(8, 4, 0));
    const Chaine dossier = NativeToProgramPath(folder);
    CHighlightsIni::SetDossierFolder([dossier] { return dossier; });
    EXPECT_EQ(settings.GetHighlightCount(), 1);
}

TEST_F(GridSettingsTest, AListShipsTheColumnsOfItsTableThatStillExist) {
    CClient clients;
    const DRubricTable& rubric = *clients.GetRubric();
    const uint32_t name = rubric.FindVariable("sCliRaisonSoc")->GetAccelerator();
    const uint32_t code = rubric.FindVariable("sCliCode")->GetAccelerator();
    IniDocument defaults;
    defaults.SetPath(CListeIni::DefaultsPath());
    const char* section = rubric.GetName().c_str();
    defaults.SetInt(section, "#Cols", 3);
    defaults.SetInt(section, "#1", long(name));
    defaults.SetInt(section, "Column1", 150);
    // A number the table does not know is skipped without leaving a hole, so the name and the code
    // end up side by side. The code has no width in the file and gets 0, which keeps columns and
    // widths in step.
    defaults.SetInt(section, "#2", 999999);
    defaults.SetInt(section, "#3", long(code));
    ASSERT_TRUE(defaults.Save());
    const ListLayout layout = DefaultListLayout(FindListTable(1190), rubric);
    EXPECT_EQ(layout.columns, (std::vector<uint32_t>{name, code}));
    EXPECT_EQ(layout.widths, (std::vector<int>{150, 0}));
}

TEST(GridHighlightStyles, AReplacedFilterKeepsItsPlace) {
    CGridCtrl grid;
    for (int32_t id : {5, 3, 8}) {
        sHighlightStyle highlight;
        highlight.filterId = id;
        grid.SetHighlightStyle(highlight);
    }
    // Filter 3 is replaced where it stands, second of 5, 3, 8; its order of 9 does not send it to
    // the end. Removing 5 then brings it to index 0.
    sHighlightStyle replaced;
    replaced.filterId = 3;
    replaced.order = 9;
    grid.SetHighlightStyle(replaced);
    grid.RemoveHighlightStyle(5);
    ASSERT_EQ(grid.GetHighlightStyles().size(), 2u);
    EXPECT_EQ(grid.GetHighlightStyles()[0].filterId, 3);
    EXPECT_EQ(grid.GetHighlightStyles()[0].order, 9);
    EXPECT_EQ(grid.GetHighlightStyles()[1].filterId, 8);
}

} // namespace

namespace {

TEST_F(GridSettingsTest, SwappedColumnsExchangeTheirStoredLinksAtOnce) {
    // Column 1 plain, column 2 one link, column 3 a chain of two (given nearest first).
    settings.SaveColumn(1, 1196, 80, 0, {});
    settings.SaveColumn(2, 1200, 60, 0, {5001});
    settings.SaveColumn(3, 1210, 90, 0, {6002, 6001});
    settings.SetColumnCount(3);
    // Reads the column first because its link count tells ReadLinks how many to fetch. A column
    // that can't be read gives no links.
    const auto links = [&](int n) {
        CGridSettings::Column column;
        std::vector<uint32_t> read;
        if (settings.ReadColumn(n, column))
            settings.ReadLinks(n, read, column.links);
        return std::make_pair(column.variable, read);
    };
    // The expected chain is taken from the store before the swaps, so the checks hold whichever
    // way round the links are kept.
    const std::vector<uint32_t> chain = links(3).second;
    ASSERT_EQ(chain.size(), 2u);

    settings.SwapColumnLinks(1, 3);
    // Each keeps its own variable; the links changed places.
    EXPECT_EQ(links(1), std::make_pair(1196u, chain));
    EXPECT_EQ(links(3), std::make_pair(1210u, std::vector<uint32_t>{}));
    EXPECT_EQ(links(2), std::make_pair(1200u, std::vector<uint32_t>{5001}));
    // Back and forth: the chain keeps its stored order.
    settings.SwapColumnLinks(3, 1);
    // The chain sat at column 1 after the first exchange; these three calls take it to 3, 1 and 3
    // again, with the arguments given both ways round.
    settings.SwapColumnLinks(1, 3);
    settings.SwapColumnLinks(3, 1);
    EXPECT_EQ(links(3), std::make_pair(1210u, chain));
    // A column not stored: nothing moves.
    settings.SwapColumnLinks(2, 7);
    EXPECT_EQ(links(2), std::make_pair(1200u, std::vector<uint32_t>{5001}));
}

} // namespace
