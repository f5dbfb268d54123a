// The HTML page of the selected items or customers ("Générer une page HTML", 20040) on their
// lists. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallHtmlPages();

} // namespace tx::shell
