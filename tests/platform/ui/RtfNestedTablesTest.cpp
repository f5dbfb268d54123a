// Tables nested in table cells: read as tables of the document inside the outer row, written
// back as paragraphs that read back the same; broken nesting refused without harm.
#include "platform/ui/RtfNestedTables.h"
#include "platform/ui/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <string>

namespace {

// The document's structure: paragraphs one a line, a table as {cells|of a row/next row}.
template <typename Iterator> std::string Outline(Iterator it) {
    std::string out;
    for (bool first = true; !it.atEnd(); ++it, first = false) {
        if (!first)
            out += '\n';
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            out += '{';
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column)
                    out += (column > 0 ? "|"
                            : row > 0  ? "/"
                                       : "") +
                           Outline(table->cellAt(row, column).begin());
            out += '}';
        } else {
            out += it.currentBlock().text().toStdString();
        }
    }
    return out;
}

std::string Outline(const QTextDocument& doc) {
    return Outline(doc.rootFrame()->begin());
}

// What a word processor writes for a nested row: its cells, then the row's properties with
// the row mark, then the paragraph mark a reader without nested tables takes instead.
std::string NestedRow(const std::string& cells, int level = 2) {
    const std::string props = "{\\*\\nesttableprops\\trowd\\cellx900\\cellx1800\\nestrow}";
    return "\\pard\\intbl\\itap" + std::to_string(level) + " " + cells + props +
           "{\\nonesttables\\par}";
}

TEST(RtfNestedTablesTest, NestedTablesAreTablesInsideTheRow) {
    const struct {
        std::string rtf;
        std::string outline;
    } cases[] = {
        // A nested table of two rows in the second cell, followed in that cell by text.
        {"{\\rtf1 \\trowd\\cellx2000\\cellx4000\\pard\\intbl\\itap1 A\\cell" +
             NestedRow("N1\\nestcell N2\\nestcell") + NestedRow("N3\\nestcell\\nestcell") +
             "\\pard\\intbl\\itap1 after\\cell\\row\\pard below\\par}",
         "A\t\n{N1|N2/N3|}\nafter\nbelow"},
        // Two levels: the nested table's second cell holds a table of its own, then text.
        {"{\\rtf1 \\pard\\intbl\\itap1 A\\cell\\pard\\intbl\\itap2 X\\nestcell" +
             NestedRow("\\b D1\\b0\\nestcell D2\\nestcell", 3) + NestedRow("Y\\nestcell") +
             "\\pard\\intbl\\itap1 \\cell B\\cell\\row}",
         "A\t\n{X|\n{D1|D2}\nY}\n\tB"},
        // Rows of different widths: the table takes the widest.
        {"{\\rtf1 \\pard\\intbl\\itap1 " + NestedRow("a\\nestcell") +
             NestedRow("b\\nestcell c\\nestcell d\\nestcell") + "\\pard\\intbl\\itap1 \\cell\\row}",
         "\n{a||/b|c|d}\n"},
        // Paragraphs inside a nested cell, and a paragraph's alignment kept in its cell.
        {"{\\rtf1 \\pard\\intbl\\itap2\\qc one\\par\\pard\\intbl\\itap2 two\\nestcell" +
             NestedRow("") + "\\pard\\intbl\\itap1\\qr R\\cell\\row}",
         "\n{one\ntwo}\nR"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        EXPECT_TRUE(tx::ui::ReadRtf(c.rtf, doc)) << c.rtf;
        EXPECT_EQ(Outline(doc), c.outline) << c.rtf;

        // The writer writes every cell as a paragraph; that reads back as it was written.
        const std::string written = tx::ui::WriteRtf(doc);
        QTextDocument back;
        ASSERT_TRUE(tx::ui::ReadRtf(written, back)) << written;
        EXPECT_EQ(back.toPlainText(), doc.toPlainText()) << written;
        EXPECT_EQ(tx::ui::WriteRtf(back), written);
    }

    QTextDocument doc;
    tx::ui::ReadRtf(cases[1].rtf, doc);
    const QTextBlock bold = doc.find("D1").block();
    EXPECT_EQ(bold.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    QTextDocument aligned;
    tx::ui::ReadRtf(cases[3].rtf, aligned);
    EXPECT_EQ(aligned.find("one").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(aligned.find("R").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST(RtfNestedTablesTest, BrokenNestingIsRefusedKeepingTheText) {
    const struct {
        std::string rtf;
        std::string outline;
    } cases[] = {
        // A nested cell mark outside a nested table ends an ordinary cell.
        {"{\\rtf1 \\pard\\intbl\\itap1 A\\nestcell B\\cell\\row}", "A\tB"},
        // A nested row of no cell.
        {"{\\rtf1 \\pard\\intbl\\itap2 {\\*\\nesttableprops\\nestrow}x\\nestcell}", "\n{x}\n"},
        {"{\\rtf1 \\pard\\nestrow y\\par}", "y"},
        // Deeper than the reader goes: the text stands in the deepest table it builds.
        {"{\\rtf1 \\pard\\intbl\\itap9999 z\\nestcell}",
         [] {
             std::string s = "z";
             for (int level = 2; level <= 16; ++level)
                 s = "\n{" + s + "}\n";
             return s;
         }()},
        {"{\\rtf1 \\pard\\intbl\\itap-3 w\\cell\\row}", "w"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        EXPECT_FALSE(tx::ui::ReadRtf(c.rtf, doc)) << c.rtf;
        EXPECT_EQ(Outline(doc), c.outline) << c.rtf;
    }
}

TEST(RtfNestedTablesTest, OversizedTablesStayBounded) {
    using tx::ui::RtfNestedTables;
    std::string cells, rows;
    for (int i = 0; i < RtfNestedTables::kMaxColumns + 2; ++i)
        cells += "c" + std::to_string(i) + "\\nestcell ";
    for (int i = 0; i < RtfNestedTables::kMaxRows + 1; ++i)
        rows += NestedRow("r\\nestcell");
    QTextDocument doc;
    ASSERT_TRUE(tx::ui::ReadRtf("{\\rtf1 " + NestedRow(cells) + "\\pard\\par" + rows + "}", doc));
    auto* wide = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(0));
    auto* tall = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(1));
    auto* more = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().value(2));
    ASSERT_TRUE(wide && tall && more);
    EXPECT_EQ(wide->columns(), RtfNestedTables::kMaxColumns);
    const int last = RtfNestedTables::kMaxColumns - 1;
    QTextCursor lastCell = wide->cellAt(0, last).firstCursorPosition();
    lastCell.setPosition(wide->cellAt(0, last).lastPosition(), QTextCursor::KeepAnchor);
    EXPECT_EQ(lastCell.selectedText().toStdString(), "c63\u2029c64\u2029c65");
    EXPECT_EQ(tall->rows(), RtfNestedTables::kMaxRows);
    EXPECT_EQ(more->rows(), 1);
}

} // namespace
