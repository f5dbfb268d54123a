// RTF round trips of what the program writes, reading of foreign and hostile RTF, and the
// rich edit's selection formats and streaming.
#include "platform/ui/Rtf.h"
#include "core/Chaine.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/Text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

// An invalid colour, the default argument, sets no foreground at all. Later tests depend on this:
// text made without a colour counts as automatic.
QTextCharFormat Format(bool bold, bool italic, bool underline, double points, QColor color = {},
                       const char* family = "DejaVu Sans") {
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    f.setFontPointSize(points);
    f.setFontFamilies({QString::fromLatin1(family)});
    if (color.isValid())
        f.setForeground(color);
    return f;
}

// Three paragraphs chosen to strain the writer: a centred one of two runs, a right-aligned one
// with a margin and a tab, and one with the default format. The text holds RTF's own characters
// (braces and backslash), letters that Windows-1252 has, and a Greek one that it lacks.
void BuildSample(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // An empty document already has one paragraph, so its format is set in place. Inserting a
    // block here would leave an empty paragraph in front.
    c.setBlockFormat(centred);
    c.insertText(QString::fromUtf8("Facture n° 12 – "), Format(true, false, false, 14));
    c.insertText(QString::fromUtf8("à régler {vite} \\ 100 €"),
                 Format(false, true, true, 9, Qt::red));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(20);
    c.insertBlock(right);
    // The size 10.5 is kept on purpose: RTF counts font sizes in half-points, so it must travel as
    // 21 and not be rounded to whole points.
    c.insertText(QString::fromUtf8("Ω grec\tet tabulation"),
                 Format(false, false, false, 10.5, QColor(0, 128, 0), "Liberation Serif"));
    // The explicit default format stops the right alignment and the margin from carrying over, as
    // they would with an insertBlock that takes no format.
    c.insertBlock(QTextBlockFormat());
    c.insertText("fin", Format(false, false, false, 9));
}

TEST(RtfTest, WhatWeWriteReadsBackTheSame) {
    QTextDocument doc;
    BuildSample(doc);
    const std::string rtf = tx::ui::WriteRtf(doc);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    // The loop variable is unsigned because, where char is signed, a byte of 0x80 or above would
    // be negative and pass the comparison.
    for (unsigned char ch : rtf)
        EXPECT_LT(ch, 0x80) << "RTF is 7-bit text";

    QTextDocument back;
    ASSERT_TRUE(tx::ui::ReadRtf(rtf, back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    // Plain text says nothing of fonts, colours or margins. Writing the document read back and
    // comparing the two sources covers those too, provided the writer gives the same bytes for the
    // same content.
    EXPECT_EQ(tx::ui::WriteRtf(back), rtf);

    QTextBlock first = back.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat bold = first.begin().fragment().charFormat();
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(bold.fontPointSize(), 14);
    // A block is split into fragments where the character format changes, so the second fragment
    // is the red, italic, underlined run.
    auto it = first.begin();
    ++it;
    const QTextCharFormat red = it.fragment().charFormat();
    EXPECT_TRUE(red.fontItalic());
    EXPECT_TRUE(red.fontUnderline());
    EXPECT_EQ(red.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(first.next().begin().fragment().charFormat().fontFamilies().toStringList().first(),
              "Liberation Serif");
}

TEST(RtfTest, ReadsForeignRtf) {
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\author X}}\\viewkind4\\uc1 "
        "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang12 Bonjour \\b le\\b0  "
        "\\cf1 monde\\cf0  \\'e9t\\'e9 \\u8364? fin\\par\n"
        "{\\pict\\wmetafile8 0102030405}\\pard\\f1 Suite\\~ici\\par\n}";
    QTextDocument doc;
    EXPECT_TRUE(tx::ui::ReadRtf(rtf, doc));
    // Plain text shows the no-break space as a space; the document keeps it.
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Bonjour le monde été € fin\nSuite ici"));
    EXPECT_TRUE(doc.toRawText().contains(QChar(0xA0)));
    const QTextBlock first = doc.begin();
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The name comes from entry \f0 of the font table, without the semicolon that ends the entry.
    EXPECT_EQ(first.begin().fragment().charFormat().fontFamilies().toStringList().first(),
              "Calibri");
}

std::string ToText(const Chaine& text) {
    return std::string(text.c_str(), size_t(text.GetLength()));
}

// Expects bare line feeds; an existing CR LF would gain a second CR. The insertion moves the line
// feed to at + 1, so the search resumes at at + 2: "a\nb" is found at 1, becomes "a\r\nb", and the
// search goes on from 3. Resuming any earlier would find the same line feed for ever.
std::string CrLf(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, 1, '\r');
    return text;
}

