// The application-wide state of the table layer.
#include "dossier/AppContext.h"

#include <string>
#include <unistd.h>

namespace {
AppContext g_default;
AppContext* g_installed = nullptr;
} // namespace

AppContext& AppContext::Get() { return g_installed != nullptr ? *g_installed : g_default; }

void AppContext::Install(AppContext* context) { g_installed = context; }

Chaine AppContext::StationId() const {
    // The machine's name and the user: two sessions of one machine differ by their user.
    char host[64] = {};
    gethostname(host, sizeof host - 1);
    std::string id = std::string(host).substr(0, 16) + "." + std::to_string(getuid());
    for (char& c : id)
        if (c == '/' || c == '\\')
            c = '_';
    return Chaine(id.substr(0, 26).c_str());
}
