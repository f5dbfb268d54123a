// Recipients from contacts.
#include "tables/parties/SmsRecipient.h"

#include "env/AppIdentity.h"

#include <cstring>

namespace tx::parties {

namespace {

// A text field of `size` bytes at `offset`, ended by a zero byte or by the field's end.
Chaine Field(const char* block, size_t offset, size_t size) {
    // The length stops at `size`, so a field filled to its last byte, with no zero, does not run
    // on into the next one.
    const char* start = block + offset;
    return Chaine(std::string(start, strnlen(start, size)).c_str());
}

// A number supplied by the caller wins over the contact's own; when both are empty the number
// stays empty.
Chaine NumberOf(const ContactBlock& contact, const Chaine& given) {
    return given.IsEmpty() ? contact.portable : given;
}

Chaine CountryCodeOf(const InfoPays* country) {
    return country ? country->codeIso : GetAppCountryCode();
}

} // namespace

ContactBlock ContactBlock::Read(const char* block) {
    // The values follow the member order of ContactBlock: interlocuteur, nom, prenom, portable.
    // The last field ends before byte 281, inside the block.
    return {Field(block, 21, 82), Field(block, 136, 51), Field(block, 187, 31),
            Field(block, 260, 21)};
}

Chaine ContactDisplayName(const ContactBlock& contact) {
    if (!contact.interlocuteur.IsEmpty())
        return contact.interlocuteur;
    Chaine name = contact.prenom;
    // "Ana" and "Roy" give "Ana Roy"; "Roy" alone gets no leading space, and two empty fields give
    // an empty name.
    if (!contact.nom.IsEmpty()) {
        if (!name.IsEmpty())
            name += Chaine(" ");
        name += contact.nom;
    }
    return name;
}

SmsRecipient SmsRecipient::FromContact(const ContactBlock& contact, const InfoPays* country,
                                       const Chaine& givenNumber) {
    return {NumberOf(contact, givenNumber), CountryCodeOf(country), ContactDisplayName(contact)};
}

SmsRecipient SmsRecipient::FromThirdPartyContact(const ContactBlock& contact,
                                                 const ThirdParty& party, const InfoPays* country,
                                                 const Chaine& givenNumber) {
    SmsRecipient recipient = FromContact(contact, country, givenNumber);
    if (party.name.IsEmpty())
        return recipient;
    // A nameless contact takes the party's name; otherwise "Ana Roy" at "Garage" becomes "Ana Roy
    // (Garage)".
    if (recipient.name.IsEmpty()) {
        recipient.name = party.name;
    } else {
        // Formatted into a separate string because the arguments still point into recipient.name.
        Chaine both;
        both.Format("%s (%s)", recipient.name.c_str(), party.name.c_str());
        recipient.name = both;
    }
    return recipient;
}

} // namespace tx::parties
