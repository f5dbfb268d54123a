// The recipient of a text message or a call, built from the program's records: a number, the
// two-letter code of the country the number belongs to and the name shown for it. Cards and
// lists hand it to whatever dials or sends.
#pragma once

#include "core/Chaine.h"
#include "tables/base/AppTables.h"

namespace tx::parties {

// The names and mobile number of a contact block (the 462-byte block that contacts,
// warehouses, supplier contacts and representatives' addresses share).
struct ContactBlock {
    Chaine interlocuteur, nom, prenom, portable;
    // Reads the block's fields; `block` holds at least the block's 462 bytes.
    static ContactBlock Read(const char* block);
};

// The customer or supplier the contact belongs to; its country is the entry of its address's
// country the caller found (the application's FindPays).
struct ThirdParty {
    Chaine name;
};

struct SmsRecipient {
    Chaine number, countryCode, name;

    // The contact with a country entry (null: the program's default country).
    static SmsRecipient FromContact(const ContactBlock& contact, const InfoPays* country,
                                    const Chaine& givenNumber);
    // The contact of a third party, with the country entry of the
    // party's address (null: the default).
    static SmsRecipient FromThirdPartyContact(const ContactBlock& contact, const ThirdParty& party,
                                              const InfoPays* country, const Chaine& givenNumber);
};

// The name shown for a contact: its contact person, else its first and last names.
Chaine ContactDisplayName(const ContactBlock& contact);

} // namespace tx::parties
