// The document lists of the program: the sales list (template 4591) and the purchase list
// (4599), which the list commands of the sales and purchase menus open. Installed at start-up.
#pragma once

#include "shell/app/DocTemplates.h"

class CTarlenApp;

namespace tx::shell {

// Gives `app` the templates of the sales and purchase lists.
void InstallDocumentLists(CTarlenApp& app);

// The first view of the list template's first document, when it is a document list, shows
// the records again.
void RefreshDocumentList(DocTemplateSlot slot);

} // namespace tx::shell
