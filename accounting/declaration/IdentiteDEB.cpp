/*
 * Reads the identity texts from the dossier record and writes the VAT number back into its
 * fixed-size zone.
 */
#include "accounting/declaration/IdentiteDEB.h"

#include "tables/company/CInfos.h"

#include <algorithm>
#include <cstring>

namespace tx::accounting {

// Going through c_str() ends each text at its first zero byte.
IdentiteDEB LireIdentiteDEB() {
    const sInfos dossier = LitIdentiteDossier();
    IdentiteDEB identite;
    identite.codePostal = dossier.Text(infos::kCodePostal).c_str();
    identite.texte216 = dossier.Text(infos::kTelephone).c_str();
    identite.texte236 = dossier.Text(infos::kFax).c_str();
    identite.siret = dossier.Text(infos::kSiret).c_str();
    identite.tvaIntra = dossier.Text(infos::kTvaIntra).c_str();
    return identite;
}

// The record is positioned first, so that Update rewrites it with only this zone changed. Clearing
// the zone removes the tail of a longer old number, and the copy leaves at least one final zero.
bool EcrireTvaIntraDEB(const std::string& tvaIntra) {
    GInfos table;
    if (table.RePos(kPositionIdentite) < 0)
        return false;
    char* zone = reinterpret_cast<char*>(table.GetBuffer()) + infos::kTvaIntra.offset;
    std::memset(zone, 0, infos::kTvaIntra.size);
    std::memcpy(zone, tvaIntra.data(),
                std::min<size_t>(tvaIntra.size(), infos::kTvaIntra.size - 1u));
    return table.Update(kPositionIdentite) >= 0;
}

} // namespace tx::accounting
