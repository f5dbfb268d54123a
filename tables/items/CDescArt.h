// Long descriptions attached to a code: one record per (kind, code) holding the rich text in a
// long field and, computed after each read, its plain text for lists and prints. Items use kinds
// 0 and 2, master items 1 and 5, families 3 and 4.
#pragma once

#include "dictionary/rec/DescArt.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CDescArt : public GDataTable {
public:
    CDescArt();

    tx::rec::DescArt Rec() const { return tx::rec::DescArt(GetBuffer()); }

    void CalcExtensions() override;
    int32_t GetEqualDesc(uint8_t kind, std::string_view code);
    // Writes the description the buffer holds as (kind, code), stamped now: updates the record
    // or creates it; with `supprime` deletes it instead (-1 when there is none).
    int32_t SaveDesc(uint8_t kind, std::string_view code, bool supprime);
    // Deletes the description of (kind, code); true when there is none left.
    bool Supprime(uint8_t kind, std::string_view code);
    // Copies the description of (kind, source) to (kind, target); true when there is none to
    // copy or the copy is written.
    bool Copie(uint8_t kind, std::string_view source, std::string_view target);
};
