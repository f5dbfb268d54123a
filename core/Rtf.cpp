// Rich text (RTF) and plain text: escaping plain text for RTF, wrapping it into a document,
// and a small forgiving reader that keeps the visible text of an RTF document.
//
// The reader makes one pass over the source. It keeps the text of the body, headers, footers
// and footnotes, writes table rows as fixed-width text columns (a table nested in a cell gives
// its cells' texts one after the other, apart, in that cell), shows a hyperlink field as its
// address and ignores everything else, skipping whole the ignorable groups it does not know.
// Unbalanced braces, unknown control words and malformed escapes never stop it; its work is
// bounded by the size of the source (column widths are capped so that a huge "\cellx" cannot
// blow up a row).
#include "core/Chaine.h"
#include "core/CharTables.h"
#include "core/HexDigits.h"
#include "core/RtfTokenizer.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kDocumentPrefix = "{\\rtf1";
constexpr const char* kDocumentSuffix = "\\par }";
constexpr const char* kDefaultHeader =
    "\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\froman Arial;}}\\f0\\fs20 ";
// The comma in front of the first name and the one IsSkippedDestination adds behind the last let
// it look for whole words: ",headerl," is found, ",header," is not.
constexpr std::string_view kSkippedDestinations =
    ",fonttbl,colortbl,stylesheet,listtable,listoverridetable,info,headerl,headerr,headerf,"
    "footerl,footerr,footerf,pntext,pict,object,ffname,ffdeftext,ffformat,ffhelptext,"
    "ffstattext,ffentrymcr,ffexitmcr,ffl,xe,tc,nonesttables";

// A column wider than any page (about 40 cm) is taken as this wide.
constexpr int kMaxColumnWidth = 250;

// Where delivered text goes. Compose reads the body, header, footer and footnotes; kNowhere drops
// text and kFieldInstruction holds an instruction for EndDestination. kUsedUp marks a saved
// destination that was already returned to, and Compose never reads its text.
enum Destination {
    kNowhere = 0,
    kBody = 1,
    kHeader = 2,
    kFooter = 3,
    kFootnotes = 4,
    kFieldInstruction = 5,
    kUsedUp = -1
};

// Only kOem and kMac make Write convert; kAnsi and kOther leave the character codes alone, so
// \ansicpg1252, which gives kOther, passes text as it stands.
enum CodePageMode { kAnsi = 0, kOem = 1, kMac = 2, kOther = 3 };

// What a closing brace undoes: Read copies this state at each opening brace and puts the copy back
// at the matching end. Facts that must outlast a group, such as m_hyperlinkWritten and the table
// counters, are members of the reader instead.
struct RtfState {
    int destination = kBody;
    int savedDestination = kBody;
    int codePage = kAnsi;
    bool upperCase = false;
    bool skippedWhole = false;
};

bool IsSkippedDestination(std::string_view word) {
    const std::string key = "," + std::string(word) + ",";
    const std::string list = std::string(kSkippedDestinations) + ",";
    return list.find(key) != std::string::npos;
}

// A state machine for one source: Symbol and HandleWord change the state, Write and Deliver send
// text to the current destination, and Compose joins the results. m_source is a view, so the
// Chaine passed in must outlive the reader. One object serves for one Read, since its texts and
// footnote count are not reset.
class RtfReader {
public:
    explicit RtfReader(const Chaine& source)
        : m_source(source.c_str(), static_cast<size_t>(source.GetLength())) {
        // Text outside the outermost braces is dropped: the state starts at kNowhere, the first
        // group switches to kBody, and its end brings kNowhere back.
        m_state.destination = kNowhere;
    }

