// Descriptions of items and families: one record per (kind, code) holding the rich text and its
// plain text. Items use kinds 0 and 2, families kinds 3 and 4.
#pragma once

#include "dictionary/rec/DescArt.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CDescArt : public GDataTable {
public:
    CDescArt();

    tx::rec::DescArt Rec() const { return tx::rec::DescArt(GetBuffer()); }

    int32_t GetEqualDesc(uint8_t kind, std::string_view code);
    // Deletes the description of (kind, code); true when there is none left.
    bool Supprime(uint8_t kind, std::string_view code);
    // Copies the description of (kind, source) to (kind, target); true when there is none to
    // copy or the copy is written.
    bool Copie(uint8_t kind, std::string_view source, std::string_view target);
};
