// The RTF writer and reader.
#include "platform/ui/Rtf.h"

#include "core/Cp1252.h"
#include "core/HexDigits.h"
#include "platform/ui/Text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace tx::ui {

using tx::core::Cp1252ToUnicode;
using tx::core::UnicodeToCp1252;

namespace {

constexpr int kMaxDepth = 200;      // deeper groups are read as flat text
constexpr size_t kMaxTable = 4096;  // fonts and colours kept from a table
constexpr long kMaxParam = 1 << 20; // numeric parameters are clamped to this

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
        if (block.next().isValid())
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

enum class Dest { Text, FontTable, ColorTable, Skip };

struct State {
    Dest dest = Dest::Text;
    QTextCharFormat chars;
    QTextBlockFormat block;
    int fontIndex = -1;
    int ucSkip = 1;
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
        m_stack.push_back(State{});
        m_stack.back().chars.setFontFamilies({m_doc.defaultFont().family()});
        bool ok = true;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                if (m_stack.size() < size_t(kMaxDepth))
                    m_stack.push_back(m_stack.back());
                else
                    ++m_overflow;
                m_groupStart = true;
            } else if (c == '}') {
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
                m_groupStart = false;
            } else if (c == '\\') {
                ControlWord();
                m_groupStart = false;
            } else if (c == '\r' || c == '\n') {
                continue;
            } else {
                Char(char32_t(Cp1252ToUnicode(static_cast<unsigned char>(c))));
                m_groupStart = false;
            }
        }
        Flush();
        return ok && m_stack.size() == 1 && m_overflow == 0;
    }

private:
    State& S() { return m_stack.back(); }

    long Number() {
        bool neg = false;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            neg = true;
            ++m_pos;
        }
        long v = 0;
        bool any = false;
        while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
            v = std::min<long>(v * 10 + (m_in[m_pos] - '0'), kMaxParam);
            ++m_pos;
            any = true;
        }
        if (!any)
            return LONG_MIN;
        return neg ? -v : v;
    }

    void ControlWord() {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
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
            case '-':
                return;
            case '*':
                if (m_groupStart)
                    S().dest = Dest::Skip;
                return;
            case '\'': {
                int v = 0;
                for (int k = 0; k < 2 && m_pos < m_in.size(); ++k) {
                    const int d = tx::core::HexDigitValue(m_in[m_pos]);
                    if (d < 0)
                        break;
                    v = v * 16 + d;
                    ++m_pos;
                }
                Char(Cp1252ToUnicode(static_cast<unsigned char>(v)));
                return;
            }
            default:
                return;
            }
        }
        const size_t start = m_pos;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])) &&
               m_pos - start < 32)
            ++m_pos;
        const std::string_view word = m_in.substr(start, m_pos - start);
        const long param = Number();
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        Apply(word, param);
    }

    void Apply(std::string_view w, long p) {
        const bool has = p != LONG_MIN;
        const bool on = !has || p != 0;
        State& s = S();
        if (w == "fonttbl") {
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
                   w == "xmlnstbl" || w == "latentstyles" || w == "datastore") {
            s.dest = Dest::Skip;
        } else if (s.dest == Dest::Skip) {
            return;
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
            NewParagraph();
        } else if (w == "line") {
            Char(0x2028);
        } else if (w == "tab") {
            Char('\t');
        } else if (w == "pard") {
            s.block = QTextBlockFormat();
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
            SkipFallback(s.ucSkip);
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

    // Skips the fallback characters that follow a \u escape.
    void SkipFallback(int count) {
        while (count > 0 && m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (m_pos + 1 < m_in.size() && m_in[m_pos + 1] == '\'') {
                    m_pos = std::min(m_in.size(), m_pos + 4);
                } else {
                    return;
                }
            } else {
                ++m_pos;
            }
            --count;
        }
    }

    void SetAlign(Qt::Alignment a) {
        S().block.setAlignment(a);
        BlockChanged();
    }

    // Paragraph properties belong to the whole paragraph they are given in.
    void BlockChanged() {
        Flush();
        m_cursor.setBlockFormat(S().block);
    }

    void Char(char32_t cp) {
        State& s = S();
        if (s.dest == Dest::Skip)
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
        if (m_pendingFormat != s.chars || m_pendingText.isEmpty()) {
            Flush();
            m_pendingFormat = s.chars;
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

    void NewParagraph() {
        Flush();
        m_cursor.insertBlock(S().block, S().chars);
    }

    std::string_view m_in;
    size_t m_pos = 0;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    std::vector<State> m_stack;
    int m_overflow = 0;
    bool m_groupStart = false;
    std::map<int, QString> m_fonts;
    QString m_fontName;
    std::vector<QColor> m_colors{QColor()};
    QString m_pendingText;
    QTextCharFormat m_pendingFormat;
    char32_t m_highSurrogate = 0;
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

} // namespace tx::ui