    Chaine Read() {
        tx::core::RtfTokenizer tokens(m_source);
        tx::core::RtfToken token;
        while (tokens.Next(token)) {
            const bool afterStar = m_afterStar;
            m_afterStar = false;
            if (token.kind == tx::core::RtfToken::kGroupStart) {
                m_stack.push_back(m_state);
                if (m_stack.size() == 1)
                    m_state.destination = m_state.savedDestination = kBody;
            } else if (token.kind == tx::core::RtfToken::kGroupEnd) {
                if (!m_stack.empty()) {
                    // Compared before the pop, while the inner state is still there. An
                    // instruction spread over nested groups is thus evaluated once, at the brace
                    // where the destination really changes back.
                    if (m_state.destination != m_stack.back().destination)
                        EndDestination();
                    m_state = m_stack.back();
                    m_stack.pop_back();
                }
            } else if (m_state.skippedWhole) {
                // Braces are handled above even while skipping: inner groups inherit the flag, and
                // the end of the ignorable group restores the state without it.
                continue;
            } else if (token.kind == tx::core::RtfToken::kWord) {
                // An ignorable destination this reader does not know is skipped with all it
                // holds, even a header or a footer of another writer's own; a footnote written
                // as one (as word processors do) is read as the footnote it is.
                if (afterStar && token.word == "footnote")
                    m_state.destination = m_destinationBeforeStar;
                if (afterStar && token.word != "fldinst" && token.word != "footnote")
                    m_state.skippedWhole = true;
                else
                    HandleWord(token.word, token.parameter);
            } else if (token.kind == tx::core::RtfToken::kSymbol) {
                Symbol(token.character);
            } else if (token.kind == tx::core::RtfToken::kHexByte) {
                if (token.byte >= 0x21) {
                    const char byte = static_cast<char>(token.byte);
                    Write(std::string_view(&byte, 1));
                }
            } else if (token.character != '\t') {
                Write(std::string_view(&token.character, 1));
            }
        }
        return Compose();
    }

private:
    void Symbol(char c) {
        switch (c) {
        case '*':
            // Footnote delivers its mark into the running text, so \*\footnote needs the
            // destination that the next line switches off.
            m_destinationBeforeStar = m_state.destination;
            m_state.destination = kNowhere;
            m_afterStar = true;
            break;
        case '-':
        case '_':
            Write("-");
            break;
        case '|':
        case '~':
            Write(" ");
            break;
        default:
            Write(std::string_view(&c, 1));
            break;
        }
    }

    void HandleWord(std::string_view word, int parameter) {
        if (IsSkippedDestination(word)) {
            // Holds for this group and the groups inside it. Words in it are still handled, unlike
            // in a group skipped whole, which is how \result inside \object can bring text back.
            m_state.destination = kNowhere;
        } else if (word == "fldinst") {
            m_state.destination = kFieldInstruction;
        } else if (word == "field") {
            m_hyperlinkWritten = false;
        } else if (word == "header" || word == "footer") {
            m_state.destination = m_state.savedDestination = word == "header" ? kHeader : kFooter;
        } else if (word == "footnote") {
            Footnote();
        } else if (word == "result") {
            ReturnToSavedDestination();
        } else if (word == "fldrslt") {
            // The address already stands in the text, so the field's visible result is hidden; for
            // other fields, such as PAGE, the result is shown.
            if (m_hyperlinkWritten)
                m_state.destination = kNowhere;
            else
                ReturnToSavedDestination();
            m_hyperlinkWritten = false;
        } else if (word == "par" || word == "sect" || word == "page") {
            ParagraphMark();
        } else if (word == "tab") {
            Write("\t");
        } else if (word == "endash" || word == "emdash") {
            Write("-");
        } else if (word == "enspace") {
            Write(" ");
        } else if (word == "bullet") {
            Write("*");
        } else if (word == "lquote" || word == "rquote") {
            Write("'");
        } else if (word == "ldblquote" || word == "rdblquote") {
            Write("\"");
        } else if (word == "line") {
            Write("\r\n");
        } else if (word == "caps" || word == "scaps") {
            m_state.upperCase = true;
        } else if (word == "plain") {
            m_state.upperCase = false;
        } else if (word == "ansi" || word == "pca") {
            m_state.codePage = kAnsi;
        } else if (word == "mac") {
            m_state.codePage = kMac;
        } else if (word == "pc") {
            m_state.codePage = kOem;
        } else if (word == "ansicpg") {
            m_state.codePage = parameter == 437 ? kOem : parameter == 850 ? kAnsi : kOther;
        } else if (word == "trowd") {
            m_inTable = true;
            m_columnCount = 0;
        } else if (word == "row") {
            EndRow();
        } else if (word == "cell") {
            EndCell();
        } else if (word == "nestcell") {
            Write(" "); // the cells of a table nested in a cell stay apart in its text
        } else if (word == "cellx") {
            AddColumn(parameter);
        } else if (word == "intbl") {
            m_inTable = true;
        }
    }

