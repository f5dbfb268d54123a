// The start block of a web-shop session as the publication and the order download prepare it:
// the shop account's identity, the connection kind, the progress function and the program's
// proxy. The account's password reaches the library's start function only, never a file.
#pragma once

#include "platform/webshop/EOAWSession.h"

#include <cstdint>
#include <vector>

class COxaParams;

namespace tx::webshop {

// A zero-filled block of its size with the account's identity, `mode`, the progress function
// with its value and the proxy fields.
std::vector<uint8_t> OxaSessionBlock(const COxaParams& params, uint16_t mode,
                                     EOAProgressFn progress, uintptr_t value);

} // namespace tx::webshop
