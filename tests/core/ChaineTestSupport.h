// Helpers shared by the Chaine tests.
#pragma once

#include "core/Chaine.h"

#include <string>

namespace chaine_test {

// Every stored byte of a text, embedded NULs included.
inline std::string Bytes(const Chaine& c) {
    return std::string(c.c_str(), c.GetLength());
}

inline const tx::core::BlockHeader* Hdr(const Chaine& c) {
    return tx::core::BlockHeader::FromText(c.c_str());
}

} // namespace chaine_test
