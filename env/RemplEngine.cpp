// Template merge engine (see RemplEngine.h).
#include "env/RemplEngine.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Tableau.h"
#include "resources/StringIds.h"

namespace {

constexpr int kRtfNameRunLimit = 256;

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

Chaine WithoutLineBreaks(const Chaine& text) {
    Chaine out(text);
    out.Remove('\r');
    out.Remove('\n');
    return out;
}

Chaine Trimmed(const Chaine& text) {
    Chaine out(text);
    out.TrimLeft(' ');
    out.TrimRight(' ');
    return out;
}

} // namespace

int FindRtfPlaceholder(const Chaine& text, int from, int runLimit, int& nameStart, int& nameEnd) {
    static const Chaine kClose("\\}"), kPar("\\par");
    const int length = text.GetLength();
    for (int dollar = text.FindChar('$', false, from); dollar >= 0;
         dollar = text.FindChar('$', false, dollar + 1)) {
        char collected[3];
        int count = 0, k = dollar;
        for (; count < 3 && k < length; ++k)
            if (!IsLineBreak(text.GetAt(k)))
                collected[count++] = text.GetAt(k);
        if (count < 3 || collected[1] != '\\' || collected[2] != '{')
            continue;
        nameStart = k;
        nameEnd = -1;
        for (int j = k, run = 0; j < length; ++j) {
            if (text.MatchAt(kClose, kClose.GetLength(), false, j)) {
                nameEnd = j;
                break;
            }
            if (text.MatchAt(kPar, kPar.GetLength(), false, j))
                break;
            const char c = text.GetAt(j);
            run = c == '.' || c == '>' || c == ',' ? 0 : run + 1;
            if (run >= runLimit)
                break;
        }
        return dollar;
    }
    return -1;
}

// ----- Variable -----

RemplEngine::Variable::Variable(const Chaine& matched, const Chaine& nameAndOptions,
                                const RemplEngine& engine, bool rtf, bool html, int formatFlags)
    : TextItem(matched), m_access(engine.GetFieldAccess()), m_rtf(rtf), m_html(html),
      m_formatFlags(formatFlags) {
    const PTableau<Chaine> parts = nameAndOptions.Split(',');
    m_name = parts.GetSize() > 0 ? parts[0] : Chaine();
    if (m_rtf)
        m_name.RtfFragmentToText();
    else if (m_html)
        m_name.HtmlDecode();
    for (int i = 1; i < parts.GetSize(); ++i)
        ReadOption(parts[i]);
    if (m_access != nullptr)
        m_handle = m_access->Find(m_name);
}

RemplEngine::Variable::~Variable() {
    if (m_access != nullptr && m_handle != nullptr)
        m_access->Release(m_handle);
}

void RemplEngine::Variable::ReadOption(const Chaine& option) {
    Chaine key, value;
    if (!option.SplitAtChar(':', key, value))
        key = option;
    key = Trimmed(key);
    value = Trimmed(value);
    if (key.GetLength() != 1)
        return;
    switch (key.GetAt(0)) {
    case 'A':
        m_alignment = value.GetAt(0);
        break;
    case 'P':
        m_decimals = static_cast<signed char>(value.ToInt());
        break;
    case 'T':
        m_width = value.ToInt();
        break;
    case 'S':
        if (value.ToInt() != 0)
            m_formatFlags &= ~kMergeNoGrouping;
        else
            m_formatFlags |= kMergeNoGrouping;
        break;
    case 'L':
        if (value.ToInt() != 0)
            m_formatFlags |= kMergeRegional;
        else
            m_formatFlags &= ~kMergeRegional;
        break;
    case '*':
        m_fill = '*';
        break;
    default:
        break;
    }
}

Chaine RemplEngine::Variable::ApplyDecimals(const Chaine& text) const {
    const Chaine separator = ELoc::Instance().Language().DecimalSeparator();
    int point = text.FindChar(',');
    int pointLength = 1;
    if (point < 0 && !separator.IsEmpty()) {
        point = text.Find(separator);
        pointLength = separator.GetLength();
    }
    if (point < 0)
        return text;
    if (m_decimals == 0)
        return text.Left(point);
    Chaine fraction = text.Mid(point + pointLength);
    if (fraction.GetLength() < m_decimals)
        fraction.PadRight(m_decimals, '0');
    return text.Left(point) + separator + fraction.Left(m_decimals);
}