// The paragraphs of the document read from rtf, one a line.
std::string Paragraphs(const std::string& rtf) {
    // The reader's verdict is dropped here; callers compare only the text it leaves in the
    // document.
    QTextDocument doc;
    tx::ui::ReadRtf(rtf, doc);
    return doc.toPlainText().toStdString();
}

std::string PlainText(const std::string& rtf) {
    return ToText(Chaine(rtf.c_str()).RtfToText());
}

// The document reader and the plain-text reader on the same sources, then each on what the
// other side writes: paragraph marks end paragraphs (a final one opens no empty paragraph),
// table cells stay apart, and an ignorable group the readers do not know is skipped whole.
TEST(RtfTest, BothReadersAgreeOnParagraphsTablesAndSkippedGroups) {
    // The plain-text reader fills each cell to nine characters between bars: "A1" plus these seven
    // spaces, "B" plus eight, an empty cell nine. The literals in the cases add the missing one or
    // two.
    const std::string cell(7, ' ');
    const struct {
        std::string rtf;
        std::string paragraphs; // the document reader's, one a line
        std::string text;       // the plain-text reader's
    } cases[] = {
        {"{\\rtf1\\ansi Hello\\par World\\par}", "Hello\nWorld", "Hello\r\nWorld"},
        {"{\\rtf1\\ansi Hello\\par World}", "Hello\nWorld", "Hello\r\nWorld"},
        {"{\\rtf1\\ansi Hello\\par\\par}", "Hello\n", "Hello\r\n"},
        {"{\\rtf1\\ansi a\\par\\par b\\par}", "a\n\nb", "a\r\n\r\nb"},
        {"{\\rtf1\\ansi \\par}", "", ""},
        {"{\\rtf1\\ansi\\pard\\qc A\\par\\pard\\qr\\par}", "A\n", "A\r\n"},
        {"{\\rtf1 \\trowd\\cellx900\\cellx1800\\intbl A1\\cell B1\\cell\\row"
         "\\trowd\\cellx900\\cellx1800\\intbl A2\\cell B2\\cell\\row}",
         "A1\tB1\nA2\tB2",
         "|A1" + cell + "|B1" + cell + "|\r\n|A2" + cell + "|B2" + cell + "|\r\n"},
        {"{\\rtf1 \\trowd\\cellx900\\cellx1800\\cellx2700\\intbl\\cell B\\cell\\cell\\row\\pard "
         "after\\par}",
         "\tB\t\nafter", "|" + cell + "  |B" + cell + " |" + cell + "  |\r\nafter"},
        {"{\\rtf1 {\\*\\pgdsctbl{\\pgdsc0{\\header Top}{\\footer End}}}{\\header Top}Body\\par"
         "{\\footer End}}",
         "Body", "Top\r\n\r\nBody\r\n\r\nEnd"},
        {"{\\rtf1 {\\*\\x{\\colortbl;\\red9;}\\par{\\fonttbl{\\f0 F;}}}A\\par {\\pict 01}"
         "{\\*\\bkmkstart m}B\\par}",
         "A\nB", "A\r\nB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Paragraphs(c.rtf), c.paragraphs) << c.rtf;
        EXPECT_EQ(PlainText(c.rtf), c.text) << c.rtf;

        // The writer turns a table row into a paragraph with tabs and drops headers and footers.
        // The plain-text reader therefore no longer gives c.text for the rewritten source, but the
        // document's paragraphs with CR LF: "A1\tB1\r\nA2\tB2" instead of the barred rows.
        QTextDocument doc;
        tx::ui::ReadRtf(c.rtf, doc);
        const std::string written = tx::ui::WriteRtf(doc);
        EXPECT_EQ(Paragraphs(written), c.paragraphs) << written;
        EXPECT_EQ(PlainText(written), CrLf(c.paragraphs)) << written;

        // The other direction: the plain text, bars and padding included, is made into RTF, and
        // the document reader must return it unchanged but for the line ends.
        const std::string fromText = ToText(Chaine(c.text.c_str()).SetRtfFromText(""));
        EXPECT_EQ(CrLf(Paragraphs(fromText)), c.text) << fromText;
    }
}

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(RtfTest, HostileInputEndsQuicklyWithoutHarm) {
    const std::string cases[] = {
        std::string("{\\rtf1 ") + std::string(100000, '{') + "x",
        std::string("{\\rtf1 ") + std::string(50000, '}') + "x",
        "{\\rtf1 \\fs99999999999999999999 big \\cf99999 \\f-5 \\u-99999999? \\uc99999 \\'zz\\'",
        "{\\rtf1 \\" + std::string(100000, 'a') + "1 text}",
        "{\\rtf1{\\fonttbl{\\f0 " + std::string(100000, 'n') + ";}}{\\colortbl" +
            std::string(100000, ';') + "}\\cf5000 t}",
        "{\\rtf1 \\u55357?\\u56832? \\u55357? x \\u56832?}",
        std::string("{\\rtf1 \0\x01\x02\xff", 10),
        "{\\rtf1 \\*\\",
        // Nesting that opens and closes fifteen tables at every switch, and rows of 64 cells.
        "{\\rtf1 " + Repeated("\\itap16 a\\itap2 b", 5000),
        "{\\rtf1 \\itap2 " +
            Repeated(Repeated("\\nestcell", 64) + "{\\*\\nesttableprops\\nestrow}", 300),
    };
    // Whether such a source is accepted is left open. What counts is that reading returns and that
    // the document stays in proportion to the source.
    for (const std::string& rtf : cases) {
        QTextDocument doc;
        tx::ui::ReadRtf(rtf, doc);
        // Guards against a short source growing into a huge document, as repeated nesting could.
        // The ten spare characters are needed because even an empty document counts one, its final
        // paragraph mark.
        EXPECT_LT(doc.characterCount(), int(rtf.size()) + 10);
    }
    QTextDocument doc;
    // A refusal does not empty the document: the result is false, yet the text read so far is
    // kept.
    EXPECT_FALSE(tx::ui::ReadRtf("{\\rtf1 {unclosed", doc));
    EXPECT_EQ(doc.toPlainText(), "unclosed");
}

// Without an RTF header the bytes are taken as text and reading succeeds. Byte 0x80 tells the code
// pages apart: it is the euro sign in Windows-1252 but a control character in Latin-1.
TEST(RtfTest, PlainTextIsTakenAsWindows1252) {
    QTextDocument doc;
    EXPECT_TRUE(tx::ui::ReadRtf("Caf\xE9 \x80", doc));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Café €"));
}

TEST(RtfTest, JoinedTextsFollowEachOtherKeepingTheirFormats) {
    QTextDocument first, second;
    QTextCursor c(&first);
    c.insertText("Bonjour", Format(true, false, false, 9));
    QTextCursor d(&second);
    d.insertText("Conditions", Format(false, true, false, 9));
    d.insertBlock(QTextBlockFormat());
    d.insertText("de vente", Format(false, false, false, 9));
    QTextDocument joined;
    // The second text must open a paragraph of its own, so one paragraph and two give three, and
    // neither text's bold or italic may be lost in the joining.
    ASSERT_TRUE(tx::ui::ReadRtf(tx::ui::JoinRtf(tx::ui::WriteRtf(first), tx::ui::WriteRtf(second)),
                                joined));
    EXPECT_EQ(joined.toPlainText(), QString("Bonjour\nConditions\nde vente"));
    EXPECT_TRUE(joined.begin().begin().fragment().charFormat().fontWeight() == QFont::Bold);
    EXPECT_TRUE(joined.begin().next().begin().fragment().charFormat().fontItalic());
}

// The paragraphs of `rtf` read, each marked "^" when it begins a new page.
std::string PagedParagraphs(const std::string& rtf) {
    QTextDocument doc;
    tx::ui::ReadRtf(rtf, doc);
    std::string out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The policy is a set of flags, so the bit is tested instead of comparing the whole value.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += "^";
        // The bar closes empty paragraphs too, so a stray one made by a page break would show, as
        // in "A||^B|".
        out += block.text().toStdString() + "|";
    }
    return out;
}

