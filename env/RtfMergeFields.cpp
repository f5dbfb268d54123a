// RTF merge fields (see RtfMergeFields.h).
#include "env/RtfMergeFields.h"

#include "core/AsciiChars.h"
#include "core/ResourceText.h"
#include "core/Tableau.h"
#include "env/RemplEngine.h"
#include "resources/StringIds.h"

#include <utility>

using tx::core::IsAsciiDigit;

namespace {

constexpr int kPlaceholderRunLimit = 64;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Parameters by key, case ignored, in the order of their first appearance.
class NamedValues {
public:
    void Set(const Chaine& key, const Chaine& value) {
        for (auto& entry : m_entries)
            if (entry.first.IsEqualNoCase(key)) {
                entry.second = value;
                return;
            }
        m_entries.emplace_back(key, value);
    }
    Chaine Get(const Chaine& key) const {
        for (const auto& entry : m_entries)
            if (entry.first.IsEqualNoCase(key))
                return entry.second;
        return Chaine();
    }
    const std::vector<std::pair<Chaine, Chaine>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<Chaine, Chaine>> m_entries;
};

Chaine Quoted(const Chaine& text) {
    Chaine out(text);
    return out.Quote('"');
}

} // namespace

bool RtfFieldConverter::Run(const Chaine& text) {
    const int n = text.GetLength();
    for (int i = 0; i < n;) {
        const char c = text.GetAt(i);
        if (c == '\\') {
            if (i + 1 >= n)
                return false;
            int j = i + 1;
            Chaine word;
            if (text.GetAt(j) == '*' && j + 1 < n && text.GetAt(j + 1) == '\\') {
                word = "*\\";
                j += 2;
            }
            while (j < n && IsLetter(text.GetAt(j)))
                word += text.GetAt(j++);
            if (word.IsEmpty()) {
                int end = i + 2;
                if (text.GetAt(i + 1) == '\'')
                    end = std::min(n, i + 4);
                EmitText(text.Mid(i, end - i));
                i = end;
                continue;
            }
            const int parameterStart = j;
            if (j < n && text.GetAt(j) == '-')
                ++j;
            while (j < n && IsAsciiDigit(text.GetAt(j)))
                ++j;
            const Chaine parameter = text.Mid(parameterStart, j - parameterStart);
            if (j < n && text.GetAt(j) == ' ')
                ++j;
            HandleWord(word, parameter);
            m_blankOwed = true;
            if (m_state.mode == 2 && word == Chaine("bin")) {
                const int bytes = std::max(0, std::min(parameter.ToInt(), n - j));
                Emit(text.Mid(j, bytes), true);
                j += bytes;
            }
            i = j;
            continue;
        }
        if (c == '{') {
            m_blankOwed = false;
            m_stack.push_back(m_state);
            Emit(Chaine("{"), true);
        } else if (c == '}') {
            m_blankOwed = false;
            if (!m_stack.empty()) {
                Chaine replacement;
                const bool closesField = m_state.mode == 0 && m_stack.back().mode != 0;
                if (closesField)
                    replacement = FinishField();
                m_state = m_stack.back();
                m_stack.pop_back();
                if (!replacement.IsEmpty())
                    EmitText(replacement);
                Emit(Chaine("}"), true);
            }
        } else {
            EmitText(Chaine(c, 1));
        }
        ++i;
    }
    return m_stack.empty();
}

void RtfFieldConverter::EmitText(const Chaine& piece) {
    if (m_blankOwed) {
        m_blankOwed = false;
        Emit(Chaine(" "), true);
    }
    Emit(piece, false);
}

void RtfFieldConverter::Emit(const Chaine& piece, bool control) {
    if (m_state.mode == 2) {
        m_output += piece;
        return;
    }
    m_raw += piece;
    if (control && piece == Chaine("{")) {
        m_partStack.push_back(m_part);
    } else if (control && piece == Chaine("}")) {
        m_part = m_partStack.empty() ? 0 : m_partStack.back();
        if (!m_partStack.empty())
            m_partStack.pop_back();
    } else if (!control && m_part == 1) {
        m_instruction += piece;
    }
}

void RtfFieldConverter::HandleWord(const Chaine& word, const Chaine& parameter) {
    if (m_state.mode == 2 && !(word == Chaine("field"))) {
        Emit("\\" + word + parameter, true);
        return;
    }
    m_state.mode = 0;
    m_raw += "\\" + word + parameter;
    if (word == Chaine("*\\fldinst"))
        m_part = 1;
    else if (word == Chaine("fldrslt"))
        m_part = 2;
    else if (word == Chaine("fldlock"))
        m_locked = true;
}

Chaine RtfFieldConverter::FinishField() {
    Chaine raw = m_raw;
    Chaine instruction = m_instruction;
    const bool locked = m_locked;
    m_raw.Empty();
    m_instruction.Empty();
    m_locked = false;
    m_part = 0;
    m_partStack.clear();

    instruction.TrimLeft(' ');
    instruction.TrimRight(' ');
    Chaine parameters;
    const int marker = instruction.Find(Chaine("$QVX$"));
    if (marker >= 0)
        parameters = instruction.Mid(marker + 5);
    else if (instruction.Find(Chaine("(VAR=")) >= 0)
        parameters = instruction;
    else
        return raw;
    if (!locked)
        return raw;
    NamedValues values;
    for (int i = 1; i < parameters.CountGroups('(', '"'); ++i) {
        const Chaine group = parameters.NthGroup('(', ')', i, '"');
        Chaine key, value;
        if (!group.SplitAtChar('=', key, value))
            key = group;
        values.Set(key, value.Unquote('"'));
    }
    const Chaine variable = values.Get(Chaine("VAR"));
    if (variable.IsEmpty())
        return Chaine();
    Chaine field("\\field\\fldlock{\\*\\fldinst {REF $QVX$ ");
    for (const auto& [key, value] : values.Entries())
        field += "(" + key + "=" + Quoted(value) + ")";
    field += "}}";
    if (m_resultPlaceholder)
        field += "{\\fldrslt {$\\{" + variable + "\\}}}";
    else
        field += "{\\fldrslt {" + tx::core::ResourceText(tx::res::ids::kNotYetDetermined) + "}}";
    return field;
}

namespace {

Chaine Normalise(const Chaine& text, bool resultPlaceholder) {
    RtfFieldConverter converter(resultPlaceholder);
    converter.Run(text);
    return converter.Output();
}

} // namespace

Chaine NormaliseRtfMergeFields(const Chaine& text) {
    return Normalise(text, true);
}

Chaine ConvertRtfPlaceholdersToFields(const Chaine& text) {
    const Chaine source = Normalise(text, false);
    Chaine out;
    int copied = 0;
    for (int from = 0;;) {
        int nameStart = 0, nameEnd = -1;
        const int dollar =
            FindRtfPlaceholder(source, from, kPlaceholderRunLimit, nameStart, nameEnd);
        if (dollar < 0)
            break;
        if (nameEnd < 0) {
            from = nameStart;
            continue;
        }
        out += source.Mid(copied, dollar - copied);
        Chaine name = source.Mid(nameStart, nameEnd - nameStart);
        name.Remove('\r');
        name.Remove('\n');
        name.RtfFragmentToText();
        out += "{\\field\\fldlock{\\*\\fldinst{REF $QVX$ (VAR=" + Quoted(name) + ")}}}";
        copied = from = nameEnd + 2;
    }
    out += source.Mid(copied);
    return Normalise(out, true);
}
