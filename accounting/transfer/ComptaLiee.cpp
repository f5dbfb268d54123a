// The linked accounting dossier of a transfer.
#include "accounting/transfer/ComptaLiee.h"

#include "dossier/AppContext.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/company/AppTables.h"
#include "tables/reference/CDevises.h"

#include <array>
#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

constexpr int kCleCompte = 16;
constexpr size_t kLibelleCompte = 40;

} // namespace

std::unique_ptr<ComptaLiee> ComptaLiee::Ouvrir() {
    if (AppContext::Get().LienCompta == 0)
        return nullptr;
    CDossier dossier;
    if (dossier.GetFirst() < 0)
        return nullptr;
    Chaine devise(std::string(dossier.Rec().Devise()).c_str());
    // An accounting dossier that names no currency keeps the dossier's.
    if (devise.IsEmpty())
        devise = AppTables::Get().DeviseDossier();
    return std::unique_ptr<ComptaLiee>(new ComptaLiee(std::move(devise)));
}

std::optional<Chaine> ComptaLiee::LibelleCompte(const Chaine& compte) {
    std::array<char, kCleCompte> key{};
    std::strncpy(key.data(), compte.c_str(), key.size());
    if (!m_comptes.IsOpen() || m_comptes.GetEqualKey(key.data(), 0, kCleCompte) < 0)
        return std::nullopt;
    return Chaine(std::string(m_comptes.Rec().Libelle()).substr(0, kLibelleCompte).c_str());
}

double ComptaLiee::TauxConversion(const Chaine& devise, const EDate& date) const {
    CDevises devises;
    return devises.GetTauxConversion(devise, m_devise, date, false);
}

} // namespace tx::accounting
