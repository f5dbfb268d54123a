// Where the HTML dashboard finds its model and writes its page. The models are the subfolders of
// the special folder "TableauDeBord"; the one chosen in the settings ("ModeleHtml") or, when
// none is, the folder named after the company (its letters and digits) when it exists, else
// "Defaut".
#pragma once

#include "core/Chaine.h"

namespace tx::print::dashboards {

// `chosenModel`: the settings' model is taken as it stands (after the user changed it).
Chaine GetTableauDeBordFolder(const Chaine& companyName, bool chosenModel);
// The model file of a model folder.
Chaine TableauDeBordModelFile(const Chaine& folder);
// The temporary folder of the company's pages, this process's own, created when missing.
Chaine TableauDeBordWorkFolder(const Chaine& companyName);

// The dashboard's settings: the chosen model and whether it opens with the dossier.
Chaine GetTableauDeBordModel();
void SetTableauDeBordModel(const Chaine& model);
bool GetTableauDeBordAtStart();
void SetTableauDeBordAtStart(bool open);
// The company's choice of turnover including tax for its dashboards (off without a dossier).
bool TableauDeBordIncludesTax();

} // namespace tx::print::dashboards
