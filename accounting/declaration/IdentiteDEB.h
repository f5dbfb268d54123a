// What the goods declaration reads of the company identity record (GInfos): the postcode that
// gives the declarant's department, the identity texts and the SIRET of the INTRACOM header,
// and the intra-community VAT number that gives the declarant's SIREN.
#pragma once

#include <string>

namespace tx::accounting {

struct IdentiteDEB {
    std::string codePostal;
    // The two 20-character texts between the town and the country code.
    std::string texte216, texte236;
    std::string siret;
    std::string tvaIntra;
};

// Every text stays empty when the dossier has no identity record.
IdentiteDEB LireIdentiteDEB();
// Stores `tvaIntra` as the record's VAT number; false when it cannot be written.
bool EcrireTvaIntraDEB(const std::string& tvaIntra);

} // namespace tx::accounting
