// The formats a report's pages are written in, each read back by a reader of its own: PDF by
// pdftotext, RTF by core's reader, the Excel cells by Python's zip and XML readers, the page
// pictures by their magic bytes and size. In the picture formats a document of several pages is
// one file per page, and an output written again leaves no page of the earlier one behind.
#include "platform/report/ReportFormats.h"
#include "core/Chaine.h"
#include "platform/report/CellValues.h"
#include "platform/report/ReportPages.h"
#include "tests/support/PdfText.h"
#include "tests/support/XlsxCells.h"

#include <gtest/gtest.h>

#include <QImage>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace tx::report;
namespace fs = std::filesystem;

// Builds small reports in memory, writes them through WriteConverted and checks the files that
// come out. TextAt makes one piece of text in a box of fixed size, and TwoPages arranges such
// pieces into the sample invoice. The caller gives a single path; OutputFiles then tells which
// files stand for it, since picture formats may number theirs. The fixture gives the tests that
// write files an empty folder, which also lets them check that nothing is left over. The
// recognition of amounts and dates behind the Excel cells is tested directly on strings.
DrawOp TextAt(double x, double y, const char* text, Align align = Align::Left) {
    DrawOp op;
    op.rect = QRectF(x, y, 40, 5);
    op.text = QString::fromUtf8(text);
    op.align = align;
    return op;
}

// An invoice of two pages; the amount of its line sits a little lower than its label, as a
// field of another font does.
ReportPages TwoPages() {
    ReportPages pages;
    Page first;
    first.ops = {TextAt(20, 10, "Facture FC 71001"), TextAt(20, 40, "Désignation"),
                 TextAt(140, 40, "Montant", Align::Right), TextAt(20, 46, "Bouilloire électrique"),
                 TextAt(140, 46.4, "49,90", Align::Right)};
    first.ops[0].font.bold = true;
    Page second;
    second.ops = {TextAt(20, 20, "Total"), TextAt(140, 20, "59,88", Align::Right)};
    pages.Pages() = {first, second};
    return pages;
}

std::string Contents(const fs::path& file) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // which then fails the comparison with the magic bytes.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReportFormatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal that follows clears what an earlier process with the same id may have left.
        m_folder = fs::temp_directory_path() / ("tx_formats_" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    fs::path m_folder;
};

