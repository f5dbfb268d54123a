// The RTF writer and reader.
#include "platform/ui/Rtf.h"

#include "core/Cp1252.h"
#include "core/RtfTokenizer.h"
#include "platform/ui/RtfNestedTables.h"
#include "platform/ui/Text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace tx::ui {

using tx::core::Cp1252ToUnicode;
using tx::core::UnicodeToCp1252;

namespace {

constexpr int kMaxDepth = 200;      // deeper groups are read as flat text
constexpr size_t kMaxTable = 4096;  // fonts and colours kept from a table
constexpr long kMaxParam = 1 << 20; // numeric parameters are clamped to this
constexpr int kMaxNesting = 16;     // table levels read; a deeper level is malformed

// --- writer ---

struct Tables {
    std::vector<QString> fonts;
    std::vector<QColor> colors; // index 0 is the automatic colour
    int Font(const QString& f) {
        auto it = std::find(fonts.begin(), fonts.end(), f);
        if (it != fonts.end())
            return int(it - fonts.begin());
        fonts.push_back(f);
        return int(fonts.size()) - 1;
    }
    int Color(const QColor& c) {
        auto it = std::find(colors.begin() + 1, colors.end(), c);
        if (it != colors.end())
            return int(it - colors.begin());
        colors.push_back(c);
        return int(colors.size()) - 1;
    }
};

// The face a run is written with: control characters are no part of a name, and a name left
// empty is the document's default face.
QString FamilyOf(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList families = f.fontFamilies().toStringList();
    QString name;
    for (QChar c : families.isEmpty() ? QString() : families.first())
        if (c.unicode() >= 0x20 && c != QLatin1Char(';'))
            name.append(c);
    name = name.trimmed();
    return name.isEmpty() ? doc.defaultFont().family() : name;
}

void AppendText(std::string& out, const QString& text) {
    for (char32_t cp : text.toUcs4()) {
        switch (cp) {
        case '\\':
            out += "\\\\";
            continue;
        case '{':
            out += "\\{";
            continue;
        case '}':
            out += "\\}";
            continue;
        case '\t':
            out += "\\tab ";
            continue;
        case 0x2028:
            out += "\\line ";
            continue;
        case 0xA0:
            out += "\\~";
            continue;
        default:
            break;
        }
        if (cp < 0x20)
            continue; // control characters are no text; the reader drops them too
        if (cp < 0x80) {
            out += char(cp);
            continue;
        }
        const int b = UnicodeToCp1252(cp);
        char buf[32];
        if (b >= 0x80) {
            std::snprintf(buf, sizeof buf, "\\'%02x", b);
        } else if (cp < 0x10000) {
            std::snprintf(buf, sizeof buf, "\\u%d?", int(int16_t(uint16_t(cp))));
        } else {
            // Outside the basic plane: two UTF-16 halves, each with its own fallback.
            const char32_t v = cp - 0x10000;
            std::snprintf(buf, sizeof buf, "\\u%d?\\u%d?",
                          int(int16_t(uint16_t(0xD800 + (v >> 10)))),
                          int(int16_t(uint16_t(0xDC00 + (v & 0x3FF)))));
        }
        out += buf;
    }
}

} // namespace

