// The toolkit's own texts (the standard file dialog's buttons and columns, the context menus
// of edit fields, the months and days of its calendars) in French, as the rest of the program
// is.
#pragma once

namespace tx::ui {

// Makes French (France) the toolkit's locale and installs its French catalogue, from the folder
// the toolkit keeps its translations in, on the running application; false when the catalogue
// is not installed on this machine (the toolkit's texts then stay in English).
bool InstallToolkitTranslations();

} // namespace tx::ui