TEST_F(ReportFormatsTest, EachFormatIsReadBackByAReaderOfItsOwn) {
    struct Case {
        int protocol;
        const char* extension;
        // A std::string and not a char pointer: the TIFF mark ends in a zero byte, which is kept
        // only because its length, 4, is given explicitly.
        std::string magic;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {kConvertPdf, ".pdf", "%PDF-", {"Facture.pdf"}},
        {kConvertRtf, ".rtf", "{\\rtf1", {"Facture.rtf"}},
        {kConvertJpeg, ".jpg", "\xFF\xD8\xFF", {"Facture-1.jpg", "Facture-2.jpg"}},
        {kConvertExcel, ".xlsx", std::string("PK\x03\x04", 4), {"Facture.xlsx"}},
        {kConvertTiff, ".tif", std::string("II*\0", 4), {"Facture-1.tif", "Facture-2.tif"}},
    };
    const ReportPages pages = TwoPages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_STREQ(DefaultExtension(c.protocol), c.extension);
        // The path asked for has no page number. For the two-page pictures the number goes before
        // the extension: Facture.jpg is written as Facture-1.jpg and Facture-2.jpg.
        const fs::path path = m_folder / (std::string("Facture") + c.extension);
        std::string error;
        ASSERT_TRUE(WriteConverted(pages, c.protocol, path.string(), "Facture", error)) << error;
        std::vector<std::string> expected;
        for (const std::string& name : c.files)
            expected.push_back((m_folder / name).string());
        // Compares the whole list, so a surplus file or a wrong page order fails too. It stops the
        // test on a mismatch, as the checks below open these files.
        ASSERT_EQ(OutputFiles(path.string()), expected);
        for (const std::string& file : expected)
            EXPECT_EQ(Contents(file).substr(0, c.magic.size()), c.magic) << file;

        // The magic bytes prove the type of file alone; the text, the cells or the picture size
        // are checked per format here.
        switch (c.protocol) {
        case kConvertPdf: {
            // One text from each page is looked for, so a PDF holding just the first page would
            // fail.
            const std::string text = tx::test::PdfText(path);
            EXPECT_NE(text.find("Bouilloire électrique"), std::string::npos) << text;
            EXPECT_NE(text.find("Total"), std::string::npos) << text;
            break;
        }
        case kConvertRtf: {
            Chaine text(Contents(path).c_str());
            // The text comes back with one byte per accented letter: the é that is two bytes in
            // this source is \xE9 here, hence the escape in the search below.
            const std::string read = text.RtfToText().c_str();
            // Rows in reading order, each text after a tab; the amount stays on its label's row.
            const size_t line = read.find("\tBouilloire \xE9lectrique\t49,90");
            EXPECT_NE(line, std::string::npos) << read;
            EXPECT_LT(read.find("\tFacture FC 71001"), line) << read;
            EXPECT_GT(read.find("\tTotal\t59,88"), line) << read;
            break;
        }
        case kConvertExcel: {
            const auto first = tx::test::XlsxCells(path, 1);
            // Positions become cells by rank, not by distance. The left edges 20 and 140 give
            // columns A and B; the heights 10, 40 and 46 give rows 1, 2 and 3 with no empty rows
            // between, and the amount at 46.4 joins row 3. The printed "49,90" is stored as the
            // number 49.9, and its format, shown in brackets, brings back the second decimal.
            EXPECT_EQ(first, (std::map<std::string, std::string>{{"A1", "Facture FC 71001"},
                                                                 {"A2", "Désignation"},
                                                                 {"B2", "Montant"},
                                                                 {"A3", "Bouilloire électrique"},
                                                                 {"B3", "49.9 [#,##0.00]"}}));
            // The second page is a sheet of its own, whose rows start again at 1.
            EXPECT_EQ(
                tx::test::XlsxCells(path, 2),
                (std::map<std::string, std::string>{{"A1", "Total"}, {"B1", "59.88 [#,##0.00]"}}));
            break;
        }
        // JPEG and TIFF share this check, made on the first page's file.
        default: {
            const QImage page(QString::fromStdString(expected.front()));
            // An inch is 25.4 mm, so 210 / 25.4 * 150 = 1240.2 pixels, and an A4 height of 297 mm
            // gives 1753.9, rounded to 1754.
            EXPECT_EQ(page.width(), 1240) << "210 mm at 150 dpi";
            EXPECT_EQ(page.height(), 1754);
            break;
        }
        }
    }
    // Checked after all the formats are written: no temporary file may stay beside the finished
    // ones.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