TEST(RtfTest, APageBreakBeginsTheNextParagraphOnANewPageAndIsWrittenBack) {
    // A break in mid-paragraph also ends that paragraph. It must outlast a \pard or an alignment
    // that comes before the new paragraph's end, and it applies to one paragraph only: in the
    // third case C has no mark.
    const struct {
        const char* rtf;
        const char* paragraphs;
    } cases[] = {
        {"{\\rtf1 A\\par\\page B\\par}", "A|^B|"},
        {"{\\rtf1 A\\page B}", "A|^B|"},
        {"{\\rtf1 A\\par\\page\\pard\\qc B\\par C}", "A|^B|C|"},
        {"{\\rtf1 A\\par\\page B\\qc\\par}", "A|^B|"},
        {"{\\rtf1 A\\par B\\par}", "A|B|"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PagedParagraphs(c.rtf), c.paragraphs) << c.rtf;
        QTextDocument doc;
        tx::ui::ReadRtf(c.rtf, doc);
        EXPECT_EQ(PagedParagraphs(tx::ui::WriteRtf(doc)), c.paragraphs) << c.rtf;
    }
}

// Gives each test an edit control with two paragraphs. Selections count characters: bold "gras" is
// 0 to 4, " normal" 4 to 11, the paragraph mark 11 to 12, and the centred "centre" starts at 12.
class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // control that was not created.
        ASSERT_TRUE(parent.Create(nullptr, "", 0, CRect{0, 0, 300, 200}, nullptr, 0));
        ASSERT_TRUE(
            edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{0, 0, 300, 200}, &parent, 100));
        QTextDocument* doc = edit.GetTextEdit()->document();
        QTextCursor c(doc);
        c.insertText("gras", Format(true, false, false, 9));
        c.insertText(" normal", Format(false, false, false, 9));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.insertBlock(centred);
        c.insertText("centre", Format(false, false, false, 9));
    }
    // Declared before the control, so it is destroyed after it: the child goes before its parent.
    CWnd parent;
    CRichEditCtrl edit;
};