std::string WriteRtf(const QTextDocument& doc) {
    Tables tables;
    tables.colors.push_back(QColor());
    tables.Font(doc.defaultFont().family());
    std::string body;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        if (block != doc.begin() && (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            body += "\\page";
        body += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        body += a & Qt::AlignHCenter   ? "\\qc"
                : a & Qt::AlignRight   ? "\\qr"
                : a & Qt::AlignJustify ? "\\qj"
                                       : "\\ql";
        char buf[64];
        if (bf.leftMargin() > 0) {
            std::snprintf(buf, sizeof buf, "\\li%d", int(std::lround(bf.leftMargin() * 15)));
            body += buf;
        }
        if (bf.rightMargin() > 0) {
            std::snprintf(buf, sizeof buf, "\\ri%d", int(std::lround(bf.rightMargin() * 15)));
            body += buf;
        }
        if (bf.textIndent() != 0) {
            std::snprintf(buf, sizeof buf, "\\fi%d", int(std::lround(bf.textIndent() * 15)));
            body += buf;
        }
        body += ' ';
        // Runs are written by what RTF keeps of their format, so fragments that differ only
        // in what it drops become one run, as they read back.
        std::string open;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            std::string text;
            if (frag.isValid())
                AppendText(text, frag.text());
            if (text.empty())
                continue; // nothing that reads back as text
            const QTextCharFormat f = frag.charFormat();
            const double points =
                f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
            std::snprintf(buf, sizeof buf, "{\\f%d\\fs%d", tables.Font(FamilyOf(f, doc)),
                          int(points * 2 + 0.5));
            std::string header = buf;
            if (f.fontWeight() >= QFont::Bold)
                header += "\\b";
            if (f.fontItalic())
                header += "\\i";
            if (f.fontUnderline())
                header += "\\ul";
            if (f.fontStrikeOut())
                header += "\\strike";
            if (f.hasProperty(QTextFormat::ForegroundBrush) &&
                f.foreground().style() != Qt::NoBrush) {
                std::snprintf(buf, sizeof buf, "\\cf%d", tables.Color(f.foreground().color()));
                header += buf;
            }
            if (header != open) {
                if (!open.empty())
                    body += '}';
                body += header + ' ';
                open = header;
            }
            body += text;
        }
        if (!open.empty())
            body += '}';
        // Every paragraph ends with its mark, the last one too, so that other readers keep a
        // final empty paragraph.
        body += "\\par\r\n";
    }
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    char buf[64];
    for (size_t i = 0; i < tables.fonts.size(); ++i) {
        std::snprintf(buf, sizeof buf, "{\\f%zu\\fnil\\fcharset0 ", i);
        out += buf;
        AppendText(out, tables.fonts[i]);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (size_t i = 1; i < tables.colors.size(); ++i) {
        const QColor& c = tables.colors[i];
        std::snprintf(buf, sizeof buf, "\\red%d\\green%d\\blue%d;", c.red(), c.green(), c.blue());
        out += buf;
    }
    out += "}\r\n\\viewkind4\\uc1";
    out += body;
    out += "}\r\n";
    return out;
}

namespace {

// --- reader ---

// NestedRow: the properties of a nested table's row, which end with its row mark.
enum class Dest { Text, FontTable, ColorTable, NestedRow, Skip };

struct State {
    Dest dest = Dest::Text;
    QTextCharFormat chars;
    QTextBlockFormat block;
    int fontIndex = -1;
    int ucSkip = 1;
    // Table level of the paragraph: 0 outside tables, 1 in a table, 2 and more nested.
    int itap = 0;
    bool inTable = false;
    // Colour table entry being read.
    int red = 0, green = 0, blue = 0;
    bool colorSet = false;
};

class Reader {
public:
    Reader(std::string_view in, QTextDocument& doc) : m_in(in), m_doc(doc), m_cursor(&doc) {}

    bool Run() {
        m_doc.clear();
        m_cursor = QTextCursor(&m_doc);
        // One edit: the document tells its layout and views of the change once, at the end,
        // instead of after every insertion (which walks all of its frames each time).
        QTextCursor edit(&m_doc);
        edit.beginEditBlock();
        m_stack.push_back(State{});
        m_stack.back().chars.setFontFamilies({m_doc.defaultFont().family()});
        bool ok = true;
        bool groupStart = false;
        tx::core::RtfTokenizer tokens(m_in);
        tx::core::RtfToken token;
        while (tokens.Next(token)) {
            const bool atGroupStart = groupStart;
            groupStart = false;
            const bool starred = std::exchange(m_starred, false);
            const bool character = token.kind == tx::core::RtfToken::kText ||
                                   token.kind == tx::core::RtfToken::kHexByte;
            // The fallback of a \u escape ends at its count or at anything but a character.
            if (character && m_fallbackLeft > 0) {
                --m_fallbackLeft;
                continue;
            }
            m_fallbackLeft = 0;
            switch (token.kind) {
            case tx::core::RtfToken::kGroupStart:
                if (m_stack.size() < size_t(kMaxDepth))
                    m_stack.push_back(m_stack.back());
                else
                    ++m_overflow;
                groupStart = true;
                break;
            case tx::core::RtfToken::kGroupEnd:
                FlushFont();
                if (m_overflow > 0) {
                    --m_overflow;
                } else if (m_stack.size() > 1) {
                    Dest closing = m_stack.back().dest;
                    m_stack.pop_back();
                    if (closing == Dest::FontTable && m_stack.back().dest != Dest::FontTable)
                        m_fontName.clear();
                } else {
                    ok = false; // unbalanced
                }
                break;
            case tx::core::RtfToken::kWord:
                if (starred)
                    StarredDestination(token.word);
                Apply(token.word, std::clamp<long>(token.parameter, -kMaxParam, kMaxParam),
                      token.hasParameter);
                break;
            case tx::core::RtfToken::kSymbol:
                Symbol(token.character, atGroupStart);
                break;
            case tx::core::RtfToken::kHexByte:
                Char(Cp1252ToUnicode(static_cast<unsigned char>(token.byte)));
                break;
            case tx::core::RtfToken::kText:
                Char(char32_t(Cp1252ToUnicode(static_cast<unsigned char>(token.character))));
                break;
            }
        }
        // A paragraph mark ends the last paragraph; it opens no empty one after it.
        Flush();
        edit.endEditBlock();
        return ok && !m_malformed && m_stack.size() == 1 && m_overflow == 0;
    }

private:
    State& S() { return m_stack.back(); }

    int Level() { return S().itap > 0 ? S().itap : S().inTable ? 1 : 0; }

    void Symbol(char c, bool atGroupStart) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Char(char32_t(c));
            return;
        case '~':
            Char(0xA0);
            return;
        case '_':
            Char(0x2011);
            return;
        case '*':
            if (atGroupStart && S().dest != Dest::Skip) {
                S().dest = Dest::Skip;
                m_starred = true;
            }
            return;
        default:
            return;
        }
    }

    // A group opened by "\*" is skipped unless the reader knows its destination.
    void StarredDestination(std::string_view w) {
        if (w == "nesttableprops")
            S().dest = Dest::NestedRow;
    }

    void Apply(std::string_view w, long p, bool has) {
        const bool on = !has || p != 0;
        State& s = S();
        // A skipped group stays skipped whatever it holds, even a table of its own.
        if (s.dest == Dest::Skip) {
            return;
        } else if (s.dest == Dest::NestedRow) {
            if (w == "nestrow")
                EndNestedRow();
        } else if (w == "fonttbl") {
            s.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            // Entry 0, before the first ';', is the automatic colour.
            s.dest = Dest::ColorTable;
            m_colors.clear();
        } else if (w == "stylesheet" || w == "info" || w == "pict" || w == "object" ||
                   w == "header" || w == "footer" || w == "headerl" || w == "headerr" ||
                   w == "footerl" || w == "footerr" || w == "footnote" || w == "fldinst" ||
                   w == "themedata" || w == "colorschememapping" || w == "listtable" ||
                   w == "listoverridetable" || w == "rsidtbl" || w == "generator" ||
                   w == "xmlnstbl" || w == "latentstyles" || w == "datastore" ||
                   w == "nonesttables") {
            s.dest = Dest::Skip;
        } else if (s.dest == Dest::ColorTable) {
            if (w == "red")
                s.red = int(std::clamp(p, 0L, 255L)), s.colorSet = true;
            else if (w == "green")
                s.green = int(std::clamp(p, 0L, 255L)), s.colorSet = true;
            else if (w == "blue")
                s.blue = int(std::clamp(p, 0L, 255L)), s.colorSet = true;
        } else if (s.dest == Dest::FontTable) {
            if (w == "f" && has) {
                FlushFont();
                s.fontIndex = int(p);
            }
        } else if (w == "par") {
            EndParagraph();
        } else if (w == "page") {
            // What follows begins a new page.
            if (!m_paragraphEnded)
                EndParagraph();
            m_pageBreak = true;
        } else if (w == "cell") {
            EnterLevel(1);
            EndCell();
        } else if (w == "row") {
            EnterLevel(1);
            m_cellEnded = false;
            EndParagraph();
        } else if (w == "nestcell") {
            EndNestedCell();
        } else if (w == "nestrow") {
            EndNestedRow();
        } else if (w == "intbl") {
            s.inTable = true;
        } else if (w == "itap" && has) {
            m_malformed = m_malformed || p < 0 || p > kMaxNesting;
            s.itap = int(std::clamp(p, 0L, long(kMaxNesting)));
        } else if (w == "line") {
            Char(0x2028);
        } else if (w == "tab") {
            Char('\t');
        } else if (w == "pard") {
            s.block = QTextBlockFormat();
            s.itap = 0;
            s.inTable = false;
            BlockChanged();
        } else if (w == "plain") {
            s.chars = QTextCharFormat();
            s.chars.setFontFamilies({m_doc.defaultFont().family()});
        } else if (w == "b") {
            s.chars.setFontWeight(on ? QFont::Bold : QFont::Normal);
        } else if (w == "i") {
            s.chars.setFontItalic(on);
        } else if (w == "ul") {
            s.chars.setFontUnderline(on);
        } else if (w == "ulnone") {
            s.chars.setFontUnderline(false);
        } else if (w == "strike") {
            s.chars.setFontStrikeOut(on);
        } else if (w == "f" && has) {
            auto it = m_fonts.find(int(p));
            if (it != m_fonts.end())
                s.chars.setFontFamilies({it->second});
        } else if (w == "fs" && has && p > 0) {
            s.chars.setFontPointSize(double(std::min(p, 3276L)) / 2.0);
        } else if (w == "cf" && has) {
            if (p > 0 && size_t(p) < m_colors.size() && m_colors[size_t(p)].isValid())
                s.chars.setForeground(m_colors[size_t(p)]);
            else
                s.chars.clearForeground();
        } else if (w == "ql") {
            SetAlign(Qt::AlignLeft);
        } else if (w == "qr") {
            SetAlign(Qt::AlignRight);
        } else if (w == "qc") {
            SetAlign(Qt::AlignHCenter);
        } else if (w == "qj") {
            SetAlign(Qt::AlignJustify);
        } else if ((w == "li" || w == "ri" || w == "fi") && has) {
            const double px = double(p) / 15.0;
            if (w == "li")
                s.block.setLeftMargin(std::max(0.0, px));
            else if (w == "ri")
                s.block.setRightMargin(std::max(0.0, px));
            else
                s.block.setTextIndent(px);
            BlockChanged();
        } else if (w == "uc" && has) {
            s.ucSkip = int(std::clamp(p, 0L, 8L));
        } else if (w == "u" && has) {
            char32_t cp = char32_t(uint16_t(int16_t(std::clamp(p, -32768L, 65535L))));
            // Halves of a pair join; a half without its partner is no character.
            if (cp >= 0xD800 && cp < 0xDC00) {
                m_highSurrogate = cp;
            } else if (cp >= 0xDC00 && cp < 0xE000) {
                if (m_highSurrogate)
                    Char(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (cp - 0xDC00));
                m_highSurrogate = 0;
            } else {
                m_highSurrogate = 0;
                Char(cp);
            }
            m_fallbackLeft = s.ucSkip;
        } else if (w == "bullet") {
            Char(0x2022);
        } else if (w == "emdash") {
            Char(0x2014);
        } else if (w == "endash") {
            Char(0x2013);
        } else if (w == "lquote") {
            Char(0x2018);
        } else if (w == "rquote") {
            Char(0x2019);
        } else if (w == "ldblquote") {
            Char(0x201C);
        } else if (w == "rdblquote") {
            Char(0x201D);
        }
    }

    void SetAlign(Qt::Alignment a) {
        S().block.setAlignment(a);
        BlockChanged();
    }

    // Paragraph properties belong to the whole paragraph they are given in.
    // A paragraph not opened yet takes them when it opens.
    void BlockChanged() {
        Flush();
        if (m_paragraphEnded)
            return;
        QTextBlockFormat format = S().block;
        format.setPageBreakPolicy(m_cursor.blockFormat().pageBreakPolicy());
        m_cursor.setBlockFormat(format);
    }

    void Char(char32_t cp) {
        State& s = S();
        if (s.dest == Dest::Skip || s.dest == Dest::NestedRow)
            return;
        if (s.dest == Dest::FontTable) {
            if (cp == ';')
                FlushFont();
            else if (cp >= 0x20 && m_fontName.size() < 256)
                m_fontName.append(QString::fromUcs4(&cp, 1));
            return;
        }
        if (s.dest == Dest::ColorTable) {
            if (cp == ';' && m_colors.size() < kMaxTable) {
                m_colors.push_back(s.colorSet ? QColor(s.red, s.green, s.blue) : QColor());
                s.red = s.green = s.blue = 0;
                s.colorSet = false;
            }
            return;
        }
        if (cp == 0 || (cp < 0x20 && cp != '\t'))
            return;
        EnterLevel(Level());
        OpenParagraph();
        SeparateCell();
        Append(cp);
    }

    // Text of the body, gathered into runs of one format.
    void Append(char32_t cp) {
        if (m_pendingFormat != S().chars || m_pendingText.isEmpty()) {
            Flush();
            m_pendingFormat = S().chars;
        }
        m_pendingText.append(QString::fromUcs4(&cp, 1));
    }

    void FlushFont() {
        State& s = S();
        if (s.dest == Dest::FontTable && s.fontIndex >= 0 && m_fonts.size() < kMaxTable) {
            const QString name = m_fontName.trimmed();
            if (!name.isEmpty())
                m_fonts[s.fontIndex] = name;
        }
        if (s.dest == Dest::FontTable) {
            m_fontName.clear();
            s.fontIndex = -1;
        }
    }

    void Flush() {
        if (m_pendingText.isEmpty())
            return;
        m_cursor.insertText(m_pendingText, m_pendingFormat);
        m_pendingText.clear();
    }

    // A paragraph mark ends the current paragraph; the next one opens with what follows it, so
    // a final mark leaves no empty paragraph behind.
    void EndParagraph() {
        EnterLevel(Level());
        OpenParagraph();
        Flush();
        m_paragraphEnded = true;
    }

    void OpenParagraph() {
        if (!m_paragraphEnded)
            return;
        m_paragraphEnded = false;
        QTextBlockFormat format = S().block;
        if (std::exchange(m_pageBreak, false))
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_cursor.insertBlock(format, S().chars);
    }

    // Table cells become tab-separated text and each row a paragraph: the tab between two cells
    // is written when the next cell begins, so the last cell of a row is followed by none.
    void EndCell() {
        OpenParagraph();
        SeparateCell();
        m_cellEnded = true;
    }

    void SeparateCell() {
        if (!m_cellEnded)
            return;
        m_cellEnded = false;
        Append('\t');
    }

    // Tables nested in a cell are tables of the document inside the paragraph of the row: a
    // nested cell mark ends its paragraph, and what follows goes to the next cell, to the next
    // row or after the table, as its paragraph's level says.
    void EndNestedCell() {
        const int level = Level();
        if (level < 2) {
            m_malformed = true; // a nested cell mark outside a nested table ends a cell
            EnterLevel(1);
            EndCell();
            return;
        }
        EnterLevel(level);
        Flush();
        // Beyond the tables the limits allow, nested cells are paragraphs where the text stands.
        if (m_nested.Depth() + 1 == size_t(level))
            m_nested.EndCell();
        m_paragraphEnded = true;
    }

    void EndNestedRow() {
        const size_t depth = size_t(std::max(Level() - 1, 0));
        if (depth == 0 || (m_nested.Depth() < depth && m_nested.CanOpen())) {
            m_malformed = true; // a row of no cell, or outside a nested table
            return;
        }
        if (m_nested.Depth() < depth) {
            Flush();
            m_paragraphEnded = true;
            return;
        }
        Flush();
        while (m_nested.Depth() > depth)
            CloseTable();
        m_nested.EndRow();
        m_paragraphEnded = true;
    }

    // Opens or closes nested tables until the cursor stands at `level`, and moves it to the
    // cell that an ended cell or row leads to.
    void EnterLevel(int level) {
        const size_t depth = size_t(std::max(level - 1, 0));
        while (m_nested.Depth() > depth) {
            Flush();
            CloseTable();
        }
        if (m_nested.Pending()) {
            Flush();
            if (m_nested.Advance())
                EnterBlock();
        }
        while (m_nested.Depth() < depth && OpenTable()) {
        }
    }

    bool OpenTable() {
        // The first level opens in the outer cell, after the tab of the cells before it.
        if (m_nested.Depth() == 0 && m_cellEnded) {
            OpenParagraph();
            SeparateCell();
        }
        Flush();
        if (!m_nested.Open())
            return false;
        EnterBlock();
        return true;
    }

    void CloseTable() {
        m_nested.Close();
        EnterBlock();
    }

    // The cursor stands in a fresh paragraph (a new cell, or after a table): it takes the
    // current paragraph properties.
    void EnterBlock() {
        m_paragraphEnded = false;
        m_cursor.setBlockFormat(S().block);
    }

    std::string_view m_in;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    RtfNestedTables m_nested{m_cursor};
    std::vector<State> m_stack;
    int m_overflow = 0;
    std::map<int, QString> m_fonts;
    QString m_fontName;
    std::vector<QColor> m_colors{QColor()};
    QString m_pendingText;
    QTextCharFormat m_pendingFormat;
    char32_t m_highSurrogate = 0;
    int m_fallbackLeft = 0;
    bool m_paragraphEnded = false;
    bool m_pageBreak = false; // the next paragraph begins a new page
    bool m_cellEnded = false;
    bool m_starred = false;   // the last token opened a group with "\*"
    bool m_malformed = false; // nesting that no table structure can hold
};

} // namespace

bool ReadRtf(std::string_view rtf, QTextDocument& doc) {
    if (rtf.substr(0, 5) != "{\\rtf") {
        doc.setPlainText(FromCp1252(rtf));
        return true;
    }
    Reader reader(rtf, doc);
    return reader.Run();
}

std::string JoinRtf(std::string_view first, std::string_view second) {
    QTextDocument joined, added;
    ReadRtf(first, joined);
    ReadRtf(second, added);
    QTextCursor cursor(&joined);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertFragment(QTextDocumentFragment(&added));
    return WriteRtf(joined);
}

} // namespace tx::ui
