// Formatting into a Chaine: printf formats (always in the "C" locale), message formats with
// numbered inserts, system error texts and the messages of failed shell launches.
#include "core/Chaine.h"
#include "core/Tableau.h"
#include "resources/StringIds.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// Makes the calling thread format in the "C" locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope() : m_previous(::uselocale(CLocale())) {}
    ~CLocaleScope() { ::uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
        return locale;
    }
    locale_t m_previous;
};

// The texts of the system error codes the program reports, as the French system gives them.
struct SystemMessage {
    uint32_t code;
    const char* text;
};

constexpr SystemMessage kSystemMessages[] = {
    {2, "Le fichier sp\xE9"
        "cifi\xE9 est introuvable."},
    {3, "Le chemin d'acc\xE8s sp\xE9"
        "cifi\xE9 est introuvable."},
    {5, "Acc\xE8s refus\xE9."},
    {14, "Espace de stockage insuffisant pour traiter cette commande."},
    {32, "Le processus ne peut pas acc\xE9"
         "der au fichier car ce fichier est utilis\xE9 par un "
         "autre processus."},
    {1157, "L'un des fichiers de biblioth\xE8que n\xE9"
           "cessaires \xE0 l'ex\xE9"
           "cution de "
           "cette application est introuvable."},
};

// One "%n" insert of a message format.
struct MessageInsert {
    std::string spec = "s"; // printf conversion between the '!' marks
};

// Reads the "!spec!" after an insert number; false when the closing '!' is missing.
bool ReadInsertSpec(const char*& p, std::string& spec) {
    if (*p != '!')
        return true;
    const char* end = std::strchr(p + 1, '!');
    if (end == nullptr)
        return false;
    spec.assign(p + 1, end);
    p = end + 1;
    return !spec.empty();
}

// The inserts' argument kind, from the last letter of their printf conversion.
enum class ArgKind { Text, Int, Long, Int64, Unsupported };

ArgKind KindOf(const std::string& spec) {
    const char conversion = spec.back();
    if (conversion == 's')
        return ArgKind::Text;
    if (std::string_view("diouxXc").find(conversion) == std::string_view::npos)
        return ArgKind::Unsupported;
    if (spec.find("I64") != std::string::npos || spec.find("ll") != std::string::npos)
        return ArgKind::Int64;
    if (spec.find('l') != std::string::npos)
        return ArgKind::Long;
    return ArgKind::Int;
}

// A printf conversion with only flags, width and precision before its letter.
bool IsPlainConversion(const std::string& spec, ArgKind kind) {
    size_t letters = 1;
    if (kind == ArgKind::Int64)
        letters += spec.find("I64") != std::string::npos ? 3 : 2;
    else if (kind == ArgKind::Long)
        letters += 1;
    for (size_t i = 0; i + letters < spec.size(); ++i)
        if (std::string_view("-+ #0123456789.").find(spec[i]) == std::string_view::npos)
            return false;
    return true;
}

std::string FormatOne(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    char small[128];
    va_list copy;
    va_copy(copy, args);
    const int len = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    std::string out;
    if (len >= 0 && static_cast<size_t>(len) < sizeof small) {
        out.assign(small, static_cast<size_t>(len));
    } else if (len > 0) {
        out.resize(static_cast<size_t>(len) + 1);
        std::vsnprintf(out.data(), out.size(), fmt, args);
        out.resize(static_cast<size_t>(len));
    }
    va_end(args);
    return out;
}

} // namespace

Chaine& Chaine::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
    return *this;
}

