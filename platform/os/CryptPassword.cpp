// Dossier passwords hashed with yescrypt through the system's crypt library.
#include "platform/os/CryptPassword.h"

#include <crypt.h>

#include <cstring>
#include <memory>

namespace {

// Every byte compared whatever the first difference.
bool SameBytes(const char* a, const char* b) {
    const size_t la = std::strlen(a);
    const size_t lb = std::strlen(b);
    unsigned char diff = la == lb ? 0 : 1;
    const size_t n = la < lb ? la : lb;
    for (size_t i = 0; i < n; ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

Chaine CCryptPassword::Hash(const Chaine& password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // A null random source asks the library for the system's own entropy.
    if (crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting) == nullptr)
        return Chaine();
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.c_str(), setting, data.get(), sizeof *data);
    if (hash == nullptr || hash[0] == '*')
        return Chaine();
    return Chaine(hash);
}

bool CCryptPassword::Matches(const Chaine& password) const {
    if (m_hash.IsEmpty())
        return false;
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_rn(password.c_str(), m_hash.c_str(), data.get(), sizeof *data);
    return hash != nullptr && hash[0] != '*' && SameBytes(hash, m_hash.c_str());
}
