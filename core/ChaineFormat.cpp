// Formatting into a Chaine: printf formats (always in the "C" locale), message formats with
// numbered inserts, system error texts and the messages of failed shell launches.
#include "core/CLocaleScope.h"
#include "core/Chaine.h"
#include "core/RefusedFormats.h"
#include "core/Tableau.h"
#include "resources/StringIds.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::core::CLocaleScope;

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

Chaine& Chaine::AssignCheckedFormat(const char* fmt,
                                    std::span<const tx::core::FormatValue> values) {
    std::string out;
    tx::core::FillCheckedFormat(fmt, values, out);
    return Assign(out.data(), static_cast<int>(out.size()));
}

// Two passes: the first learns the kind of each insert and checks it against its value, the
// second writes the message.
Chaine& Chaine::AssignCheckedMessage(const char* fmt,
                                     std::span<const tx::core::FormatValue> given) {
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
        const ArgKind kind = ReadInsertSpec(p, spec) ? KindOf(spec) : ArgKind::Unsupported;
        if (kind == ArgKind::Unsupported || !IsPlainConversion(spec, kind)) {
            tx::core::NoteRefusedFormat(fmt);
            return *this;
        }
        if (static_cast<int>(inserts.size()) < number)
            inserts.resize(static_cast<size_t>(number));
        inserts[static_cast<size_t>(number - 1)].spec = spec;
    }
    using Kind = tx::core::FormatValue::Kind;
    bool matches = inserts.size() <= given.size();
    for (size_t i = 0; matches && i < inserts.size(); ++i)
        matches = (KindOf(inserts[i].spec) == ArgKind::Text) == (given[i].kind == Kind::Text) &&
                  given[i].kind != Kind::Real && given[i].kind != Kind::Pointer;
    std::string out;
    if (!matches) {
        tx::core::ShowRefusedFormat(fmt, given, out);
        return Assign(out.data(), static_cast<int>(out.size()));
    }
    std::vector<std::string> values;
    for (size_t i = 0; i < inserts.size(); ++i)
        tx::core::FillCheckedFormat(("%" + inserts[i].spec).c_str(), given.subspan(i, 1),
                                    values.emplace_back());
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
    return FormatRes(tx::res::ids::kSystemError, static_cast<int>(code));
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
    if (id == tx::res::ids::kUnknownShellError)
        return FormatRes(id, code, verbText.c_str(), file.c_str());
    return FormatRes(id, verbText.c_str(), file.c_str());
}
