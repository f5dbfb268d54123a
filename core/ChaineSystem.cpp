// Environment variables and the names of the computer and of the user, as Chaine texts. The
// environment holds UTF-8; the program's texts are Windows-1252 and are converted both ways.
#include "core/Chaine.h"
#include "core/Cp1252.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string ToUtf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(
        std::string_view(text.c_str(), static_cast<size_t>(text.GetLength())));
}

Chaine FromUtf8(std::string_view text) {
    const std::string converted = tx::core::Utf8ToCp1252Lossy(text);
    return Chaine(converted.data(), static_cast<int>(converted.size()));
}

// The variable's value, or null when it is not defined.
const char* RawVariable(const Chaine& name) {
    return name.IsEmpty() ? nullptr : std::getenv(ToUtf8(name).c_str());
}

Chaine Variable(const Chaine& name) {
    const char* value = RawVariable(name);
    return value ? FromUtf8(value) : Chaine();
}

} // namespace

Chaine& Chaine::ExpandEnvironment() {
    std::string out;
    const std::string text(c_str(), static_cast<size_t>(GetLength()));
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('%', pos);
        const size_t close = open == std::string::npos ? open : text.find('%', open + 1);
        if (close == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, open - pos);
        const std::string name = text.substr(open + 1, close - open - 1);
        if (const char* value = RawVariable(Chaine(name.data(), static_cast<int>(name.size())))) {
            const Chaine converted = FromUtf8(value);
            out.append(converted.c_str(), static_cast<size_t>(converted.GetLength()));
            pos = close + 1;
        } else {
            // An undefined name stays as written; its closing '%' may open the next one.
            out += text.substr(open, close - open);
            pos = close;
        }
    }
    return Assign(out.data(), static_cast<int>(out.size()));
}

Chaine& Chaine::SetFromEnvironment(const Chaine& name) {
    return *this = Variable(name);
}

bool Chaine::SetEnvironment(const Chaine& name) const {
    const std::string key = ToUtf8(name);
    if (key.empty() || key.find('=') != std::string::npos)
        return false;
    if (IsEmpty())
        return ::unsetenv(key.c_str()) == 0;
    return ::setenv(key.c_str(), ToUtf8(*this).c_str(), 1) == 0;
}

// The host name's first label, at most 15 characters, like a workstation's network name.
Chaine& Chaine::SetComputerName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        return Empty();
    std::string name(host);
    name = name.substr(0, name.find('.'));
    Chaine text = FromUtf8(name);
    return *this = text.Left(15);
}

Chaine& Chaine::SetUserName() {
    std::vector<char> buffer(4096);
    passwd entry;
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return *this = FromUtf8(found->pw_name).Left(256);
    const char* user = std::getenv("USER");
    return *this = user ? FromUtf8(user).Left(256) : Chaine();
}