TEST_F(RichEditTest, MixedSelectionLeavesTheEffectIndeterminate) {
    CHARFORMAT cf;
    edit.SetSel(0, 4);
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwMask & CFM_BOLD);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    // Heights are in twips, twenty to the point: 9 points give 180.
    EXPECT_EQ(cf.yHeight, 180);
    EXPECT_TRUE(cf.dwEffects & CFE_AUTOCOLOR);

    // Characters 0 to 8 take in "gras" and " nor", so bold differs and its mask bit is cleared,
    // while the size is shared and keeps its bit. An effect bit means something only when its mask
    // bit is set.
    edit.SetSel(0, 8);
    edit.GetSelectionCharFormat(cf);
    EXPECT_FALSE(cf.dwMask & CFM_BOLD);
    EXPECT_TRUE(cf.dwMask & CFM_SIZE);

    CHARFORMAT set;
    // The mask says what to change. With CFM_COLOR set and CFE_AUTOCOLOR absent from the effects,
    // crTextColor is applied. The selection stays as it was, so the next read covers the same
    // eight characters.
    set.dwMask = CFM_BOLD | CFM_COLOR;
    set.dwEffects = CFE_BOLD;
    set.crTextColor = RGB(255, 0, 0);
    edit.SetSelectionCharFormat(set);
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE((cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD));
    EXPECT_EQ(cf.crTextColor, RGB(255, 0, 0));
    EXPECT_FALSE(cf.dwEffects & CFE_AUTOCOLOR);

    // The structure still holds red, but CFE_AUTOCOLOR takes precedence over crTextColor, so the
    // text returns to the automatic colour.
    set.dwMask = CFM_COLOR;
    set.dwEffects = CFE_AUTOCOLOR;
    edit.SetSelectionCharFormat(set);
    edit.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_AUTOCOLOR);
}

