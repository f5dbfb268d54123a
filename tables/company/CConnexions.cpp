// Workstation connections.
#include "tables/company/CConnexions.h"

#include "dossier/AppContext.h"
#include "platform/engine/Status.h"
#include "tables/base/Transaction.h"
#include "tables/company/CHistUser.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
using tx::engine::kKeyNotFound;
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
// The liveness locks of a workstation: record locks of this table at the positions that follow
// the record's position times their number (no record of the table is ever locked there).
constexpr int kTemoins = 64;
int32_t Temoin(int32_t pos, int temoin) {
    return pos * kTemoins + temoin;
}

// A liveness lock this program holds: its dossier's database and its number.
struct Tenu {
    std::string base;
    int32_t cle;
};
std::vector<Tenu>& Temoins() {
    static std::vector<Tenu> tenus;
    return tenus;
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
    const std::string poste = NomOrdinateur ? NomOrdinateur() : std::string();
    if (poste.empty())
        return -1;
    const int32_t result = EnUneTransaction(*this, [&]() -> int32_t {
        if (!OublieArretes(poste))
            return -1;
        std::string lu;
        const bool exists = LitPoste(lu);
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
        if (!exists) {
            r.SetNbConnexions(1);
            const int32_t pos = Insert();
            if (pos >= 0)
                PrendTemoin(pos);
            return pos;
        }
        const int32_t pos = GetCurrent();
        const bool marque = PrendTemoin(pos);
        // The workstation's running programs, this one with them, whatever ended unannounced.
        r.SetNbConnexions(int16_t(AutresProgrammes(pos) + TemoinsTenus(pos) + (marque ? 0 : 1)));
        const int32_t written = Update(pos);
        if (written < 0 && marque)
            RendTemoin(pos);
        return written;
    });
    if (result >= 0)
        Trace(Rec(), 1);
    return result;
}

int32_t CConnexions::UnregisterConnexion() {
    std::string poste;
    bool found = false;
    int32_t result = -1;
    EnUneTransaction(*this, [&] {
        found = LitPoste(poste);
        if (!found)
            return false;
        const int32_t pos = GetCurrent();
        const bool marque = RendTemoin(pos);
        auto r = Rec();
        r.SetNbConnexions(int16_t(AutresProgrammes(pos) + TemoinsTenus(pos) +
                                  (marque ? 0 : std::max(0, r.NbConnexions() - 1))));
        if (r.NbConnexions() > 0) {
            result = Update();
            return result >= 0;
        }
        SaveBuffer();
        result = DeleteOne(-1) ? 1 : 0;
        RestoreBuffer();
        return result == 1;
    });
    if (!found)
        return -1;
    Trace(Rec(), 0);
    return result;
}

bool CConnexions::PosteActif(int32_t pos) {
    return TemoinsTenus(pos) > 0 || AutresProgrammes(pos, 1) > 0;
}

int CConnexions::AutresProgrammes(int32_t pos, int limit) {
    int actifs = 0;
    for (int temoin = 0; temoin < kTemoins && actifs < limit; ++temoin) {
        const int32_t cle = Temoin(pos, temoin);
        // This program's own, even one let go in the transaction that is still open.
        if (HoldCount(cle) > 0)
            continue;
        // A probe: let go at once, or the next program to count would take it for a running
        // one until this transaction ends.
        if (MultipleLock(cle, false)) {
            UnlockMultipleAtOnce(cle);
            continue;
        }
        // Held by another program; refused for another reason, counted as well: a workstation
        // that cannot be told gone is not taken for gone.
        ++actifs;
    }
    return actifs;
}

int CConnexions::TemoinsTenus(int32_t pos) {
    const std::string base = GetPathFileName().c_str();
    return int(std::count_if(Temoins().begin(), Temoins().end(), [&](const Tenu& tenu) {
        return tenu.base == base && tenu.cle / kTemoins == pos;
    }));
}

bool CConnexions::PrendTemoin(int32_t pos) {
    // Those of a dossier closed without its unregistration went with it.
    const std::string base = GetPathFileName().c_str();
    std::erase_if(Temoins(),
                  [&](const Tenu& tenu) { return tenu.base == base && HoldCount(tenu.cle) == 0; });
    for (int temoin = 0; temoin < kTemoins; ++temoin) {
        const int32_t cle = Temoin(pos, temoin);
        if (HoldCount(cle) == 0 && MultipleLock(cle, false)) {
            Temoins().push_back({base, cle});
            return true;
        }
    }
    return false;
}

bool CConnexions::RendTemoin(int32_t pos) {
    const std::string base = GetPathFileName().c_str();
    std::vector<Tenu>& tenus = Temoins();
    for (auto it = tenus.rbegin(); it != tenus.rend(); ++it)
        if (it->base == base && it->cle / kTemoins == pos) {
            // The program stops running now, not when its unregistration commits: the next
            // program to count finds it gone.
            UnlockMultipleAtOnce(it->cle);
            tenus.erase(std::next(it).base());
            return true;
        }
    return false;
}

bool CConnexions::OublieArretes(const std::string& poste) {
    std::vector<int32_t> arretes;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (Rec().NomPoste() != poste && !PosteActif(pos))
            arretes.push_back(pos);
    for (const int32_t pos : arretes)
        if (!DeleteOne(pos))
            return false;
    return true;
}