    // The saved destination can be used once per group state: a second return finds kUsedUp. The
    // closing brace restores it, so the instruction and the result of a field, in sibling groups,
    // can each return.
    void ReturnToSavedDestination() {
        m_state.destination = m_state.savedDestination;
        if (m_state.destination != kNowhere && m_state.destination != kFieldInstruction)
            m_state.savedDestination = kUsedUp;
    }

    std::string& Entry(int destination) { return m_texts[destination]; }

    // Text as written by the source: converted from its character set, upper-cased when asked.
    void Write(std::string_view text) {
        if (m_state.codePage != kOem && m_state.codePage != kMac && !m_state.upperCase) {
            Deliver(text);
            return;
        }
        Chaine converted(text.data(), static_cast<int>(text.size()));
        if (m_state.codePage == kOem) {
            for (int k = 0; k < converted.GetLength(); ++k)
                converted[k] = static_cast<char>(
                    tx::core::OemToAnsiTable()[static_cast<unsigned char>(converted[k])]);
        } else if (m_state.codePage == kMac) {
            converted.FromMacText();
        }
        // Upper-casing comes after the conversion, because it has to see the letters in the
        // program's character set.
        if (m_state.upperCase)
            converted.MakeUpper();
        Deliver(std::string_view(converted.c_str(), static_cast<size_t>(converted.GetLength())));
    }

    // A paragraph mark is written when text follows it in the same destination, so a final one
    // adds nothing, and one read in hidden text, in the body or in a footer never shows
    // elsewhere.
    void Deliver(std::string_view text) {
        const int destination = m_state.destination;
        if (destination == kNowhere)
            return;
        // Done before the choice of target: a break left by the paragraph above a table enters the
        // body with the first cell text, ahead of the row that EndRow appends later.
        TakeBreak(destination);
        if (destination == kFootnotes)
            Entry(kFootnotes) += text;
        else if (m_inTable)
            m_cell += text;
        else
            Entry(destination) += text;
    }

    void TakeBreak(int destination) {
        if (m_breakPending.erase(destination) != 0)
            Entry(destination) += "\r\n";
    }

    void ParagraphMark() {
        if (m_state.destination == kNowhere)
            return;
        // An earlier waiting mark is written first, since the set holds one per destination:
        // "a\par\par b" gives a, two line breaks and b, while "a\par" gives just a.
        TakeBreak(m_state.destination);
        m_breakPending.insert(m_state.destination);
    }

