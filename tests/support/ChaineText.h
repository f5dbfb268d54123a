// The bytes of a Chaine as a std::string, embedded NULs included, for comparing in tests.
#pragma once

#include "core/Chaine.h"

#include <string>

namespace tx::test {

inline std::string Str(const Chaine& c) {
    return std::string(c.c_str(), static_cast<size_t>(c.GetLength()));
}

} // namespace tx::test
