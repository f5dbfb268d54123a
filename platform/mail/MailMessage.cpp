/*
 * Checks the form of an address by its characters alone, without asking any server.
 */
#include "platform/mail/MailMessage.h"

namespace tx::mail {

bool IsValidAddress(const std::string& address) {
    const size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    // The cast matters where char is signed: bytes of accented UTF-8 letters would be negative and
    // pass for control characters.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == ',' || c == ';' ||
            c == '"' || c == 0x7F)
            return false;
    return true;
}

} // namespace tx::mail
