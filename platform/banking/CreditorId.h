// The SEPA creditor identifier: country code, two check digits, a three-character business
// code the check leaves out, and the national identifier. The check digits follow the IBAN's
// rule (ISO 7064 mod 97-10) over the national identifier followed by the country code.
#pragma once

#include <string>
#include <string_view>

namespace tx::banking {

// The identifier as the files carry it: blanks removed, letters in upper case.
std::string CreditorIdText(std::string_view text);
// Blanks are ignored, letters of any case accepted.
bool IsValidCreditorId(std::string_view text);

} // namespace tx::banking