Chaine RemplEngine::Variable::Pad(const Chaine& text) const {
    Chaine out(text);
    const int missing = m_width - out.GetLength();
    if (missing > 0) {
        if (m_alignment == 'C') {
            const int left = missing / 2;
            out = Chaine(m_fill, left) + out + Chaine(m_fill, missing - left);
        } else if (m_alignment == 'D') {
            out = Chaine(m_fill, missing) + out;
        } else {
            out += Chaine(m_fill, missing);
        }
    }
    return out.Left(m_width);
}

Chaine RemplEngine::Variable::Render(void* context) const {
    if (m_handle == nullptr)
        return tx::core::ResourceText(tx::res::ids::kUnknownVariable) + m_name;
    Chaine text;
    m_access->GetText(text, m_handle, context, m_formatFlags);
    if (m_decimals != -1)
        text = ApplyDecimals(text);
    if (m_rtf)
        return text.EscapeRtf();
    if (m_html) {
        if (m_access->IsRawHtml(m_handle)) {
            if (text.StartsWith(Chaine(kRawHtmlMarker)))
                text.Delete(0, Chaine(kRawHtmlMarker).GetLength());
            return text;
        }
        // The standard escape leaves the apostrophe, which closes single-quoted attributes.
        text.HtmlEscape();
        return text.Replace(Chaine("'"), Chaine("&#39;"));
    }
    return m_width >= 0 ? Pad(text) : text;
}

// ----- RemplEngine -----

void RemplEngine::SetFieldAccess(VFieldAccess* access) {
    Reset();
    m_access = access;
}

void RemplEngine::AddPlain(const Chaine& text) {
    m_items.push_back(std::make_unique<PlainText>(text));
}

void RemplEngine::AddVariable(const Chaine& matched, const Chaine& nameAndOptions) {
    m_items.push_back(std::make_unique<Variable>(matched, nameAndOptions, *this,
                                                 (m_mode & kRtfOutput) != 0,
                                                 (m_mode & kHtmlOutput) != 0, m_defaultFlags));
}

int RemplEngine::Parse(const Chaine& text, const Chaine& pattern) {
    Reset();
    return (m_mode & kRtfScanning) ? ParseRtfVariables(text) : ParseByPattern(text, pattern);
}

int RemplEngine::ParseText(const Chaine& text, const Chaine& pattern) {
    m_mode = 0;
    return Parse(text, pattern);
}

int RemplEngine::ParseRtf(const Chaine& text, const Chaine& pattern) {
    m_mode = kRtfOutput | kRtfScanning;
    return Parse(text, pattern);
}

int RemplEngine::ParseHtml(const Chaine& text, const Chaine& pattern) {
    m_mode = kHtmlOutput;
    return Parse(text, pattern);
}

int RemplEngine::ParseByPattern(const Chaine& text, const Chaine& pattern) {
    int variables = 0;
    int start = 0;
    for (;;) {
        PTableau<Chaine> captures;
        int pos = -1;
        const Chaine matched = text.FindWildcard(pattern, pos, start, false, captures);
        if (pos < 0 || matched.IsEmpty()) {
            AddPlain(text.Mid(start));
            return variables;
        }
        if (pos > start)
            AddPlain(text.Mid(start, pos - start));
        AddVariable(matched, captures.GetSize() > 0 ? captures[0] : Chaine());
        ++variables;
        start = pos + matched.GetLength();
    }
}

int RemplEngine::ParseRtfVariables(const Chaine& text) {
    int variables = 0;
    int segment = 0;
    for (int from = 0;;) {
        int nameStart = 0, nameEnd = -1;
        const int dollar = FindRtfPlaceholder(text, from, kRtfNameRunLimit, nameStart, nameEnd);
        if (dollar < 0) {
            AddPlain(text.Mid(segment));
            return variables;
        }
        if (dollar > segment)
            AddPlain(text.Mid(segment, dollar - segment));
        if (nameEnd < 0) {
            // Not a variable: its opening stays as text (line breaks included) and the scan
            // goes on after it.
            AddPlain(text.Mid(dollar, nameStart - dollar));
            segment = from = nameStart;
            continue;
        }
        Chaine nameAndOptions = text.Mid(nameStart, nameEnd - nameStart);
        nameAndOptions.RtfFragmentToText();
        const bool html = (m_mode & kHtmlOutput) != 0;
        m_mode &= static_cast<unsigned char>(~kHtmlOutput);
        AddVariable(text.Mid(dollar, nameEnd + 2 - dollar), WithoutLineBreaks(nameAndOptions));
        if (html)
            m_mode |= kHtmlOutput;
        ++variables;
        segment = from = nameEnd + 2;
    }
}

Chaine& RemplEngine::Render(Chaine& out, void* context) const {
    out.Empty();
    for (const auto& item : m_items)
        out += item->Render(context);
    return out;
}