// Amounts and quantities as printed become numbers shown with their decimals, dates dates;
// codes with leading zeros, identifiers and other texts stay text.
TEST(CellValueTest, PrintedAmountsAndDatesAreValues) {
    using Kind = CellValue::Kind;
    // The decimals printed set the format: "-12,5" gives one, "3 932,58" two, and a whole number
    // such as "71001" gets "0", without grouping. Narrow and no-break spaces are accepted as plain
    // ones are, and a euro sign moves into the format. A leading zero makes "06000" a text, but
    // "0,75" is a number because the comma follows directly. "31/02/2026" has the shape of a date
    // but is no day of the calendar, and "4.75" uses a point where a comma is expected.
    const struct {
        const char* text;
        Kind kind;
        // Stays 0 for dates as well as for texts.
        double number;
        const char* format;
    } cases[] = {
        {"3 932,58", Kind::Number, 3932.58, "#,##0.00"},
        {"-12,5", Kind::Number, -12.5, "#,##0.0"},
        {"1\u202f250,00\u00a0\u20ac", Kind::Number, 1250, "#,##0.00 \"\u20ac\""},
        {"4", Kind::Number, 4, "0"},
        {"0,75", Kind::Number, 0.75, "#,##0.00"},
        {"71001", Kind::Number, 71001, "0"},
        {"03/03/2026", Kind::Date, 0, "dd/mm/yyyy"},
        {"31/02/2026", Kind::Text, 0, ""},
        {"06000", Kind::Text, 0, ""},
        {"12345678901234", Kind::Text, 0, ""},
        {"01 42 00 00 00", Kind::Text, 0, ""},
        {"4.75", Kind::Text, 0, ""},
        {"20,00 %", Kind::Text, 0, ""},
        {"FC 71001", Kind::Text, 0, ""},
    };
    for (const auto& c : cases) {
        const CellValue value = ReadCellValue(QString::fromUtf8(c.text));
        EXPECT_EQ(value.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(value.number, c.number) << c.text;
        EXPECT_EQ(value.format, c.format) << c.text;
    }
}

TEST_F(ReportFormatsTest, AWorkbookSumsItsAmountsAndSortsItsDates) {
    ReportPages pages;
    Page page;
    page.ops = {TextAt(20, 10, "03/03/2026"), TextAt(140, 10, "3 932,58 \u20ac", Align::Right)};
    pages.Pages() = {page};
    const fs::path path = m_folder / "Relance.xlsx";
    std::string error;
    ASSERT_TRUE(WriteConverted(pages, kConvertExcel, path.string(), "Relance", error)) << error;
    // Dates are stored as a count of days, which is what lets a workbook sort them: 1 January 2026
    // is 46023, and 31 + 28 + 2 days later 3 March is 46084. The euro sign is in the format, so
    // the amount remains a number that can be summed.
    EXPECT_EQ(tx::test::XlsxCells(path),
              (std::map<std::string, std::string>{{"A1", "46084 [dd/mm/yyyy]"},
                                                  {"B1", "3932.58 [#,##0.00 \"\u20ac\"]"}}));
}

TEST_F(ReportFormatsTest, AnOutputWrittenAgainLeavesNoEarlierPageAndHtmlIsRefused) {
    const fs::path path = m_folder / "Relance.jpg";
    std::string error;
    ASSERT_TRUE(WriteConverted(TwoPages(), kConvertJpeg, path.string(), "Relance", error));
    ASSERT_EQ(OutputFiles(path.string()).size(), 2u);
    ReportPages one = TwoPages();
    // Cut down to one page, the same report goes to the same path, where Relance-1.jpg and
    // Relance-2.jpg already stand.
    one.Pages().resize(1);
    ASSERT_TRUE(WriteConverted(one, kConvertJpeg, path.string(), "Relance", error));
    // A single page takes the name asked for, without a number. The numbered files must be gone,
    // or the old pages would be taken for part of the new output.
    EXPECT_EQ(OutputFiles(path.string()), std::vector<std::string>{path.string()});
    EXPECT_FALSE(fs::exists(m_folder / "Relance-1.jpg"));
    EXPECT_FALSE(fs::exists(m_folder / "Relance-2.jpg"));
    // Takes the path asked for, as OutputFiles does, and not the names of the files.
    RemoveOutputFiles(path.string());
    EXPECT_TRUE(OutputFiles(path.string()).empty());

    EXPECT_FALSE(IsWrittenFormat(kConvertHtml));
    const fs::path html = m_folder / "Relance.htm";
    // The refusal is reported by the result, and the message must name the file concerned.
    EXPECT_FALSE(WriteConverted(one, kConvertHtml, html.string(), "Relance", error));
    EXPECT_NE(error.find("Relance.htm"), std::string::npos) << error;
    // Covers two things at once: the refused format created no file, and the removal above left
    // none of the pictures.
    EXPECT_TRUE(fs::is_empty(m_folder));
}

} // namespace
