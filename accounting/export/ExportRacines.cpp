// The account roots of the export files.
#include "accounting/export/ExportRacines.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

// Finds the customer and supplier roots of the company record, tests an account number against a
// root, and moves it to another dossier's roots. RacinesDuDossier supplies the dossier's pair;
// Rebaser tries each side with CommencePar and keeps what follows the root unchanged.
Chaine RacineOuDefaut(std::string_view racine, uint32_t defaut) {
    if (racine.empty())
        return tx::core::ResourceText(defaut);
    // A string_view need not end with a zero, so the text goes through a std::string before
    // c_str() is used.
    return Chaine(std::string(racine).c_str());
}

} // namespace

RacinesComptes RacinesDuDossier() {
    CSociete company;
    // A failed read gives two empty views below, so both roots fall back to the default texts.
    const bool lu = company.ReadSociete() >= 0;
    const tx::rec::Societe r = company.Rec();
    // The company's "root" of the party accounts is the party account it defaults to.
    return {RacineOuDefaut(lu ? r.CompteDefaut8() : std::string_view(),
                           tx::res::ids::kCompteClientDefaut),
            RacineOuDefaut(lu ? r.CompteDefaut7() : std::string_view(),
                           tx::res::ids::kCompteFournisseurDefaut)};
}

bool CommencePar(const char* numero, const Chaine& racine) {
    const size_t length = std::strlen(racine.c_str());
    // strncmp over zero characters reports equality, so without the length test an empty root
    // would match every number.
    return length > 0 && std::strncmp(numero, racine.c_str(), length) == 0;
}

Chaine Rebaser(const char* numero, const RacinesComptes& dossier, const RacinesComptes& cible) {
    // Skips the old root by length alone, so CommencePar must have matched first: "41DUP" with
    // root "41" and new root "9" gives "9DUP".
    const auto remplacer = [numero](const Chaine& racine, const Chaine& nouvelle) {
        return nouvelle + (numero + std::strlen(racine.c_str()));
    };
    if (CommencePar(numero, dossier.client))
        return remplacer(dossier.client, cible.client);
    if (CommencePar(numero, dossier.fournisseur))
        return remplacer(dossier.fournisseur, cible.fournisseur);
    return Chaine(numero);
}

} // namespace tx::accounting
