// Where letter models live: the letters folder of a table ("Lettres" of the user's documents,
// then the table's dictionary name), seeded on first use from the shared documents' "Lettres",
// which holds the letters the program ships; classeurs are its subfolders, models its ".rtf"
// files; the table's blank model sits next to the folder under the table's name. Letters are
// produced in the temporary folder. Paths are in the program's form (see core/NativePath.h).
#pragma once

#include "core/Chaine.h"

namespace tx::crm {

// Makes `folder` when it does not exist and can be made, then copies the folder `source` (when
// there is one) into it; an existing folder is left as it is. True when the folder was made.
bool SeedFolder(const Chaine& folder, const Chaine& source);
// The letters folder of the table named `tableName`, "Lettres" seeded first when missing.
Chaine GetLettersFolder(const Chaine& tableName);
// The blank model every new model of the letters folder `lettersFolder` starts from (the
// folder's path and ".rtf"), made from the shipped one of its table when it is missing; the
// folder itself is made. `present`: the file is there.
struct BlankModel {
    Chaine path;
    bool present;
};
BlankModel ProvideBlankModel(const Chaine& lettersFolder);
// The letters folder, then the classeur when given, then (unless folderOnly) model + ".rtf".
Chaine GetModelPath(const Chaine& lettersFolder, const Chaine& model, const Chaine& classeur,
                    bool folderOnly);
// The temporary folder, the model, "-" and the record code when given, then ".rtf".
Chaine GetTempLetterPath(const Chaine& model, const Chaine& recordCode);

} // namespace tx::crm