// The runtime library gives the exact length first, so the buffer always holds the whole text.
Chaine& Chaine::FormatV(const char* fmt, va_list args) {
    CLocaleScope cLocale;
    va_list copy;
    va_copy(copy, args);
    const int len = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (len <= 0)
        return Empty();
    std::vector<char> buffer(static_cast<size_t>(len) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return Assign(buffer.data(), static_cast<int>(std::strlen(buffer.data())));
}

Chaine& Chaine::FormatRes(uint32_t id, ...) {
    Chaine fmt;
    fmt.LoadString(id);
    va_list args;
    va_start(args, id);
    FormatV(fmt, args);
    va_end(args);
    return *this;
}

Chaine& Chaine::FormatMessage(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatMessageV(fmt, args);
    va_end(args);
    return *this;
}

Chaine& Chaine::FormatMessageRes(uint32_t id, ...) {
    Chaine fmt;
    fmt.LoadString(id);
    va_list args;
    va_start(args, id);
    FormatMessageV(fmt, args);
    va_end(args);
    return *this;
}

// Two passes: the first learns the kind of each insert so that the arguments can be taken in
// order, the second writes the message.
Chaine& Chaine::FormatMessageV(const char* fmt, va_list args) {
    if (fmt == nullptr)
        return *this;
    std::vector<MessageInsert> inserts;
    for (const char* p = fmt; *p != '\0';) {
        if (*p++ != '%' || *p == '\0')
            continue;
        if (*p < '1' || *p > '9') {
            ++p;
            continue;
        }
        int number = *p++ - '0';
        if (*p >= '0' && *p <= '9')
            number = number * 10 + (*p++ - '0');
        std::string spec = "s";
        if (!ReadInsertSpec(p, spec))
            return *this;
        const ArgKind kind = KindOf(spec);
        if (kind == ArgKind::Unsupported || !IsPlainConversion(spec, kind))
            return *this;
        if (static_cast<int>(inserts.size()) < number)
            inserts.resize(static_cast<size_t>(number));
        inserts[static_cast<size_t>(number - 1)].spec = spec;
    }
    CLocaleScope cLocale;
    std::vector<std::string> values;
    for (const MessageInsert& insert : inserts) {
        const std::string conversion = "%" + insert.spec;
        switch (KindOf(insert.spec)) {
        case ArgKind::Text: {
            const char* text = va_arg(args, const char*);
            values.push_back(FormatOne(conversion.c_str(), text ? text : "(null)"));
            break;
        }
        case ArgKind::Int64: {
            // "I64d" and "lld" both become the runtime library's "lld".
            const std::string flags = insert.spec.substr(0, insert.spec.find_first_of("lI"));
            const std::string wide = "%" + flags + "ll" + insert.spec.back();
            values.push_back(FormatOne(wide.c_str(), va_arg(args, long long)));
            break;
        }
        case ArgKind::Long:
            values.push_back(FormatOne(conversion.c_str(), va_arg(args, long)));
            break;
        default:
            values.push_back(FormatOne(conversion.c_str(), va_arg(args, int)));
            break;
        }
    }
    std::string out;
    for (const char* p = fmt; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char next = *++p;
        if (next == '\0')
            break;
        if (next == '0')
            break;
        if (next >= '1' && next <= '9') {
            int number = *p++ - '0';
            if (*p >= '0' && *p <= '9')
                number = number * 10 + (*p++ - '0');
            std::string spec;
            ReadInsertSpec(p, spec);
            out += values[static_cast<size_t>(number - 1)];
            continue;
        }
        ++p;
        if (next == 'n')
            out += "\r\n";
        else if (next == 'r')
            out += '\r';
        else if (next == 't')
            out += '\t';
        else
            out += next;
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}

Chaine& Chaine::FormatSystemMessage(uint32_t code) {
    for (const SystemMessage& message : kSystemMessages)
        if (message.code == code)
            return *this = message.text;
    Chaine fmt;
    fmt.LoadString(tx::res::ids::kSystemError);
    return Format(fmt, static_cast<int>(code));
}

Chaine& Chaine::FormatShellExecuteError(int code, const Chaine& file, const Chaine& verb) {
    if (code > 32)
        return Empty();
    Chaine verbs;
    verbs.LoadString(tx::res::ids::kShellVerbs);
    const PTableau<Chaine> words = verbs.Split(';');
    Chaine verbText = verb;
    if (verb.IsEmpty()) {
        verbText = words.GetAt(0);
    } else {
        static const char* const kVerbs[] = {"open", "print", "edit", "explore", "find"};
        for (int i = 0; i < 5; ++i)
            if (verb.EqualsNoCase(kVerbs[i])) {
                verbText = words.GetAt(i);
                break;
            }
    }
    switch (code) {
    case 0:
    case 8:
        return FormatSystemMessage(14);
    case 2:
    case 3:
    case 5:
        return FormatSystemMessage(static_cast<uint32_t>(code));
    case 26:
        return FormatSystemMessage(32);
    case 32:
        return FormatSystemMessage(1157);
    default:
        break;
    }
    uint32_t id = tx::res::ids::kUnknownShellError;
    if (code == 27 || code == 31)
        id = tx::res::ids::kNoAssociation;
    else if (code == 28)
        id = tx::res::ids::kNoAnswer;
    else if (code == 29)
        id = tx::res::ids::kDdeFailed;
    else if (code == 30)
        id = tx::res::ids::kApplicationBusy;
    Chaine fmt;
    fmt.LoadString(id);
    if (id == tx::res::ids::kUnknownShellError)
        return Format(fmt, code, verbText.c_str(), file.c_str());
    return Format(fmt, verbText.c_str(), file.c_str());
}