    void Footnote() {
        const int number = ++m_footnoteCount;
        TakeBreak(kFootnotes);
        Entry(kFootnotes) += std::to_string(number) + ".__  ";
        const Chaine text = Chaine().FormatRes(tx::res::ids::kFootnoteMark, number);
        // Delivered before the switch below, so that the mark lands in the text that calls the
        // note and not in the note itself.
        Deliver(std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())));
        m_state.destination = m_state.savedDestination = kFootnotes;
    }

    // A field instruction ends: a hyperlink writes its address where the field's result goes.
    void EndDestination() {
        if (m_state.destination != kFieldInstruction)
            return;
        std::string instruction = std::move(Entry(kFieldInstruction));
        Entry(kFieldInstruction).clear();
        // \line or \par inside an instruction leaves CR LF in it, and a \par still waiting from an
        // earlier one puts CR LF in front; either would spoil the keyword test or the address.
        for (size_t at = instruction.find("\r\n"); at != std::string::npos;
             at = instruction.find("\r\n", at))
            instruction.erase(at, 2);
        Chaine text(instruction.data(), static_cast<int>(instruction.size()));
        text.TrimLeft(' ').TrimRight(' ');
        if (!text.StartsWithNoCase(Chaine("HYPERLINK ")))
            return;
        // The address stands between the first two quotes: HYPERLINK "doc.htm" \o "tip" gives
        // doc.htm. Without a closing quote, the rest of the instruction is taken.
        const int open = text.FindChar('"');
        const int close = open < 0 ? -1 : text.FindChar('"', false, open + 1);
        const Chaine address = open < 0    ? Chaine()
                               : close < 0 ? text.Mid(open + 1)
                                           : text.Mid(open + 1, close - open - 1);
        ReturnToSavedDestination();
        // Deliver and not Write, because the instruction's characters were converted when they
        // came in.
        Deliver(std::string_view(address.c_str(), static_cast<size_t>(address.GetLength())));
        m_hyperlinkWritten = true;
    }

    // \cellx gives the right edge of a column, so the widths before it are subtracted, at 90 twips
    // to a character: \cellx1800 gives 20, and \cellx4500 after it 50 - 20 = 30.
    void AddColumn(int twips) {
        int used = 0;
        for (int k = 0; k < m_columnCount && k < static_cast<int>(m_widths.size()); ++k)
            used += m_widths[static_cast<size_t>(k)];
        const int width = std::clamp(twips / 90 - used, -kMaxColumnWidth, kMaxColumnWidth);
        if (static_cast<int>(m_widths.size()) <= m_columnCount)
            m_widths.resize(static_cast<size_t>(m_columnCount) + 1);
        m_widths[static_cast<size_t>(m_columnCount)] = width;
        ++m_columnCount;
    }

    void EndCell() {
        if (m_state.destination == kNowhere)
            return;
        const auto index = static_cast<size_t>(m_cellIndex);
        if (m_cells.size() <= index)
            m_cells.resize(index + 1);
        m_cells[index] = Chaine(m_cell.data(), static_cast<int>(m_cell.size()));
        m_cell.clear();
        // Keeps a width for each closed cell, which EndRow relies on when it indexes m_widths. A
        // cell without \cellx repeats the last width: after 20 and 30, a third cell gets 30.
        if (m_widths.size() < index + 1)
            m_widths.push_back(m_widths.empty() ? 10 : m_widths.back());
        ++m_cellIndex;
    }

    // Each pass takes one line off every cell and writes them side by side, until all are empty; a
    // row of empty cells still gives one line. Widths 20 and 30 give bars around fields of 19 and
    // 29 characters.
    void EndRow() {
        if (m_state.destination != kNowhere) {
            const auto cells = static_cast<size_t>(m_cellIndex);
            for (size_t k = 0; k < cells; ++k)
                m_cells[k].WordWrap(m_widths[k] - 1);
            std::string& entry = Entry(m_state.destination);
            bool anyLeft;
            do {
                entry += '|';
                anyLeft = false;
                for (size_t k = 0; k < cells; ++k) {
                    const int before = m_cells[k].GetLength();
                    Chaine line = m_cells[k].CutLine(0);
                    if (m_cells[k].GetLength() >= before)
                        m_cells[k].Empty(); // a line that could not be taken off ends the cell
                    line.PadRight(m_widths[k] - 1);
                    entry.append(line.c_str(), static_cast<size_t>(line.GetLength()));
                    entry += '|';
                    anyLeft = anyLeft || !m_cells[k].IsEmpty();
                }
                entry += "\r\n";
            } while (anyLeft);
        }
        m_inTable = false;
        m_cellIndex = 0;
        m_columnCount = 0;
        for (Chaine& cell : m_cells)
            cell.Empty();
    }

    Chaine Compose() {
        std::string result;
        const std::string& header = Entry(kHeader);
        if (!header.empty())
            result += header + "\r\n\r\n";
        result += Entry(kBody);
        if (m_footnoteCount != 0) {
            Chaine title;
            title.LoadString(tx::res::ids::kFootnotesTitle, nullptr);
            result += "\r\n\r\n";
            result.append(title.c_str(), static_cast<size_t>(title.GetLength()));
            result += "\r\n" + Entry(kFootnotes) + "\r\n\r\n";
        }
        const std::string& footer = Entry(kFooter);
        if (!footer.empty())
            result += "\r\n\r\n" + footer;
        return Chaine(result.data(), static_cast<int>(result.size()));
    }

    std::string_view m_source;
    RtfState m_state;
    std::vector<RtfState> m_stack;
    std::map<int, std::string> m_texts;
    std::string m_cell;
    std::vector<Chaine> m_cells;
    // In characters, the bar included. Never shortened: a row that has no \cellx of its own takes
    // the widths of earlier rows.
    std::vector<int> m_widths;
    int m_cellIndex = 0;
    int m_columnCount = 0;
    int m_footnoteCount = 0;
    std::set<int> m_breakPending; // the destinations whose last paragraph mark waits
    bool m_hyperlinkWritten = false;
    bool m_inTable = false;
    bool m_afterStar = false;
    int m_destinationBeforeStar = kNowhere;
};

} // namespace

