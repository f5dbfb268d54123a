// The links a list opens for its selected party: "mailto:" with the main contact's e-mail
// address, and the contact's web site. Record text never chooses what is started: the scheme
// is fixed ("mailto:"; "http://" unless the address itself begins with "http://" or
// "https://"), the text is converted to UTF-8 and every byte that could end the address or
// start a parameter of it is percent-encoded, and the desktop's opener gets the link as one
// argument (ShellOpenFile).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CContacts;

// Empty for an empty address.
std::string MailToLink(std::string_view address);
std::string WebSiteLink(std::string_view address);

// Positions `contacts` on the main contact of a party (kind as the contacts table counts it):
// the one marked main, else its first contact. False when it has none.
bool ReadMainContact(CContacts& contacts, uint8_t kind, std::string_view code);
