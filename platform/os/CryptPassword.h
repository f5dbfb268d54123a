// A dossier password as it is kept: never the password itself, only a salted one-way hash
// (yescrypt, "$y$..." in the system's crypt format), checked with a comparison whose time does
// not depend on where the texts differ.
#pragma once

#include "core/Chaine.h"

class CCryptPassword {
public:
    CCryptPassword() = default;
    // A stored hash as read from the dossier file; empty for a dossier without password.
    explicit CCryptPassword(const Chaine& stored) : m_hash(stored) {}

    // The hash to store for `password` (with a new random salt); empty on failure.
    static Chaine Hash(const Chaine& password);

    bool Exists() const { return !m_hash.IsEmpty(); }
    const Chaine& Stored() const { return m_hash; }
    // True when `password` is the one the hash was made from.
    bool Matches(const Chaine& password) const;

private:
    Chaine m_hash;
};