Chaine& ConvertRtfToText(Chaine& out, const Chaine& rtf) {
    RtfReader reader(rtf);
    return out = reader.Read();
}

// CR is dropped and LF becomes \par, so CR LF gives one paragraph mark. The blank after \par and
// \tab ends the control word; without it a following "b" would read as \parb. Codes from 0x80
// become \' and two hex digits.
Chaine& Chaine::EscapeRtf() {
    std::string out;
    for (int i = 0; i < GetLength(); ++i) {
        const char c = GetAt(i);
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\par ";
        else if (c == '\r')
            continue;
        else if (c == '\\' || c == '{' || c == '}')
            out += {'\\', c};
        else if (c == '\t')
            out += "\\tab ";
        else if (byte >= 0x80)
            out += {'\\', '\'', tx::core::HexDigitChar(byte >> 4, false),
                    tx::core::HexDigitChar(byte, false)};
        else
            out += c;
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}

// Only the text is escaped; header goes in as raw RTF and has to end so that the text cannot join
// its last control word, as the blank ending kDefaultHeader does. The \par of the suffix adds no
// line when read back, because the reader leaves a final mark unwritten.
Chaine& Chaine::SetRtfFromText(const Chaine& header) {
    Chaine body(*this);
    body.EscapeRtf();
    return *this = kDocumentPrefix + (header.IsEmpty() ? Chaine(kDefaultHeader) : header) + body +
                   kDocumentSuffix;
}

Chaine& Chaine::RtfToText() {
    const Chaine source(*this);
    return ConvertRtfToText(*this, source);
}

Chaine& Chaine::RtfFragmentToText() {
    // The reader drops text outside a group, so a fragment needs the outer braces; the default
    // header also sets the character set.
    const Chaine source = kDocumentPrefix + Chaine(kDefaultHeader) + *this + kDocumentSuffix;
    return ConvertRtfToText(*this, source);
}

// Leading zero bytes, tabs, line ends and blanks are passed over; then the six characters of
// kDocumentPrefix must be there in full: " {\rtf1\ansi" is RTF, "{\rtf}" is not. A prefix of
// another length needs both numbers below changed.
bool Chaine::IsRtf() const {
    int i = 0;
    const int len = GetLength();
    while (i < len && (GetAt(i) == '\0' || GetAt(i) == '\t' || GetAt(i) == '\n' ||
                       GetAt(i) == '\r' || GetAt(i) == ' '))
        ++i;
    return len - i >= 6 && Mid(i, 6) == kDocumentPrefix;
}
