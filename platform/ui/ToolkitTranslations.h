// The toolkit's own texts (the standard file dialog's buttons and columns, the context menus
// of edit fields) in French, as the rest of the program is.
#pragma once

namespace tx::ui {

// Installs the toolkit's French catalogue, from the folder the toolkit keeps its translations
// in, on the running application; false when it is not installed on this machine (the
// toolkit's texts then stay in English).
bool InstallToolkitTranslations();

} // namespace tx::ui
