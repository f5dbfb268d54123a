// Recipients of text messages and calls built from contacts: the number given or the mobile
// one, the country code of the entry or the program's default, and the name shown.
#include "shell/app/SmsRecipient.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using tx::shell::ContactBlock;
using tx::shell::SmsRecipient;

ContactBlock Contact(const char* person, const char* first, const char* last,
                     const char* mobile = "0611223344") {
    return {Chaine(person), Chaine(last), Chaine(first), Chaine(mobile)};
}

TEST(SmsRecipient, NameOfTheContactAndOfItsThirdParty) {
    const struct {
        const char* person;
        const char* first;
        const char* last;
        const char* party;
        const char* shown;
    } cases[] = {
        {"M. Roux", "Paul", "Roux", "Menuiserie Roux", "M. Roux (Menuiserie Roux)"},
        {"", "Paul", "Roux", "", "Paul Roux"},
        {"", "", "Roux", "", "Roux"},
        {"", "Paul", "", "", "Paul"},
        {"", "", "", "Menuiserie Roux", "Menuiserie Roux"},
        {"", "", "", "", ""},
        {"M. Roux", "Paul", "Roux", "", "M. Roux"},
    };
    for (const auto& c : cases) {
        const SmsRecipient recipient = SmsRecipient::FromThirdPartyContact(
            Contact(c.person, c.first, c.last), {Chaine(c.party)}, nullptr, Chaine());
        EXPECT_STREQ(recipient.name.c_str(), c.shown)
            << c.person << "/" << c.first << "/" << c.last;
    }
}

TEST(SmsRecipient, GivenNumberOrTheMobileOne) {
    const ContactBlock contact = Contact("M. Roux", "", "", "0611223344");
    EXPECT_STREQ(SmsRecipient::FromContact(contact, nullptr, Chaine()).number.c_str(),
                 "0611223344");
    // The telephone and fax commands pass their own number, kept even with a mobile one.
    EXPECT_STREQ(SmsRecipient::FromContact(contact, nullptr, Chaine("0478000000")).number.c_str(),
                 "0478000000");
}

TEST(SmsRecipient, CountryCodeOfTheEntryElseTheDefault) {
    InfoPays belgium;
    belgium.numero = 2;
    belgium.codeIso = "BE";
    const ContactBlock contact = Contact("M. Roux", "", "");
    EXPECT_STREQ(SmsRecipient::FromContact(contact, &belgium, Chaine()).countryCode.c_str(), "BE");
    EXPECT_STREQ(SmsRecipient::FromContact(contact, nullptr, Chaine()).countryCode.c_str(), "FR");
}

TEST(SmsRecipient, ReadsTheFieldsOfAContactBlock) {
    char block[462] = {};
    std::memcpy(block + 21, "M. Roux", 7);
    std::memcpy(block + 136, "Roux", 4);
    std::memcpy(block + 187, "Paul", 4);
    // A field filled to its last byte has no ending zero: it stops at the field's end.
    std::memset(block + 260, '6', 21);
    const ContactBlock contact = ContactBlock::Read(block);
    EXPECT_STREQ(contact.interlocuteur.c_str(), "M. Roux");
    EXPECT_STREQ(contact.nom.c_str(), "Roux");
    EXPECT_STREQ(contact.prenom.c_str(), "Paul");
    EXPECT_EQ(std::string(contact.portable.c_str()), std::string(21, '6'));
}

} // namespace
