// Small master tables: business cases (filter, deletion check), analytic lines of accounting
// transfers, combination trees deleted with their combinations, item-warehouse records and
// loyalty gift items.
#include "tables/accounting/CAnalytiquesCompta.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/items/CArbreRepartition.h"
#include "tables/items/CArtDepot.h"
#include "tables/parties/CAffaire.h"

#include "dictionary/rec/HistAction.h"
#include "tests/support/TablesFixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each test fills its own rows through a table's record buffer (InitBuffer, the setters of Rec(),
// then Insert) and reads them back by a filter, a range or a lookup. Rec() keeps showing the
// record the table handled last, so checks right after an Insert see that row. A negative position
// means that nothing was found or written. The deletion tests also lean on the fixture: boxes
// records the messages shown, and RefuseWrites makes one kind of write to a table fail.
class MaitresDiversTest : public TablesFixture {};

TEST_F(MaitresDiversTest, BusinessCaseFilter) {
    CAffaire affaires;
    for (auto [code, label] : {std::pair{"A", "alpha"}, {"AB", "Beta"}, {"B", "gamma"}}) {
        affaires.InitBuffer();
        affaires.Rec().SetCodeAffaire(code);
        affaires.Rec().SetLibelleAffaire(label);
        ASSERT_GE(affaires.Insert(), 0);
    }
    EDate today;
    today.Today();
    EXPECT_EQ(affaires.Rec().DateClotureAffaire(), today);
    // Bounds include their ends, an empty one is open, and labels compare without regard to case:
    // "BETA" to "beta" keeps "Beta". In the last case "A" sorts before "AA" and drops out, while
    // "gamma" equals the upper label bound and stays.
    struct Case {
        const char *codeMin, *codeMax, *labelMin, *labelMax;
        std::vector<std::string> kept;
    } cases[] = {
        {"", "", "", "", {"A", "AB", "B"}},
        {"A", "AB", "", "", {"A", "AB"}},
        {"", "", "BETA", "beta", {"AB"}},
        {"AA", "", "", "GAMMA", {"AB", "B"}},
    };
    for (const Case& c : cases) {
        // Criteres points at this buffer during the walk, so it must live until the walk ends.
        // Zeroing it for each case leaves no bound over from the case before.
        unsigned char bounds[tx::rec::FiltreAffaire::kStoredLength] = {};
        tx::rec::FiltreAffaire f(bounds);
        f.SetCodeAffaireMin(c.codeMin);
        f.SetCodeAffaireMax(c.codeMax);
        f.SetLibelleMin(c.labelMin);
        f.SetLibelleMax(c.labelMax);
        affaires.Criteres = bounds;
        affaires.SetFilter(nullptr, 1);
        std::vector<std::string> kept;
        for (int32_t p = affaires.GetFirst(); p >= 0; p = affaires.GetNext())
            kept.emplace_back(affaires.Rec().CodeAffaire());
        EXPECT_EQ(kept, c.kept) << c.codeMin << c.labelMin;
    }
}

TEST_F(MaitresDiversTest, BusinessCaseNamedByAnActionStays) {
    CAffaire affaires;
    affaires.InitBuffer();
    affaires.Rec().SetCodeAffaire("CHANT");
    ASSERT_GE(affaires.Insert(), 0);
    EXPECT_TRUE(affaires.IsSupprimable(nullptr, true));

    GDataTable actions{int(tx::rec::HistAction::kTable)};
    actions.InitBuffer();
    tx::rec::HistAction(actions.GetBuffer()).SetCodeAffaire("CHANT");
    ASSERT_GE(actions.Insert(), 0);
    // A non-null pointer with no window behind it: the check may test it or pass it on, but
    // nothing on this path may use it as a window.
    int parent = 0;
    CWnd* window = reinterpret_cast<CWnd*>(&parent);
    // The answer is the same in all three calls; a message needs both a window and the flag.
    EXPECT_FALSE(affaires.IsSupprimable(nullptr, true));
    EXPECT_FALSE(affaires.IsSupprimable(window, false));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(affaires.IsSupprimable(window, true));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.lastContent.find("CHANT"), std::string::npos);
}

