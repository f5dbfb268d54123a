#include "accounting/declaration/IdentiteDEB.h"

#include "tables/company/CInfos.h"

#include <algorithm>
#include <cstring>

namespace tx::accounting {

namespace {
// Where the identity record keeps each text, and its room.
struct ZoneInfosDEB {
    size_t offset, width;
};
constexpr ZoneInfosDEB kCodePostalInfosDEB{172, 8};
constexpr ZoneInfosDEB kTexte216InfosDEB{216, 20};
constexpr ZoneInfosDEB kTexte236InfosDEB{236, 20};
constexpr ZoneInfosDEB kSiretInfosDEB{292, 14};
constexpr ZoneInfosDEB kTvaIntraInfosDEB{312, 20};

std::string TexteInfosDEB(const unsigned char* buffer, ZoneInfosDEB zone) {
    const char* text = reinterpret_cast<const char*>(buffer) + zone.offset;
    return std::string(text, strnlen(text, zone.width));
}
} // namespace

bool LireIdentiteDEB(IdentiteDEB& identite) {
    identite = IdentiteDEB();
    GInfos infos;
    if (infos.GetFirst() < 0)
        return false;
    const unsigned char* buffer = infos.GetBuffer();
    identite.codePostal = TexteInfosDEB(buffer, kCodePostalInfosDEB);
    identite.texte216 = TexteInfosDEB(buffer, kTexte216InfosDEB);
    identite.texte236 = TexteInfosDEB(buffer, kTexte236InfosDEB);
    identite.siret = TexteInfosDEB(buffer, kSiretInfosDEB);
    identite.tvaIntra = TexteInfosDEB(buffer, kTvaIntraInfosDEB);
    return true;
}

bool EcrireTvaIntraDEB(const std::string& tvaIntra) {
    GInfos infos;
    const int32_t pos = infos.GetFirst();
    if (pos < 0)
        return false;
    char* zone = reinterpret_cast<char*>(infos.GetBuffer()) + kTvaIntraInfosDEB.offset;
    std::memset(zone, 0, kTvaIntraInfosDEB.width);
    std::memcpy(zone, tvaIntra.data(), std::min(tvaIntra.size(), kTvaIntraInfosDEB.width));
    return infos.Update(pos) >= 0;
}

} // namespace tx::accounting
