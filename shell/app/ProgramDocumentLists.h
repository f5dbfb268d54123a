// The document lists of the program: the sales list (template 4591) and the purchase list
// (4599), which the list commands of the sales and purchase menus open. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

// Gives `app` the templates of the sales and purchase lists.
void InstallProgramDocumentLists(CTarlenApp& app);

} // namespace tx::shell
