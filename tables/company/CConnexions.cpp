// Workstation connections.
#include "tables/company/CConnexions.h"

#include "dossier/AppContext.h"
#include "tables/company/CHistUser.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>

namespace {
using tx::rec::Connexions;

std::string NomSysteme() {
    Chaine name;
    name.SetComputerName();
    return name.c_str();
}

// The users' history reads a connection with the computer's name first and the user's code at
// 167: the reverse of this table's record, whose layout its own readers fix.
int32_t Trace(const Connexions& r, uint8_t event) {
    unsigned char connexion[Connexions::kBufferLength] = {};
    const std::string_view poste = r.NomPoste(), user = r.CodeUtilisateur();
    std::memcpy(connexion + CHistUser::kConnexionOrdinateur, poste.data(), poste.size());
    std::memcpy(connexion + CHistUser::kConnexionUtilisateur, user.data(), user.size());
    return CHistUser().AddEvent(connexion, event);
}
} // namespace

std::function<DonneesUtilisateur(const std::string&)> CConnexions::Annuaire;
std::function<std::string()> CConnexions::NomOrdinateur = NomSysteme;

CConnexions::CConnexions() : GDataTable(int(Connexions::kTable)) {}

bool CConnexions::LitPoste(std::string& poste) {
    poste = NomOrdinateur ? NomOrdinateur() : std::string();
    if (poste.empty())
        return false;
    char key[Connexions::kNomPosteWidth] = {};
    std::memcpy(key, poste.data(), std::min(poste.size(), sizeof key - 1));
    SetCurKey(0);
    return GetEqual(0, key, int(sizeof key)) >= 0;
}

int32_t CConnexions::RegisterConnexion() {
    std::string poste;
    const bool exists = LitPoste(poste);
    if (poste.empty())
        return -1;
    if (!exists)
        InitBuffer();
    auto r = Rec();
    const std::string code = AppContext::Get().currentUser.c_str();
    const DonneesUtilisateur user = Annuaire ? Annuaire(code) : DonneesUtilisateur{};
    r.SetCodeUtilisateur(code);
    r.SetNomPoste(poste);
    r.SetDonneeUtilisateur1(user.donnee1);
    r.SetEMail(user.email);
    r.SetDonneeUtilisateur2(user.donnee2);
    r.SetDonneeUtilisateur3(user.donnee3);
    tx::parties::StampNow(GetBuffer() + Connexions::kDateConnexionOffset,
                          GetBuffer() + Connexions::kHeureConnexionOffset);
    r.SetNbConnexions(int16_t(exists ? r.NbConnexions() + 1 : 1));
    const int32_t result = exists ? Update() : Insert();
    Trace(r, 1);
    return result;
}

int32_t CConnexions::UnregisterConnexion() {
    std::string poste;
    if (!LitPoste(poste))
        return -1;
    auto r = Rec();
    r.SetNbConnexions(int16_t(r.NbConnexions() - 1));
    int32_t result;
    if (r.NbConnexions() > 0) {
        result = Update();
    } else {
        SaveBuffer();
        result = DeleteOne(-1) ? 1 : 0;
        RestoreBuffer();
    }
    Trace(r, 0);
    return result;
}
