// A range of codes chosen in a stock wizard, both bounds included; a range not chosen admits
// every code.
#pragma once

#include <string>
#include <string_view>

namespace tx::stock {

struct PlageCodes {
    bool active = false;
    std::string de, a;
    bool Admet(std::string_view code) const {
        return !active || (code >= std::string_view(de) && code <= std::string_view(a));
    }
};

} // namespace tx::stock