TEST_F(RichEditTest, ParagraphsWithDifferentAlignmentsHaveNoCommonAlignment) {
    PARAFORMAT pf;
    // An empty selection reports the paragraph the caret is in, here the first, which is
    // left-aligned.
    edit.SetSel(0, 0);
    edit.GetParaFormat(pf);
    EXPECT_TRUE(pf.dwMask & PFM_ALIGNMENT);
    EXPECT_EQ(pf.wAlignment, PFA_LEFT);
    // An end of -1 selects the whole text, and so one left-aligned and one centred paragraph.
    // Setting right alignment on this same selection below gives them a common value again.
    edit.SetSel(0, -1);
    edit.GetParaFormat(pf);
    EXPECT_FALSE(pf.dwMask & PFM_ALIGNMENT);

    PARAFORMAT right;
    right.dwMask = PFM_ALIGNMENT;
    right.wAlignment = PFA_RIGHT;
    edit.SetParaFormat(right);
    edit.GetParaFormat(pf);
    EXPECT_TRUE(pf.dwMask & PFM_ALIGNMENT);
    EXPECT_EQ(pf.wAlignment, PFA_RIGHT);
}

// The memory behind a stream cookie. Out appends to data and ignores pos; In reads from pos
// onwards.
struct Stream {
    std::string data;
    size_t pos = 0;
};

// Takes the whole block on each call and reports it in pcb; returning 0 tells the control to carry
// on.
DWORD Out(DWORD_PTR cookie, BYTE* buf, LONG cb, LONG* pcb) {
    auto* s = reinterpret_cast<Stream*>(cookie);
    s->data.append(reinterpret_cast<char*>(buf), size_t(cb));
    *pcb = cb;
    return 0;
}

DWORD In(DWORD_PTR cookie, BYTE* buf, LONG cb, LONG* pcb) {
    auto* s = reinterpret_cast<Stream*>(cookie);
    // Since pos never passes the size, the subtraction cannot wrap. At the end n is 0, which tells
    // the control that the stream is over: 5000 bytes asked for 4096 at a time come as 4096, 904,
    // then 0.
    const size_t n = std::min(size_t(cb), s->data.size() - s->pos);
    std::copy_n(s->data.data() + s->pos, n, buf);
    s->pos += n;
    *pcb = LONG(n);
    return 0;
}

TEST_F(RichEditTest, StreamsRtfThroughTheCallback) {
    Stream out;
    EDITSTREAM es;
    es.dwCookie = DWORD_PTR(&out);
    es.pfnCallback = Out;
    edit.StreamOut(SF_RTF, es);
    EXPECT_EQ(out.data.rfind("{\\rtf1", 0), 0u);

    CRichEditCtrl other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD, CRect{0, 0, 100, 100}, &parent, 101));
    Stream in{out.data, 0};
    // The cookie and the callback are changed together, since each callback casts the cookie to a
    // Stream and uses it in its own direction.
    es.dwCookie = DWORD_PTR(&in);
    es.pfnCallback = In;
    other.StreamIn(SF_RTF, es);
    EXPECT_EQ(other.GetTextEdit()->toPlainText(), edit.GetTextEdit()->toPlainText());
    Stream again;
    es.dwCookie = DWORD_PTR(&again);
    es.pfnCallback = Out;
    other.StreamOut(SF_RTF, es);
    // Compares the sources byte for byte, so formats lost on the way in would show here even
    // though the plain texts agree.
    EXPECT_EQ(again.data, out.data);
}

} // namespace
