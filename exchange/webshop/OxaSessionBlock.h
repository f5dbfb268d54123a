// The start block of a web-shop session as the publication and the order download prepare it:
// the shop account's identity, the connection kind, the progress function and the program's
// proxy. The account's password reaches the library's start function only, never a file.
#pragma once

#include "platform/webshop/EOAWSession.h"

#include <cstdint>
#include <vector>

class COxaParams;

namespace tx::webshop {

// The program's HTTP proxy into the proxy fields of a session block: the direct flag off, the
// server (cut to fit), the port and the user name, twice. Without a proxy: the direct flag on,
// the fields empty. The proxy's password is never passed.
void FillProxyParameters(uint8_t* block);

// A zero-filled block of its size with the account's identity (empty texts without
// `withIdentity`: the session does not speak to the shop account), `mode`, the progress
// function with its value and the proxy fields.
std::vector<uint8_t> OxaSessionBlock(const COxaParams& params, uint16_t mode,
                                     EOAProgressFn progress, uintptr_t value, bool withIdentity);

// The message of a session that did not start: the shop's library is not installed on this
// machine, or it is and the access settings are to be checked.
uint32_t OxaSessionFailure();

} // namespace tx::webshop
