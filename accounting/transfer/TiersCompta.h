// The party records a transfer into the linked accounting dossier leaves there beside its
// entries: one per party account, with the holder's civility, name, address, country and
// contact, so that the accounting program knows whom the account stands for.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/TransAdr.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

class GDataTable;

namespace tx::accounting {

class TiersCompta {
public:
    using Image = std::array<unsigned char, tx::rec::TransAdr::kBufferLength>;

    // The customer (`client`) or supplier `code` whose entries are posted on `compte`; a party
    // missing from its table leaves nothing.
    void Noter(bool client, std::string_view code, const Chaine& compte);
    // Writes the records into the party table of the accounting dossier: an account there
    // already has its record brought up to date. False at the first write that fails.
    bool Ecrire(GDataTable& table) const;

private:
    std::map<std::string, Image> m_records;
};

} // namespace tx::accounting
