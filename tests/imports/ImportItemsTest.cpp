// Import of items from delimited text: lines refused whole with their reason, the rerun of a
// file, codes, families, VAT rates, prices, the main supplier and the memo.
#include "tests/imports/ImportFixture.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/ImportOptions.h"

namespace tx::test {
namespace {

using tx::rec::Article;

class ImportItems : public ImportFixture {
protected:
    // The stored item of that code; false when there is none.
    bool Read(CArticle& items, const char* code) {
        // The key is built to the same width, 17, as the length given to GetEqual. A hit also
        // loads the item, so the tests go on with items.Rec() right after a true result.
        const std::string key = KeyText(code, 17);
        return items.GetEqual(0, key.data(), 17) >= 0;
    }
};

const std::string kItems = "Code;Designation;PxAchat;CodeTVA0;PxVenteHT0;Coeff0\n"
                           "A1;Chair;10;1;25;0\n" // line 2
                           "A2;Table;abc;1;0;0\n" // bad number
                           "A3;Lamp;5;10;0;0\n"   // VAT code out of range
                           "A4;" +
                           std::string(81, 'x') +
                           ";1;1;0;0\n"         // designation too long
                           "A5;Short\n"         // column count
                           ";No code;1;1;0;0\n" // no code
                           "A6;Desk;0;1;12.345;0\n";

TEST_F(ImportItems, BadLinesAreRefusedWholeWithTheirLine) {
    CArticle items;
    EArticleAuxImport options;
    const auto report = Import(items, options, kItems);
    // Refused lines do not make the import incomplete: the file was read to its end.
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(report.created, 2u);
    EXPECT_EQ(report.refused, 5u);
    EXPECT_EQ(ProblemLines(report), (std::vector<size_t>{3, 4, 5, 6, 7}));
    for (const auto& line : report.problems)
        EXPECT_FALSE(line.reason.IsEmpty()) << line.line;
    EXPECT_EQ(Count(Article::kTable), 2);
    for (const char* code : {"A2", "A3", "A4", "A5"})
        EXPECT_FALSE(Read(items, code)) << code;
    ASSERT_TRUE(Read(items, "A1"));
    EXPECT_EQ(items.Rec().Designation(), "Chair");
    // A new item's coefficient comes from its price and cost, then its price including tax.
    EXPECT_DOUBLE_EQ(items.Rec().Coeff(0), 2.5);
    // VAT code 1 is the 20 % rate: 25 plus 20 % makes 30. The coefficient just above is 25 / 10 =
    // 2.5, although the file gave 0.
    EXPECT_DOUBLE_EQ(items.Rec().PxVenteTTC(0), 30);
    ASSERT_TRUE(Read(items, "A6"));
    EXPECT_DOUBLE_EQ(items.Rec().PxVenteHT(0), 12.35) << "purchase price 0: only rounded";
}

// With the options left at their defaults, a known code updates the designation, while the prices,
// coefficient and VAT code of the file are passed over.
TEST_F(ImportItems, RerunUpdatesWithoutDuplicatesAndKeepsPricesUnlessAsked) {
    CArticle items;
    EArticleAuxImport options;
    Import(items, options, kItems);
    // Each price column differs from the stored value (99 against 10, 50 against 25, 3 against
    // 2.5, VAT code 2 against 1), so any of them carried over by mistake would show.
    const auto again = Import(items, options,
                              "Code;Designation;PxAchat;CodeTVA0;PxVenteHT0;Coeff0\n"
                              "A1;Big chair;99;2;50;3\n");
    EXPECT_EQ(again.updated, 1u);
    EXPECT_EQ(again.created, 0u);
    EXPECT_EQ(Count(Article::kTable), 2);
    ASSERT_TRUE(Read(items, "A1"));
    EXPECT_EQ(items.Rec().Designation(), "Big chair");
    EXPECT_DOUBLE_EQ(items.Rec().PxAchat(), 10);
    EXPECT_DOUBLE_EQ(items.Rec().PxVenteHT(0), 25);
    EXPECT_DOUBLE_EQ(items.Rec().Coeff(0), 2.5);
    EXPECT_EQ(items.Rec().CodeTVA(0), 1);
}

TEST_F(ImportItems, VatRatesBecomeTheirCodes) {
    CArticle items;
    EArticleAuxImport options;
    // Company rates: 0, 20, 5.5, 10, 2.1, then zeros.
    const struct {
        const char* rate;
        int code;
    } cases[] = {{"5.5", 2},
                 {"5,5", 2},
                 {"20", 1},
                 {"7", 1 /* the default, unchanged */},
                 {"0", 0 /* the first of the equal rates */}};
    int n = 0;
    for (const auto& c : cases) {
        // Each rate gets an item of its own, T1 to T5. An item already stored would keep its VAT
        // code, as the rerun test shows, and the rate would have no effect.
        const std::string code = "T" + std::to_string(++n);
        Import(items, options, std::string("Code;TauxTVA0\n") + code + ";" + c.rate + "\n");
        ASSERT_TRUE(Read(items, code.c_str())) << c.rate;
        EXPECT_EQ(items.Rec().CodeTVA(0), c.code) << c.rate;
    }
}

TEST_F(ImportItems, AutomaticCodesFamiliesAndDefaultFamily) {
    CFamille families;
    families.InitBuffer();
    families.Rec().SetCodeFam("MEUBLE");
    ASSERT_GE(families.Insert(), 0);
    CArticle items;
    EArticleAuxImport options;
    options.CodeAuto = true;
    options.CodeFamilleDefaut = "MEUBLE";
    // The file has no code column; CodeAuto supplies the codes. Sofa has an empty family, Bench an
    // unknown one, and Stool names the stored one itself.
    const auto report =
        Import(items, options, "Designation;CodeFam\nSofa;\nBench;NOPE\nStool;MEUBLE\n");
    EXPECT_EQ(report.created, 3u);
    std::vector<std::string> codes;
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
        EXPECT_FALSE(items.Rec().Code().empty());
        EXPECT_EQ(items.Rec().CodeFam(), "MEUBLE") << "unknown or missing family: the default";
        // The code is copied into a string of its own before GetNext moves the table on to another
        // record.
        codes.emplace_back(items.Rec().Code());
    }
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_NE(codes[1], codes[2]);
}

TEST_F(ImportItems, MainSupplierLinkAndMemo) {
    CArticle items;
    EArticleAuxImport options;
    // Columns may be headed by their caption as well as by their field name. The caption is split
    // after \xE9 because a hexadecimal escape takes every hex digit that follows, and the f of
    // "f\xE9rence" is one. The long description is quoted, as it holds a separator and a line
    // break.
    const auto report = Import(items, options,
                               "Code;PxAchat;CodeFourn;R\xE9"
                               "f\xE9rence Fournisseur;Infos.;"
                               "Description longue\n"
                               "B1;7.5;F1;REF-1;Fragile;\"Solid oak;\nvarnished\"\n");
    ASSERT_EQ(report.created, 1u);
    CFourn suppliers;
    const std::string supplier = KeyText("F1", 11);
    EXPECT_GE(suppliers.GetEqual(0, supplier.data(), 11), 0) << "the unknown supplier is created";
    CArtFourn links;
    // The range limits GetFirst to the links of B1, so the record read next is the one this import
    // made.
    links.SetRangeArticle("B1");
    ASSERT_GE(links.GetFirst(), 0);
    EXPECT_EQ(links.Rec().CodeFournisseur(), "F1");
    EXPECT_EQ(links.Rec().RefFournisseur(), "REF-1");
    EXPECT_EQ(links.Rec().FournPrincipal(), 1);
    // The file has no column for the link's price: the item's purchase price, 7.5, is carried into
    // it.
    EXPECT_DOUBLE_EQ(links.Rec().PxAchatFourn(), 7.5);
    ASSERT_TRUE(Read(items, "B1"));
    EXPECT_EQ(items.Rec().RefFourn(), "REF-1");
    CMemos memos;
    // A negative result means no such record, so 0 or more is enough to show that the memo was
    // written.
    EXPECT_GE(memos.GetEqualMemo(4, "B1"), 0);
    CDescArt descriptions;
    EXPECT_GE(descriptions.GetEqualDesc(0, "B1"), 0);
    EXPECT_LT(descriptions.GetEqualDesc(2, "B1"), 0) << "no short description column";
}

// The label of a range element or master item read in the column captioned after its table's
// description; the code when the line leaves it empty.
std::string StoredLabel(uint32_t table, const char* code, size_t width, size_t offset) {
    // Reads the label straight from the record buffer, offset bytes from its start, up to its
    // terminating zero. The offset must fit the table: 10 for the range elements and 8 for the
    // master items here. The returned string is a copy, made before the table goes away.
    GDataTable t(static_cast<int>(table));
    const std::string key = KeyText(code, width);
    // "(none)" tells a missing record from one whose label is empty.
    if (t.GetEqual(0, key.data(), static_cast<int>(width)) < 0)
        return "(none)";
    return reinterpret_cast<const char*>(t.GetBuffer()) + offset;
}

TEST_F(ImportItems, RangesCreateTheirElementsAndMasterWithTheImportedLabels) {
    societe.nbGammes = 2;
    // Element codes are filled with zeros to these widths and stored in capitals: r becomes R00 on
    // 3 characters and s becomes S0 on 2. They have to be set before the import runs.
    societe.largeurGamme = {3, 2, 0};
    CArticle items;
    EArticleAuxImport options;
    const auto report = Import(
        items, options,
        "Designation;CodeArtMaster;Gamme1;Gamme2;Libell\xE9 gamme 1;Libell\xE9 gamme 2;"
        "Designation article g\xE9n\xE9rique\n"
        "Red small;ts;r;s;Rouge;Petit;T-shirt\n"
        "Blue small;ts;b;s;;Ignored;Ignored\n" // elements and master already there keep theirs
        "Green;ts;g;s;" +
            std::string(33, 'x') + ";;\n"); // label too long for its field
    EXPECT_EQ(report.created, 2u);
    ASSERT_EQ(ProblemLines(report), (std::vector<size_t>{4}));
    EXPECT_NE(report.problems[0].reason.Find(std::string(33, 'x').c_str()), -1);
    struct {
        uint32_t table;
        const char* code;
        const char* label;
    } cases[] = {
        {tx::rec::Gamme1::kTable, "R00", "Rouge"},
        {tx::rec::Gamme1::kTable, "B00", "B00"},
        {tx::rec::Gamme1::kTable, "G00", "(none)"},
        {tx::rec::Gamme2::kTable, "S0", "Petit"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredLabel(c.table, c.code, 10, 10), c.label) << c.code;
    EXPECT_EQ(StoredLabel(tx::rec::ArtMaster::kTable, "TS00000", 8, 8), "T-shirt");
    // The variant code is made of the texts as imported, not upper-cased.
    EXPECT_TRUE(Read(items, "ts00000r00s0"));
    EXPECT_TRUE(Read(items, "ts00000b00s0"));
}

TEST_F(ImportItems, AVariantCodeTooLongRefusesTheLineWithoutAMessageBox) {
    societe.nbGammes = 2;
    // The parts make 7 + 9 + 9 = 25 characters, more than an item code can hold.
    societe.largeurGamme = {9, 9, 0};
    CArticle items;
    EArticleAuxImport options;
    const auto report =
        Import(items, options, "Designation;CodeArtMaster;Gamme1;Gamme2\nLong;ts;r;s\n");
    // Stops the test here if nothing was refused, since the next check reads the first problem.
    ASSERT_EQ(report.refused, 1u);
    EXPECT_NE(report.problems[0].reason.Find("ts00000r00000000s00000000"), -1);
    // The reason goes into the report, with the code that did not fit, and an import never waits
    // on a box.
    EXPECT_TRUE(boxes.shown.empty());
    // The master item belongs to the refused line and is not left behind.
    EXPECT_EQ(Count(tx::rec::ArtMaster::kTable), 0);
}

TEST_F(ImportItems, DatesTakeTheSpreadsheetsTwoDigitYears) {
    // A French spreadsheet saves its dates as "30/12/26"; two-digit years read in the window
    // that ends in 2028 ("29" is 1929), other forms stay as they were.
    CArticle items;
    EArticleAuxImport options;
    const auto report = Import(items, options,
                               "Code;Designation;DateInventaire\n"
                               "D1;A;30/12/26\nD2;B;1/1/27\nD3;C;01.01.29\nD4;D;2027-03-05\n"
                               "D5;E;05-03-2027\nD6;F;01/01/027\nD7;G;31/02/26\n");
    EXPECT_EQ(report.created, 5u);
    EXPECT_EQ(ProblemLines(report), (std::vector<size_t>{7, 8}));
    // sDate takes day, month, year. D4 and D5 are the same 5 March 2027, written year first and
    // day first.
    const std::pair<const char*, sDate> expected[] = {{"D1", sDate(30, 12, 2026)},
                                                      {"D2", sDate(1, 1, 2027)},
                                                      {"D3", sDate(1, 1, 1929)},
                                                      {"D4", sDate(5, 3, 2027)},
                                                      {"D5", sDate(5, 3, 2027)}};
    for (const auto& [code, date] : expected) {
        ASSERT_TRUE(Read(items, code)) << code;
        EXPECT_EQ(items.Rec().DateInventaire(), date) << code;
    }
}

TEST_F(ImportItems, ARefusedLineLeavesNoSideRecord) {
    CArticle items;
    EArticleAuxImport options;
    // No code: the item is refused after its supplier and link were written.
    const auto report = Import(items, options, "Designation;CodeFourn\nOrphan;F9\n");
    EXPECT_EQ(report.refused, 1u);
    // Both tables must be empty: the refusal takes back what the line had already written in them,
    // not just the item.
    EXPECT_EQ(Count(tx::rec::Fourn::kTable), 0);
    EXPECT_EQ(Count(tx::rec::ArtFourn::kTable), 0);
}

TEST_F(ImportItems, AFileWithoutLinesSaysNothingWasImported) {
    // Nothing at all, a byte order mark alone, a mark with an empty line, and a header without
    // lines: each ends with a reason instead of a silent success.
    for (const char* text : {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF\n", "Code;Designation\n"}) {
        CArticle items;
        EArticleAuxImport options;
        const auto report = Import(items, options, text);
        EXPECT_EQ(report.created + report.updated + report.refused, 0u) << text;
        EXPECT_NE(report.stopReason.Find("rien n'a "), -1) << text;
    }
}

TEST_F(ImportItems, InterruptedImportResumesAfterItsLastCommittedLine) {
    std::string text = "Code;Designation\n";
    for (int i = 1; i <= 7; ++i)
        text += "C" + std::to_string(i) + ";Item\n";
    CArticle items;
    EArticleAuxImport options;
    tx::imports::ImportSettings settings;
    settings.batchSize = 3;
    settings.progress = [](uint64_t) { return false; };
    const auto first = Import(items, options, text, settings);
    EXPECT_FALSE(first.complete);
    EXPECT_FALSE(first.stopReason.IsEmpty());
    EXPECT_EQ(first.lastCommittedLine, 4u);
    EXPECT_EQ(Count(Article::kTable), 3);
    // Left in place, the callback would stop the second run as well.
    settings.progress = nullptr;
    settings.resumeAfterLine = first.lastCommittedLine;
    const auto rest = Import(items, options, text, settings);
    EXPECT_TRUE(rest.complete);
    EXPECT_EQ(rest.created, 4u);
    EXPECT_EQ(Count(Article::kTable), 7);
}

} // namespace
} // namespace tx::test
