// The dossier's preferences on the application: "&Préférences..." opens the preferences sheet
// over the company record, after the future numbering dialog when the user's settings ask for
// it. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallPreferences();

} // namespace tx::shell
