// The saved import formats (see ImportFormat.h).
#include "accounting/masterdata/ImportFormat.h"

#include "platform/os/RegKey.h"

#include <cstdlib>

namespace tx::accounting {

namespace {

using tx::imports::TextEncoding;

// Keeps each format as a registry key named after it, under the key of its import, so listing the
// formats is listing subkeys. ChargeFormat and EnregistreFormat mirror each other: value names,
// encoding numbers and column numbering must change in both together, or saved formats are
// misread. The two flag functions only convert text and touch no key.
ERegKey ImportFormatsKey(const Chaine& import) {
    return ERegKey(kRegAppUser, Chaine("Imports\\") + import);
}

// Numbered from 1: column 0 is kept as "Colonne1".
Chaine ImportColumnValueName(size_t column) {
    Chaine name;
    name.Format("Colonne%d", static_cast<int>(column + 1));
    return name;
}

} // namespace

std::vector<Chaine> NomsFormats(const Chaine& import) {
    std::vector<Chaine> names;
    const PTableau<Chaine> keys = ImportFormatsKey(import).GetSubKeyNames();
    for (int i = 0; i < keys.GetSize(); ++i)
        names.push_back(keys[i]);
    return names;
}

bool ChargeFormat(const Chaine& import, const Chaine& nom, ImportFormat& out) {
    const ERegKey key(ImportFormatsKey(import), nom);
    // Leaves before `out` is touched, so the caller's format survives a failed load.
    if (nom.IsEmpty() || !key.Exists())
        return false;
    // Columns are appended below, so those of an earlier load have to go first.
    out = ImportFormat();
    out.nom = nom;
    out.fichier = ERegValue(key, "Fichier").Get("");
    out.texte.separator = static_cast<char>(ERegValue(key, "Separateur").Get(';'));
    out.texte.quote = static_cast<char>(ERegValue(key, "Delimiteur").Get('"'));
    out.texte.header = ERegValue(key, "Entete").GetBool(true);
    const int32_t encoding = ERegValue(key, "Encodage").Get(0);
    // A missing or unknown number falls back to detection.
    out.texte.encoding = encoding == 1   ? TextEncoding::Cp1252
                         : encoding == 2 ? TextEncoding::Utf8
                                         : TextEncoding::Detect;
    out.texteLibre = ERegValue(key, "Texte").Get("");
    const int32_t count = ERegValue(key, "Colonnes").Get(0);
    // A missing column value reads as empty, a column without a field, so the later columns keep
    // their places.
    for (int32_t i = 0; i < count; ++i)
        out.champs.push_back(ERegValue(key, ImportColumnValueName(static_cast<size_t>(i))).Get(""));
    const ERegKey values(key, "Valeurs");
    const PTableau<Chaine> names = values.GetValueNames();
    for (int i = 0; i < names.GetSize(); ++i)
        out.valeurs[names[i]] = ERegValue(values, names[i]).Get("");
    return true;
}

void EnregistreFormat(const Chaine& import, const ImportFormat& format) {
    ERegKey key(ImportFormatsKey(import), format.nom);
    // Loading takes whatever names "Valeurs" holds, so a value dropped from the format would come
    // back if the old key stayed.
    key.Delete();
    ERegValue(key, "Fichier").Set(format.fichier);
    ERegValue(key, "Separateur").Set(static_cast<int32_t>(format.texte.separator));
    ERegValue(key, "Delimiteur").Set(static_cast<int32_t>(format.texte.quote));
    ERegValue(key, "Entete").SetBool(format.texte.header);
    ERegValue(key, "Encodage")
        .Set(format.texte.encoding == TextEncoding::Cp1252 ? 1
             : format.texte.encoding == TextEncoding::Utf8 ? 2
                                                           : 0);
    ERegValue(key, "Texte").Set(format.texteLibre);
    ERegValue(key, "Colonnes").Set(static_cast<int32_t>(format.champs.size()));
    for (size_t i = 0; i < format.champs.size(); ++i)
        ERegValue(key, ImportColumnValueName(i)).Set(format.champs[i]);
    const ERegKey values(key, "Valeurs");
    for (const auto& [name, value] : format.valeurs)
        ERegValue(values, name).Set(value);
}

std::array<bool, 3> LitDrapeaux(const Chaine& texte) {
    std::array<bool, 3> drapeaux{};
    size_t piece = 0;
    Chaine chiffres;
    // Goes one step past the last character so that the end closes the last piece as a comma does.
    // "1, 0" gives true, false, and the third flag keeps its initial false; a fourth piece is not
    // read.
    for (int i = 0; i <= texte.GetLength() && piece < drapeaux.size(); ++i) {
        if (i == texte.GetLength() || texte[i] == ',') {
            drapeaux[piece++] = std::atoi(chiffres.c_str()) != 0;
            chiffres = Chaine();
        } else if (texte[i] != ' ') {
            chiffres += texte[i];
        }
    }
    return drapeaux;
}

// Writes the form LitDrapeaux reads back: true, false, true becomes "1,0,1".
Chaine EcritDrapeaux(const std::array<bool, 3>& drapeaux) {
    Chaine texte;
    texte.Format("%d,%d,%d", drapeaux[0] ? 1 : 0, drapeaux[1] ? 1 : 0, drapeaux[2] ? 1 : 0);
    return texte;
}

} // namespace tx::accounting
