// The saved import formats of one import (one per wizard title): the file, its separator,
// text delimiter, encoding and header line, the field each column fills, the import's named
// values and its free text. They are kept in the user's settings under "Imports\<title>".
#pragma once

#include "core/Chaine.h"
#include "fields/ERecord.h"
#include "imports/DelimitedReader.h"

#include <array>
#include <map>
#include <vector>

namespace tx::accounting {

struct ImportFormat {
    Chaine nom;
    Chaine fichier;
    tx::imports::DelimitedOptions texte;
    std::vector<Chaine> champs; // the field of each column, empty for none
    std::map<Chaine, Chaine, ERecord::NoCaseLess> valeurs;
    Chaine texteLibre;
};

// The formats saved for that import, sorted.
std::vector<Chaine> NomsFormats(const Chaine& import);
// False when no format of that name is saved.
bool ChargeFormat(const Chaine& import, const Chaine& nom, ImportFormat& out);
// Replaces the format of the same name.
void EnregistreFormat(const Chaine& import, const ImportFormat& format);

// Three option flags kept as a format's free text: "1,0,1". On reading, each comma-separated
// piece without its blanks, non-zero meaning true; a missing piece reads as false.
std::array<bool, 3> LitDrapeaux(const Chaine& texte);
Chaine EcritDrapeaux(const std::array<bool, 3>& drapeaux);

} // namespace tx::accounting
