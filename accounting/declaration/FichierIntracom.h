// The INTRACOM file of a pending goods declaration: fixed-width records of 136 characters, a
// header then one record per declaration line, each ending with CR LF. Text fields are cut to
// their columns; a number wider than its columns widens its record.
#pragma once

#include "accounting/declaration/IdentiteDEB.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/LDEB.h"
#include "platform/engine/EDate.h"

#include <string>
#include <string_view>

class CLDEB;

namespace tx::accounting {

// The text reduced to its ASCII letters and digits.
std::string GarderAlphaNum(std::string_view text);
// The declarant's SIREN: the last nine characters of its reduced VAT number when that has at
// least thirteen; empty otherwise.
std::string SirenDeclarant(const std::string& tvaReduite);

// What every record of one file shares.
struct ContexteIntracom {
    std::string emetteur; // the company's four-character sender code
    int32_t compteur = 0; // the company's INTRACOM counter
    std::string siren;
    IdentiteDEB identite;
};

std::string EnteteIntracom(const tx::rec::EDEB& entete, const ContexteIntracom& contexte);
// `periode` is the date of the source document line (the declaration date when it is gone).
std::string LigneIntracom(const tx::rec::EDEB& entete, const tx::rec::LDEB& ligne,
                          const ContexteIntracom& contexte, const EDate& periode);

// Writes the file of the header and the pending lines of `lignes` (already restricted to the
// declaration, walked in key order) at `chemin`, a native path; the company identity's VAT
// number is stored reduced when it was not. False when the file cannot be written.
bool EcrireFichierIntracom(const std::string& chemin, const unsigned char* entete, CLDEB& lignes);

} // namespace tx::accounting
