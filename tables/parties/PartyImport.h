// What the customer and supplier imports share: the addresses and countries of the two
// address blocks, the reference codes, the address copy and the contacts made from the
// contact areas of a new party.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string_view>

class CContacts;
class EIBAN;
class ErFieldComposite;

namespace tx::imports {

// The fields and captions of one kind of party.
struct PartyImportShape {
    const char* pays[2];     // country number of the first and second address
    const char* adresse[2];  // address text of the first and second address
    const char* codePostal2; // postcode and city of the second address
    const char* ville2;
    uint32_t lignes[2][2];    // captions of the 2nd and 3rd lines of each address
    uint32_t paysCaption[2];  // captions of the country names of each address
    uint32_t premiereAdresse; // offset of the first address block (text, postcode, city)
    uint32_t secondeAdresse;
    uint32_t paysOffset[2];
    uint32_t incompleteOffset[2];
};

// Before the copy: countries given by name become their numbers, the extra address lines join
// their address; true when the second address is to be copied from the first (`copie` asked
// and the file gives none of it).
bool PrepareAdresses(ErFieldComposite& record, const PartyImportShape& shape, bool copie);
// The reference code of the column, replaced by the stored one when the table has it.
void ResoutCode(ErFieldComposite& record, const char* column, uint32_t table, size_t width);
// After the copy: the country captions, then the address copy decided before.
void CompleteAdresses(const ErFieldComposite& record, const PartyImportShape& shape,
                      unsigned char* party, bool copie);
// The IBAN of a French account given by its four parts; false (iban unchanged) when a part is
// missing or the key does not belong to the others.
bool IbanDepuisRib(std::string_view banque, std::string_view guichet, std::string_view compte,
                   std::string_view cle, EIBAN& iban);
// Whether a contact area holds anything (the first byte of any of its texts).
bool ZoneContactRemplie(const unsigned char* area);
// The contact of the area for the party (kind and code) unless one with its interlocutor is
// there: inserted with the principal flag (1 or 2) set when the party had no such principal
// contact. Its position, -1 when none was inserted; `existing` gets the one found.
int32_t ContactDepuisZone(CContacts& contacts, uint8_t kind, std::string_view code,
                          const unsigned char* area, int principal, int32_t& existing);

} // namespace tx::imports