TEST_F(MaitresDiversTest, AnalyticLinesOfATransfer) {
    sParamTransfert settings;
    // Both get transfer number 42 in their first four bytes, so the refusals below come from
    // silent having been built without settings.
    CHistoTransfertsCompta recording(settings), silent;
    const int32_t transfer = 42;
    std::memcpy(recording.GetBuffer(), &transfer, sizeof transfer);
    std::memcpy(silent.GetBuffer(), &transfer, sizeof transfer);

    unsigned char line[tx::rec::AnalytiquesCompta::kLigneAnalytiqueWidth];
    // Each byte tells its offset, byte 0 holding 1 and byte 4 holding 5, so the end of the test
    // can tell which bytes the update replaced.
    for (size_t i = 0; i < sizeof line; ++i)
        line[i] = static_cast<unsigned char>(i + 1);
    CAnalytiquesCompta lines;
    EXPECT_EQ(lines.Ajoute(line, silent), -1);
    EXPECT_EQ(lines.GetNbDatas(true), 0);
    const int32_t pos = lines.Ajoute(line, recording);
    ASSERT_GE(pos, 0);

    EXPECT_EQ(lines.FindAnalytique(recording, line), pos);
    unsigned char other[CAnalytiquesCompta::kBlocRecherche] = {9};
    EXPECT_EQ(lines.FindAnalytique(recording, other), -1);

    unsigned char changed[sizeof line];
    std::memset(changed, 0x77, sizeof changed);
    EXPECT_EQ(lines.MajAnalytique(pos, changed, silent), -1);
    EXPECT_EQ(lines.MajAnalytique(-1, changed, recording), -1);
    ASSERT_GE(lines.MajAnalytique(pos, changed, recording), 0);

    lines.SetRangeHisto(transfer);
    ASSERT_EQ(lines.GetFirst(), pos);
    const unsigned char* stored = lines.Rec().LigneAnalytique();
    EXPECT_EQ(stored[0], 0x77);
    EXPECT_EQ(stored[CAnalytiquesCompta::kLigneEchangee - 1], 0x77);
    EXPECT_EQ(stored[CAnalytiquesCompta::kLigneEchangee], CAnalytiquesCompta::kLigneEchangee + 1)
        << "the bytes past the exchanged line keep their values";
    lines.SetRangeHisto(transfer + 1);
    EXPECT_LT(lines.GetFirst(), 0);
}

TEST_F(MaitresDiversTest, TreeGoesWithItsCombinationsOnly) {
    CArbreRepartition trees;
    CCombiGammes combis;
    for (const char* code : {"T1", "T2"}) {
        trees.InitBuffer();
        trees.Rec().SetCodeArbre(code);
        ASSERT_GE(trees.Insert(), 0);
        for (const char* value : {"RED", "BLUE"}) {
            combis.InitBuffer();
            combis.Rec().SetCodeArbre(code);
            combis.Rec().SetGamme1(value);
            ASSERT_GE(combis.Insert(), 0);
        }
    }
    EXPECT_EQ(trees.Rec().ParametreArbre(), -1);
    EXPECT_EQ(trees.Rec().ModeAffichage(), 1);
    // The literal is five bytes with its closing zero, which pads the code to the key length. The
    // lookup also makes T1 the current record, the one DeleteOne(-1) deletes.
    ASSERT_GE(trees.GetEqual(0, "T1\0\0", 5), 0);
    ASSERT_TRUE(trees.DeleteOne(-1));
    EXPECT_EQ(trees.GetNbDatas(true), 1);
    std::vector<std::string> left;
    for (int32_t p = combis.GetFirst(); p >= 0; p = combis.GetNext())
        left.emplace_back(combis.Rec().CodeArbre());
    EXPECT_EQ(left, (std::vector<std::string>{"T2", "T2"}));

    // The refusal covers the trees table alone. Combinations could still be deleted, so the count
    // of 2 shows that a failed tree deletion does not cost them.
    RefuseWrites(int(tx::rec::ArbreRepartition::kTable), "DELETE");
    ASSERT_GE(trees.GetFirst(), 0);
    EXPECT_FALSE(trees.DeleteOne(-1));
    EXPECT_EQ(combis.GetNbDatas(true), 2) << "a tree that stays keeps its combinations";
}

TEST_F(MaitresDiversTest, ItemWarehouseRecords) {
    CArtDepot records;
    // The cases share one table and their order matters: VIS is looked up before it exists, then
    // created, then found without the create flag. The first code has 17 characters and is refused
    // even with creation allowed.
    struct Case {
        const char* article;
        bool create, result;
    } cases[] = {
        {"ARTICLE17CHARSXXX", true, false},
        {"VIS", false, false},
        {"VIS", true, true},
        {"VIS", false, true},
        {"ECROU", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records.GetOrCreate(c.article, "D1", c.create), c.result) << c.article;
    EXPECT_EQ(records.GetNbDatas(true), 2);
    ASSERT_TRUE(records.GetOrCreate("VIS", "D1", false));
    EXPECT_EQ(records.Rec().CodeDepotAD(), "D1");
    const unsigned char* rest = records.GetBuffer() + 22;
    EXPECT_TRUE(std::all_of(rest, rest + 43, [](unsigned char b) { return b == 0; }));
}

TEST_F(MaitresDiversTest, GiftItemsOfOneProgramme) {
    CArticleOffertFidelite gifts;
    for (auto [programme, code] :
         {std::pair{int16_t(1), "A"}, {int16_t(2), "B"}, {int16_t(2), "C"}}) {
        gifts.InitBuffer();
        gifts.Rec().SetNumProgramme(programme);
        gifts.Rec().SetCodeArticle(code);
        ASSERT_GE(gifts.Insert(), 0);
    }
    gifts.SetRangeProgramme(2);
    std::vector<std::string> codes;
    for (int32_t p = gifts.GetFirst(); p >= 0; p = gifts.GetNext())
        codes.emplace_back(gifts.Rec().CodeArticle());
    EXPECT_EQ(codes, (std::vector<std::string>{"B", "C"}));
}

} // namespace
