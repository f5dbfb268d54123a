// The application-wide state of the table layer.
#include "dossier/AppContext.h"

#include "platform/dictionary/DDico.h"

#include <string>
#include <unistd.h>

namespace {
AppContext g_default;
AppContext* g_installed = nullptr;
} // namespace

AppContext& AppContext::Get() {
    return g_installed != nullptr ? *g_installed : g_default;
}

void AppContext::Install(AppContext* context) {
    g_installed = context;
}

Chaine AppContext::StationId() const {
    // The machine's name and the login session: two sessions of one machine differ.
    char host[64] = {};
    gethostname(host, sizeof host - 1);
    std::string session = "." + std::to_string(getsid(0));
    std::string id = std::string(host).substr(0, 26 - session.size()) + session;
    for (char& c : id)
        if (c == '/' || c == '\\')
            c = '_';
    return Chaine(id.c_str());
}

void AppContext::LoadPrecisions(const DDico& dico) {
    struct Named {
        const char* name;
        uint8_t* decimals;
    } named[] = {
        {"Prix", &precisions.prix},
        {"Montant", &precisions.montant},
        {"Taux", &precisions.taux},
        {"Taxes", &precisions.taxes},
        {"Quantit\xE9", &precisions.quantite},
        {"Formules de Commissions", &precisions.formules},
        {"Paliers HT Frais de port", &precisions.fraisPort},
        {"Paliers CA Codes Remise", &precisions.codesRemise},
        {"Poids", &precisions.poids},
        {"Coefficient Multiplicateur", &precisions.coefficient},
    };
    for (const Named& n : named)
        if (uint8_t d = dico.GetPrecision(n.name); d != 255)
            *n.decimals = d;
}
